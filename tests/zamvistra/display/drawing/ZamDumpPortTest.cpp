/*
 * Drives a ZamDumpPort through a subclass that records its pages instead of printing them, to
 * check how the page in memory is sized, placed and clipped. The port is bad until initDevice()
 * and again after endDump(). Drawing lands on surface(); a change of transformer hands the page
 * drawn so far to paintPage() with the mapping it was drawn under, then sizes a new page for the
 * new mapping.
 */
#include "zamvistra/display/internal/ZamDumpPort.h"

#include "platform/Image.h"
#include "zamvistra/display/SystemDirectory.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamRegion.h"

#include <gtest/gtest.h>

namespace {

// Keeps what reaches the device.
class RecordingPort : public ZamDumpPort {
 public:
  explicit RecordingPort(ZamDisplay* display) : ZamDumpPort(display) { setPaper(200, 100); }
  struct Painted {
    int width;
    int height;
    double x11, x22, x0, y0;
    bool opaque;
  };
  std::vector<Painted> painted;

 protected:
  bool paintPage(const plat::Image& page, const ZamTransformer& mapping, bool opaque) override {
    double x0, y0;
    mapping.getTranslation(x0, y0);
    painted.push_back({page.width(), page.height(), mapping.getX11(), mapping.getX22(), x0, y0, opaque});
    return true;
  }
};

}  // namespace

TEST(ZamDumpPortTest, TransformersPlaceThePagesDrawnBefore) {
  SystemDirectory system;
  ZamDisplay display("DumpPortTest");
  RecordingPort port(&display);
  EXPECT_EQ(port.isBad(), 1);
  ASSERT_EQ(port.initDevice(nullptr), 1);
  EXPECT_EQ(port.isBad(), 0);
  EXPECT_EQ(port.surface()->width(), 200);
  EXPECT_EQ(port.surface()->height(), 100);
  ZamTransformer moved(2, 0, 0, 4, 20, 10);
  port.setTransformer(&moved);
  // The paper from (20, 10) on holds (200 - 20) / 2 by (100 - 10) / 4 units.
  EXPECT_EQ(port.surface()->width(), 90);
  // (100 - 10) / 4 is 22.5, and the page is rounded up to 23 so that it reaches the paper's edge.
  EXPECT_EQ(port.surface()->height(), 23);
  ZamTransformer flat(1, 0, 0, 0, 0, 0);  // cannot be inverted: the screen's size again
  port.setTransformer(&flat);
  EXPECT_EQ(port.surface()->width(), 200);
  // Two changes of transformer have painted two pages; the page for the flat mapping is still
  // pending.
  ASSERT_EQ(port.painted.size(), 2u);
  EXPECT_TRUE(port.painted[0].opaque);
  EXPECT_EQ(port.painted[0].width, 200);
  EXPECT_FALSE(port.painted[1].opaque);
  EXPECT_EQ(port.painted[1].x11, 2);
  EXPECT_EQ(port.painted[1].x22, 4);
  EXPECT_EQ(port.painted[1].x0, 20);
  EXPECT_EQ(port.painted[1].y0, 10);
  port.endDump();
  EXPECT_EQ(port.isBad(), 1);
}

TEST(ZamDumpPortTest, ClipsFallBackToTheArea) {
  SystemDirectory system;
  ZamDisplay display("DumpPortTest");
  ZamPalette* black =
      display.getPalette(nullptr, display.getColor("black"), nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  RecordingPort port(&display);
  const ZamRect area{0, 0, 50, 50};
  ASSERT_EQ(port.initDevice(&area), 1);
  ASSERT_EQ(display.initDump(&port), 1);
  // This clip reaches to 59, beyond the area's 49, and (55, 55) is still painted: a clip replaces
  // the area rather than being cut to it.
  const ZamRect corner{40, 40, 20, 20};
  port.setClip(&corner);
  port.fillRectangle(black, ZamRect{0, 0, 100, 100});
  EXPECT_EQ(port.surface()->getPixel(30, 30), plat::rgb(255, 255, 255));
  EXPECT_EQ(port.surface()->getPixel(55, 55), plat::rgb(0, 0, 0));
  // A rectangle of no size counts as no clip, so the area applies again.
  ZamRect none{0, 0, 0, 0};
  port.setClip(&none);
  port.fillRectangle(black, ZamRect{0, 0, 100, 100});
  EXPECT_EQ(port.surface()->getPixel(30, 30), plat::rgb(0, 0, 0));
  EXPECT_EQ(port.surface()->getPixel(70, 10), plat::rgb(255, 255, 255));
  ZamRegion region;
  region.add(ZamRect{90, 0, 5, 5});
  port.setClip(&region);
  port.fillRectangle(black, ZamRect{0, 0, 100, 100});
  EXPECT_EQ(port.surface()->getPixel(92, 2), plat::rgb(0, 0, 0));
  EXPECT_EQ(port.surface()->getPixel(80, 2), plat::rgb(255, 255, 255));
  display.endDump();
}
