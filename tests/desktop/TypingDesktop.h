// Typing on a real X server as a French user does: the server's keyboard
// given the dead keys and the Compose key of a French desktop, a locale whose
// compose table Xlib reads, and a display of the toolkit on the server. A
// test clicks into a text field and types through the XTest extension.
#pragma once

#include "ToolkitOnDisplay.h"
#include "XDesktop.h"
#include "platform/WindowSystem.h"
#include "platform/x11/X11Backend.h"
#include "zamvistra/display/ErrorRecorder.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamLocale.h"
#include "zamvistra/display/views/ZamEventLoop.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamGadgetModule.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/ZamMenuModule.h"
#include "zamvistra/menus/matrix/ZamMatrixModule.h"

#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros clash with its names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "DeadKeys.h"

#include <clocale>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TypingDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(desktop().ready()) << desktop().failure();
    // Before the program connects: it reads the keyboard map as changed.
    static DeadKeys keys(desktop().display());
    keys_ = &keys;
    ASSERT_TRUE(keys_->ready()) << "the test server's keyboard map has no free key codes";
    savedLocale_ = std::setlocale(LC_CTYPE, nullptr);
    for (const char* name : {"fr_FR.UTF-8", "de_DE.UTF-8"})
      if (locale_.empty() && std::setlocale(LC_CTYPE, name) != nullptr) locale_ = name;
    ASSERT_FALSE(locale_.empty()) << "neither fr_FR.UTF-8 nor de_DE.UTF-8 is generated (tools/install-deps.sh)";
    display_ = toolkit_on_display::open(desktop().displayName());
    ASSERT_TRUE(display_) << "cannot open " << desktop().displayName();
  }
  void TearDown() override {
    toolkit_on_display::close(display_);
    std::setlocale(LC_CTYPE, savedLocale_.c_str());
  }
  static XDesktop& desktop() { return XDesktop::shared(); }

  // Runs the program's loop until the condition holds; false when it did not within the time.
  bool pump(const std::function<bool()>& condition, int timeoutMs = XDesktop::kStepMs) {
    return toolkit_on_display::pumpUntil(condition, timeoutMs);
  }
  // The program has handled every event the server sent it so far (the server answers a
  // request only after it sent every event before), and the server shows what the program
  // drew of them.
  static void catchUp() {
    plat::WindowSystem& ws = plat::windowSystem();
    auto& backend = static_cast<plat::X11Backend&>(ws.backend());
    backend.takeEventsAfterSync(ws);
    ZamDispatchPending();
    // Puts the windows' images on the screen, and waits for the server to have them.
    ws.waitForInput(ws.nowMs());
    backend.takeEventsAfterSync(ws);
    ZamDispatchPending();
  }
  // The server sends the keyboard to the window.
  bool hasKeyboard(plat::WindowHandle window) const {
    auto& backend = static_cast<plat::X11Backend&>(plat::windowSystem().backend());
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(desktop().display(), &focus, &revert);
    return focus != 0 && focus == backend.xWindowOf(window);
  }
  // Shows the panel's window and clicks into the field as the user does:
  // the window takes the keyboard, the field the focus of its panel.
  void clickInto(ZamGadgetContainer* panel, ZamTextField* field, const char* title) {
    ZamView::showPendingViews();
    plat::WindowHandle top = plat::windowSystem().root(panel->getSystemView());
    // The window manager frames and places the window first: a click before
    // that lands where the window no longer is.
    ASSERT_TRUE(pump([&] { return settled(top, title); })) << title << " never showed in its frame";
    ZamRect box;
    field->boundingBox(box, nullptr);
    const plat::Point centre{box.x + std::int32_t(box.width) / 2, box.y + std::int32_t(box.height) / 2};
    ASSERT_TRUE(clickUntil(
        std::string("the click into the field of \"") + title + "\"",
        [&] { return plat::windowSystem().clientToScreen(panel->getSystemView(), centre); }, top,
        [&] { return panel->getFocus() == field; }));
  }
  // A click at a place of a window of the program's that has not moved, what the program
  // must make of it, and the window given the keyboard. The keyboard is the window
  // manager's to give on a click: a click after which the window has not got it, once the
  // program has handled all it was sent, is made once more, saying so. A click the program
  // let go by fails at once. The failure names the step.
  ::testing::AssertionResult clickUntil(
      const std::string& step, const std::function<plat::Point()>& place, plat::WindowHandle top,
      const std::function<bool()>& taken = [] { return true; }) {
    const auto caused = [&] { return taken() && hasKeyboard(top); };
    for (int attempt = 0; attempt < 2; ++attempt) {
      const plat::Point at = place();
      if (!desktop().click(at.x, at.y))
        return ::testing::AssertionFailure() << step << ": the server held back the click";
      if (pump(caused)) return ::testing::AssertionSuccess();
      catchUp();
      if (caused()) return ::testing::AssertionSuccess();
      if (!taken()) return ::testing::AssertionFailure() << step << ": the program let it go by";
      XDesktop::sayMadeAgain(step, "the window did not get the keyboard");
    }
    return ::testing::AssertionFailure() << step << ": the window did not get the keyboard, twice";
  }
  // The window shows framed where the program has its client area.
  bool settled(plat::WindowHandle top, const char* title) {
    std::optional<XDesktop::Shown> shown = desktop().findWindow(title);
    if (!shown || !shown->framed) return false;
    plat::Point origin = plat::windowSystem().clientToScreen(top, {0, 0});
    return origin.x == shown->client.left && origin.y == shown->client.top;
  }
  // What the field shows once the keys typed have come through: the program has handled
  // them, and the field shows what was expected or will show nothing else.
  std::string typed(ZamTextField* field, const std::function<void()>& keys, const std::string& expected) {
    keys();
    catchUp();
    pump([&] { return std::string(field->getLabel()) == expected; });
    return field->getLabel();
  }

  ErrorRecorder errors_;
  DeadKeys* keys_ = nullptr;
  std::string savedLocale_;
  std::string locale_;
  std::unique_ptr<ZamDisplay> display_;
};
