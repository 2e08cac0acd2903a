#include "GUI/common/AntQuestionDialog.h"

#include "GUI/GuiDisplay.h"
#include "GUI/TypedKeys.h"
#include "zamvistra/display/views/ZamView.h"

#include <gtest/gtest.h>

// Return answers the default button ("Oui") and Escape the question's "Non", as typed on
// the keyboard into the dialog the question opens.
TEST(AntQuestionDialogTest, ReturnAnswersYesAndEscapeNo) {
  const struct {
    const char* name;
    int key;
    bool answer;
  } cases[] = {{"Return", plat::kKeyReturn, true}, {"Escape", plat::kKeyEscape, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GuiDisplay d;
    ZamView owner(d.display.get(), "Owner", "Owner", ZamRect{100, 100, 500, 400}, true);
    typed::ModalKeys keys([&c] { typed::press(c.key); });
    EXPECT_EQ(AntQuestionDialog::ask(&owner, "Une question ?", "Demande de confirmation"), c.answer);
    EXPECT_EQ(keys.dryRuns(), 1);
  }
}
