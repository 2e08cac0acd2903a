#include "GUI/antennas/ParamTable.h"

#include "GUI/GuiDisplay.h"
#include "GUI/ParamTableColumns.h"
#include "zamvistra/display/WheelInput.h"
#include "model/UitrAntenna.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Three parameters: a gain of 2 decimals between -10 and 10, a fixed height (its bounds
// equal) and a length whose decimals are not set.
std::unique_ptr<UitrAntenna> antenna() {
  auto made = std::make_unique<UitrAntenna>("Dip\xF4le", "D1", 3);
  made->setParam(0, UitrParameter{"Gain", "dBi", -10.0f, 10.0f, 2.5f, 2, 1});
  made->setParam(1, UitrParameter{"Hauteur", "m", 12.0f, 12.0f, 12.0f, 1, 2});
  made->setParam(2, UitrParameter{"Longueur", "m", 0.0f, 100.0f, 40.0f, -1, 0});
  return made;
}

struct TablePanel {
  explicit TablePanel(bool extended = false, std::uint32_t width = 780) {
    host = std::make_unique<ZamGadgetContainer>(d.display.get(), "host", "", ZamRect{0, 0, 800, 300}, 0, true, 0);
    table = new ParamTable(d.display.get(), ZamRect{0, 0, width, 280}, extended);
    host->addObject("UITR", table, false);
  }
  std::string text(std::uint16_t column, std::uint16_t row) const {
    ZamAbstractMatrixItem* item = table->getItem(column, row);
    return item != nullptr && item->getLabel() != nullptr ? item->getLabel() : "(none)";
  }
  // Types a text into a cell and commits it with Return; false when it did not open.
  bool type(std::uint16_t column, std::uint16_t row, const char* typed) {
    if (!table->editCell(column, row)) return false;
    table->getTextField()->setLabel(typed);
    ZamEvent event;
    event.type = ZamKeyDown;
    event.detail = ZamKeyReturn;
    table->handleEvent(event);
    return true;
  }
  GuiDisplay d;
  std::unique_ptr<ZamGadgetContainer> host;
  ParamTable* table = nullptr;
};

// Answers the next error dialog and keeps its message and title.
void keepNextErrorMessageAndTitle(std::string& message, std::string& title) {
  ZamModalScript::pushApply([&message, &title](ZamView* view) {
    auto* dialog = static_cast<ZamGadgetContainer*>(view);
    message = static_cast<ZamMessageLabel*>(dialog->getObject("title"))->getLabel();
    title = dialog->getTitle();
  });
}

}  // namespace

TEST(ParamTableTest, TheRowsShowTheParametersWithTheirDecimalsAndOnlyTheHeaderWithoutAnAntenna) {
  for (bool extended : {false, true}) {
    SCOPED_TRACE(extended ? "extended" : "ordinary");
    TablePanel p(extended);
    EXPECT_EQ(p.table->rowCount(), 1);
    EXPECT_EQ(p.table->columnCount(), extended ? 7 : 5);
    EXPECT_EQ(p.text(0, 0), "Param\xE8tre");
    EXPECT_EQ(p.table->apply(nullptr), 1);
    auto a = antenna();
    p.table->fill(a.get());
    ASSERT_EQ(p.table->rowCount(), 4);
    EXPECT_EQ(p.text(ParamTable::kName, 1), "Gain");
    EXPECT_EQ(p.text(ParamTable::kValue, 1), "2.50");
    EXPECT_EQ(p.text(ParamTable::kUnit, 1), "dBi");
    EXPECT_EQ(p.text(ParamTable::kMinimum, 1), "-10.00");
    EXPECT_EQ(p.text(ParamTable::kMaximum, 1), "10.00");
    EXPECT_EQ(p.text(ParamTable::kValue, 3), "40.000000") << "decimals not set show 6";
    EXPECT_EQ(p.table->isItemReadOnly(ParamTable::kValue, 2), !extended) << "equal bounds";
    EXPECT_EQ(p.table->isItemReadOnly(ParamTable::kValue, 1), false);
    if (extended) {
      EXPECT_EQ(p.text(ParamTable::kDecimals, 3), "-1");
      EXPECT_EQ(p.text(ParamTable::kOrder, 2), "2");
    }
    p.table->fill(nullptr);
    EXPECT_EQ(p.table->rowCount(), 1);
  }
}

TEST(ParamTableTest, ATypedValueIsCheckedAgainstItsBoundsAndARefusedOneGoesBack) {
  struct Case {
    const char* typed;
    bool refused;
    const char* shown;
  };
  const Case cases[] = {
      {"-10", false, "-10.00"}, {"10", false, "10.00"},   {"10.01", true, "2.50"},
      {"-10.01", true, "2.50"}, {"3.256", false, "3.26"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TablePanel p;
    p.table->setEditable(true);
    auto a = antenna();
    p.table->fill(a.get());
    std::string message, title;
    if (c.refused) keepNextErrorMessageAndTitle(message, title);
    ASSERT_TRUE(p.type(ParamTable::kValue, 1, c.typed));
    EXPECT_EQ(ZamModalScript::pending(), 0u);
    EXPECT_EQ(p.text(ParamTable::kValue, 1), c.shown);
    EXPECT_EQ(a->param(0).value, 2.5f) << "the check leaves the antenna alone";
    if (!c.refused) continue;
    EXPECT_EQ(title, "Erreur de saisie");
    EXPECT_EQ(message, std::string("La valeur (") + (c.typed[0] == '-' ? "-10.01" : "10.01") +
                           ") du param\xE8tre \"Gain\"\n n'est pas comprise entre le minimum (-10.00) et le "
                           "maximum (10.00)");
  }
}

// A value refused as the wheel scrolls the table away from it opens its cell again, and
// the table stays where the cell and its field are.
TEST(ParamTableTest, AValueRefusedByTheWheelKeepsTheTableUnderItsCell) {
  TablePanel p;
  UitrAntenna many("Long", "L1", 30);
  for (int i = 0; i < 30; ++i)
    many.setParam(i, UitrParameter{("P" + std::to_string(i)).c_str(), "m", 0.0f, 10.0f, 5.0f, 0, i});
  p.table->setEditable(true);
  p.table->fill(&many);
  p.host->show();
  ZamView::showPendingViews();
  ZamDispatchPending();
  ASSERT_TRUE(p.table->editCell(ParamTable::kValue, 1));
  p.table->getTextField()->setLabel("99");
  ZamModalScript::pushApply();
  ZamRect other;
  ASSERT_TRUE(p.table->cellBBox(ParamTable::kValue, 6, other, nullptr));
  const ZamRect screen = p.host->globalBBox();
  turnWheelAt(plat::Point{screen.x + other.x + 10, screen.y + other.y + 10}, -1);
  EXPECT_EQ(ZamModalScript::pending(), 0u) << "no refusal shown";
  EXPECT_EQ(p.table->getFirstRow(), 1);
  ZamTextField* field = p.table->getTextField();
  ASSERT_NE(field, nullptr) << "the refused cell is not open";
  EXPECT_EQ(p.table->getEditedRow(), 1);
  EXPECT_STREQ(field->getLabel(), "5");
  ZamRect cell, typedIn;
  ASSERT_TRUE(p.table->cellBBox(ParamTable::kValue, 1, cell, nullptr));
  field->boundingBox(typedIn, nullptr);
  EXPECT_EQ(typedIn, cell) << "the field is not over its cell";
  p.table->cancelEdition();
}

TEST(ParamTableTest, EditingLeavesOnlyTheValuesOpenInTheOrdinaryTable) {
  struct Case {
    std::uint16_t column, row;
    bool ordinary, extended;
  };
  const Case cases[] = {
      {ParamTable::kName, 1, false, true},    {ParamTable::kValue, 1, true, true},
      {ParamTable::kValue, 2, false, true},   {ParamTable::kUnit, 1, false, true},
      {ParamTable::kMinimum, 1, false, true}, {ParamTable::kMaximum, 3, false, true},
      {ParamTable::kValue, 0, false, false},
  };
  for (bool extended : {false, true}) {
    TablePanel p(extended);
    p.table->setEditable(true);
    auto a = antenna();
    p.table->fill(a.get());
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row) + (extended ? " extended" : ""));
      const bool opened = p.table->editCell(c.column, c.row);
      EXPECT_EQ(opened, extended ? c.extended : c.ordinary);
      p.table->cancelEdition();
    }
  }
  TablePanel viewer;
  auto a = antenna();
  viewer.table->fill(a.get());
  EXPECT_FALSE(viewer.table->editCell(ParamTable::kValue, 1)) << "editing is off until switched on";
}

TEST(ParamTableTest, NewDecimalsShowTheRowAgainAndApplyWritesEveryColumnBack) {
  TablePanel p(true);
  p.table->setEditable(true);
  auto a = antenna();
  p.table->fill(a.get());
  ASSERT_TRUE(p.type(ParamTable::kDecimals, 1, "3"));
  EXPECT_EQ(p.text(ParamTable::kValue, 1), "2.500");
  EXPECT_EQ(p.text(ParamTable::kMinimum, 1), "-10.000");
  EXPECT_EQ(p.text(ParamTable::kMaximum, 1), "10.000");
  ASSERT_TRUE(p.type(ParamTable::kName, 2, "Haut"));
  ASSERT_TRUE(p.type(ParamTable::kMaximum, 2, "20"));
  ASSERT_TRUE(p.type(ParamTable::kOrder, 3, "4"));
  EXPECT_EQ(p.table->apply(a.get()), 0);
  EXPECT_EQ(a->param(0).decimals, 3);
  EXPECT_EQ(std::string(a->param(1).name.c_str()), "Haut");
  EXPECT_EQ(a->param(1).max, 20.0f);
  EXPECT_EQ(a->param(2).slot, 4);
}

// A value still being typed when the table is applied (its step left by a button) passes
// the check its Return makes: in range it is written; out of range the same message refuses
// it, the antenna keeps its value, and the cell opens again on that value.
TEST(ParamTableTest, AValueStillBeingTypedPassesItsCheckWhenApplied) {
  const char kRefused[] =
      "La valeur (99.00) du param\xE8tre \"Gain\"\n"
      " n'est pas comprise entre le minimum (-10.00) et le maximum (10.00)";
  const struct {
    const char* typed;
    int result;
    float value;
    const char* message;  // none: no dialog
  } cases[] = {{"-7,5", 0, -7.5f, nullptr}, {"10", 0, 10.0f, nullptr}, {"99", -1, 2.5f, kRefused}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TablePanel p;
    p.table->setEditable(true);
    auto a = antenna();
    p.table->fill(a.get());
    ASSERT_TRUE(p.table->editCell(ParamTable::kValue, 1));
    p.table->getTextField()->setLabel(c.typed);
    std::string message, title;
    if (c.message != nullptr) keepNextErrorMessageAndTitle(message, title);
    EXPECT_EQ(p.table->apply(a.get()), c.result);
    EXPECT_EQ(ZamModalScript::pending(), 0u);
    EXPECT_EQ(ZamModalScript::opened().size(), c.message != nullptr ? 1u : 0u);
    EXPECT_EQ(a->param(0).value, c.value);
    EXPECT_EQ(a->param(2).value, 40.0f);
    if (c.message == nullptr) {
      EXPECT_EQ(p.table->getTextField(), nullptr);
      continue;
    }
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(title, "Erreur de saisie");
    ASSERT_NE(p.table->getTextField(), nullptr) << "the refused cell is not open";
    EXPECT_STREQ(p.table->getTextField()->getLabel(), "2.50");
    // The field goes before its window does.
    p.table->cancelEdition();
  }
}

// A text that is no number, typed in a value and left by Return, by an arrow, by a click in
// another cell or in the table below its rows, or by the step's way out (apply), is refused with the value's own message
// naming it: the cell keeps the value it had (5, typed before, not the antenna's 2.5 and
// never 0, which lies in the gain's bounds and would pass), the antenna is left alone, and
// the cell opens again on its value, all of it selected, so that the next key replaces it.
TEST(ParamTableTest, ATextThatIsNoNumberIsRefusedWithItsValuesMessageHoweverItsCellIsLeft) {
  enum Leave { kReturn, kDown, kClick, kClickBelow, kApply };
  const struct {
    const char* name;
    Leave leave;
  } ways[] = {{"Return", kReturn},
              {"Down", kDown},
              {"a click in another value", kClick},
              {"a click in the table below its rows", kClickBelow},
              {"applied", kApply}};
  for (const char* typed : {"abc", "1e", "-", "12abc", "1e39"})
    for (const auto& way : ways) {
      SCOPED_TRACE(testing::Message() << "\"" << typed << "\" left by " << way.name);
      // Each case to its end, whatever an assertion of another stopped.
      [&] {
        TablePanel p;
        p.table->setEditable(true);
        auto a = antenna();
        p.table->fill(a.get());
        p.host->show();
        ZamView::showPendingViews();
        ZamDispatchPending();
        ASSERT_TRUE(p.type(ParamTable::kValue, 1, "5"));
        ASSERT_EQ(p.text(ParamTable::kValue, 1), "5.00");
        ASSERT_TRUE(p.table->editCell(ParamTable::kValue, 1));
        p.table->getTextField()->setLabel(typed);
        std::string message, title;
        keepNextErrorMessageAndTitle(message, title);
        ZamEvent key;
        key.type = ZamKeyDown;
        if (way.leave == kReturn || way.leave == kDown) {
          key.detail = way.leave == kReturn ? ZamKeyReturn : ZamKeyDownArrow;
          p.table->handleEvent(key);
        } else if (way.leave == kClick || way.leave == kClickBelow) {
          ZamRect other;
          ASSERT_TRUE(p.table->cellBBox(ParamTable::kValue, 3, other, nullptr));
          ZamEvent press;
          press.type = ZamButtonDown;
          press.detail = ZamLeftButton;
          press.x = other.x + 10, press.y = other.y + std::int32_t(other.height / 2);
          // Under the last row, in the table's empty white.
          if (way.leave == kClickBelow) press.y += 3 * std::int32_t(other.height);
          p.table->handleEvent(press);
        } else {
          EXPECT_EQ(p.table->apply(a.get()), -1);
        }
        EXPECT_EQ(ZamModalScript::pending(), 0u) << "no refusal shown";
        EXPECT_EQ(title, "Erreur de saisie");
        EXPECT_EQ(message, std::string("La valeur (") + typed +
                               ") du param\xE8tre \"Gain\"\n n'est pas comprise entre le minimum (-10.00) et le "
                               "maximum (10.00)");
        EXPECT_EQ(p.text(ParamTable::kValue, 1), "5.00");
        EXPECT_EQ(a->param(0).value, 2.5f);
        ZamTextField* field = p.table->getTextField();
        ASSERT_NE(field, nullptr) << "the refused cell is not open";
        EXPECT_EQ(p.table->getEditedColumn(), ParamTable::kValue);
        EXPECT_EQ(p.table->getEditedRow(), 1);
        EXPECT_STREQ(field->getLabel(), "5.00");
        EXPECT_EQ(field->getSelectionStart(), 0);
        EXPECT_EQ(field->getSelectionEnd(), 4) << "the text is not selected";
        ZamEvent seven;
        seven.type = ZamKeyDown;
        seven.detail = '7';
        p.table->handleEvent(seven);
        EXPECT_EQ(p.table->apply(a.get()), 0);
        EXPECT_EQ(a->param(0).value, 7.0f) << "the key typed next did not replace the text";
      }();
    }
}

// In the expert's table every column of numbers takes only a number of its kind, whether
// its cell is left by Return or still being typed when the step is left (apply): a text
// that is no number, or a decimals' count or a place that is no whole number, is refused
// with a message naming it and its column, the cell keeps its number and opens again, and
// the antenna keeps every value; a number is taken, with what its Return does beside it
// (new decimals show the row with them).
TEST(ParamTableTest, EveryColumnOfNumbersOfTheExpertsTableRefusesATextThatIsNoneOfItsKind) {
  const struct {
    std::uint16_t column;
    const char* typed;
    const char* message;  // none: taken
    const char* shown;    // the cell's text after
    int taken;            // taken: the decimals or the place the antenna then has
  } cases[] = {
      {ParamTable::kMinimum, "abc",
       "La valeur (abc) de la colonne \"Minimum\" du param\xE8tre \"Gain\"\n n'est pas un nombre", "-10.00", 0},
      {ParamTable::kMaximum, "1e",
       "La valeur (1e) de la colonne \"Maximum\" du param\xE8tre \"Gain\"\n n'est pas un nombre", "10.00", 0},
      {ParamTable::kDecimals, "-",
       "La valeur (-) de la colonne \"Nb D\xE9"
       "cimales\" du param\xE8tre \"Gain\"\n n'est pas un nombre entier",
       "2", 0},
      {ParamTable::kDecimals, "2,5",
       "La valeur (2,5) de la colonne \"Nb D\xE9"
       "cimales\" du param\xE8tre \"Gain\"\n n'est pas un nombre entier",
       "2", 0},
      {ParamTable::kOrder, "x",
       "La valeur (x) de la colonne \"Ordre nom UIT-R\" du param\xE8tre \"Gain\"\n n'est pas un nombre entier", "1", 0},
      {ParamTable::kDecimals, " 3 ", nullptr, "3", 3},
      {ParamTable::kOrder, "+4", nullptr, "4", 4},
  };
  for (const auto& c : cases)
    for (bool applied : {false, true}) {
      SCOPED_TRACE(testing::Message() << "column " << c.column << ", \"" << c.typed << "\""
                                      << (applied ? ", still typed" : ", Return"));
      [&] {
        TablePanel p(true);
        p.table->setEditable(true);
        auto a = antenna();
        p.table->fill(a.get());
        std::string message, title;
        if (c.message != nullptr) keepNextErrorMessageAndTitle(message, title);
        if (applied) {
          ASSERT_TRUE(p.table->editCell(c.column, 1));
          p.table->getTextField()->setLabel(c.typed);
          EXPECT_EQ(p.table->apply(a.get()), c.message != nullptr ? -1 : 0);
        } else {
          ASSERT_TRUE(p.type(c.column, 1, c.typed));
        }
        EXPECT_EQ(ZamModalScript::pending(), 0u) << "no refusal shown";
        EXPECT_EQ(p.text(c.column, 1), c.shown);
        if (c.message == nullptr) {
          EXPECT_EQ(p.table->getTextField(), nullptr);
          if (c.column == ParamTable::kDecimals) {
            EXPECT_EQ(p.text(ParamTable::kValue, 1), "2.500");
          }
          if (applied) {
            EXPECT_EQ(c.column == ParamTable::kDecimals ? a->param(0).decimals : a->param(0).slot, c.taken);
          }
          return;
        }
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(title, "Erreur de saisie");
        EXPECT_EQ(a->param(0).min, -10.0f);
        EXPECT_EQ(a->param(0).max, 10.0f);
        EXPECT_EQ(a->param(0).decimals, 2);
        EXPECT_EQ(a->param(0).slot, 1);
        ZamTextField* field = p.table->getTextField();
        ASSERT_NE(field, nullptr) << "the refused cell is not open";
        EXPECT_EQ(p.table->getEditedColumn(), c.column);
        EXPECT_STREQ(field->getLabel(), c.shown);
        EXPECT_EQ(field->getSelectionEnd() - field->getSelectionStart(), int(std::strlen(c.shown)));
        p.table->cancelEdition();
      }();
    }
}

// A number typed with a decimal comma in any column of reals is the number meant, whether
// its cell was left with Return or is still being typed when the table is applied.
TEST(ParamTableTest, ANumberTypedWithADecimalCommaIsTheOneMeantInEveryColumn) {
  struct Case {
    std::uint16_t column;
    const char* typed;
    float UitrParameter::*field;
    float meant;
  };
  const Case cases[] = {{ParamTable::kValue, "2,5", &UitrParameter::value, 2.5f},
                        {ParamTable::kMinimum, "-7,25", &UitrParameter::min, -7.25f},
                        {ParamTable::kMaximum, "12,75", &UitrParameter::max, 12.75f}};
  for (const Case& c : cases) {
    for (bool committed : {true, false}) {
      SCOPED_TRACE(testing::Message() << "column " << c.column << (committed ? ", Return" : ", still typed"));
      TablePanel p(true);
      p.table->setEditable(true);
      auto a = antenna();
      p.table->fill(a.get());
      if (committed) {
        ASSERT_TRUE(p.type(c.column, 1, c.typed));
      } else {
        ASSERT_TRUE(p.table->editCell(c.column, 1));
        p.table->getTextField()->setLabel(c.typed);
      }
      EXPECT_EQ(p.table->apply(a.get()), 0);
      EXPECT_EQ(a->param(0).*c.field, c.meant);
      if (!committed) p.table->cancelEdition();
    }
  }
}

// A name begins clear of the relief that frames the header column: the "H" of "Hauteur"
// shows its left stem, not only its bar ("-lauteur").
TEST(ParamTableTest, ANameInTheHeaderColumnIsDrawnWhole) {
  TablePanel p;
  auto a = antenna();
  p.table->fill(a.get());
  ZamView::showPendingViews();
  ZamDispatchPending();
  ZamRect cell;
  ASSERT_TRUE(p.table->cellBBox(ParamTable::kName, 2, cell, p.host->getTransformer()));
  // The first column of the name's ink, right of the relief, and how tall it is.
  const int relief = p.table->reliefThickness();
  int stem = 0;
  for (int x = cell.x + relief; x < cell.x + 20 && stem == 0; ++x)
    for (int y = cell.y; y < cell.y + int(cell.height); ++y) {
      const plat::ColorRef pixel = plat::windowSystem().windowPixel(p.host->getSystemView(), x, y);
      if (plat::redOf(pixel) < 0x50 && plat::greenOf(pixel) < 0x50) ++stem;
    }
  EXPECT_GE(stem, 6) << "the name's first letter is cut at its left";
}

// The table's columns are wider together than the wizard's step, and by a few pixels than
// the editor at its first size: the names' column gives up what the others lack, as long as
// its own texts still show, and takes its width back in a wider table. The expert's seven
// columns do not fit the wizard's step: they keep their widths and scroll.
TEST(ParamTableTest, EveryColumnShowsWholeWhereTheNamesCanMakeRoomForIt) {
  struct Case {
    bool extended;
    std::uint32_t width, before, after;  // the table's; the names' column's, filled and then reshaped
    std::int32_t step;                   // the horizontal bar's, filled: none when every column shows
  };
  const Case cases[] = {
      {false, 515, 188, 250, 0},
      {false, 573, 246, 250, 0},
      {false, 780, 250, 188, 0},
      {true, 515, 250, 233, 65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.extended ? "extended, " : "") + std::to_string(c.width) + " wide");
    TablePanel p(c.extended, c.width);
    // Its scroll bars inside the width, as the editor and the wizard place it.
    p.table->reshape(ZamRect{0, 0, c.width, 280});
    auto a = antenna();
    p.table->fill(a.get());
    EXPECT_EQ(p.table->columnWidth(ParamTable::kName), c.before);
    if (!c.extended) expectEveryColumnShowsWhole(*p.table);
    // The bar stands at the first scrolled column, and its arrow steps by that column.
    ZamScrollBar* bar = p.table->getScrollBar(ZamScrollBar::kHorizontal);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getValue(), bar->getMinValue());
    EXPECT_EQ(bar->getIncrement(), c.step);
    // Made 780 wide, or the wizard's width from 780.
    const std::uint32_t other = c.width == 780 ? 515 : 780;
    p.table->reshape(ZamRect{0, 0, other, 280});
    EXPECT_EQ(p.table->columnWidth(ParamTable::kName), c.after);
    expectEveryColumnShowsWhole(*p.table);
    EXPECT_EQ(bar->getValue(), bar->getMinValue());
    EXPECT_EQ(bar->getIncrement(), 0);
  }
}

// A name wider than the room the others leave keeps the names' column's width: the table
// scrolls to its last columns rather than cut the name.
TEST(ParamTableTest, ANameTooLongToMakeRoomKeepsItsColumnAndTheTableScrolls) {
  TablePanel p(false, 515);
  p.table->reshape(ZamRect{0, 0, 515, 280});
  auto a = antenna();
  UitrParameter named = a->param(0);
  named.name = "Gain additionnel de l'antenne au-dessus du sol";
  a->setParam(0, named);
  p.table->fill(a.get());
  EXPECT_EQ(p.table->columnWidth(ParamTable::kName), 250u);
}

// The maximum's last digit ends clear of the relief along the vertical bar.
TEST(ParamTableTest, TheMaximumIsDrawnWholeInTheWizardsWidth) {
  TablePanel p(false, 515);
  p.table->reshape(ZamRect{0, 0, 515, 280});
  auto a = antenna();
  p.table->fill(a.get());
  ZamView::showPendingViews();
  ZamDispatchPending();
  ZamRect cell;
  ASSERT_TRUE(p.table->cellBBox(ParamTable::kMaximum, 1, cell, nullptr));
  auto inkIn = [&](int x) {
    int count = 0;
    for (int y = cell.y; y < cell.bottom(); ++y) {
      const plat::ColorRef pixel = plat::windowSystem().windowPixel(p.host->getSystemView(), x, y);
      if (plat::redOf(pixel) < 0x80) ++count;
    }
    return count;
  };
  const int last = visibleRightOf(*p.table) - 1;
  int ink = 0;
  for (int x = cell.x; x < last; ++x) ink += inkIn(x);
  EXPECT_GT(ink, 0) << "no digit of \"" << p.text(ParamTable::kMaximum, 1) << "\"";
  EXPECT_EQ(inkIn(last), 0) << "the digits run into the relief";
}
