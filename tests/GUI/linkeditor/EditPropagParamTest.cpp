/*
 * Tests the link editor's step for month, year, hour and IR5. Many of the tests build a Link, lay
 * a ParamStep over it, change gadgets by name, then call apply() and compare its result, 0 or -1,
 * and the link's fields with what was typed. The IR5 catalogue is state shared by the whole
 * program, so it is filled before the step is built and emptied around each test. After setState()
 * the tests call the panel's own handler to make it react. One later test drives a complete
 * LinkEditor with keys and a file instead.
 */
#include "GUI/linkeditor/EditPropagParam.h"

#include "GUI/GuiDisplay.h"
#include "GUI/WaysOutOfAField.h"
#include "GUI/linkeditor/LinkEditor.h"
#include "model/Catalogues.h"
#include "model/DateText.h"
#include "model/Link.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/ZamToggle.h"

#include "platform/ScratchDirectory.h"

#include <string>

namespace {

// The step in a window of its own, over a link.
struct ParamStep {
  // The link may be null. The window is declared before the panel, so it is already built when the
  // panel receives its address.
  ParamStep(GuiDisplay& d, Link* link)
      : window(d.display.get(), "Main", "Principale", ZamRect{0, 0, 600, 400}, 0, true, 0),
        panel(new EditPropagParam(&window, nullptr, link)) {}
  // The name must be one the panel gives to a spin box: otherwise the cast yields null, which
  // field() and the callers would dereference.
  ZamSpinBox* box(const char* name) const { return dynamic_cast<ZamSpinBox*>(panel->getObject(name)); }
  // The month's box holds its name label as child 0 and its number as child 1; the other boxes
  // hold the number as child 0. Wrapping "Month" in a std::string makes the comparison one of
  // text, not of pointers.
  ZamNumberField* field(const char* name) const {
    const std::string month = "Month";
    return dynamic_cast<ZamNumberField*>(box(name)->getObject(month == name ? 1 : 0));
  }
  std::string monthLabel() const { return static_cast<ZamMessageLabel*>(box("Month")->getObject(0))->getLabel(); }
  ZamToggle* toggle(const char* name) const { return dynamic_cast<ZamToggle*>(panel->getObject(name)); }
  std::string typeText() const { return static_cast<ZamMessageLabel*>(panel->getObject("BrakIR5Type"))->getLabel(); }
  // Compares pixel values, as the palette's colour and the one looked up by name need not be the
  // same object. A colour missing on either side counts as no match, so a name the display does
  // not know cannot pass.
  bool ir5In(const char* colour) const {
    ZamColor* shown = field("IR5")->getPalette()->foreground();
    ZamColor* wanted = window.getDisplay()->getColor(colour);
    return shown != nullptr && wanted != nullptr && shown->pixel() == wanted->pixel();
  }
  // The field typed and confirmed, as the user does.
  void type(const char* name, const char* text) {
    field(name)->setLabel(text);
    // Fires what the panel reacts to at once, such as the month's name or the IR5 toggle. Tests
    // that go from setLabel() straight to apply() leave this out and check only the final reading.
    field(name)->callCallbacks(ZamGraphicSymbols::get().genericCallback);
  }
  ZamGadgetContainer window;
  EditPropagParam* panel;
};

// The IR5 catalogue holds only what a test puts into it.
class EditPropagParamTest : public testing::Test {
 protected:
  // Cleared before as well as after, so a test neither sees entries left by an earlier one nor
  // leaves its own behind.
  void SetUp() override { currentIR5Database().clear(); }
  void TearDown() override { currentIR5Database().clear(); }
  // A link of the month that asks for the catalogue's IR5.
  static Link catalogueMonth(int year, int month) {
    Link link;
    link.setYear(year);
    link.setMonth(month);
    // This marker, not a number, tells the step to take the catalogue's value. The hour is left at
    // the link's default.
    link.setIr5(kNoLinkIr5);
    return link;
  }
  // Outlives each ParamStep and LinkEditor, which are locals of the test bodies and use its
  // display.
  GuiDisplay d;
};

}  // namespace

TEST_F(EditPropagParamTest, TheLinkIsShownAndAllHoursGreysTheHour) {
  const struct {
    int hour;
    bool allHours;
  } cases[] = {{kAllHours, true}, {0, false}, {23, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    Link link;
    link.setMonth(3);
    link.setYear(2026);
    link.setHour(c.hour);
    link.setIr5(120);
    ParamStep s(d, &link);
    EXPECT_EQ(s.monthLabel(), "Mars");
    bool error = true;
    EXPECT_EQ(s.field("Month")->getIntValue(error), 3);
    EXPECT_EQ(s.field("Year")->getIntValue(error), 2026);
    EXPECT_EQ(s.field("IR5")->getIntValue(error), 120);
    EXPECT_EQ(s.toggle("24Hours")->getState(), c.allHours);
    EXPECT_EQ(s.box("Hour")->isSensitive(), !c.allHours);
    EXPECT_EQ(s.field("Hour")->isSensitive(), !c.allHours);
    if (!c.allHours) {
      EXPECT_EQ(s.field("Hour")->getIntValue(error), c.hour);
    }
    // Changes the link behind the panel's back, so the next check proves that apply() writes the
    // hour. With 23, the link goes from 23 to 7 and back to 23; without this line an apply() that
    // wrote nothing would pass.
    link.setHour(7);
    EXPECT_EQ(s.panel->apply(), 0);
    EXPECT_EQ(link.hour(), c.hour);
    // Flips the toggle, so the hour's sensitivity becomes the reverse of what was checked above:
    // greyed at first for kAllHours, now usable.
    s.toggle("24Hours")->setState(!c.allHours);
    s.panel->on24Hours(nullptr);
    EXPECT_EQ(s.box("Hour")->isSensitive(), c.allHours);
  }
}

TEST_F(EditPropagParamTest, EachFieldRefusesWhatLiesOutsideItsBoundsWithItsMessage) {
  const char kMonth[] = " Le mois doit \xEAtre un entier compris entre 1 et 12";
  // Split after \xE9 because a hexadecimal escape takes every hex digit that follows: the "e" of
  // "année" would otherwise be read as part of it. \xEA needs no split, since "t" is not a hex
  // digit.
  const char kYear[] =
      " L'ann\xE9"
      "e doit \xEAtre un entier compris entre 1900 et 2100";
  const char kHour[] = " L'heure doit \xEAtre un entier compris entre 0 et 23";
  const char kIr5[] = " L'IR5 doit \xEAtre un entier compris entre 0 et 250";
  // Both ends of each range are accepted and the first number beyond each end is refused, along
  // with text that is not a whole number. A refused row has just one wrong field, so the message
  // and the focus can only come from that one.
  const struct {
    const char* month;
    const char* year;
    const char* hour;
    const char* ir5;
    const char* message;  // none: accepted
    const char* focus;
  } cases[] = {
      {"1", "1900", "0", "0", nullptr, nullptr}, {"12", "2100", "23", "250", nullptr, nullptr},
      {"0", "2000", "0", "0", kMonth, "Month"},  {"13", "2000", "0", "0", kMonth, "Month"},
      {"1a", "2000", "0", "0", kMonth, "Month"}, {"6", "1899", "0", "0", kYear, "Year"},
      {"6", "2101", "0", "0", kYear, "Year"},    {"6", "", "0", "0", kYear, "Year"},
      {"6", "2000", "24", "0", kHour, "Hour"},   {"6", "2000", "-1", "0", kHour, "Hour"},
      {"6", "2000", "12", "251", kIr5, "IR5"},   {"6", "2000", "12", "-1", kIr5, "IR5"},
      {"6", "2000", "12", "9x", kIr5, "IR5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.month << " " << c.year << " " << c.hour << " " << c.ir5);
    Link link;
    // Starting values differ from the 6 and 12 typed in the rows refused after the month, so a
    // field that was written can be told from one left alone.
    link.setMonth(1);
    link.setHour(5);
    link.setIr5(100);
    ParamStep s(d, &link);
    s.field("Month")->setLabel(c.month);
    s.field("Year")->setLabel(c.year);
    s.field("Hour")->setLabel(c.hour);
    s.field("IR5")->setLabel(c.ir5);
    std::string message;
    // Arranged before apply(), because the message comes up during that call.
    if (c.message != nullptr) GuiDisplay::answerMessage(message);
    EXPECT_EQ(s.panel->apply(), c.message != nullptr ? -1 : 0);
    if (c.message == nullptr) {
      EXPECT_EQ(link.month(), std::stoi(c.month));
      EXPECT_EQ(link.year(), std::stoi(c.year));
      EXPECT_EQ(link.hour(), std::stoi(c.hour));
      EXPECT_EQ(link.ir5(), std::stoi(c.ir5));
      // Accepted rows must stop here: their focus is null, and a std::string cannot be built from
      // a null pointer.
      continue;
    }
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(s.panel->getFocus(), s.box(c.focus));
    // The fields before the refused one are written, those after it not.
    const std::string focus = c.focus;
    // The fields are taken in the order month, year, hour, IR5. With hour 24 refused, the month is
    // already 6 while the hour stays 5; with IR5 251 refused, the hour is already 12 and the IR5
    // stays 100.
    EXPECT_EQ(link.month(), focus == "Month" ? 1 : 6);
    EXPECT_EQ(link.hour(), focus == "IR5" ? 12 : 5);
    EXPECT_EQ(link.ir5(), 100);
  }
}

TEST_F(EditPropagParamTest, TheCatalogueValueIsShownByItsKindAndAgeAndKeptAsTheCatalogues) {
  int year = 0;
  int month = 0;
  currentYearMonth(year, month);
  // Counts months from year 0 so that going back two crosses a year's start correctly. For January
  // 2026: 2026 * 12 + 1 - 1 - 2 = 24310, then 24310 / 12 = 2025 and 24310 % 12 + 1 = 11, November
  // 2025.
  const int twoBack = year * 12 + month - 1 - 2;
  const int thisMonth = year * 12 + month - 1;
  // Age matters only for the predicted values here: the observed one of 1998 is still black, while
  // a prediction two months old turns red. The predicted rows follow the current date, so they do
  // not go stale.
  const struct {
    const char* name;
    int year;
    int month;
    bool predicted;
    const char* type;
    const char* colour;
  } cases[] = {
      {"observed", 1998, 4, false, "IR5 observ\xE9", "Black"},
      {"predicted, this month", thisMonth / 12, thisMonth % 12 + 1, true, "IR5 pr\xE9vu", "Medium Slate Blue"},
      {"predicted, two months back", twoBack / 12, twoBack % 12 + 1, true, "IR5 pr\xE9vu", "red"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    currentIR5Database().clear();
    currentIR5Database().add(c.year, std::uint16_t(c.month), 87, c.predicted ? 1 : 0);
    Link link = catalogueMonth(c.year, c.month);
    ParamStep s(d, &link);
    EXPECT_TRUE(s.toggle("UseBrakIR5")->getState());
    EXPECT_TRUE(s.toggle("UseBrakIR5")->isSensitive());
    bool error = true;
    EXPECT_EQ(s.field("IR5")->getIntValue(error), 87);
    EXPECT_EQ(s.typeText(), c.type);
    EXPECT_TRUE(s.ir5In(c.colour));
    EXPECT_EQ(s.panel->apply(), 0);
    // The field shows 87, yet the link keeps the marker: with the toggle ticked, apply() does not
    // copy the number shown.
    EXPECT_EQ(link.ir5(), kNoLinkIr5);
  }
}

TEST_F(EditPropagParamTest, AMonthWithoutCatalogueValueTakesTheTypedOne) {
  currentIR5Database().add(2020, 5, 40, 0);
  Link link = catalogueMonth(2020, 6);
  ParamStep s(d, &link);
  EXPECT_FALSE(s.toggle("UseBrakIR5")->getState());
  EXPECT_FALSE(s.toggle("UseBrakIR5")->isSensitive());
  EXPECT_EQ(s.typeText(), "");
  EXPECT_TRUE(s.ir5In("Forest Green"));
  EXPECT_EQ(s.panel->apply(), 0);
  // The toggle is off, so the marker is replaced by a plain number, 0, as there was no catalogue
  // value to show.
  EXPECT_EQ(link.ir5(), 0);
  // Back to a month the catalogue has: the toggle may be used again, and takes its value.
  s.type("Month", "5");
  EXPECT_EQ(s.monthLabel(), "Mai");
  EXPECT_TRUE(s.toggle("UseBrakIR5")->isSensitive());
  // Finding a value only makes the toggle usable; it does not tick it, so the link's own value is
  // not replaced unasked.
  EXPECT_FALSE(s.toggle("UseBrakIR5")->getState());
  s.toggle("UseBrakIR5")->setState(true);
  s.panel->onUseBrakIR5(nullptr);
  bool error = true;
  EXPECT_EQ(s.field("IR5")->getIntValue(error), 40);
  EXPECT_TRUE(s.ir5In("Black"));
  EXPECT_EQ(s.panel->apply(), 0);
  EXPECT_EQ(link.ir5(), kNoLinkIr5);
  // Another year without a value greys the toggle again.
  s.type("Year", "2021");
  EXPECT_FALSE(s.toggle("UseBrakIR5")->isSensitive());
  EXPECT_FALSE(s.toggle("UseBrakIR5")->getState());
  EXPECT_EQ(s.panel->apply(), 0);
  // The 40 taken from the catalogue for May 2020 stays in the field when the year loses its value,
  // and is now written as the link's own.
  EXPECT_EQ(link.ir5(), 40);
}

TEST_F(EditPropagParamTest, TypingAnotherIr5LeavesTheCatalogue) {
  currentIR5Database().add(2020, 5, 40, 1);
  Link link = catalogueMonth(2020, 5);
  ParamStep s(d, &link);
  ASSERT_TRUE(s.toggle("UseBrakIR5")->getState());
  s.type("IR5", "41");
  EXPECT_FALSE(s.toggle("UseBrakIR5")->getState());
  EXPECT_EQ(s.typeText(), "");
  EXPECT_TRUE(s.ir5In("Forest Green"));
  EXPECT_EQ(s.panel->apply(), 0);
  EXPECT_EQ(link.ir5(), 41);
  // The catalogue's value typed again is still a value of the link's own.
  s.type("IR5", "40");
  EXPECT_EQ(s.panel->apply(), 0);
  EXPECT_EQ(link.ir5(), 40);
  // Unticking the toggle keeps the value shown, now typed.
  s.toggle("UseBrakIR5")->setState(true);
  s.panel->onUseBrakIR5(nullptr);
  s.toggle("UseBrakIR5")->setState(false);
  s.panel->onUseBrakIR5(nullptr);
  EXPECT_TRUE(s.ir5In("Forest Green"));
  EXPECT_EQ(s.typeText(), "");
  EXPECT_EQ(s.panel->apply(), 0);
  EXPECT_EQ(link.ir5(), 40);
}

TEST_F(EditPropagParamTest, AMonthRefusedOnTheFlyIsToldAndKeepsItsName) {
  Link link;
  link.setMonth(2);
  ParamStep s(d, &link);
  std::string message;
  GuiDisplay::answerMessage(message);
  s.type("Month", "13");
  EXPECT_EQ(message, " Le mois doit \xEAtre un entier compris entre 1 et 12");
  EXPECT_EQ(s.monthLabel(), "F\xE9vrier");
  // Plays an arrow press: the value is put in place first, then the box reports the step. The
  // callback does not add one itself, since 11 must give "Novembre". It comes from the box, not
  // from the field as in type().
  s.box("Month")->setValue(s.field("Month"), 11, false);
  s.box("Month")->callCallbacks(ZamGetSymbol("increment", 1));
  EXPECT_EQ(s.monthLabel(), "Novembre");
}

TEST_F(EditPropagParamTest, WithoutALinkTheStepAccepts) {
  ParamStep s(d, nullptr);
  // 99 would be refused if there were a link; without one, apply() returns 0 and opens no message.
  s.field("Month")->setLabel("99");
  EXPECT_EQ(s.panel->apply(), 0);
  EXPECT_TRUE(ZamModalScript::opened().empty());
}

// Each key typed in the month's number shows the month's name and the catalogue's IR5 at
// once, as the arrows do; a half-typed or wrong number changes nothing and says nothing.
TEST_F(EditPropagParamTest, AMonthTypedKeyByKeyShowsItsNameAndIr5AtOnce) {
  currentIR5Database().add(2020, 1, 40, 0);
  currentIR5Database().add(2020, 11, 70, 0);
  Link link = catalogueMonth(2020, 1);
  ParamStep s(d, &link);
  ZamNumberField* month = s.field("Month");
  // Emptied so that the keys alone make the number: "1", then "11", then "119". The last is out of
  // range, so the name and IR5 of November stay although the field keeps the text.
  month->setLabel("");
  const struct {
    char key;
    const char* name;
    int ir5;
  } keys[] = {{'1', "Janvier", 40}, {'1', "Novembre", 70}, {'9', "Novembre", 70}};
  for (const auto& typed : keys) {
    SCOPED_TRACE(typed.name);
    ZamEvent press = GuiDisplay::keyEvent(ZamKeyDown, std::uint16_t(typed.key));
    month->handleEvent(press);
    EXPECT_EQ(s.monthLabel(), typed.name);
    bool error = true;
    EXPECT_EQ(s.field("IR5")->getIntValue(error), typed.ir5);
  }
  EXPECT_EQ(std::string(month->getLabel()), "119");
  EXPECT_TRUE(ZamModalScript::opened().empty());
}

namespace {

constexpr int kParamStep = 1;

// Whether the step shows the catalogue's setting ticked, and the IR5 it shows.
void expectIr5Shown(ZamGadgetContainer* step, bool catalogue, int ir5) {
  ASSERT_NE(step, nullptr);
  auto* toggle = dynamic_cast<ZamToggle*>(step->getObject("UseBrakIR5"));
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->getState(), catalogue);
  auto* field = dynamic_cast<ZamNumberField*>(dynamic_cast<ZamSpinBox*>(step->getObject("IR5"))->getObject(0));
  bool error = true;
  EXPECT_EQ(field->getIntValue(error), ir5);
}

}  // namespace

// In the link editor, over a month whose IR5 the catalogue gives, an IR5 typed (Tab into
// the field, the value, then out of it in every way a user leaves a field) is the link's
// own, as Return would make it: the setting unticked, the value typed kept in the step
// shown again, in the file written and in the editor opened again on the file. The
// catalogue's own value typed is the link's own too.
TEST_F(EditPropagParamTest, AnIr5TypedAndLeftInAnyWayUnticksTheCataloguesAndStaysTheLinks) {
  currentIR5Database().add(2020, 5, 87, 0);
  ScratchDirectory scratch;
  // 95 differs from the catalogue's 87; typing 87 leaves the same number on view, so only the
  // toggle and the link's value tell the two origins apart.
  for (const char* value : {"95", "87"})
    for (const ways_out::Way& way : ways_out::kWays) {
      SCOPED_TRACE(testing::Message() << value << " left by " << way.name);
      const int typedIr5 = std::stoi(value);
      Link link = catalogueMonth(2020, 5);
      LinkEditor editor(d.display.get(), &link, kParamStep, 1);
      editor.show();
      // The editor must be on screen and its waiting events handled before keys are sent to it.
      ZamView::showPendingViews();
      ZamDispatchPending();
      ZamGadgetContainer* step = editor.stepPanel();
      expectIr5Shown(step, true, 87);
      // Bounded to eight Tabs so that a field never reached ends in the failed ASSERT below, not
      // in an endless loop.
      for (int tabs = 0; tabs < 8 && step->getFocus() != step->getObject("IR5"); ++tabs) typed::type(plat::kKeyTab);
      ASSERT_EQ(step->getFocus(), step->getObject("IR5"));
      typed::number(value);
      ways_out::leave(d, editor, way, "Year");
      // A way out may close the editor or change its step, so the panel is looked at only if it is
      // still the one shown, and is fetched afresh.
      if (static_cast<ZamView&>(editor).isVisible() && editor.getStep() == kParamStep)
        expectIr5Shown(editor.stepPanel(), false, typedIr5);
      if (ways_out::backTo(editor, kParamStep)) {
        // Left and shown again.
        editor.onPrev(nullptr);
        editor.onNext(nullptr);
        ASSERT_EQ(editor.getStep(), kParamStep);
        expectIr5Shown(editor.stepPanel(), false, typedIr5);
        editor.onTerminate(nullptr);
      }
      // Holds for each way out, whether it ended the editing itself or onTerminate() did so above.
      EXPECT_EQ(editor.getResult(), LinkEditor::kValidated);
      EXPECT_EQ(link.ir5(), typedIr5);

      const std::string path = scratch.file("mai-2020.lsn");
      ASSERT_EQ(link.save(plat::SystemPath::fromText(path)), kLinkOk);
      Link back;
      ASSERT_EQ(back.load(plat::SystemPath::fromText(path)), kLinkOk);
      EXPECT_EQ(back.ir5(), typedIr5);
      // Never shown: the step's panel can be read as soon as the editor is built.
      LinkEditor again(d.display.get(), &back, kParamStep, 1);
      expectIr5Shown(again.stepPanel(), false, typedIr5);
    }
}

// The catalogue's IR5 ticked where it shows the very number the link holds as its own is
// taken as the catalogue's; unticked again, the number is the link's own once more.
TEST_F(EditPropagParamTest, TheCataloguesIr5TickedOverTheSameOwnValueIsTheCataloguesThenOwnAgain) {
  currentIR5Database().add(2020, 5, 40, 0);
  Link link = catalogueMonth(2020, 5);
  // Replaces the marker by the very number the catalogue holds. The field then reads 40
  // throughout, so the toggle alone decides what apply() writes: 40, then kNoLinkIr5, then 40.
  link.setIr5(40);
  ParamStep s(d, &link);
  ASSERT_FALSE(s.toggle("UseBrakIR5")->getState());
  ASSERT_TRUE(s.toggle("UseBrakIR5")->isSensitive());
  EXPECT_EQ(s.panel->apply(), 0);
  EXPECT_EQ(link.ir5(), 40);
  s.toggle("UseBrakIR5")->setState(true);
  s.panel->onUseBrakIR5(nullptr);
  EXPECT_EQ(s.panel->apply(), 0);
  EXPECT_EQ(link.ir5(), kNoLinkIr5);
  s.toggle("UseBrakIR5")->setState(false);
  s.panel->onUseBrakIR5(nullptr);
  EXPECT_EQ(s.panel->apply(), 0);
  EXPECT_EQ(link.ir5(), 40);
}
