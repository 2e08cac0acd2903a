#include "GUI/common/AntQuestionDialog.h"

#include "GUI/GuiDisplay.h"
#include "GUI/TypedKeys.h"
#include "zamvistra/display/views/ZamView.h"

#include <gtest/gtest.h>

#include <vector>

// Return answers the default button ("Oui") and Escape the question's "Non", as typed on
// the keyboard into the dialog the question opens; Space presses the button with the
// keyboard, "Oui" at first, "Non" after a Tab.
TEST(AntQuestionDialogTest, ReturnAnswersYesEscapeNoAndSpaceTheButtonWithTheKeyboard) {
  const struct {
    const char* name;
    std::vector<int> keys;
    bool answer;
  } cases[] = {{"Return", {plat::kKeyReturn}, true},
               {"Escape", {plat::kKeyEscape}, false},
               {"Space", {plat::kKeySpace}, true},
               {"Tab then Space", {plat::kKeyTab, plat::kKeySpace}, false},
               {"Tab then Return", {plat::kKeyTab, plat::kKeyReturn}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GuiDisplay d;
    ZamView owner(d.display.get(), "Owner", "Owner", ZamRect{100, 100, 500, 400}, true);
    typed::ModalKeys keys([&c] {
      for (int key : c.keys) typed::press(key);
    });
    EXPECT_EQ(AntQuestionDialog::ask(&owner, "Une question ?", "Demande de confirmation"), c.answer);
    EXPECT_EQ(keys.dryRuns(), 1);
  }
}
