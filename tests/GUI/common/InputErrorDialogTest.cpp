/*
 * Opens the input error dialog once and checks that it carries the warning icon and offers a
 * single button.
 */
#include "GUI/common/InputErrorDialog.h"

#include "GUI/GuiDisplay.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/graphics/shapes/ZamIcon.h"

TEST(InputErrorDialogTest, ShowsTheWarningIconAndOneButton) {
  GuiDisplay d;
  InputErrorDialog dialog(d.display.get(), "Mauvaise valeur", nullptr);
  // Queued first, because get() runs the dialog modally and needs an answer waiting.
  ZamModalScript::pushApply();
  dialog.get();
  auto* icon = dynamic_cast<ZamIcon*>(dialog.getObject("bitmap"));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->getBitmap(), ZamIMessageDialog::getIcon(d.display.get(), "warning"));
  EXPECT_NE(icon->getBitmap(), ZamIMessageDialog::getIcon(d.display.get(), "question"));
  EXPECT_NE(dialog.getObject("apply"), nullptr);
  // Cancel may be missing or merely hidden.
  EXPECT_FALSE(dialog.getObject("cancel") && dialog.isVisible(dialog.getObject("cancel")));
}
