// Typing through the X input method: dead keys, a compose sequence and the keys
// of letters beyond Latin-1 typed on the server's keyboard reach a text field of a
// panel as the letters they make, bytes of the program's Windows-1252 texts, in a
// locale whose compose table Xlib reads; a key of a letter no text of the program
// holds rings the bell.
#include "BellCounter.h"
#include "TypingDesktop.h"

namespace {

// A panel with one text field.
class X11InputMethodTest : public TypingDesktop {
 protected:
  void SetUp() override {
    TypingDesktop::SetUp();
    if (HasFatalFailure()) return;
    panel_ = new ZamGadgetContainer(display_.get(), "panel", "Saisie", ZamRect{200, 150, 240, 60}, 0, true, 0);
    field_ = new ZamTextField(display_.get(), "", ZamRect{20, 15, 200, 28}, 2);
    panel_->addObject("field", field_, false);
    clickInto(panel_, field_, "Saisie");
  }
  void TearDown() override {
    delete panel_;
    TypingDesktop::TearDown();
  }
  std::string typed(const std::function<void()>& keys, const std::string& expected) {
    return TypingDesktop::typed(field_, keys, expected);
  }

  ZamGadgetContainer* panel_ = nullptr;
  ZamTextField* field_ = nullptr;
};

TEST_F(X11InputMethodTest, DeadKeysComposeTheAccentedLettersOfTheLocale) {
  struct Case {
    KeySym dead;
    KeySym letter;
    bool shifted;
    const char* adds;
  } cases[] = {
      {XK_dead_circumflex, XK_e, false, "\xEA"},   // ê
      {XK_dead_diaeresis, XK_i, false, "\xEF"},    // ï
      {XK_dead_circumflex, XK_e, true, "\xCA"},    // Ê
      {XK_dead_circumflex, XK_space, false, "^"},  // the accent alone
  };
  std::string expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adds);
    expected += c.adds;
    EXPECT_EQ(typed(
                  [&] {
                    keys_->type(c.dead);
                    keys_->type(c.letter, c.shifted);
                  },
                  expected),
              expected)
        << "in " << locale_;
  }
}

TEST_F(X11InputMethodTest, AComposeSequenceTypesItsLetter) {
  // <Multi_key> <apostrophe> <e>: é, and <Multi_key> <quotedbl> <I>: Ï.
  EXPECT_EQ(typed(
                [&] {
                  keys_->type(XK_Multi_key);
                  keys_->type(XK_apostrophe);
                  keys_->type(XK_e);
                  keys_->type(XK_Multi_key);
                  keys_->type(XK_apostrophe, true);
                  keys_->type(XK_I, true);
                },
                "\xE9\xCF"),
            "\xE9\xCF")
      << "in " << locale_;
}

TEST_F(X11InputMethodTest, TheLettersOfWindows1252BeyondLatin1AreTypedAsItsBytes) {
  // The keys of the oe ligatures and the euro sign, and <Multi_key> <o> <e>: oe.
  EXPECT_EQ(typed(
                [&] {
                  keys_->type(XK_C, true);
                  keys_->type(XK_oe);
                  keys_->type(XK_u);
                  keys_->type(XK_r);
                  keys_->type(XK_space);
                  keys_->type(XK_OE);
                  keys_->type(XK_EuroSign);
                  keys_->type(XK_Multi_key);
                  keys_->type(XK_o);
                  keys_->type(XK_e);
                },
                "C\x9Cur \x8C\x80\x9C"),
            "C\x9Cur \x8C\x80\x9C")
      << "in " << locale_;
}

TEST_F(X11InputMethodTest, ALetterBeyondTheProgramsTextsIsRefusedAndTypingGoesOn) {
  // ^ w composes w with a circumflex (U+0175), which no text of the program holds.
  EXPECT_EQ(typed(
                [&] {
                  keys_->type(XK_N, true);
                  keys_->type(XK_dead_circumflex);
                  keys_->type(XK_w);
                  keys_->type(XK_dead_circumflex);
                  keys_->type(XK_i);
                  keys_->type(XK_m);
                },
                "N\xEEm"),
            "N\xEEm");
}

// Typing "\u0141\u00F3d\u017A" (a Polish town) keeps the letters the program holds; each
// of the others rings the bell once, whether it has a key of its own or was composed.
TEST_F(X11InputMethodTest, AKeyOfALetterTheTextsCannotHoldRingsTheBellAndTypingGoesOn) {
  BellCounter bells(desktop().displayName());
  ASSERT_TRUE(bells.ready()) << "the test server tells of no bell";
  struct Case {
    const char* name;
    std::function<void()> keys;
    const char* field;  // "\xF3\x64": o acute, d
    int bells;
  } cases[] = {
      {"L with a stroke", [&] { keys_->type(XK_Lstroke, true); }, "", 1},
      {"then o acute and d",
       [&] {
         keys_->type(XK_Multi_key);
         keys_->type(XK_apostrophe);
         keys_->type(XK_o);
         keys_->type(XK_d);
       },
       "\xF3\x64", 1},
      {"an ideograph", [&] { keys_->type(kEastKey); }, "\xF3\x64", 2},
      {"w with a circumflex, composed",
       [&] {
         keys_->type(XK_dead_circumflex);
         keys_->type(XK_w);
       },
       "\xF3\x64", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(typed(c.keys, c.field), c.field) << "in " << locale_;
    // The program has handled the keys and the server its requests (typed() caught up):
    // the bells it rang have been heard.
    EXPECT_EQ(bells.rung(), c.bells);
  }
}

TEST_F(X11InputMethodTest, PlainKeysTypeAsBefore) {
  EXPECT_EQ(typed(
                [&] {
                  for (KeySym key : {XK_H, XK_a, XK_n, XK_o, XK_minus, XK_1}) keys_->type(key, key == XK_H);
                },
                "Hano-1"),
            "Hano-1");
}

}  // namespace
