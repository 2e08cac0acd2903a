// The clipboard is the desktop's: a text another program copied is pasted into a
// panel's text field by Ctrl+V, and a text copied from a field by Ctrl+C is read by
// another program, each in the form the other side holds (UTF-8 there, the program's
// 8-bit characters here).
#include "ClipboardClient.h"
#include "TypingDesktop.h"

namespace {

// A panel with one text field, and another program on the desktop.
class ClipboardDesktopTest : public TypingDesktop {
 protected:
  void SetUp() override {
    TypingDesktop::SetUp();
    if (HasFatalFailure()) return;
    panel_ = new ZamGadgetContainer(display_.get(), "panel", "Presse-papiers", ZamRect{200, 150, 300, 60}, 0, true, 0);
    field_ = new ZamTextField(display_.get(), "", ZamRect{20, 15, 260, 28}, 2);
    panel_->addObject("field", field_, false);
    clickInto(panel_, field_, "Presse-papiers");
  }
  void TearDown() override {
    delete panel_;
    TypingDesktop::TearDown();
  }
  // What the field shows once Ctrl+V pasted into it.
  std::string pasted(const std::string& expected) {
    return typed(
        field_, [] { desktop().key(XK_v, {XK_Control_L}); }, expected);
  }
  // What the other program reads of the selection in a form, once the owner answered.
  std::optional<ClipboardClient::Answer> read(ClipboardClient& other, const char* target) {
    other.ask(target);
    std::optional<ClipboardClient::Answer> answer;
    pump([&] { return (answer = other.answer()).has_value(); });
    return answer;
  }

  ZamGadgetContainer* panel_ = nullptr;
  ZamTextField* field_ = nullptr;
};

TEST_F(ClipboardDesktopTest, CtrlVPastesWhatAnotherProgramCopied) {
  ClipboardClient other(desktop().displayName());
  ASSERT_TRUE(other.ready());
  ASSERT_TRUE(other.own("N\xC3\xAEmes 36,75 \xC5\x92ting"));  // in UTF-8, as the other program holds it
  const std::string expected = "N\xEEmes 36,75 \x8Cting";
  EXPECT_EQ(pasted(expected), expected) << "in " << locale_;
  EXPECT_EQ(other.given(), 1);
}

TEST_F(ClipboardDesktopTest, CtrlCGivesTheSelectedTextToAnotherProgram) {
  ClipboardClient other(desktop().displayName());
  ASSERT_TRUE(other.ready());
  field_->setLabel("N\xEEmes \x8Cting", true);
  desktop().key(XK_End);
  desktop().key(XK_Home, {XK_Shift_L});
  desktop().key(XK_c, {XK_Control_L});
  // The program owns the selection once it read the keys.
  ASSERT_TRUE(pump([] {
    return XGetSelectionOwner(desktop().display(), XInternAtom(desktop().display(), "CLIPBOARD", False)) != None;
  }));
  std::optional<ClipboardClient::Answer> targets = read(other, "TARGETS");
  ASSERT_TRUE(targets);
  EXPECT_EQ(targets->type, "ATOM");
  EXPECT_EQ(targets->text, "TARGETS TIMESTAMP MULTIPLE UTF8_STRING STRING ");
  std::optional<ClipboardClient::Answer> utf8 = read(other, "UTF8_STRING");
  ASSERT_TRUE(utf8);
  EXPECT_EQ(utf8->type, "UTF8_STRING");
  EXPECT_EQ(utf8->text, "N\xC3\xAEmes \xC5\x92ting");
  std::optional<ClipboardClient::Answer> latin1 = read(other, "STRING");
  ASSERT_TRUE(latin1);
  EXPECT_EQ(latin1->text, "N\xEEmes ?ting");
  std::optional<ClipboardClient::Answer> compound = read(other, "COMPOUND_TEXT");
  ASSERT_TRUE(compound);
  EXPECT_TRUE(compound->refused);
}

// Once another program takes the selection, a paste gives its text, not the program's.
TEST_F(ClipboardDesktopTest, APasteAfterAnotherProgramCopiedGivesItsTextAndCopyingInTheFieldGivesItBack) {
  field_->setLabel("Paris", true);
  desktop().key(XK_End);
  desktop().key(XK_Home, {XK_Shift_L});
  desktop().key(XK_c, {XK_Control_L});
  desktop().key(XK_End);
  EXPECT_EQ(pasted("ParisParis"), "ParisParis");
  ClipboardClient other(desktop().displayName());
  ASSERT_TRUE(other.ready());
  ASSERT_TRUE(other.own("Lyon"));
  EXPECT_EQ(pasted("ParisParisLyon"), "ParisParisLyon");
}

}  // namespace
