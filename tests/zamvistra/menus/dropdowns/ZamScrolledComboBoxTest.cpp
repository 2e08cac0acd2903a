/*
 * Exercises a combo box whose drop-down list shows a limited number of rows, four by default, and
 * scrolls through the rest. Each test builds a ScrolledPanel, drives the box with clicks, keys or
 * direct calls, and reads back its label, its list and the mouse grab. Choices reach the panel's
 * texts vector through the callback, so a test can tell a real choice from a list that merely
 * closed. The last test works on the written form of the box, read back once whole and once with
 * the row count taken out.
 */
#include "zamvistra/menus/dropdowns/ZamScrolledComboBox.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueInterface.h"
#include "zamvistra/gadgets/GadgetBoard.h"
#include "zamvistra/menus/MenuPanel.h"
#include "zamvistra/menus/dropdowns/ZamComboList.h"

namespace {

const char* const kTen[] = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"};

struct ScrolledPanel : MenuPanel {
  explicit ScrolledPanel(std::uint16_t count = 10, ZamRect rect = ZamRect{20, 20, 140, 24}) : MenuPanel("windows") {
    combo = new ZamScrolledComboBox(display.get(), rect, "Aucun", kTen, count, 1);
    combo->setEditable(false);
    panel->addObject("Liste", combo, false);
    // The data word is the address of texts, so the panel must stay where it is for as long as the
    // box can call back.
    combo->setCallback(ZamGraphicSymbols::get().genericCallback, chose, ZamToWord(&texts));
  }
  static void chose(ZamGraphic* graphic, ZamWord data) {
    ZamFromWord<std::vector<std::string>>(data)->push_back(static_cast<ZamScrolledComboBox*>(graphic)->getLabel());
  }
  // The centre of a visible row of the shown list, on the screen.
  ZamPoint row(std::uint16_t index) {
    ZamComboList* list = combo->getList();
    ZamRect item = list->itemBBox(index, nullptr);
    ZamPoint origin = ZamPopupMenu::screenOrigin(list);
    // The item's box is relative to the list, hence the added origin; a row 16 high gives a point
    // 10 in and 8 down.
    return ZamPoint{origin.x + item.x + 10, origin.y + item.y + std::int32_t(item.height / 2)};
  }
  bool barShown() {
    ZamRect all, items = combo->getList()->listBox(nullptr);
    combo->getList()->boundingBox(all, nullptr);
    // The rows' box leaves out the bar, so extra width in the outer box is taken as the bar.
    return all.width > items.width;
  }

  ZamScrolledComboBox* combo;
  std::vector<std::string> texts;
};

}  // namespace

TEST(ZamScrolledComboBoxTest, AVisibleCountEqualToTheLabelCountFailsAndKeepsTheHeight) {
  ScrolledPanel p;
  std::uint32_t height = p.combo->listHeight();
  // The refused counts come first, because their height check compares with the initial height,
  // which the accepted 9 and 4 may change. With ten labels, 9 is the largest count that passes.
  const std::pair<std::uint32_t, bool> cases[] = {{10, false}, {11, false}, {9, true}, {4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    // Clears the error left by the previous case; otherwise the 5 from 11 could still be read
    // after the accepted 9.
    ZamSetValueError(0, 0);
    ZamValue value(ZamGetSymbol("nbVisibleItems", 1));
    value = c.first;
    EXPECT_EQ(p.combo->applyValue(value), c.second);
    EXPECT_EQ(ZamGetValueError(), c.second ? 0 : 5);
    if (!c.second) {
      EXPECT_EQ(p.combo->listHeight(), height);
    }
  }
  EXPECT_EQ(p.combo->getNbVisibleItems(), 4);
  p.combo->setNbVisibleItems(6);
  EXPECT_GT(p.combo->listHeight(), height);
}

TEST(ZamScrolledComboBoxTest, PropertiesReadSetAndReadAgain) {
  ScrolledPanel p;
  expectAccessorsInOrder(*p.combo, {"nbVisibleItems"});
  expectPropertiesRoundTrip(*p.combo, p.display.get(), {{"nbVisibleItems", "6"}});
  EXPECT_EQ(p.combo->getNbVisibleItems(), 6);
  // The second name reads and sets the same count, without being listed; as
  // many rows as labels is refused.
  expectUnlistedAlias(*p.combo, p.display.get(), "visibleItems", "nbVisibleItems", "3", "10");
  EXPECT_EQ(ZamGetValueError(), kZamValueNull);
  EXPECT_EQ(p.combo->getNbVisibleItems(), 3);
  expectUnknownNameRefused(*p.combo);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(*p.combo, "nbVisibleItems", point);
}

TEST(ZamScrolledComboBoxTest, TheBarShowsOnlyWhenThereAreMoreLabelsThanRows) {
  for (std::uint16_t count : {10, 3}) {
    SCOPED_TRACE(count);
    ScrolledPanel p(count);
    p.click(40, 30);
    ASSERT_TRUE(p.combo->isListShown());
    // With the four default rows, ten labels need the bar and three do not.
    EXPECT_EQ(p.barShown(), count > 4);
    p.type(kVkEscape);
    EXPECT_FALSE(p.grabbed());
  }
}

TEST(ZamScrolledComboBoxTest, AListThatWouldPassTheBottomEndsAtTheScreensEdge) {
  ScrolledPanel p;
  int height = p.display->getScreenHeight();
  // The box ends 44 pixels down the panel, so about 16 pixels of screen remain below it, too few
  // for the list.
  p.panel->move(0, height - 60);
  ZamDispatchPending();
  p.combo->showList(true);
  ZamRect box = p.combo->getList()->getView()->globalBBox();
  EXPECT_EQ(box.y + std::int32_t(box.height), height);
  p.combo->hideList();
  EXPECT_FALSE(p.grabbed());
}

TEST(ZamScrolledComboBoxTest, AClickOnARowChoosesItAndEscapeOrAClickOutsideKeepTheText) {
  ScrolledPanel p;
  p.click(40, 30);
  ASSERT_TRUE(p.combo->isListShown());
  EXPECT_TRUE(p.grabbed());
  p.type(kVkEscape);
  EXPECT_FALSE(p.combo->isListShown());
  EXPECT_STREQ(p.combo->getLabel(), "Aucun");
  // Clicks far enough apart not to make a double click.
  p.wait(1000);
  p.click(40, 30);
  p.wait(1000);
  p.click(400, 110);
  EXPECT_FALSE(p.combo->isListShown());
  EXPECT_STREQ(p.combo->getLabel(), "Aucun");
  EXPECT_TRUE(p.texts.empty());
  p.wait(1000);
  p.click(40, 30);
  // Rows count from 0, so index 2 is "A3". The point is computed after the click, while the list
  // is open.
  ZamPoint third = p.row(2);
  p.click(third.x, third.y);
  EXPECT_STREQ(p.combo->getLabel(), "A3");
  EXPECT_FALSE(p.combo->isListShown());
  EXPECT_FALSE(p.combo->isPressed());
  EXPECT_FALSE(p.grabbed());
  EXPECT_EQ(p.texts, (std::vector<std::string>{"A3"}));
  // The arrows step through the labels from the shown one.
  p.panel->setFocus(p.combo, false);
  p.type(kVkDown);
  EXPECT_STREQ(p.combo->getLabel(), "A4");
}

TEST(ZamScrolledComboBoxTest, AFileWithoutTheVisibleCountReadsWithFourRows) {
  ScrolledPanel p;
  // Differs from the default of four, so the two readings below cannot give the same count by
  // accident.
  p.combo->setNbVisibleItems(6);
  std::string fields = written(*p.combo);
  {
    std::istringstream in(fields);
    ZamInputFile input(p.display.get(), in, nullptr);
    ZamScrolledComboBox read(input, p.display->getDefaultPalette());
    EXPECT_EQ(read.getNbVisibleItems(), 6);
    EXPECT_EQ(read.getCount(), 10);
    EXPECT_STREQ(read.getLabel(9), "A10");
    EXPECT_EQ(written(read), fields);
  }
  // The same entry without the flag and without the count.
  std::string older = fields.substr(0, fields.rfind(' '));
  std::size_t flags = older.find(" F");
  ASSERT_NE(flags, std::string::npos);
  std::size_t end = older.find(' ', flags + 1);
  // The number starts two characters after the found space, past the "F". In " F12 " with the
  // space at 0, end is 4 and the substring has length 2, giving 12.
  std::uint32_t value = std::uint32_t(std::stoul(older.substr(flags + 2, end - flags - 2)));
  // Clears this one bit and keeps the other flags, so that the rest of the entry reads as before.
  older.replace(flags + 2, end - flags - 2, std::to_string(value & ~ZamScrolledComboBox::kVisibleItemsStored));
  std::istringstream in(older);
  ZamInputFile input(p.display.get(), in, nullptr);
  ZamScrolledComboBox read(input, p.display->getDefaultPalette());
  EXPECT_EQ(read.getNbVisibleItems(), 4);
  EXPECT_EQ(read.getCount(), 10);
}
