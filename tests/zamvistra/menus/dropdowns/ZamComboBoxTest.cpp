/*
 * Drives a combo box with simulated keys and pointer events and checks whether its list is mapped,
 * which text the box shows and which texts its callback recorded. Each test builds its own
 * ComboPanel, so no text, focus or grab carries over from another. Where a test opens the list
 * itself, it also closes it: by a choice, Escape, a click outside or a refused grab. The last
 * tests cover the written form, the cursor and the properties set by name.
 */
#include "zamvistra/menus/internal/ZamComboBox.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/GadgetBoard.h"
#include "zamvistra/menus/MenuPanel.h"

namespace {

// The order matters: the tests choose by index and expect wrap-around between "CW" at 0 and "FM"
// at 3.
const char* const kComboModes[] = {"CW", "SSB", "AM", "FM"};

// The box starts on "Autre", which is none of the four labels, so a text that was kept can be told
// from one that was chosen. The callback holds the address of texts, so the panel must stay where
// it was built while the box can still fire.
struct ComboPanel : MenuPanel {
  explicit ComboPanel(bool editable = true) : MenuPanel("windows") {
    combo = new ZamComboBox(display.get(), ZamRect{20, 20, 140, 24}, "Autre", kComboModes, 4, 1);
    combo->setEditable(editable);
    panel->addObject("Mode", combo, false);
    combo->setCallback(ZamGraphicSymbols::get().genericCallback, chose, ZamToWord(&texts));
  }
  // Reads the label from the box at the time of the call, so texts holds what the box showed when
  // the callback ran.
  static void chose(ZamGraphic* graphic, ZamWord data) {
    ZamFromWord<std::vector<std::string>>(data)->push_back(static_cast<ZamComboBox*>(graphic)->getLabel());
  }
  ZamPoint arrow() const {
    ZamRect box = combo->arrowBox();
    return ZamPoint{box.x + std::int32_t(box.width / 2), box.y + std::int32_t(box.height / 2)};
  }
  ZamPoint itemOnScreen(std::uint16_t index) { return itemCentre(combo->getDropDown(), index); }

  ZamComboBox* combo;
  std::vector<std::string> texts;
};

}  // namespace

TEST(ZamComboBoxTest, TheListTakesTheColoursFontPaletteAndThicknessOfTheBox) {
  ComboPanel p;
  expectTheDropDownFollowsTheGadget(*p.combo, *p.display);
}

// "Autre" has no index to step from, so Down lands on "CW". Up from index 0 wraps to "FM" at 3,
// and Down wraps back to 0. Each step calls the callback while the list stays closed.
TEST(ZamComboBoxTest, DownFromAnUnknownTextShowsTheFirstLabelAndUpThenTheLast) {
  ComboPanel p;
  p.panel->setFocus(p.combo, false);
  p.type(kVkDown);
  EXPECT_STREQ(p.combo->getLabel(), "CW");
  p.type(kVkUp);
  EXPECT_STREQ(p.combo->getLabel(), "FM");
  p.type(kVkDown);
  EXPECT_STREQ(p.combo->getLabel(), "CW");
  EXPECT_EQ(p.texts, (std::vector<std::string>{"CW", "FM", "CW"}));
  EXPECT_FALSE(p.combo->getDropDown()->isMapped());
}

TEST(ZamComboBoxTest, AnEditableBoxOpensOnlyFromItsArrowAReadOnlyOneFromAnywhere) {
  struct Case {
    bool editable;
    bool onText;
    bool opens;
  };
  // Of the four pairings, a press on the text of an editable box is the one that must leave the
  // list closed.
  const Case cases[] = {{true, true, false}, {true, false, true}, {false, true, true}, {false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.editable ? "editable" : "read-only") << (c.onText ? " text" : " arrow"));
    ComboPanel p(c.editable);
    // The box spans x 20 to 159 and y 20 to 43, so (40, 32) is near its left end, away from the
    // arrow.
    ZamPoint at = c.onText ? ZamPoint{40, 32} : p.arrow();
    p.press(at.x, at.y);
    EXPECT_EQ(p.combo->getDropDown()->isMapped(), c.opens);
    EXPECT_EQ(p.combo->isPressed(), c.opens);
    p.release(at.x, at.y);
    // The release at the same spot changes nothing: a list opened by the press stays open and
    // keeps the grab.
    EXPECT_EQ(p.combo->getDropDown()->isMapped(), c.opens);
    EXPECT_EQ(p.grabbed(), c.opens);
    if (c.opens) {
      // The list lies under the box, moved right by 8 in an editable box.
      ZamRect shown = p.combo->getDropDown()->getWindow()->globalBBox();
      // With the box at x 20 and 140 wide, an editable one gives 20 + 8 = 28 and at least 140 - 8
      // = 132. The top is 20 + 24 = 44 in both cases.
      EXPECT_EQ(shown.x, c.editable ? 28 : 20);
      EXPECT_EQ(shown.y, 44);
      EXPECT_GE(shown.width, c.editable ? 132u : 140u);
      p.type(kVkEscape);
    }
    EXPECT_FALSE(p.combo->getDropDown()->isMapped());
    EXPECT_FALSE(p.grabbed());
    EXPECT_STREQ(p.combo->getLabel(), "Autre");
    EXPECT_TRUE(p.texts.empty());
  }
}

// A read-only box opens on the release of Space pressed in it; the release of a Space whose
// press went elsewhere (it answered a box that was over the panel) leaves the list closed.
TEST(ZamComboBoxTest, OnlyASpacePressedInAReadOnlyBoxOpensItsList) {
  ComboPanel p(false);
  p.panel->setFocus(p.combo, false);
  ZamEvent release;
  release.type = ZamKeyUp;
  release.detail = ' ';
  // Handed straight to the box, with no press before it.
  p.combo->handleEvent(release);
  EXPECT_FALSE(p.combo->getDropDown()->isMapped()) << "the release of a Space pressed elsewhere opened the list";
  p.type(kVkSpace);
  EXPECT_TRUE(p.combo->getDropDown()->isMapped()) << "Space typed in the box left the list closed";
  p.type(kVkEscape);
  EXPECT_FALSE(p.combo->getDropDown()->isMapped());
  EXPECT_STREQ(p.combo->getLabel(), "Autre");
  EXPECT_TRUE(p.texts.empty());
}

TEST(ZamComboBoxTest, ChoosingALabelWritesItAndChoosingItAgainStillTellsTheCallbacks) {
  ComboPanel p(false);
  // In the second round the box already shows "AM", so the text can't change and the second entry
  // in texts is the proof that the callback ran.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    p.click(40, 32);
    ASSERT_TRUE(p.combo->getDropDown()->isMapped());
    // Lets the double-click time pass, so that the click on the item is not paired with the one
    // that opened the list.
    p.wait(1000);
    ZamPoint am = p.itemOnScreen(2);
    p.click(am.x, am.y);
    EXPECT_STREQ(p.combo->getLabel(), "AM");
    EXPECT_FALSE(p.combo->getDropDown()->isMapped());
    EXPECT_FALSE(p.combo->isPressed());
    EXPECT_FALSE(p.grabbed());
  }
  EXPECT_EQ(p.texts, (std::vector<std::string>{"AM", "AM"}));
}

TEST(ZamComboBoxTest, EscapeAndAClickOutsideCloseTheListAndKeepTheText) {
  ComboPanel p(false);
  p.click(40, 32);
  // The point is taken while the list is open and used again after the second opening, which puts
  // the list in the same place.
  ZamPoint ssb = p.itemOnScreen(1);
  p.type(kVkDown);
  p.type(kVkDown);
  // Two Downs reach index 1, as the list opens with no item for "Autre". This moves the selection
  // in the list and leaves the text of the box alone.
  EXPECT_EQ(p.combo->getDropDown()->getSelectedItemIndex(), 1);
  p.type(kVkEscape);
  EXPECT_FALSE(p.combo->getDropDown()->isMapped());
  EXPECT_STREQ(p.combo->getLabel(), "Autre");
  p.click(40, 32);
  p.wait(1000);
  // Passing over "SSB" without a click there must not count as a choice when the next click falls
  // outside.
  p.drag(ssb.x, ssb.y);
  p.click(300, 110);
  EXPECT_FALSE(p.combo->getDropDown()->isMapped());
  EXPECT_STREQ(p.combo->getLabel(), "Autre");
  EXPECT_FALSE(p.grabbed());
  EXPECT_TRUE(p.texts.empty());
}

// The screen refuses the open list the pointer or the keyboard (another program holds
// them): the list closes, the text kept, nothing chosen.
TEST(ZamComboBoxTest, AListTheScreenRefusesThePointerOrKeyboardClosesAndKeepsTheText) {
  ComboPanel p(false);
  p.click(40, 32);
  p.type(kVkDown);
  p.type(kVkDown);
  ASSERT_TRUE(p.combo->getDropDown()->isMapped());
  ASSERT_TRUE(p.grabbed());
  // The refusal is given for the capture held now, which the assertion above has made sure of.
  // Pending events are dispatched before the checks, so that the box has had its turn to close.
  plat::windowSystem().holdRefused(plat::windowSystem().capture());
  ZamDispatchPending();
  EXPECT_FALSE(p.combo->getDropDown()->isMapped());
  EXPECT_FALSE(p.grabbed());
  EXPECT_STREQ(p.combo->getLabel(), "Autre");
  EXPECT_TRUE(p.texts.empty());
}

TEST(ZamComboBoxTest, TheTextAndTheLabelsComeBackFromThePanelForm) {
  ComboPanel p(false);
  std::string fields = written(*p.combo);
  std::istringstream in(fields);
  ZamInputFile input(p.display.get(), in, nullptr);
  ZamComboBox read(input, p.display->getDefaultPalette());
  EXPECT_STREQ(read.getLabel(), "Autre");
  EXPECT_FALSE(read.isEditable());
  ASSERT_EQ(read.getCount(), 4);
  EXPECT_STREQ(read.getLabel(3), "FM");
  // Writing the second box again compares the whole form, including fields that have no check of
  // their own above.
  EXPECT_EQ(written(read), fields);
}

TEST(ZamComboBoxTest, ThePointerIsTheTextCursorOverTheTextAndThePlainArrowOverTheArrowBox) {
  ComboPanel p;
  ZamRect text;
  p.combo->boundingBox(text, nullptr);
  struct Case {
    ZamPoint at;
    const char* cursor;
  };
  // The arrow comes first and last, so the cursor is checked both when it changes to the text form
  // and when it changes back.
  const Case cases[] = {{p.arrow(), "default"}, {ZamPoint{text.x + 5, text.y + 5}, "xterm"}, {p.arrow(), "default"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cursor);
    p.send(ZamPointerMoved, 0, c.at.x, c.at.y);
    EXPECT_EQ(p.panel->getCursor(), p.display->getCursor(c.cursor));
  }
}

TEST(ZamComboBoxTest, PropertiesReadSetAndReadAgain) {
  ComboPanel p;
  expectAccessorsInOrder(*p.combo, {"count", "labels", "subMenu"});
  // The count and the drop-down list follow the labels; neither is set by name.
  expectPropertiesRoundTrip(*p.combo, p.display.get(),
                            {{"labels", "10 MHz,14 MHz,21 MHz"}, {"count", nullptr}, {"subMenu", nullptr}});
  // The text set for "labels" splits at its commas into three labels, so the count goes from 4 to
  // 3 and the last index is 2.
  EXPECT_EQ(queriedText(*p.combo, "count"), "3");
  EXPECT_EQ(p.combo->getCount(), 3);
  EXPECT_STREQ(p.combo->getLabel(2), "21 MHz");
  ZamValue menu(ZamGetSymbol("subMenu", 1));
  p.combo->queryValue(menu);
  EXPECT_EQ(menu.getObject(), p.combo->getDropDown());
  expectUnknownNameRefused(*p.combo);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(*p.combo, "labels", point);
}
