#include "zamvistra/graphics/internal/ZamScale.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/graphics/ManagerBoard.h"
#include "zamvistra/graphics/charts/ZamRectangularScale.h"

namespace {

// A horizontal scale with its ticks below, in a manager that files its
// objects by place: the manager sees the scale's new extent only when a
// setting passes through it.
struct ManagedScale : ManagerBoard {
  ManagedScale() : ManagerBoard(3, false, 1) {
    scale = new ZamRectangularScale(display.get(), ZamPoint{10, 10}, 100, 3, 1, 5, 2, 1, 8, red);
    scale->setValues(3, 0, 10, "%g");
    manager->addObject(scale, true);
    manager->addObject(box(ZamRect{0, 70, 10, 10}), true);
  }
  ZamGraphic* under(int x, int y) const { return manager->lastContains(ZamPoint{x, y}, view.get()); }
  ZamRectangularScale* scale;
};

TEST(ZamScaleTest, PropertiesReadSetAndReadAgain) {
  ManagedScale b;
  expectAccessorsInOrder(*b.scale, {"steps", "subSteps", "stepSize", "subStepSize", "min", "max", "format"});
  EXPECT_EQ(b.under(60, 45), nullptr);
  expectPropertiesRoundTrip(*b.scale, b.display.get(),
                            {{"steps", "5"},
                             {"subSteps", "3"},
                             {"stepSize", "30"},
                             {"subStepSize", "4"},
                             {"min", "-5"},
                             {"max", "15"},
                             {"format", "%.1f"}});
  EXPECT_EQ(b.under(60, 45), b.scale) << "the longer ticks reach lower";
  // The labels are made again from the range and the format.
  EXPECT_STREQ(b.scale->getLabel(0), "-5.0");
  EXPECT_STREQ(b.scale->getLabel(4), "15.0");
  expectUnknownNameRefused(*b.scale);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(*b.scale, "steps", point);
}

}  // namespace
