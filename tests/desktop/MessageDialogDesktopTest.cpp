// The toolkit's message dialog on a narrow, short screen under a window manager: a
// message too long for the screen is broken and cut so that the dialog, the window
// manager's frame and caption around it included, lies within the screen and is no
// larger than the screen less its margins.
#include "ToolkitOnDisplay.h"
#include "XDesktop.h"
#include "platform/MessageLines.h"
#include "platform/WindowSystem.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/gadgets/dialogs/ZamIMessageDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int kScreenWidth = 400;
constexpr int kScreenHeight = 300;

class MessageDialogDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop_ = std::make_unique<XDesktop>(XDesktop::Options{kScreenWidth, kScreenHeight, true});
    ASSERT_TRUE(desktop_->ready()) << desktop_->failure();
    display_ = toolkit_on_display::open(desktop_->displayName());
    ASSERT_TRUE(display_) << "cannot open " << desktop_->displayName();
  }
  void TearDown() override {
    toolkit_on_display::close(display_);
    desktop_.reset();
  }
  static bool pump(const std::function<bool()>& condition) {
    return toolkit_on_display::pumpUntil(condition, XDesktop::kStepMs);
  }

  std::unique_ptr<XDesktop> desktop_;
  std::unique_ptr<ZamDisplay> display_;
};

TEST_F(MessageDialogDesktopTest, ALongMessageKeepsTheFramedDialogWithinANarrowScreen) {
  std::string path;
  for (int i = 0; i < 120; ++i) path += "/dossier" + std::to_string(i);
  const std::string message =
      "Le fichier\n" + path + " : Syst\xE8me de fichiers accessible en lecture seulement.\n    (code 47 - 30)";
  ZamIMessageDialog dialog(display_.get(), message.c_str());
  dialog.show();
  ZamView::showPendingViews();
  const plat::WindowHandle top = plat::windowSystem().root(dialog.getSystemView());
  // Framed at the place the program has for its client area, and drawn (its corner shows
  // the panel, not the server's white), once the window manager has handled all it was asked.
  std::optional<XDesktop::Shown> shown;
  ASSERT_TRUE(pump([&] {
    shown = desktop_->findWindow("Message");
    const plat::Point origin = plat::windowSystem().clientToScreen(top, {0, 0});
    return shown && shown->framed && origin.x == shown->client.left && origin.y == shown->client.top &&
           desktop_->pixel(origin.x + 3, origin.y + 3) != plat::rgb(255, 255, 255);
  })) << "the dialog never showed drawn in its frame";
  ASSERT_TRUE(desktop_->windowManagerCaughtUp()) << "the window manager did not answer";
  shown = desktop_->findWindow("Message");
  ASSERT_TRUE(shown);
  desktop_->screenshotInto(HLV_SCREENSHOT_DIR, "message-narrow-screen");
  const plat::Box& outer = shown->outer;
  SCOPED_TRACE("the frame from " + std::to_string(outer.left) + "," + std::to_string(outer.top) + " to " +
               std::to_string(outer.right) + "," + std::to_string(outer.bottom) + ", the client area from " +
               std::to_string(shown->client.left) + "," + std::to_string(shown->client.top));
  // The frame holds a caption above the client area.
  EXPECT_LT(outer.top, shown->client.top - 10) << "no caption above the dialog";
  EXPECT_GE(outer.left, 0);
  EXPECT_GE(outer.top, 0);
  EXPECT_LE(outer.right, kScreenWidth);
  EXPECT_LE(outer.bottom, kScreenHeight);
  // The room the dialog takes for its text is the screen less its margins and the frame:
  // the lines are as many as fit there, so a frame left out would add one, and the frame
  // would then go past the margins.
  EXPECT_LE(outer.right - outer.left, kScreenWidth - 2 * plat::kScreenMargin);
  EXPECT_LE(outer.bottom - outer.top, kScreenHeight - 2 * plat::kScreenMargin);
  // The message filled the screen's height.
  EXPECT_GT(outer.bottom - outer.top, kScreenHeight * 3 / 4);
}

}  // namespace
