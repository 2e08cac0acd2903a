/*
 * Checks the table of one frequency's gains: where each gain sits in both orientations, how the
 * selected cell follows a turn, and how edited gains get back into an antenna. setAntenna loads
 * the grid at a frequency index, toggleOrientation swaps the axes, and store writes to the antenna
 * passed to it, which need not be the one shown. With azimuth index a and elevation index e, each
 * from 0 to 2, a gain lies at column a + 1, row 3 - e normally, and at column e + 1, row a + 1
 * when transposed. Its sample value is 100 times the frequency index, plus 10a, plus e.
 */
#include "GUI/antennas/GainMatrix.h"

#include "GUI/AntennaCatalogueFixture.h"
#include "GUI/GuiDisplay.h"
#include "model/MeasuredAntenna.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/matrix/ZamFloatMatrixItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// 2 and 8 MHz.
MeasuredAntenna diagram(bool omni = false) { return indexedDiagram(8.0f, 6.0f, omni); }

// The display is declared first because the window and the matrix are created on it; it is
// therefore destroyed last.
struct GainTable {
  GainTable() {
    window = std::make_unique<ZamGadgetContainer>(d.display.get(), "host", "", ZamRect{0, 0, 600, 300}, 0, true, 0);
    matrix = new GainMatrix(d.display.get(), ZamRect{0, 0, 600, 300});
    window->addObject("CONST", matrix, false);
  }
  std::string text(std::uint16_t column, std::uint16_t row) const {
    ZamAbstractMatrixItem* item = matrix->getItem(column, row);
    // A std::string must not be built from a null pointer, so a missing item and an item without a
    // label both become a text that a failed comparison can print.
    const char* label = item != nullptr ? item->getLabel() : nullptr;
    return label != nullptr ? label : "(none)";
  }
  std::string cursor() const {
    std::uint16_t column = 0, row = 0;
    matrix->getCursor(column, row);
    return std::to_string(column) + "," + std::to_string(row);
  }
  GuiDisplay d;
  std::unique_ptr<ZamGadgetContainer> window;
  GainMatrix* matrix = nullptr;
};

}  // namespace

TEST(GainMatrixTest, ElevationsAndAzimuthsTakeTheirPlacesInBothOrientations) {
  struct Case {
    const char* what;
    bool omni, transposed;
    std::uint16_t columns, rows;
    struct Cell {
      std::uint16_t column, row;
      const char* text;
    } cells[6];
  };
  // The expected texts use frequency index 1. For example, transposed cell (3, 2) is elevation
  // index 2 and azimuth index 1, hence 100 + 10 + 2 = 112, which the normal layout has at (2, 1).
  // An omnidirectional diagram has azimuth index 0 alone, so its gains run from 100 to 102.
  const Case cases[] = {
      {"normal: azimuths across, the highest elevation on top, the lowest at the bottom",
       false,
       false,
       4,
       4,
       {{1, 0, "Azimut -10 deg"},
        {3, 0, "Azimut  10 deg"},
        {0, 1, "El\xE9vation 20 deg"},
        {0, 3, "El\xE9vation  0 deg"},
        {1, 3, "100.0"},
        {3, 1, "122.0"}}},
      {"transposed: elevations across from the lowest, azimuths down",
       false,
       true,
       4,
       4,
       {{1, 0, "El\xE9vation  0 deg"},
        {3, 0, "El\xE9vation 20 deg"},
        {0, 1, "Azimut -10 deg"},
        {0, 3, "Azimut  10 deg"},
        {1, 1, "100.0"},
        {3, 2, "112.0"}}},
      {"omnidirectional: one column",
       true,
       false,
       2,
       4,
       {{1, 0, "Omnidirectionnelle"},
        {0, 1, "El\xE9vation 20 deg"},
        {1, 1, "102.0"},
        {1, 3, "100.0"},
        {0, 3, "El\xE9vation  0 deg"},
        {1, 2, "101.0"}}},
      {"omnidirectional transposed: one row",
       true,
       true,
       4,
       2,
       {{0, 1, "Omnidirectionnelle"},
        {1, 0, "El\xE9vation  0 deg"},
        {1, 1, "100.0"},
        {3, 1, "102.0"},
        {2, 1, "101.0"},
        {3, 0, "El\xE9vation 20 deg"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GainTable t;
    MeasuredAntenna antenna = diagram(c.omni);
    t.matrix->setAntenna(&antenna, 1);
    // The turn comes after loading, so gains already in the table have to move.
    if (c.transposed) t.matrix->toggleOrientation();
    EXPECT_EQ(c.transposed, t.matrix->isTransposed());
    EXPECT_EQ(c.columns, t.matrix->columnCount());
    EXPECT_EQ(c.rows, t.matrix->rowCount());
    for (const auto& cell : c.cells) EXPECT_EQ(cell.text, t.text(cell.column, cell.row));
    // Starts at 1 because cell (0, 0) is the corner, whose label is checked separately.
    for (std::uint16_t column = 1; column < c.columns; ++column) EXPECT_TRUE(t.matrix->isItemReadOnly(column, 0));
    EXPECT_STREQ(c.transposed ? "A^zimut \\ El\xE9vation" : "El\xE9vation \\ A^zimut", t.matrix->corner()->getLabel());
  }
}

TEST(GainMatrixTest, TurningTwiceGivesBackTheLayoutWithTheSameGainSelected) {
  GainTable t;
  MeasuredAntenna antenna = diagram();
  t.matrix->setAntenna(&antenna, 0);
  EXPECT_EQ("1,1", t.cursor()) << "a new table selects its first gain";
  t.matrix->goToCell(3, 1);  // azimuth 10, elevation 20: 22
  ASSERT_EQ("22.0", t.text(3, 1));
  t.matrix->toggleOrientation();
  // Azimuth index 2 with elevation index 2 moves from (3, 1) to (3, 3). A cursor left at (3, 1)
  // would now stand on azimuth index 0, whose gain is 2, so both the position and the text are
  // checked.
  EXPECT_EQ("3,3", t.cursor());
  EXPECT_EQ("22.0", t.text(3, 3));
  t.matrix->toggleOrientation();
  EXPECT_EQ("3,1", t.cursor());
  EXPECT_EQ("22.0", t.text(3, 1));
  EXPECT_FALSE(t.matrix->isTransposed());
}

TEST(GainMatrixTest, TheCornerButtonTurnsTheTable) {
  GainTable t;
  MeasuredAntenna antenna = diagram();
  t.matrix->setAntenna(&antenna, 0);
  // Runs the callbacks attached to the button directly, without a mouse event, so the link from
  // button to table is what gets tested.
  t.matrix->corner()->callCallbacks(ZamGraphicSymbols::get().genericCallback);
  EXPECT_TRUE(t.matrix->isTransposed());
  EXPECT_STREQ("A^zimut \\ El\xE9vation", t.matrix->corner()->getLabel());
}

TEST(GainMatrixTest, WithoutAnAntennaOrAGridTheTableIsTheCornerAlone) {
  GainTable t;
  MeasuredAntenna empty;  // no grid yet
  t.matrix->setAntenna(&empty, 0);
  EXPECT_EQ(1, t.matrix->columnCount());
  EXPECT_EQ(1, t.matrix->rowCount());
  // A null target answers 1, while an antenna without a grid answers 0: there is no gain to write,
  // and that is not an error.
  EXPECT_EQ(1, t.matrix->store(nullptr));
  EXPECT_EQ(0, t.matrix->store(&empty));
  MeasuredAntenna antenna = diagram();
  t.matrix->setAntenna(&antenna, 0);
  // Shrinking back to the corner proves something only if the table had grown first.
  ASSERT_EQ(4, t.matrix->rowCount());
  t.matrix->setAntenna(nullptr, 0);
  EXPECT_EQ(1, t.matrix->columnCount()) << "no gain of an antenna gone stays";
  EXPECT_EQ(1, t.matrix->rowCount());
}

TEST(GainMatrixTest, StoreWritesEveryGainBackAndAGainStillBeingTyped) {
  for (bool transposed : {false, true}) {
    SCOPED_TRACE(transposed ? "transposed" : "normal");
    GainTable t;
    MeasuredAntenna antenna = diagram();
    t.matrix->setEditable(true);
    t.matrix->setAntenna(&antenna, 1);
    if (transposed) t.matrix->toggleOrientation();
    std::uint16_t column = 0, row = 0;
    // gainCell answers for the orientation in force, so it is called after the turn: this gain is
    // at (3, 3) normally and at (1, 3) transposed.
    t.matrix->gainCell(2, 0, column, row);  // azimuth 10, elevation 0
    static_cast<ZamFloatMatrixItem*>(t.matrix->getItem(column, row))->setValue(-3.5f);
    t.matrix->gainCell(0, 2, column, row);  // azimuth -10, elevation 20
    ASSERT_TRUE(t.matrix->editCell(column, row));
    t.matrix->getTextField()->setLabel("7.25");
    // A fresh antenna, separate from the one shown, still has its sample gains, so a changed value
    // in it can only have come from store.
    MeasuredAntenna target = diagram();
    EXPECT_EQ(0, t.matrix->store(&target));
    EXPECT_FLOAT_EQ(-3.5f, target.gain(1, 2, 0));
    EXPECT_FLOAT_EQ(7.25f, target.gain(1, 0, 2));
    EXPECT_FLOAT_EQ(111.0f, target.gain(1, 1, 1)) << "the others as shown";
    EXPECT_FLOAT_EQ(2.0f, target.gain(0, 0, 2)) << "another frequency untouched";
    // Closes a field still open before the table and its window are destroyed at the end of the
    // loop body.
    t.matrix->cancelEdition();
  }
}

// A gain typed with a decimal comma is the gain meant, not its whole decibels.
TEST(GainMatrixTest, AGainStillBeingTypedWithADecimalCommaIsTheOneMeant) {
  GainTable t;
  MeasuredAntenna antenna = diagram();
  t.matrix->setEditable(true);
  t.matrix->setAntenna(&antenna, 1);
  std::uint16_t column = 0, row = 0;
  t.matrix->gainCell(0, 2, column, row);
  ASSERT_TRUE(t.matrix->editCell(column, row));
  t.matrix->getTextField()->setLabel("-7,25");
  MeasuredAntenna target = diagram();
  EXPECT_EQ(0, t.matrix->store(&target));
  // The sample gain here is 102, so reading 102 would mean nothing was stored, and -7 that the
  // number was cut at its comma.
  EXPECT_FLOAT_EQ(-7.25f, target.gain(1, 0, 2));
  t.matrix->cancelEdition();
}
