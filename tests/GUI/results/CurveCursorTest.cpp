#include "GUI/results/CurveCursor.h"

#include <gtest/gtest.h>

TEST(CurveCursorTest, TheReadoutOfAPointerInTheView) {
  struct Case {
    std::int32_t x, y;
    std::uint32_t width, height;
    const char* time;
    const char* frequency;
    ZamPoint world;
  };
  static const Case cases[] = {
      // The first column and row read the start of the day and the top of the scale, the
      // last ones a pixel short of their ends; the middle ones the middle of both.
      {0, 0, 1000, 600, " 0h00", "40.00 MHz", {0, 0}},
      {999, 599, 1000, 600, "23h58", "2.06 MHz", {999, 599}},
      {500, 300, 1000, 600, "12h00", "21.00 MHz", {500, 300}},
      {499, 299, 1000, 600, "11h58", "21.06 MHz", {499, 299}},
      {0, 0, 500, 300, " 0h00", "40.00 MHz", {0, 0}},
      {249, 149, 500, 300, "11h57", "21.13 MHz", {498, 298}},
      {40, 10, 318, 360, " 3h01", "38.94 MHz", {125, 16}},
      {317, 359, 318, 360, "23h55", "2.11 MHz", {996, 598}},
      // Outside the view: the nearest edge.
      {-5, -5, 1000, 600, " 0h00", "40.00 MHz", {0, 0}},
      {1200, 900, 1000, 600, "23h58", "2.06 MHz", {999, 599}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(std::to_string(row.x) + "," + std::to_string(row.y) + " in " + std::to_string(row.width) + "x" +
                 std::to_string(row.height));
    const CursorReadout readout = cursorReadout(row.x, row.y, row.width, row.height);
    EXPECT_EQ(readout.time, row.time);
    EXPECT_EQ(readout.frequency, row.frequency);
    EXPECT_EQ(readout.world, row.world);
  }
}
