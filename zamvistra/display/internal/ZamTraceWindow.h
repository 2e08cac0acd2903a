// The trace window: a plain scrolling text window for trace and error text,
// and the display's system window, on which the toolkit's timers are set.
#pragma once

#include "platform/WindowSystem.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plat {
class Font;
}

class ZamDisplay;

class ZamTraceWindow {
 public:
  static constexpr std::size_t kCapacity = 200000;
  static const char* const kClassName;  // "ZamTTYClass"

  // Registers the class and creates the hidden window.
  explicit ZamTraceWindow(ZamDisplay* display);
  // Destroys the window, drains the queue and unregisters the class.
  ~ZamTraceWindow();
  ZamTraceWindow(const ZamTraceWindow&) = delete;
  ZamTraceWindow& operator=(const ZamTraceWindow&) = delete;

  // Appends the text (length 0: up to its end) without carriage returns;
  // false, with nothing added, when the buffer would reach its capacity.
  bool addText(const char* text, std::size_t length = 0);
  void show(int command);
  // Ctrl+R: asks, and on Yes empties the text.
  void reset();
  // Ctrl+S: asks for a "*.log" file and writes the whole text to it.
  void save();
  int charWidth() const { return charWidth_; }
  int lineHeight() const { return lineHeight_; }

  plat::WindowHandle getWindow() const { return window_; }
  const std::string& text() const { return text_; }
  int widestLine() const { return widest_; }
  int textHeight() const { return height_; }
  int scrollX() const { return scrollX_; }
  int scrollY() const { return scrollY_; }
  int rangeY() const { return rangeY_; }

  static std::intptr_t procedure(plat::WindowHandle window, unsigned message, std::uintptr_t wParam,
                                 std::intptr_t lParam);

 private:
  void measure(const char* text, std::size_t length);
  void resized(int width, int height);
  void scrollTo(int x, int y);
  void scroll(bool vertical, int code, int position);
  void paint();

  plat::WindowHandle window_ = 0;
  std::string text_;
  std::shared_ptr<plat::Font> font_;
  int charWidth_ = 8;
  int lineHeight_ = 16;
  int lineWidth_ = 0;  // width of the line being written
  int widest_ = 0;
  int height_ = 0;
  int scrollX_ = 0, scrollY_ = 0;
  int rangeX_ = 0, rangeY_ = 0;
  int clientWidth_ = 0, clientHeight_ = 0;
};
