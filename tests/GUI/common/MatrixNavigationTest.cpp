// Every table of the program under every key that moves through it and a click, in the
// states a user brings it to: no data row, no data column, one row, rows removed under
// the selection, the table made again by a new result, two fixed rows. No key or click may
// reach a cell that does not exist; without a cell to move to, the program's table changes
// nothing, and its keys that move through the rows never stop on a fixed one.
#include "GUI/GuiDisplay.h"
#include "GUI/antennas/GainMatrix.h"
#include "GUI/antennas/GainMatrixContainer.h"
#include "GUI/antennas/ParamTable.h"
#include "GUI/catalogues/EditIR5Dlg.h"
#include "GUI/catalogues/EditStationDlg.h"
#include "GUI/common/Matrix.h"
#include "GUI/linkeditor/EditFreq.h"
#include "GUI/results/ChartPanel.h"
#include "model/IR5Table.h"
#include "model/StationList.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A table as its owner makes it, with the owner kept alive beside it.
struct Built {
  std::shared_ptr<void> owner;
  ZamMatrix* table = nullptr;
};

Built resultsTable(ZamDisplay* display) {
  auto panel = std::make_shared<ChartPanel>(display);
  return {panel, panel->table()};
}

// A catalogue editor's sheet, the editor kept alive with the catalogue it edits.
template <class Catalogue, class Editor>
Built catalogueSheet(ZamDisplay* display) {
  struct Owner {
    explicit Owner(ZamDisplay* display) : editor(catalogue, display) {}
    Catalogue catalogue;
    Editor editor;
  };
  auto owner = std::make_shared<Owner>(display);
  return {owner, owner->editor.sheet()};
}

Built stationSheet(ZamDisplay* display) { return catalogueSheet<StationList, EditStationDlg>(display); }

Built ir5Sheet(ZamDisplay* display) { return catalogueSheet<IR5Table, EditIR5Dlg>(display); }

Built frequencyList(ZamDisplay* display) {
  struct Owner {
    explicit Owner(ZamDisplay* display)
        : window(display, "host", "", ZamRect{0, 0, 600, 400}, 0, true, 0),
          step(new EditFreq(&window, nullptr, nullptr)) {}
    ZamGadgetContainer window;
    EditFreq* step;
  };
  auto owner = std::make_shared<Owner>(display);
  return {owner, owner->step->table()};
}

Built gainTable(ZamDisplay* display) {
  struct Owner {
    explicit Owner(ZamDisplay* display)
        : window(display, "host", "", ZamRect{0, 0, 500, 300}, 0, true, 0),
          tabs(new GainMatrixContainer(display, ZamRect{0, 0, 500, 300})) {
      window.addObject("GainTabs", tabs, false);
    }
    ZamGadgetContainer window;
    GainMatrixContainer* tabs;
  };
  auto owner = std::make_shared<Owner>(display);
  return {owner, owner->tabs->matrix()};
}

Built parameterTable(ZamDisplay* display) {
  struct Owner {
    explicit Owner(ZamDisplay* display)
        : window(display, "host", "", ZamRect{0, 0, 800, 300}, 0, true, 0),
          table(new ParamTable(display, ZamRect{0, 0, 780, 280}, false)) {
      window.addObject("UITR", table, false);
    }
    ZamGadgetContainer window;
    ParamTable* table;
  };
  auto owner = std::make_shared<Owner>(display);
  return {owner, owner->table};
}

struct TableKind {
  const char* name;
  Built (*make)(ZamDisplay* display);
};

const TableKind kTables[] = {
    {"results", resultsTable},         {"station sheet", stationSheet}, {"IR5 sheet", ir5Sheet},
    {"frequency list", frequencyList}, {"gain table", gainTable},       {"parameter table", parameterTable},
};

// Rows added at the end or removed from the end, as the catalogue editors add and delete
// them; the store keeps one row at least.
void setRows(ZamMatrix& table, std::uint16_t rows) {
  rows = std::max<std::uint16_t>(rows, 1);
  if (table.rowCount() < rows) table.insertRow(table.rowCount(), std::uint16_t(rows - table.rowCount()));
  while (table.rowCount() > rows) table.removeRow(std::uint16_t(table.rowCount() - 1));
}

std::uint16_t fixedRows(const ZamMatrix& table) { return table.getFixedRowCount(); }

// The last cell selected, as a click there leaves it.
void selectLast(ZamMatrix& table) {
  table.goToCell(std::uint16_t(table.columnCount() - 1), std::uint16_t(table.rowCount() - 1));
}

// A press and a release in the middle of a cell, or of the table when the cell is not
// in sight.
void clickCell(ZamMatrix& table, std::uint16_t column, std::uint16_t row) {
  ZamRect box;
  if (!table.cellBBox(column, row, box, table.getTransformer())) table.boundingBox(box, table.getTransformer());
  for (std::int32_t type : {ZamButtonDown, ZamButtonUp}) {
    ZamEvent event;
    event.type = type;
    event.detail = ZamLeftButton;
    event.modifiers = type == ZamButtonDown ? ZamLeftButtonMask : 0;
    event.x = box.x + std::int32_t(box.width / 2);
    event.y = box.y + std::int32_t(box.height / 2);
    table.handleEvent(event);
  }
}

// Two fixed rows over eight data rows, as a table with a two-line header has them.
void twoFixedRows(ZamMatrix& table) {
  setRows(table, 10);
  table.setFixedRowCount(2);
}

struct State {
  const char* name;
  void (*bring)(ZamMatrix& table);
};

const State kStates[] = {
    {"no data row", [](ZamMatrix& t) { setRows(t, fixedRows(t)); }},
    {"no data column",
     [](ZamMatrix& t) { t.reinitialize(std::max<std::uint16_t>(t.getFixedColumnCount(), 1), fixedRows(t) + 3); }},
    {"one row", [](ZamMatrix& t) { setRows(t, fixedRows(t) + 1); }},
    {"rows removed under the selection",
     [](ZamMatrix& t) {
       setRows(t, fixedRows(t) + 6);
       selectLast(t);
       setRows(t, fixedRows(t) + 2);
     }},
    {"every row removed under the selection",
     [](ZamMatrix& t) {
       setRows(t, fixedRows(t) + 3);
       selectLast(t);
       setRows(t, fixedRows(t));
     }},
    {"made again by a new result",
     [](ZamMatrix& t) {
       setRows(t, fixedRows(t) + 20);
       selectLast(t);
       t.reinitialize(t.columnCount(), fixedRows(t) + 2);
     }},
    {"two fixed rows, nothing selected",
     [](ZamMatrix& t) {
       twoFixedRows(t);
       t.deSelectAll();
     }},
    {"two fixed rows, the first data row selected",
     [](ZamMatrix& t) {
       twoFixedRows(t);
       t.goToCell(std::uint16_t(t.columnCount() - 1), 2);
     }},
    {"two fixed rows, the last cell selected",
     [](ZamMatrix& t) {
       twoFixedRows(t);
       selectLast(t);
     }},
    {"two fixed rows, the first one clicked",
     [](ZamMatrix& t) {
       twoFixedRows(t);
       clickCell(t, t.getFixedColumnCount(), 0);
     }},
    {"two fixed rows and no data row",
     [](ZamMatrix& t) {
       setRows(t, 2);
       t.setFixedRowCount(2);
     }},
};

struct Action {
  const char* name;
  std::uint16_t key;  // 0: a click
};

const Action kActions[] = {
    {"Home", ZamKeyHome},      {"End", ZamKeyEnd},
    {"Page Up", ZamKeyPageUp}, {"Page Down", ZamKeyPageDown},
    {"Up", ZamKeyUpArrow},     {"Down", ZamKeyDownArrow},
    {"Left", ZamKeyLeftArrow}, {"Right", ZamKeyRightArrow},
    {"Tab", ZamKeyTab},        {"click", 0},
};

// A press and a release on the first cell after the fixed ones, or in the table's middle
// when there is none.
void click(ZamMatrix& table) { clickCell(table, table.getFixedColumnCount(), table.getFixedRowCount()); }

void act(ZamMatrix& table, const Action& action) {
  if (action.key == 0) {
    click(table);
    return;
  }
  ZamEvent event = GuiDisplay::keyEvent(ZamKeyDown, action.key);
  table.handleEvent(event);
}

std::vector<std::pair<int, int>> selectedCells(const ZamMatrix& table) {
  std::vector<std::pair<int, int>> cells;
  for (std::uint16_t c = 0; c < table.columnCount(); ++c)
    for (std::uint16_t r = 0; r < table.rowCount(); ++r)
      if (table.isItemSelected(c, r)) cells.emplace_back(c, r);
  return cells;
}

// The keys that move up and down through the rows.
bool movesThroughRows(std::uint16_t key) {
  switch (key) {
    case ZamKeyUpArrow:
    case ZamKeyDownArrow:
    case ZamKeyHome:
    case ZamKeyEnd:
    case ZamKeyPageUp:
    case ZamKeyPageDown:
      return true;
    default:
      return false;
  }
}

bool inFixedRows(const ZamMatrix& table, const std::vector<std::pair<int, int>>& cells) {
  for (const auto& cell : cells)
    if (cell.second < int(table.getFixedRowCount())) return true;
  return false;
}

bool hasDataCell(const ZamMatrix& table) {
  return table.getFixedColumnCount() < table.columnCount() && table.getFixedRowCount() < table.rowCount();
}

void counted(ZamGraphic*, ZamWord data) { ++*ZamFromWord<int>(data); }

}  // namespace

// A key or a click that reached a cell past the store would write past its end, which
// the sanitized build stops at; the program's own tables, without a cell to move to, keep
// their selection and tell no one.
TEST(MatrixNavigationTest, NoKeyNorClickOfAnyTableReachesACellThatDoesNotExist) {
  GuiDisplay d;
  for (const TableKind& kind : kTables) {
    for (const State& state : kStates) {
      for (const Action& action : kActions) {
        SCOPED_TRACE(std::string(kind.name) + ", " + state.name + ", " + action.name);
        Built built = kind.make(d.display.get());
        ASSERT_NE(built.table, nullptr);
        ZamMatrix& table = *built.table;
        state.bring(table);
        const auto before = selectedCells(table);
        const bool movable = hasDataCell(table);
        int calls = 0;
        table.addCallback(ZamGraphicSymbols::get().genericCallback, counted, ZamToWord(&calls));
        const bool programs = dynamic_cast<Matrix*>(&table) != nullptr;
        // Three times: each move starts from where the last one left the selection.
        for (int i = 0; i < 3; ++i) {
          const auto was = selectedCells(table);
          act(table, action);
          // The program's table moves the selection up and down over the data rows only;
          // a selection left on a fixed row by a click may stay there.
          const auto now = selectedCells(table);
          if (programs && movable && movesThroughRows(action.key) && now != was) {
            EXPECT_FALSE(inFixedRows(table, now)) << "press " << i + 1 << " stopped on a fixed row";
          }
        }
        if (programs && !movable && action.key != 0 && action.key != ZamKeyTab) {
          EXPECT_EQ(selectedCells(table), before);
          EXPECT_EQ(calls, 0);
        }
      }
    }
  }
}
