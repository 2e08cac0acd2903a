/*
 * These tests cover a static queue of prepared answers that modal calls consume in place of a
 * user. Answers are pushed first, and each modal call takes the front one if its kind is among
 * those accepted. An empty queue or a wrong kind is reported through the callback given to
 * start(). The state is shared by the whole program, so each test holds a Script that turns it on
 * and off.
 */
#include "zamvistra/display/views/ZamModalScript.h"

#include "zamvistra/display/messages/ZamErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ties the script to a scope. The callback captures this, so the object must stay in place until
// its destructor calls stop().
struct Script {
  Script() {
    ZamModalScript::start([this](const std::string& message) { failures.push_back(message); });
  }
  ~Script() { ZamModalScript::stop(); }
  std::vector<std::string> failures;
};

// Accepts either of the two button answers, as a dialog would; a colour or file name at the front
// makes it return false.
bool takeDialogAnswer(ZamModalScript::Answer& answer) {
  return ZamModalScript::take(nullptr, "dialog", {ZamModalScript::kApply, ZamModalScript::kCancel}, answer);
}

}  // namespace

TEST(ZamModalScriptTest, AnswersAreTakenInTheOrderTheyWereQueued) {
  Script s;
  ZamModalScript::pushCancel();
  ZamModalScript::pushApply();
  ZamModalScript::pushFileName("a.txt");
  ZamModalScript::Answer answer;
  ASSERT_TRUE(takeDialogAnswer(answer));
  EXPECT_EQ(answer.kind, ZamModalScript::kCancel);
  ASSERT_TRUE(takeDialogAnswer(answer));
  EXPECT_EQ(answer.kind, ZamModalScript::kApply);
  ASSERT_TRUE(ZamModalScript::take(nullptr, "file chooser", {ZamModalScript::kFileName}, answer));
  EXPECT_EQ(answer.text, "a.txt");
  EXPECT_TRUE(s.failures.empty());
  // Each successful take is logged as one opened modal call: two dialogs and one file chooser.
  EXPECT_EQ(ZamModalScript::opened().size(), 3u);
}

TEST(ZamModalScriptTest, AModalCallWithNoAnswerQueuedIsAFailure) {
  Script s;
  ZamModalScript::Answer answer;
  EXPECT_FALSE(takeDialogAnswer(answer));
  ASSERT_EQ(s.failures.size(), 1u);
  EXPECT_NE(s.failures[0].find("no scripted answer"), std::string::npos);
}

TEST(ZamModalScriptTest, AnAnswerOfTheWrongKindIsAFailureAndStaysQueued) {
  Script s;
  ZamModalScript::pushColor(1, 2, 3);
  ZamModalScript::Answer answer;
  EXPECT_FALSE(takeDialogAnswer(answer));
  EXPECT_EQ(s.failures.size(), 1u);
  // The refused colour is not consumed, so a later call that accepts colours still gets it.
  EXPECT_EQ(ZamModalScript::pending(), 1u);
  ASSERT_TRUE(ZamModalScript::take(nullptr, "colour chooser", {ZamModalScript::kColor}, answer));
  EXPECT_EQ(answer.blue, 3u);
}

TEST(ZamModalScriptTest, PrintsAreCaughtOnlyWhileTheScriptIsOn) {
  {
    Script s;
    ZamPrint("found %d", 3);
    ASSERT_EQ(ZamModalScript::prints().size(), 1u);
    EXPECT_EQ(ZamModalScript::prints()[0], "found 3");
  }
  EXPECT_FALSE(ZamModalScript::isOn());
  EXPECT_FALSE(ZamModalScript::capturePrint("lost"));
  // The print caught inside the block is gone as well: stopping discards what was collected.
  EXPECT_TRUE(ZamModalScript::prints().empty());
}
