// Windows on X servers of every depth: what the server shows of a window is the window's
// own image, within what the screen's pixels can hold. One small Xvfb server a depth,
// without a window manager. A test fails, saying why, when no X server can be started.
#include "platform/x11/X11Backend.h"

#include "desktop/XDesktop.h"
#include "platform/DrawingContext.h"
#include "platform/Image.h"
#include "platform/WindowSystem.h"

#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros clash with its names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

namespace {

using namespace plat;

std::intptr_t quietProcedure(WindowHandle, unsigned, std::uintptr_t, std::intptr_t) { return 0; }

constexpr int kWidth = 48;
constexpr int kHeight = 12;

// Colours whose three parts differ, so that a colour put in another's bits shows.
const ColorRef kColours[] = {rgb(255, 0, 0), rgb(0, 255, 0),   rgb(0, 0, 255),    rgb(255, 255, 255),
                             rgb(0, 0, 0),   rgb(18, 200, 99), rgb(129, 63, 250), rgb(240, 128, 7)};

// A small server of the given depth without a window manager, where the program puts its
// windows itself.
XDesktop::Options bareScreen(int depth) {
  XDesktop::Options options;
  options.width = 64;
  options.height = 24;
  options.windowManager = false;
  options.depth = depth;
  return options;
}

// A popup of the colours side by side, shown on the server and sent: none when it could not
// be made.
WindowHandle showColours(WindowSystem& ws) {
  ws.registerClass({"Depth", 0, quietProcedure});
  CreateWindowParams params;
  params.className = "Depth";
  params.style = kStylePopup | kStyleVisible;
  params.x = 4;
  params.y = 4;
  params.width = kWidth;
  params.height = kHeight;
  const WindowHandle window = ws.createWindow(params);
  if (window == 0) return 0;
  DrawingContext context(ws.backingStore(window));
  const int side = kWidth / int(std::size(kColours));
  for (std::size_t i = 0; i < std::size(kColours); ++i)
    context.fillBox(Box{int(i) * side, 0, int(i + 1) * side, kHeight}, Brush::solid(kColours[i]));
  ws.backend().present(ws);
  static_cast<X11Backend&>(ws.backend()).takeEventsAfterSync(ws);
  return window;
}

// One colour of a pixel of the visual, as 8 bits, and how far it may lie from the colour
// drawn: the half step of the colour's bits (none from 8 bits on).
struct Part {
  int value;
  int tolerance;
};
Part partOf(unsigned long pixel, unsigned long mask) {
  int shift = 0;
  while (!((mask >> shift) & 1ul)) ++shift;
  const unsigned long largest = mask >> shift;
  const unsigned long value = (pixel & mask) >> shift;
  const int tolerance = largest >= 255 ? 0 : int(std::ceil(127.5 / double(largest)));
  return Part{int(std::lround(double(value) * 255.0 / double(largest))), tolerance};
}

// The pixels the server shows of the window that differ from its image by more than the
// visual can tell apart, as text; empty when none does. The depth and the class of the
// window's visual go through depth and visualClass.
std::string differences(WindowSystem& ws, WindowHandle window, Display* viewer, unsigned long xWindow, int& depth,
                        int& visualClass) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(viewer, xWindow, &attributes)) return "the window has no attributes";
  depth = attributes.depth;
  XVisualInfo wanted{};
  wanted.visualid = XVisualIDFromVisual(attributes.visual);
  int count = 0;
  XVisualInfo* visual = XGetVisualInfo(viewer, VisualIDMask, &wanted, &count);
  if (visual == nullptr) return "the window's visual is unknown";
  visualClass = visual->c_class;
  const unsigned long masks[] = {visual->red_mask, visual->green_mask, visual->blue_mask};
  XFree(visual);
  for (const unsigned long mask : masks)
    if (mask == 0) return "the window's visual has no bits for a colour";
  XImage* shot = XGetImage(viewer, xWindow, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
  if (shot == nullptr) return "the window cannot be read";
  std::ostringstream out;
  int differing = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const unsigned long pixel = XGetPixel(shot, x, y);
      const ColorRef drawn = ws.windowPixel(window, x, y);
      const int wanted8[] = {int(drawn & 0xFF), int((drawn >> 8) & 0xFF), int((drawn >> 16) & 0xFF)};
      for (int c = 0; c < 3; ++c) {
        const Part shown = partOf(pixel, masks[c]);
        if (std::abs(shown.value - wanted8[c]) <= shown.tolerance) continue;
        if (differing++ < 4)
          out << "(" << x << "," << y << ") colour " << c << ": " << shown.value << " for " << wanted8[c]
              << " (pixel 0x" << std::hex << pixel << std::dec << "); ";
      }
    }
  XDestroyImage(shot);
  if (differing > 0) out << differing << " colour parts differ";
  return out.str();
}

// The pixels the server shows of the window where it has none of its image (cleared by
// another client, as a part uncovered is before the program draws it again) that are not
// white, the window's background: all of a channel's bits set, whatever the visual.
int unlikeWhite(Display* viewer, unsigned long xWindow) {
  XClearArea(viewer, xWindow, 0, 0, 0, 0, False);
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(viewer, xWindow, &attributes)) return kWidth * kHeight;
  const unsigned long white =
      attributes.visual->red_mask | attributes.visual->green_mask | attributes.visual->blue_mask;
  XImage* shot = XGetImage(viewer, xWindow, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
  if (shot == nullptr) return kWidth * kHeight;
  int unlike = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if ((XGetPixel(shot, x, y) & white) != white) ++unlike;
  XDestroyImage(shot);
  return unlike;
}

// At depth 8 the screen's default visual is a palette one: the windows take the server's
// TrueColor visual of that depth, with a colour map of their own. Where the server has
// none of the image, it shows white, which at depth 30 is no 24-bit word.
TEST(X11BackendDepthTest, TheServerShowsTheWindowsImageAtEveryDepth) {
  for (const int depth : {8, 15, 16, 24, 30}) {
    SCOPED_TRACE("depth " + std::to_string(depth));
    XDesktop server(bareScreen(depth));
    ASSERT_TRUE(server.ready()) << server.failure();
    std::unique_ptr<X11Backend> backend = X11Backend::open(server.displayName());
    ASSERT_NE(backend, nullptr);
    X11Backend* x11 = backend.get();
    WindowSystem ws(std::move(backend));
    const WindowHandle window = showColours(ws);
    ASSERT_NE(window, WindowHandle(0));
    const unsigned long xWindow = x11->xWindowOf(window);
    ASSERT_NE(xWindow, 0ul);
    Display* viewer = XOpenDisplay(server.displayName().c_str());
    ASSERT_NE(viewer, nullptr);
    int shownDepth = 0, visualClass = -1;
    EXPECT_EQ(differences(ws, window, viewer, xWindow, shownDepth, visualClass), "");
    EXPECT_EQ(shownDepth, depth);
    EXPECT_EQ(visualClass, TrueColor);
    EXPECT_EQ(unlikeWhite(viewer, xWindow), 0);
    XCloseDisplay(viewer);
    ws.destroyWindow(window);
  }
}

// An image the server refuses is said on standard error, not dropped: here another program
// destroyed the window the image goes to once the image was on its way (holding the server
// meanwhile), too late for the program to know.
TEST(X11BackendDepthTest, AnImageTheServerRefusesIsSaid) {
  XDesktop server(bareScreen(24));
  ASSERT_TRUE(server.ready()) << server.failure();
  std::unique_ptr<X11Backend> backend = X11Backend::open(server.displayName());
  ASSERT_NE(backend, nullptr);
  X11Backend* x11 = backend.get();
  WindowSystem ws(std::move(backend));
  const WindowHandle window = showColours(ws);
  ASSERT_NE(window, WindowHandle(0));
  Display* other = XOpenDisplay(server.displayName().c_str());
  ASSERT_NE(other, nullptr);
  XGrabServer(other);
  XSync(other, False);
  DrawingContext context(ws.backingStore(window));
  context.fillBox(Box{0, 0, 8, 8}, Brush::solid(rgb(1, 2, 3)));
  testing::internal::CaptureStderr();
  ws.backend().present(ws);
  XDestroyWindow(other, x11->xWindowOf(window));
  XUngrabServer(other);
  XSync(other, False);
  XCloseDisplay(other);
  x11->takeEventsAfterSync(ws);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("X_PutImage"), std::string::npos) << said;
}

}  // namespace
