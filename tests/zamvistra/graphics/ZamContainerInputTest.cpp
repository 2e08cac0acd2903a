#include "zamvistra/graphics/ZamContainer.h"

#include "GraphicsBoard.h"
#include "zamvistra/display/ZamEvent.h"
#include "zamvistra/graphics/ZamFilledRectangle.h"

namespace {

ZamEvent key(std::uint32_t type, std::uint16_t code, std::uint16_t modifiers = 0) {
  ZamEvent event;
  event.type = type;
  event.detail = code;
  event.modifiers = modifiers;
  return event;
}

struct KeyCase {
  const char* what;
  ZamEvent event;
  ZamPoint image;  // where the point (30, 20) goes
};

TEST(ZamContainerInputTest, DefaultAcceleratorsZoomPanAndTurn) {
  const KeyCase cases[] = {
      {"Z zooms in about the centre", key(ZamKeyDown, 'Z'), {0, 0}},
      {"U zooms out", key(ZamKeyDown, 'U'), {45, 30}},
      {"Right pans left by a third", key(ZamKeyDown, 553), {-10, 20}},
      {"Left pans right", key(ZamKeyDown, 551), {70, 20}},
      {"Down pans up", key(ZamKeyDown, 552, ZamShiftMask), {30, -6}},
      {"Up pans down", key(ZamKeyDown, 550), {30, 46}},
      {"R turns a quarter about the centre", key(ZamKeyDown, 'R'), {40, 70}},
  };
  GraphicsBoard b;
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    ZamContainer panel(&b.display, 120, 80, true);
    ZamEvent event = c.event;
    EXPECT_TRUE(panel.handleInput(event));
    ASSERT_NE(panel.getTransformer(), nullptr);
    ZamPoint p{30, 20};
    panel.getTransformer()->applyPoint(p);
    EXPECT_EQ(p, c.image) << p.x << "," << p.y;
  }
}

TEST(ZamContainerInputTest, OtherKeysAndBareContainersTakeNothing) {
  GraphicsBoard b;
  ZamContainer plain(&b.display, 120, 80);
  ZamEvent z = key(ZamKeyDown, 'Z');
  EXPECT_FALSE(plain.handleInput(z));
  ZamContainer panel(&b.display, 120, 80, true);
  ZamEvent up = key(ZamKeyUp, 'Z');  // the key goes down, not up
  EXPECT_FALSE(panel.handleInput(up));
  EXPECT_EQ(panel.getTransformer(), nullptr);
  ZamEvent zoom = key(ZamKeyDown, 'Z');
  panel.handleInput(zoom);
  ZamEvent identity = key(ZamKeyUp, 'i');
  EXPECT_TRUE(panel.handleInput(identity));
  EXPECT_EQ(panel.getTransformer(), nullptr);
}

int fired = 0;
void count(ZamContainer*, ZamEvent&, void* argument) { fired += *static_cast<int*>(argument); }

TEST(ZamContainerInputTest, AcceleratorsAreReplacedNotDoubled) {
  GraphicsBoard b;
  ZamContainer panel(&b.display, 120, 80, true);
  int one = 1, ten = 10;
  fired = 0;
  panel.addAccelerator(count, ZamKeyDown, 'q', ZamControlMask, &one);
  panel.addAccelerator(count, ZamKeyDown, 'q', ZamControlMask, &ten);
  ZamEvent plain = key(ZamKeyDown, 'q');
  EXPECT_FALSE(panel.handleInput(plain));  // the modifiers must match
  ZamEvent control = key(ZamKeyDown, 'q', ZamControlMask);
  EXPECT_TRUE(panel.handleInput(control));
  EXPECT_EQ(fired, 10);
  panel.addAccelerator(count, ZamKeyDown, 'Z', 0, &one);  // the default matches any modifiers
  ZamEvent z = key(ZamKeyDown, 'Z');
  panel.handleInput(z);
  EXPECT_EQ(fired, 11);
  EXPECT_EQ(panel.getTransformer(), nullptr);
}

TEST(ZamContainerInputTest, AButtonPressChoosesTheCurrentObject) {
  GraphicsBoard b;
  ZamContainer panel(&b.display, 120, 80);
  auto* box = new ZamFilledRectangle(&b.display, ZamRect{10, 10, 10, 10});
  panel.addObject(box, false);
  ZamEvent press;
  press.type = ZamButtonDown;
  press.x = press.y = 15;
  panel.handleInput(press);
  EXPECT_EQ(panel.getCurrent(), box);
  press.x = 60;
  panel.handleInput(press);
  EXPECT_EQ(panel.getCurrent(), nullptr);  // empty space clears it
  ZamEvent release;
  release.type = ZamButtonUp;
  release.x = release.y = 15;
  EXPECT_FALSE(panel.handleInput(release));
  press.x = 15;
  panel.handleInput(press);
  EXPECT_TRUE(panel.removeObject(box, false));
  EXPECT_EQ(panel.getCurrent(), nullptr);  // a removed object is no longer current
  delete box;
}

}  // namespace
