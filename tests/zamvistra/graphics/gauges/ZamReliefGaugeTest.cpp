/*
 * Checks that a relief gauge's properties can be listed, set and read back, and that unknown names
 * and wrong types are refused.
 */
#include "zamvistra/graphics/internal/ZamReliefGauge.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/graphics/GraphicsBoard.h"

namespace {

TEST(ZamReliefGaugeTest, PropertiesReadSetAndReadAgain) {
  GraphicsBoard b;
  // One unit is one pixel here, so the band below runs from 20 - 2 to 30 + 2, 14 wide.
  ZamReliefGauge bar(&b.display, ZamRect{0, 0, 100, 20}, 0, 100, 20, 1, 4, true, b.red);
  expectAccessorsInOrder(bar, {"direction", "showBox", "thickness"});
  expectPropertiesRoundTrip(bar, &b.display, {{"thickness", "2"}, {"showBox", "false"}});
  // The band of a change is widened by the new thickness.
  EXPECT_EQ(bar.getValueRegion(20, 30, nullptr), (ZamRect{18, 0, 14, 20}));
  expectUnknownNameRefused(bar);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(bar, "thickness", point);
}

}  // namespace
