/*
 * Checks the helpers that read a number field and, when it is invalid, show an error dialog
 * quoting the field's bounds, move the focus and return a value chosen by the caller. The dialog
 * is modal, so a test that expects one queues its answer with answerAndRecord before calling the
 * helper, then compares what was recorded. Each test uses a FieldWindow whose starting focus makes
 * a move, or the lack of one, visible.
 */
#include "GUI/common/FieldCheck.h"

#include "GUI/GuiDisplay.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"

#include <string>

namespace {

// A window with an integer field (the year, 1900..2100), a floating field (a frequency,
// 2..40 MHz) and another gadget that holds the focus at first.
struct FieldWindow {
  explicit FieldWindow(GuiDisplay& d)
      : panel(d.display.get(), "Fields", "Champs", ZamRect{0, 0, 300, 200}, 0, false, 0) {
    year = new ZamNumberField(d.display.get(), 2000, ZamRect{10, 10, 80, 24}, 2);
    year->setIntBounds(1900, 2100);
    panel.addObject("Year", year, false);
    // Created from an integer, then switched to floating mode before its floating value and bounds
    // are set.
    frequency = new ZamNumberField(d.display.get(), 0, ZamRect{10, 40, 80, 24}, 2);
    ZamValue floatMode(ZamGetSymbol("floatMode", 1));
    floatMode = true;
    frequency->applyValue(floatMode);
    frequency->setFloatValue(2.0);
    frequency->setFloatBounds(2.0, 40.0);
    panel.addObject("Frequency", frequency, false);
    other = new ZamButton(d.display.get(), "Autre", ZamRect{10, 80, 80, 24}, 2);
    panel.addObject("Other", other, false);
    // The focus starts away from both number fields, so finding it on one of them later means the
    // check put it there.
    panel.setFocus(other, false);
  }
  ZamGadgetContainer panel;
  ZamNumberField* year;
  ZamNumberField* frequency;
  ZamButton* other;
};

// What the dialog showed: its message, title and button.
struct Shown {
  std::string message, title, button;
  bool cancel = true;
};

// Queues an answer that reads the dialog while it is up. The caller's Shown is captured by
// reference and must outlive the dialog. Its cancel flag starts true, so a dialog that was never
// read fails the test for a missing Cancel button.
void answerAndRecord(Shown& shown) {
  ZamModalScript::pushApply([&shown](ZamView* view) {
    auto* dialog = dynamic_cast<ZamGadgetContainer*>(view);
    ASSERT_NE(dialog, nullptr);
    shown.message = static_cast<ZamMessageLabel*>(dialog->getObject("title"))->getLabel();
    shown.title = dialog->getTitle();
    shown.button = static_cast<ZamButton*>(dialog->getObject("apply"))->getLabel();
    ZamGraphic* cancel = dialog->getObject("cancel");
    // A Cancel button that is absent and one that is present but hidden both count as not shown.
    shown.cancel = cancel != nullptr && dialog->isVisible(cancel);
  });
}

// The literal is split after \xE9 because a hexadecimal escape takes every hex digit that follows,
// and the next letter, e, is one.
const char kYearText[] =
    " L'ann\xE9"
    "e doit \xEAtre un entier compris entre %d et %d";
const char kYearMessage[] =
    " L'ann\xE9"
    "e doit \xEAtre un entier compris entre 1900 et 2100";

}  // namespace

TEST(FieldCheckTest, AnIntegerOutsideItsFieldIsRefusedWithTheFieldsBoundsAndTheFocusBack) {
  struct Case {
    const char* text;
    bool refused;
  };
  // Empty text and "19a0" are not integers; 1899 and 2101 lie one past each bound, while 1900 and
  // 2100 themselves are accepted.
  const Case cases[] = {{"", true},      {"19a0", true},  {"2101", true}, {"1899", true},
                        {"2100", false}, {"1900", false}, {"2026", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    GuiDisplay d;
    FieldWindow w(d);
    w.year->setLabel(c.text);
    Shown shown;
    // An accepted value opens no dialog, so an answer is queued only for a refused one.
    if (c.refused) answerAndRecord(shown);
    const int value = checkIntField(&w.panel, w.year, kYearText, -1, true);
    if (c.refused) {
      EXPECT_EQ(value, -1);
      EXPECT_EQ(shown.message, kYearMessage);
      EXPECT_EQ(shown.title, "Erreur de saisie");
      EXPECT_EQ(shown.button, "OK");
      EXPECT_FALSE(shown.cancel);
      EXPECT_EQ(w.panel.getFocus(), w.year);
    } else {
      EXPECT_EQ(value, std::stoi(c.text));
      EXPECT_EQ(w.panel.getFocus(), w.other);
    }
  }
}

TEST(FieldCheckTest, AFloatingFieldQuotesItsBoundsWithTheMessagesPrecision) {
  GuiDisplay d;
  FieldWindow w(d);
  // Just over the upper bound of 40, so the message must quote 2.00 and 40.00 through its %.2f
  // formats.
  w.frequency->setLabel("40.01");
  Shown shown;
  answerAndRecord(shown);
  const double value = checkFloatField(
      &w.panel, w.frequency, " La fr\xE9quence minimale doit \xEAtre comprise entre %.2f et %.2f MHz", -1.0, true);
  EXPECT_EQ(value, -1.0);
  EXPECT_EQ(shown.message, " La fr\xE9quence minimale doit \xEAtre comprise entre 2.00 et 40.00 MHz");
  EXPECT_EQ(w.panel.getFocus(), w.frequency);
  w.frequency->setLabel("39.5");
  EXPECT_DOUBLE_EQ(checkFloatField(&w.panel, w.frequency, "%.2f %.2f", -1.0, true), 39.5);
}

TEST(FieldCheckTest, WithoutShowingAnInvalidFieldGivesItsReadingAndNoDialog) {
  GuiDisplay d;
  FieldWindow w(d);
  w.year->setLabel("3000");
  // With showing turned off, the result for 3000 is 0 and not the caller's -1, which belongs to
  // the refusal that shows the dialog.
  EXPECT_EQ(checkIntField(&w.panel, w.year, kYearText, -1, false), 0);
  EXPECT_TRUE(ZamModalScript::opened().empty());
  EXPECT_EQ(w.panel.getFocus(), w.other);
}

TEST(FieldCheckTest, TheFocusGoesToTheGadgetNamedForTheField) {
  GuiDisplay d;
  FieldWindow w(d);
  // The focus starts on the invalid field itself, so ending on the other gadget proves that the
  // last argument decides where it goes.
  w.panel.setFocus(w.year, false);
  w.year->setLabel("");
  Shown shown;
  answerAndRecord(shown);
  EXPECT_EQ(checkIntField(&w.panel, w.year, kYearText, -2, true, w.other), -2);
  EXPECT_EQ(w.panel.getFocus(), w.other);
}
