/*
 * Runs a modal dialog without a user. A get() call opens the dialog and takes the next entry from
 * the ZamModalScript queue. The entry's action runs while the dialog is open, and its own apply or
 * cancel counts just when the action has not answered already. Entries therefore have to be pushed
 * before get(), in the order of the calls. The last test leaves get() aside and checks where
 * show() puts the window.
 */
#include "zamvistra/gadgets/dialogs/ZamDialog.h"

#include "zamvistra/gadgets/DialogPanel.h"
#include "zamvistra/gadgets/ZamButton.h"

#include <sstream>
#include <string>

namespace {

// The two buttons carry the callbacks apply and cancel, so activating "ok" answers true and
// activating "no" answers false.
const char* const kPanel =
    "// Zam Version: 3.0\n"
    "// File generated: Sun Dec 13 02:30:00 2026\n"
    "// Creator class: ZamGadgetManagerOutput\n"
    "Palettes 1\n"
    "\"default\" 0 \"gray\" \"black\" \"default\" \"StockedDefaultGui\" 0 solid solid 0 0 0\n"
    "ZamObjects 2\n"
    "{ 0 0 ZamButton 20 60 70 24 F1 2 16 Y \"Ok\" } 608 \"ok\" \"Button\"\n"
    "1\n"
    "1 \"__zamCallback\" \"apply\"\n"
    "0\n"
    "{ 1 0 ZamButton 110 60 70 24 F1 2 16 Y \"Annuler\" } 608 \"no\" \"Button\"\n"
    "1\n"
    "1 \"__zamCallback\" \"cancel\"\n"
    "0\n"
    "EOF\n";

struct DialogBoard : DialogDisplay {
  DialogBoard() {
    dialog = new ZamDialog(display.get(), "ask", "Question", ZamRect{10, 10, 200, 100}, 0);
    std::istringstream in(kPanel);
    read = dialog->read(in);
    ok = dynamic_cast<ZamButton*>(dialog->getObject("ok"));
    no = dynamic_cast<ZamButton*>(dialog->getObject("no"));
  }
  // The dialog has to go while the base's display still exists; the base is destroyed after this
  // body.
  ~DialogBoard() { delete dialog; }
  ZamDialog* dialog;
  ZamButton* ok;
  ZamButton* no;
  bool read = false;
};

}  // namespace

TEST(ZamDialogTest, AnswersTrueThroughApplyAndFalseThroughTheWindowClose) {
  DialogBoard b;
  ASSERT_TRUE(b.read);
  ASSERT_NE(b.ok, nullptr);
  ASSERT_NE(b.no, nullptr);
  ZamModalScript::pushApply([&](ZamView*) { b.ok->activate(); });
  EXPECT_TRUE(b.dialog->get());
  EXPECT_FALSE(b.dialog->isViewable());
  ZamModalScript::pushApply([&](ZamView* view) { view->close(); });
  EXPECT_FALSE(b.dialog->get());
  // The entry itself is an apply, so a false answer has to come from the button's cancel.
  ZamModalScript::pushApply([&](ZamView*) { b.no->activate(); });
  EXPECT_FALSE(b.dialog->get());
  ASSERT_EQ(ZamModalScript::opened().size(), 3u);
  EXPECT_EQ(ZamModalScript::opened()[0].name, "ask");
  EXPECT_EQ(ZamModalScript::opened()[0].title, "Question");
}

TEST(ZamDialogTest, ScriptedAnswersAreTakenInOrder) {
  DialogBoard b;
  ZamModalScript::pushCancel();
  ZamModalScript::pushApply();
  ZamModalScript::pushCancel();
  EXPECT_FALSE(b.dialog->get());
  EXPECT_TRUE(b.dialog->get());
  EXPECT_FALSE(b.dialog->get());
  EXPECT_EQ(ZamModalScript::pending(), 0u);
}

TEST(ZamDialogTest, ReturnPressesTheDefaultButtonUnlessControlIsHeld) {
  DialogBoard b;
  b.dialog->setDefaultButton(b.ok, false);
  ZamModalScript::pushApply([&](ZamView*) { DialogDisplay::key(b.dialog, ZamDialog::kReturnKey, 0x200); });
  ZamModalScript::pushCancel([&](ZamView*) { DialogDisplay::key(b.dialog, ZamDialog::kReturnKey); });
  // Control+Return leaves the dialog open: the script's apply answers it.
  EXPECT_TRUE(b.dialog->get());
  // Plain Return presses "ok" before the script's cancel could.
  EXPECT_TRUE(b.dialog->get());
  EXPECT_FALSE(b.ok->isInverted());
}

TEST(ZamDialogTest, RemovingTheDefaultButtonLeavesNone) {
  DialogBoard b;
  b.dialog->setDefaultButton(b.ok, false);
  ASSERT_TRUE(b.dialog->removeObject(b.ok, false));
  EXPECT_EQ(b.dialog->getDefaultButton(), nullptr);
  delete b.ok;
  // With no default button Return answers nothing, so the script's cancel decides.
  ZamModalScript::pushCancel([&](ZamView*) { DialogDisplay::key(b.dialog, ZamDialog::kReturnKey); });
  EXPECT_FALSE(b.dialog->get());
}

TEST(ZamDialogTest, FocusMovesTheDefaultOnlyWhenThereIsOne) {
  DialogBoard b;
  b.dialog->setFocus(b.no);
  EXPECT_EQ(b.dialog->getDefaultButton(), nullptr);
  b.dialog->setDefaultButton(b.ok, false);
  b.dialog->setFocus(b.ok);
  EXPECT_EQ(b.dialog->getDefaultButton(), b.ok);
  // Once there is a default button, the role follows the focus from "ok" to "no".
  b.dialog->setFocus(b.no);
  EXPECT_EQ(b.dialog->getDefaultButton(), b.no);
}

TEST(ZamDialogTest, ShowMovesBackByExactlyTheOverflowOfTheRightAndBottomEdges) {
  DialogBoard b;
  int width = b.display->getScreenWidth();
  int height = b.display->getScreenHeight();
  // The size is taken from the window system, so the test measures the outer frame and not the 200
  // by 100 asked for.
  plat::Box outer = plat::windowSystem().windowRect(b.dialog->getSystemView());
  int frameWidth = outer.right - outer.left;
  int frameHeight = outer.bottom - outer.top;
  struct Case {
    int x, y, expectedX, expectedY;
  };
  // At x = width - 150 the frame runs over the right edge by frameWidth - 150. Moving back by that
  // much gives width - frameWidth.
  const Case cases[] = {
      {width - frameWidth, height - frameHeight, width - frameWidth, height - frameHeight},          // at the limit
      {width - frameWidth + 1, height - frameHeight + 1, width - frameWidth, height - frameHeight},  // one past
      {width - 150, 20, width - frameWidth, 20},
      {-30, -20, -30, -20},  // left and top are not tested
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    // Hidden first, so that show() opens the window anew at the position given to move().
    b.dialog->hide();
    b.dialog->move(c.x, c.y);
    b.dialog->show();
    plat::Box frame = plat::windowSystem().windowRect(b.dialog->getSystemView());
    EXPECT_EQ(frame.left, c.expectedX);
    EXPECT_EQ(frame.top, c.expectedY);
    // A dialog that was just shown counts as cancelled, since nothing has applied it yet.
    EXPECT_TRUE(b.dialog->isCanceled());
  }
  b.dialog->hide();
}
