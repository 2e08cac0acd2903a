#include "zamvistra/graphics/ZamToggleInteractor.h"

#include "PanelBoard.h"
#include "zamvistra/display/ZamEvent.h"
#include "zamvistra/graphics/ZamFilledRectangle.h"

#include <vector>

namespace {

int fired = 0;
void count(ZamGraphic*, ZamContainer*, void*) { ++fired; }

ZamEvent make(std::uint32_t type, std::uint16_t detail, std::int32_t x = 25, std::int32_t y = 25) {
  ZamEvent event;
  event.type = type;
  event.detail = detail;
  event.x = x;
  event.y = y;
  if (type == ZamButtonDragged) event.modifiers = detail;
  return event;
}

struct ToggleCase {
  const char* what;
  std::vector<ZamEvent> events;
  int expectedFired;
  bool invertedAfter;
};

TEST(ZamToggleInteractorTest, EachCompletedPressSwitchesTheObject) {
  const ToggleCase cases[] = {
      {"one click", {make(ZamButtonDown, 1), make(ZamButtonUp, 1)}, 1, true},
      {"two clicks",
       {make(ZamButtonDown, 1), make(ZamButtonUp, 1), make(ZamButtonDown, 1), make(ZamButtonUp, 1)}, 2, false},
      {"any button", {make(ZamButtonDown, 2), make(ZamButtonUp, 2)}, 1, true},
      {"released outside", {make(ZamButtonDown, 1), make(ZamButtonDragged, 1, 90, 70), make(ZamButtonUp, 1, 90, 70)},
       0, false},
      {"left and came back",
       {make(ZamButtonDown, 1), make(ZamButtonDragged, 1, 90, 70), make(ZamButtonDragged, 1, 30, 30),
        make(ZamButtonUp, 1, 30, 30)},
       1, true},
      {"Return", {make(ZamKeyDown, ZamKeyReturn)}, 1, true},
      {"space twice", {make(ZamKeyDown, ' '), make(ZamKeyDown, ' ')}, 2, false},
      {"another key", {make(ZamKeyDown, 'a'), make(ZamKeyUp, ' ')}, 0, false},
  };
  for (const ToggleCase& c : cases) {
    SCOPED_TRACE(c.what);
    PanelBoard b;
    auto* box = new ZamFilledRectangle(b.display.get(), ZamRect{20, 20, 30, 20}, b.red);
    b.container->addObject(box, false);
    ZamToggleInteractor toggle(count, nullptr);
    ZamViewInteractor::set(box, &toggle);
    fired = 0;
    for (ZamEvent event : c.events) b.container->takeInput(event);
    EXPECT_EQ(fired, c.expectedFired);
    EXPECT_FALSE(ZamToggleInteractor::isPressed());
    EXPECT_EQ(box->getPalette() != b.red, c.invertedAfter);
    ZamViewInteractor::set(box, nullptr);
  }
}

TEST(ZamToggleInteractorTest, TheSharedToggleIsRegisteredAndLeavesFocusAlone) {
  PanelBoard b;
  ASSERT_EQ(ZamGetViewInteractor("Toggle"), ZamToggleInteractor::instance());
  ZamFilledRectangle box(b.display.get(), ZamRect{20, 20, 30, 20}, b.red);
  ZamEvent focus = make(ZamFocusIn, 0);
  EXPECT_FALSE(ZamToggleInteractor::instance()->handleEvent(&box, focus, b.container.get(), nullptr));
}

}  // namespace
