/*
 * Checks how the program picks its display, what it says when it cannot open one, and what the
 * user sees when help fails. The display tests drive hlvDisplayName and hlvMain through
 * environment variables held by ScopedVariable, while the refusal texts are asked for directly, so
 * no palette screen is needed.
 */
#include "GUI/HlvDisplayName.h"
#include "GUI/HlvProgram.h"
#include "GUI/ScopedVariable.h"
#include "model/HelpLauncher.h"
#include "model/ToolkitHooks.h"
#include "zamvistra/display/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

TEST(HlvProgramTest, TheProgramsOwnDisplayNameComesBeforeTheDesktops) {
  struct Case {
    const char* own;
    const char* desktop;
    const char* chosen;
  };
  // A null entry clears the variable, so a DISPLAY inherited from the session cannot decide a
  // case.
  const Case cases[] = {{":5", ":0", ":5"},
                        {nullptr, ":0", ":0"},
                        {"", ":0", ":0"},
                        {"headless", nullptr, "headless"},
                        {nullptr, nullptr, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    ScopedVariable own("HLV_DISPLAY", c.own);
    ScopedVariable desktop("DISPLAY", c.desktop);
    EXPECT_EQ(hlvDisplayName(), c.chosen);
  }
}

TEST(HlvProgramTest, WithoutADisplayTheMainRoutineSaysSoAndAnswersMinusOne) {
  char name[] = "hlv";
  char* argv[] = {name, nullptr};
  {
    ScopedVariable own("HLV_DISPLAY", nullptr);
    ScopedVariable desktop("DISPLAY", nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(hlvMain(1, argv), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("DISPLAY"), std::string::npos);
  }
  // DISPLAY has its earlier value again here, but the program's own name outranks it, so ":971" is
  // tried. The test needs no display to answer there.
  ScopedVariable own("HLV_DISPLAY", ":971");
  // Reading the captured text ended the first capture, so the second run needs its own.
  testing::internal::CaptureStderr();
  EXPECT_EQ(hlvMain(1, argv), -1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find(":971"), std::string::npos);
}

// A display offering no TrueColor visual (a palette screen) is refused in French, by its
// name, the way hlvMain says it; any other refusal names the display.
TEST(HlvProgramTest, ADisplayWithoutTrueColorIsRefusedInFrench) {
  struct Case {
    plat::DisplayFault fault;
    const char* said;
  };
  const Case cases[] = {
      {plat::DisplayFault::noTrueColor,
       "hlv: l'affichage \":7\" n'offre aucun visuel TrueColor (couleurs vraies), le seul sur lequel hlv sait "
       "dessiner"},
      {plat::DisplayFault::unreachable, "hlv: cannot open the display \":7\""},
  };
  for (const Case& c : cases) EXPECT_EQ(displayRefusal(":7", c.fault), c.said);
}

// Help that cannot be shown says so in a box under the program's name, not a blank title.
TEST(HlvProgramTest, HelpWithoutABrowserSaysSoUnderTheProgramsName) {
  MessageBoxRecorder recorder;
  installToolkitHooks();
  EXPECT_FALSE(openHelpPage(plat::SystemPath::fromText(""), plat::SystemPath::fromText("/tmp"), "index.htm"));
  // The hooks are global and are cleared before the assertions, because a failed ASSERT_EQ leaves
  // the test at once and would keep them installed for later tests.
  setToolkitHooks(nullptr, nullptr);
  setToolkitNoticeHook(nullptr);
  ASSERT_EQ(recorder.boxes.size(), 1u);
  EXPECT_EQ(recorder.boxes[0].title, "Halvane");
  EXPECT_NE(recorder.boxes[0].text.find("Aucun navigateur"), std::string::npos) << recorder.boxes[0].text;
}
