/*
 * Checks four services of the display layer: matching resource names against patterns, finding a
 * resource for an object by pairs of names, sending drawing to a dump port, and keeping the modal
 * views in order. The dump test is one sequence in which each step relies on the state left by the
 * step before: refused, begun, suspended, resumed, ended.
 */
#include "DrawingDisplay.h"
#include "zamvistra/display/drawing/ZamPort.h"

#include <gtest/gtest.h>

namespace {

TEST(ZamDisplayServicesTest, StarsStandForWholeComponents) {
  struct Case {
    const char* name;
    const char* key;
    bool matches;
  };
  // A star covers no, one or several components but never part of one: app*background takes
  // app.x.y.background, yet refuses apppanel.background because app must end at a dot.
  const Case cases[] = {
      {"app.panel.background", "*background", true},
      {"background", "*background", true},
      {"app.x.y.background", "app*background", true},
      {"apppanel.background", "app*background", false},
      {"xbackground", "*background", false},
      {"app.panel.background", "app.*.background", true},
      {"app.background", "app.**background", true},
      {"app.panel.background", "app*", true},
      {"app.panel.background", "app.panel.background", true},
      {"app.panel.background", "app.panel.foreground", false},
      {"app.panel", "app.panel.background", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " / " + c.name);
    EXPECT_EQ(ZamResourcePatternMatch(c.name, c.key), c.matches);
  }
}

TEST(ZamDisplayServicesTest, ObjectResourcesTryTheFirstPairFirst) {
  // The pairs stand in the file in the reverse of the order they are tried in, so a lookup that
  // took the first line found would answer last instead of first.
  DrawingDisplay d(
      "[DrawTest]\n"
      "b2.a2.color=last\n"
      "b1.a2.color=second\n"
      "b1.a1.color=first\n"
      "*size=big\n");
  EXPECT_STREQ(d.display.getObjectResource("color", "a1", "a2", "b1", "b2"), "first");
  // No line holds zz, so the search goes on to b1 with a2, which is tried before b2 with a2.
  EXPECT_STREQ(d.display.getObjectResource("color", "zz", "a2", "b1", "b2"), "second");
  EXPECT_STREQ(d.display.getObjectResource("color", nullptr, "a2", nullptr, "b2"), "last");
  EXPECT_STREQ(d.display.getObjectResource("size", nullptr, "a2", nullptr, "b2"), "big");
  EXPECT_EQ(d.display.getObjectResource("weight", "a1", "a2", "b1", "b2"), nullptr);
}

// Overrides nothing of ZamPort; initDump refuses such a port with 0 and leaves the display not
// dumping.
struct BlindPort : ZamPort {
  explicit BlindPort(ZamDisplay* display) : ZamPort(display, 10, 10) {}
};

TEST(ZamDisplayServicesTest, DumpingSendsDrawingToTheDumpPort) {
  DrawingDisplay d;
  BlindPort blind(&d.display);
  EXPECT_EQ(d.display.initDump(&blind), 0);
  EXPECT_FALSE(d.display.isDumping());
  ZamBitmap screen(&d.display, 10, 10, 24), page(&d.display, 10, 10, 24);
  ZamPalette* red = d.palette("white", "red");
  ASSERT_EQ(d.display.initDump(&page), 1);
  EXPECT_TRUE(d.display.isDumping());
  screen.fillRectangle(red, ZamRect{0, 0, 5, 5});
  // The call was made on the screen bitmap, but the red lands on the page and the screen stays
  // white.
  EXPECT_EQ(page.image()->getPixel(2, 2), plat::rgb(255, 0, 0));
  EXPECT_EQ(screen.image()->getPixel(2, 2), plat::rgb(255, 255, 255));
  // While printing, lines keep their last pixel out.
  page.drawLine(red, ZamPoint{0, 8}, ZamPoint{4, 8});
  EXPECT_EQ(page.image()->getPixel(4, 8), plat::rgb(255, 255, 255));
  d.display.suspendDump();
  // The same call now reaches the screen, since a suspended dump no longer takes the drawing.
  screen.fillRectangle(red, ZamRect{0, 0, 5, 5});
  EXPECT_EQ(screen.image()->getPixel(2, 2), plat::rgb(255, 0, 0));
  d.display.resumeDump();
  EXPECT_TRUE(d.display.isDumping());
  d.display.endDump();
  EXPECT_FALSE(d.display.isDumping());
  EXPECT_EQ(d.display.getDumpPort(), nullptr);
  red->unLock();
}

TEST(ZamDisplayServicesTest, ModalViewsMostRecentFirst) {
  DrawingDisplay d;
  // Made-up addresses are enough because the list only stores and compares them; a call that
  // looked into a view would crash here.
  auto* a = reinterpret_cast<ZamAbstractView*>(0x10);
  auto* b = reinterpret_cast<ZamAbstractView*>(0x20);
  EXPECT_EQ(d.display.getFirstModalView(), nullptr);
  d.display.addModalView(a);
  d.display.addModalView(b);
  // Adding a view again does not move it to the front: b stays first until it is removed.
  d.display.addModalView(a);  // already there
  EXPECT_EQ(d.display.getFirstModalView(), b);
  EXPECT_TRUE(d.display.isModalView(a));
  d.display.removeModalView(b);
  EXPECT_EQ(d.display.getFirstModalView(), a);
  EXPECT_FALSE(d.display.isModalView(b));
}

}  // namespace
