/*
 * Exercises a slider through panel entries, property values, keys and the mouse. SliderPanel reads
 * a slider whose box makes one pixel of thumb travel equal to one value, so the mouse tests can
 * state pixel positions and values side by side. The callback count shows which changes were
 * reported to the program. The paging timer is shared by the sliders, and a test that starts it
 * has to see it end.
 */
#include "zamvistra/gadgets/ZamSlider.h"

#include "GadgetBoard.h"
#include "GadgetEntry.h"
#include "GadgetPanel.h"
#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/views/ZamTimer.h"
#include "zamvistra/gadgets/ZamGadgetInteractor.h"
#include "zamvistra/gadgets/internal/ZamSliderInteractor.h"
#include "zamvistra/gadgets/looks/ZamSliderLFHandler.h"
#include "zamvistra/graphics/interactors/ZamButtonInteractor.h"

#include <sstream>

namespace {

int sliderChanges = 0;
void countSliderChange(ZamGraphic*, ZamWord) { ++sliderChanges; }

// The callback is attached once the slider has been read, and the count is zeroed after that. A
// null from a failed read is passed on for the caller to check.
ZamSlider* readSlider(GadgetPanel& p, const std::string& entry) {
  auto* slider = readGadgetEntry<ZamSlider>(p, "ZamSlider", entry);
  if (slider != nullptr) slider->addCallback(ZamGraphicSymbols::get().genericCallback, countSliderChange);
  sliderChanges = 0;
  return slider;
}

// A slider 0..100 whose box is 110 pixels long: one pixel of travel per
// value.
struct SliderPanel : GadgetPanel {
  // Orientations 4 and 8 are vertical, so the long side of 110 becomes the height. The thumb is 10
  // pixels long, which leaves 100 pixels of travel for the values 0 to 100.
  explicit SliderPanel(const char* orientation = "1", const char* value = "50") {
    bool vertical = std::string(orientation) == "4" || std::string(orientation) == "8";
    std::string box = vertical ? "20 5 24 110" : "20 20 110 24";
    slider = readSlider(*this, box + " F1 2 0 100 " + value + " 1 " + orientation + " 10");
    panel->setFocus(slider);
  }
  // The look works out the thumb from the slider's present value, so this has to be called again
  // after a change.
  ZamRect thumb() const {
    auto* look = dynamic_cast<ZamSliderLFHandler*>(display->getLookFeelHandler(ZamSlider::classInfo()));
    return look->thumbRect(slider, nullptr);
  }
  ZamSlider* slider = nullptr;
};

// A panel's own interactor that takes the report of a change for itself.
struct Intercepting : ZamGadgetInteractor {
  void action(ZamGadget* gadget) override {
    ++actions;
    last = gadget;
  }
  int actions = 0;
  ZamGadget* last = nullptr;
};

}  // namespace

// An interactor written for gadgets may take the report for itself. With none set, or with one of
// another kind, the callbacks run directly. The value becomes 51 in every row.
TEST(ZamSliderTest, AUserChangeIsReportedThroughTheInteractorThePanelKeeps) {
  Intercepting intercepting;
  struct Case {
    const char* name;
    ZamViewInteractor* interactor;
    int callbacks, intercepted;
  };
  const Case cases[] = {
      {"no interactor", nullptr, 1, 0},
      {"the slider's own", ZamSliderInteractor::instance(), 1, 0},
      {"a graphic interactor", ZamButtonInteractor::instance(), 1, 0},
      {"the panel's own", &intercepting, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SliderPanel p;
    ZamViewInteractor::set(p.slider, c.interactor);
    // One object serves all the rows, so its count starts again for each.
    intercepting.actions = 0;
    p.key(ZamKeyRightArrow);
    EXPECT_EQ(p.slider->getValue(), 51);
    EXPECT_EQ(sliderChanges, c.callbacks);
    EXPECT_EQ(intercepting.actions, c.intercepted);
    if (c.intercepted) {
      EXPECT_EQ(intercepting.last, p.slider);
    }
    ZamViewInteractor::set(p.slider, nullptr);
  }
}

TEST(ZamSliderTest, PanelEntriesWithoutAPageStepGetATenthOfTheRange) {
  struct Case {
    const char* entry;
    const char* writtenBack;
    std::int32_t min, max, page;
    std::uint32_t orientation;
  };
  // Without a page step the entry gets a tenth of the range, rounded down but at least 1 and here
  // at most 10: 45 gives 4, 5 gives 1, and 255 gives 10 and not 25. Orientations 32 and 64 are
  // stored as 1 and 4, while 2 and 8 stay as they are. Reversed ends are swapped, and a slider
  // size or page step longer than the range is cut to its length. The value may reach the maximum
  // itself, so 70 in 0 to 45 becomes 45.
  const Case cases[] = {
      {"0 0 100 20 0 0 255 7 1 32", "0 0 100 20 F1 0 0 255 7 1 1 10", 0, 255, 10, 1},
      {"0 0 100 20 0 0 45 7 1 64", "0 0 100 20 F1 0 0 45 7 1 4 4", 0, 45, 4, 4},
      {"0 0 100 20 0 0 5 7 1 2", "0 0 100 20 F1 0 0 5 5 1 2 1", 0, 5, 1, 2},
      {"0 0 100 20 0 45 0 70 0 8", "0 0 100 20 F1 0 0 45 45 1 8 4", 0, 45, 4, 8},
      {"0 0 100 20 F1 0 0 100 7 300 1 50", "0 0 100 20 F1 0 0 100 7 100 1 50", 0, 100, 50, 1},
      {"0 0 100 20 F1 0 0 100 7 3 1 500", "0 0 100 20 F1 0 0 100 7 3 1 100", 0, 100, 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    std::string once;
    {
      GadgetPanel p;
      ZamSlider* slider = readSlider(p, c.entry);
      ASSERT_NE(slider, nullptr);
      EXPECT_EQ(slider->getMinValue(), c.min);
      EXPECT_EQ(slider->getMaxValue(), c.max);
      EXPECT_EQ(slider->getPageIncrement(), c.page);
      EXPECT_EQ(slider->getOrientation(), c.orientation);
      once = written(*slider);
      EXPECT_EQ(once, c.writtenBack);
      std::unique_ptr<ZamGraphic> twin(slider->copy());
      EXPECT_EQ(written(*twin), once);
    }
    GadgetPanel again;
    ZamSlider* read = readSlider(again, once);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(written(*read), once);
  }
}

TEST(ZamSliderTest, AccessorsRenormalise) {
  SliderPanel p;
  ZamSlider* s = p.slider;
  // The steps below work on one slider in turn, and each starts from what the one before left.
  auto set = [s](const char* name, std::int32_t number) {
    ZamValue value(ZamGetSymbol(name, 1));
    value = number;
    EXPECT_TRUE(s->applyValue(value));
  };
  set("sliderSize", 30);
  set("value", 1000);
  // The value reaches the maximum whatever the slider size.
  EXPECT_EQ(s->getValue(), 100);
  set("pageIncrement", 500);
  // The limit is the whole range of 100; the slider size of 30 is not taken off.
  EXPECT_EQ(s->getPageIncrement(), 100);
  set("maxValue", -20);
  // The new maximum lies below the minimum of 0, so the ends change places. The range is now 20
  // long: the value drops from 100 to 0, the slider size from 30 to 20 and the page step from 100
  // to 20.
  EXPECT_EQ(s->getMinValue(), -20);
  EXPECT_EQ(s->getMaxValue(), 0);
  EXPECT_EQ(s->getValue(), 0);
  EXPECT_EQ(s->getSliderSize(), 20u);
  EXPECT_EQ(s->getPageIncrement(), 20);
  struct Case {
    std::int32_t given, stored;
  };
  // 64 and 32 are accepted but read back as 4 and 1, the numbers the slider keeps.
  const Case orientations[] = {{64, 4}, {32, 1}, {8, 8}, {2, 2}};
  for (const Case& c : orientations) {
    SCOPED_TRACE(c.given);
    ZamValue value(ZamGetSymbol("orientation", 1));
    value = ZamDirection(c.given);
    EXPECT_TRUE(s->applyValue(value));
    ZamValue read(ZamGetSymbol("orientation", 1));
    s->queryValue(read);
    EXPECT_EQ(read.toDirection(), c.stored);
  }
}

TEST(ZamSliderTest, TheThumbStandsFromTheMinimumsEnd) {
  struct Case {
    const char* orientation;
    const char* value;
    ZamRect thumb;
  };
  // For orientation 1 the thumb stands at x = 20 + value, and for 2, which runs the other way, at
  // 120 - value. Upright, 4 counts from the top, 5 + 25 = 30, and 8 from the bottom, 105 - 25 =
  // 80. Across the slider the thumb is one pixel inside the box on each side, which makes 22 of
  // the 24.
  const Case cases[] = {
      {"1", "0", {20, 21, 10, 22}},  {"1", "50", {70, 21, 10, 22}},  {"1", "100", {120, 21, 10, 22}},
      {"2", "0", {120, 21, 10, 22}}, {"2", "100", {20, 21, 10, 22}}, {"4", "25", {21, 30, 22, 10}},
      {"8", "25", {21, 80, 22, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.orientation << ' ' << c.value);
    SliderPanel p(c.orientation, c.value);
    ZamRect thumb = p.thumb();
    EXPECT_EQ(thumb.x, c.thumb.x);
    EXPECT_EQ(thumb.y, c.thumb.y);
    EXPECT_EQ(thumb.width, c.thumb.width);
    EXPECT_EQ(thumb.height, c.thumb.height);
  }
  // An empty range keeps the thumb at the minimum's end.
  GadgetPanel p;
  // Minimum and maximum may be equal in a slider. With no range to divide by, the thumb stays at
  // the minimum's end, which is x = 120 for orientation 2, and any point stands for 7.
  ZamSlider* flat = readSlider(p, "20 20 110 24 F1 2 7 7 7 1 2 10");
  auto* look = dynamic_cast<ZamSliderLFHandler*>(p.display->getLookFeelHandler(ZamSlider::classInfo()));
  EXPECT_EQ(look->thumbRect(flat, nullptr).x, 120);
  EXPECT_EQ(look->pointToValue(flat, ZamPoint{40, 30}, nullptr), 7);
}

TEST(ZamSliderTest, KeysStepTowardTheSideTheyPointTo) {
  struct Case {
    const char* orientation;
    std::uint16_t key;
    std::int32_t want;
    bool handled;
  };
  // The minimum's end decides what an arrow does: left lowers the value in orientation 1 and
  // raises it in 2, and up lowers it in 4 and raises it in 8. Page keys work in the upright
  // orientations but are not taken by orientation 1.
  const Case cases[] = {
      {"1", ZamKeyLeftArrow, 49, true}, {"1", ZamKeyRightArrow, 51, true}, {"1", ZamKeyHome, 0, true},
      {"1", ZamKeyEnd, 100, true},      {"1", ZamKeyPageUp, 50, false},    {"1", ZamKeyUpArrow, 50, false},
      {"2", ZamKeyLeftArrow, 51, true}, {"2", ZamKeyRightArrow, 49, true}, {"4", ZamKeyUpArrow, 49, true},
      {"4", ZamKeyPageDown, 60, true},  {"4", ZamKeyPageUp, 40, true},     {"8", ZamKeyUpArrow, 51, true},
      {"8", ZamKeyPageUp, 60, true},    {"4", ZamKeyLeftArrow, 50, false}, {"1", 'x', 50, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.orientation << ' ' << c.key);
    SliderPanel p(c.orientation);
    EXPECT_EQ(p.send(ZamKeyDown, c.key), c.handled);
    EXPECT_EQ(p.slider->getValue(), c.want);
    // The fixture starts each row at 50, so any other wanted value means exactly one report.
    EXPECT_EQ(sliderChanges, c.want != 50 ? 1 : 0);
  }
}

TEST(ZamSliderTest, TheThumbFollowsADragAndIsDrawnPressed) {
  SliderPanel p;
  ZamRect thumb = p.thumb();
  std::int32_t x = thumb.x + 5, y = thumb.y + 5;
  EXPECT_TRUE(p.send(ZamButtonDown, 1, x, y));
  EXPECT_TRUE(p.slider->isPressed());
  EXPECT_EQ(sliderChanges, 0);
  // Only the movement along the slider counts: 20 pixels to the right give 70, and the 40 pixels
  // downward take the pointer out of the box without ending the drag.
  EXPECT_TRUE(p.send(ZamButtonDragged, 0, x + 20, y + 40, ZamLeftButtonMask));
  EXPECT_EQ(p.slider->getValue(), 70);
  EXPECT_EQ(sliderChanges, 1);
  // Far past the minimum's end the thumb stays at 0 instead of snapping back as the scroll bar's
  // does.
  EXPECT_TRUE(p.send(ZamButtonDragged, 0, x - 200, y, ZamLeftButtonMask));
  EXPECT_EQ(p.slider->getValue(), 0);
  EXPECT_TRUE(p.send(ZamButtonUp, 1, x, y, ZamLeftButtonMask));
  EXPECT_FALSE(p.slider->isPressed());
  // A drag after the release moves nothing.
  p.send(ZamButtonDragged, 0, x + 50, y, ZamLeftButtonMask);
  EXPECT_EQ(p.slider->getValue(), 0);
}

TEST(ZamSliderTest, AGroovePressPagesEvery200MsToTheEnd) {
  SliderPanel p("1", "50");
  // The thumb covers x from 70 to 80, so 125 is in the groove beyond it. The first page is made by
  // the press itself.
  EXPECT_TRUE(p.send(ZamButtonDown, 1, 125, 30));
  EXPECT_EQ(p.slider->getValue(), 60);
  ASSERT_NE(ZamSlider::pagingTimer(), nullptr);
  // The first repeat comes after the same 200 ms as the later ones; there is no longer delay at
  // the start.
  p.wait(199);
  EXPECT_EQ(p.slider->getValue(), 60);
  p.wait(1);
  EXPECT_EQ(p.slider->getValue(), 70);
  // Past the press point and on to the end of the range.
  for (int i = 0; i < 5; ++i) p.wait(200);
  EXPECT_EQ(p.slider->getValue(), 100);
  EXPECT_EQ(ZamSlider::pagingTimer(), nullptr);
  p.send(ZamButtonUp, 1, 125, 30, ZamLeftButtonMask);
  // The reports are for 60, 70, 80, 90 and 100. The last ticks of the loop find the slider at its
  // maximum and add none.
  EXPECT_EQ(sliderChanges, 5);
  // Toward the minimum, ended by the release.
  p.send(ZamButtonDown, 1, 22, 30);
  EXPECT_EQ(p.slider->getValue(), 90);
  p.wait(200);
  p.send(ZamButtonUp, 1, 22, 30, ZamLeftButtonMask);
  EXPECT_EQ(ZamSlider::pagingTimer(), nullptr);
  // Three more pages would fit in this time, so the 80 shows that the release ended the paging.
  p.wait(600);
  EXPECT_EQ(p.slider->getValue(), 80);
}

TEST(ZamSliderTest, TheMiddleButtonJumpsToThePoint) {
  SliderPanel p;
  // The thumb is centred on the pointer: 55 less the box's 20 and half the thumb's 10 gives 30.
  // The drag to 65 then gives 40, and no paging starts.
  EXPECT_TRUE(p.send(ZamButtonDown, 2, 55, 30));
  EXPECT_EQ(p.slider->getValue(), 30);
  EXPECT_EQ(sliderChanges, 1);
  EXPECT_TRUE(p.send(ZamButtonDragged, 0, 65, 30, ZamMiddleButtonMask));
  EXPECT_EQ(p.slider->getValue(), 40);
  EXPECT_TRUE(p.send(ZamButtonUp, 2, 65, 30, ZamMiddleButtonMask));
  EXPECT_EQ(ZamSlider::pagingTimer(), nullptr);
}

TEST(ZamSliderTest, PropertiesReadSetAndReadAgain) {
  SliderPanel p;
  ZamSlider* s = p.slider;
  expectAccessorsInOrder(*s, {"minValue", "maxValue", "sliderSize", "value", "pageIncrement", "orientation"});
  // A third text is what reads back when it differs from the text that was set: "vertical" is
  // stored as the direction that reads "top".
  expectPropertiesRoundTrip(*s, p.display.get(),
                            {{"minValue", "-10"},
                             {"maxValue", "200"},
                             {"sliderSize", "5"},
                             {"value", "70"},
                             {"pageIncrement", "25"},
                             {"orientation", "vertical", "top"}});
  expectUnknownNameRefused(*s);
  ZamValue point;
  // A point cannot serve as the number that "value" needs, so the slider has to refuse it.
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(*s, "value", point);
}
