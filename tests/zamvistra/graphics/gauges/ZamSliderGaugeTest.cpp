#include "zamvistra/graphics/internal/ZamSliderGauge.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/graphics/ManagerBoard.h"

namespace {

TEST(ZamSliderGaugeTest, PropertiesReadSetAndReadAgain) {
  // A manager that files its objects by place sees the larger knob only
  // when the setting passes through it.
  ManagerBoard b(3, false, 1);
  auto* slider = new ZamSliderGauge(b.display.get(), ZamRect{10, 10, 100, 20}, 0, 100, 0, 1, 10, b.red);
  b.manager->addObject(slider, true);
  b.manager->addObject(b.box(ZamRect{0, 60, 10, 10}), true);
  EXPECT_EQ(b.manager->lastContains(ZamPoint{60, 60}, b.view.get()), nullptr);
  expectAccessorsInOrder(*slider, {"direction", "showBox", "sliderSize"});
  expectPropertiesRoundTrip(*slider, b.display.get(), {{"sliderSize", "60"}});
  EXPECT_EQ(slider->getValueRect(nullptr), (ZamRect{10, 10, 60, 60}));
  EXPECT_EQ(b.manager->lastContains(ZamPoint{60, 60}, b.view.get()), slider);
  expectUnknownNameRefused(*slider);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(*slider, "sliderSize", point);
}

}  // namespace
