#include "zamvistra/graphics/gauges/ZamGauge.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/ManagerBoard.h"
#include "zamvistra/graphics/internal/ZamRectangularGauge.h"

namespace {

// A gauge without its box in a manager that files its objects by place: the
// manager sees the gauge's new extent only when a setting passes through it.
struct ManagedGauge : ManagerBoard {
  ManagedGauge() : ManagerBoard(3, false, 1) {
    gauge = new ZamRectangularGauge(display.get(), ZamRect{10, 10, 100, 20}, 0, 100, 0, 1, false, red);
    manager->addObject(gauge, true);
    manager->addObject(box(ZamRect{0, 60, 10, 10}), true);
  }
  ZamGraphic* under(int x, int y) const { return manager->lastContains(ZamPoint{x, y}, view.get()); }
  ZamRectangularGauge* gauge;
};

TEST(ZamGaugeTest, PropertiesReadSetAndReadAgain) {
  ManagedGauge b;
  expectAccessorsInOrder(*b.gauge, {"min", "max", "value"});
  EXPECT_EQ(b.under(50, 20), nullptr);
  expectPropertiesRoundTrip(*b.gauge, b.display.get(), {{"max", "80"}, {"min", "10"}, {"value", "60"}});
  EXPECT_EQ(b.under(50, 20), b.gauge);
  // Each bound holds the value within the range.
  ZamValue max(ZamGetSymbol("max", 1));
  max = 20.0f;
  EXPECT_TRUE(b.gauge->changeValue(max));
  EXPECT_EQ(queriedText(*b.gauge, "value"), "20");
  expectUnknownNameRefused(*b.gauge);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(*b.gauge, "value", point);
}

TEST(ZamGaugeTest, AGaugeOutsideAnyHolderTakesItsPropertiesDirectly) {
  GraphicsBoard b;
  ZamRectangularGauge gauge(&b.display, ZamRect{0, 0, 100, 20}, 0, 100, 10, 1, true, b.red);
  expectPropertiesRoundTrip(gauge, &b.display, {{"value", "25"}, {"min", "30"}, {"max", "40"}});
  EXPECT_EQ(gauge.getValue(), 30);
}

}  // namespace
