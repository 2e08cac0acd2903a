// The display keeps one drawing context while the same view draws; these are
// the changes of the window under it that the context must follow.
#include "zamvistra/display/ZamDisplay.h"

#include "DisplayFixture.h"
#include "zamvistra/display/views/ZamView.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class ZamDisplayDrawingTest : public DisplayFixture {
 protected:
  ZamColor* color(std::uint16_t red, std::uint16_t green, std::uint16_t blue) {
    return display->getColorByRGB(red, green, blue);
  }
};

TEST_F(ZamDisplayDrawingTest, AKeptContextDrawsOnTheWholeWindowAfterItChanged) {
  struct Case {
    const char* name;
    // Changes the window (top view, or its child) between two drawings.
    std::function<void(plat::WindowSystem&, ZamView* top, ZamView* child)> change;
    plat::Point probe;  // a point of the top view that only the second drawing can reach
  };
  const Case cases[] = {
      {"grown taller, its store then brought to the new size as the screen's update does",
       [](plat::WindowSystem& ws, ZamView* top, ZamView*) {
         ws.setWindowPos(top->getSystemView(), 0, 0, 0, 120, 160, plat::kPosNoMove | plat::kPosNoZOrder);
         ws.backingStore(top->getSystemView());
       },
       {60, 150}},
      {"grown wider after a first size change",
       [](plat::WindowSystem& ws, ZamView* top, ZamView*) {
         ws.setWindowPos(top->getSystemView(), 0, 0, 0, 60, 40, plat::kPosNoMove | plat::kPosNoZOrder);
         ws.backingStore(top->getSystemView());
         ws.setWindowPos(top->getSystemView(), 0, 0, 0, 200, 80, plat::kPosNoMove | plat::kPosNoZOrder);
         ws.backingStore(top->getSystemView());
       },
       {190, 70}},
      {"a child covering part of it hidden",
       [](plat::WindowSystem& ws, ZamView*, ZamView* child) { ws.showWindow(child->getSystemView(), plat::kShowHide); },
       {25, 25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZamView* top = new ZamView(display.get(), nullptr, "Title", ZamRect{0, 0, 120, 80}, ZamViewPopup, true, 0);
    ZamView* child = new ZamView(top, ZamRect{20, 20, 10, 10}, true);
    top->setBackground(color(0xFFFF, 0, 0));
    top->eraseBackground();  // the display keeps this context for the next drawing of the view
    c.change(ws(), top, child);
    top->setBackground(color(0, 0, 0xFFFF));
    top->eraseBackground();
    display->closeDrawing();
    EXPECT_EQ(ws().windowPixel(top->getSystemView(), c.probe.x, c.probe.y), plat::rgb(0, 0, 255));
    EXPECT_EQ(ws().windowPixel(top->getSystemView(), 0, 0), plat::rgb(0, 0, 255));
    delete top;
  }
}

}  // namespace
