// Windows that live only in memory: the default backend and the one tests
// use. Tests inject input into the window system and may install a wait
// handler that the queue calls when it runs dry (to let a manual clock move
// on, or to inject the next input); without one, a dry queue ends the loop.
#pragma once

#include "platform/WindowBackend.h"

#include <functional>
#include <optional>
#include <string>

namespace plat {

class HeadlessBackend : public WindowBackend {
 public:
  using WaitHandler = std::function<bool(WindowSystem&)>;

  // The screen is 1280 x 1024 unless HLV_SCREEN_SIZE says otherwise ("1024x768").
  HeadlessBackend();

  const char* name() const override { return "headless"; }
  int screenWidth() const override { return width_; }
  int screenHeight() const override { return height_; }
  bool waitForEvents(WindowSystem& system, std::optional<std::uint64_t> untilMs) override;
  void present(WindowSystem&) override { ++presents_; }
  void beep() override { ++beeps_; }
  void putClipboardText(const std::string& text) override { clipboard_ = {text, false}; }
  ClipboardText clipboardText() const override { return clipboard_; }
  // What the next pastes find, as another program's clipboard would give it.
  void offerClipboard(const ClipboardText& found) { clipboard_ = found; }

  void setScreenSize(int width, int height);
  void setWaitHandler(WaitHandler handler) { waitHandler_ = std::move(handler); }
  int beeps() const { return beeps_; }
  // How often the screen was brought up to date before a wait.
  int presents() const { return presents_; }
  // How often the queue ran dry with nothing more to come.
  int starvations() const { return starvations_; }

 private:
  int width_ = 1280;
  int height_ = 1024;
  int beeps_ = 0;
  int presents_ = 0;
  int starvations_ = 0;
  ClipboardText clipboard_;
  WaitHandler waitHandler_;
};

// The headless backend of the program's window system, or none when another
// backend runs.
HeadlessBackend* headlessBackend();

}  // namespace plat
