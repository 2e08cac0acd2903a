// The toolkit's file chooser on a desktop with a window manager: a resizable
// chooser tells the window manager its least size, which the window manager then
// keeps to however it is asked; a chooser of a fixed size is held to that size.
#include "TypingDesktop.h"
#include "platform/ScratchDirectory.h"
#include "zamvistra/menus/choosers/ZamFileSelector.h"

// After GoogleTest: Xlib's macros clash with its names.
#include <X11/Xutil.h>

namespace {

class FileChooserDesktopTest : public TypingDesktop {
 protected:
  void SetUp() override {
    TypingDesktop::SetUp();
    if (HasFatalFailure()) return;
    directory_.write("exemple.lsn", "x");
  }
  // Shows the chooser and waits until the window manager framed it.
  std::optional<XDesktop::Shown> shown(ZamFileSelector& chooser) {
    chooser.show();
    ZamView::showPendingViews();
    plat::WindowHandle top = plat::windowSystem().root(chooser.getSystemView());
    if (!pump([&] { return settled(top, "File Chooser"); })) return std::nullopt;
    return desktop().findWindow("File Chooser");
  }
  XSizeHints hintsOf(unsigned long window) {
    XSizeHints hints{};
    long supplied = 0;
    if (!XGetWMNormalHints(desktop().display(), window, &hints, &supplied)) hints.flags = 0;
    return hints;
  }
  // The client size the window shows once the window manager answered a request
  // to make it 200 x 150, and the program what the window manager told it then (and
  // the window manager what the program asked of it in turn).
  plat::Point sizeAfterShrinking(unsigned long window) {
    XResizeWindow(desktop().display(), window, 200, 150);
    XSync(desktop().display(), False);
    EXPECT_TRUE(desktop().windowManagerCaughtUp()) << "the window manager did not answer the request to resize";
    catchUp();
    EXPECT_TRUE(desktop().windowManagerCaughtUp()) << "the window manager did not answer the program";
    std::optional<XDesktop::Shown> now = desktop().findWindow("File Chooser");
    if (!now) return plat::Point{};
    return plat::Point{now->client.right - now->client.left, now->client.bottom - now->client.top};
  }

  ScratchDirectory directory_;
};

TEST_F(FileChooserDesktopTest, AResizableChooserIsNeverMadeSmallerThanItsPanel) {
  ZamFileSelector chooser(display_.get(), (directory_.path() + "/").c_str(), nullptr, nullptr, 0, 0);
  std::optional<XDesktop::Shown> w = shown(chooser);
  ASSERT_TRUE(w) << "the chooser never showed in its frame";
  // Without filters the file-type row is gone, and its height with it.
  const plat::Point least{int(chooser.lastWidth()), int(chooser.lastHeight())};
  EXPECT_EQ(chooser.getMinimumHeight(), chooser.lastHeight());
  XSizeHints hints = hintsOf(w->window);
  EXPECT_TRUE(hints.flags & PMinSize) << "flags " << hints.flags;
  EXPECT_FALSE(hints.flags & PMaxSize) << "the resizable chooser is held to one size";
  EXPECT_EQ(hints.min_width, least.x);
  EXPECT_EQ(hints.min_height, least.y);
  plat::Point size = sizeAfterShrinking(w->window);
  EXPECT_EQ(size.x, least.x);
  EXPECT_EQ(size.y, least.y);
  EXPECT_EQ(chooser.width(), std::uint32_t(least.x));
  EXPECT_EQ(chooser.height(), std::uint32_t(least.y));
}

TEST_F(FileChooserDesktopTest, AChooserOfAFixedSizeKeepsIt) {
  ZamFileSelector chooser(display_.get(), (directory_.path() + "/").c_str());
  std::optional<XDesktop::Shown> w = shown(chooser);
  ASSERT_TRUE(w) << "the chooser never showed in its frame";
  const plat::Point designed{int(chooser.lastWidth()), int(chooser.lastHeight())};
  XSizeHints hints = hintsOf(w->window);
  EXPECT_TRUE((hints.flags & PMinSize) && (hints.flags & PMaxSize)) << "flags " << hints.flags;
  EXPECT_EQ(hints.min_width, designed.x);
  EXPECT_EQ(hints.max_width, designed.x);
  EXPECT_EQ(hints.min_height, designed.y);
  EXPECT_EQ(hints.max_height, designed.y);
  plat::Point size = sizeAfterShrinking(w->window);
  EXPECT_EQ(size.x, designed.x);
  EXPECT_EQ(size.y, designed.y);
}

}  // namespace
