// A view that turns its expose, input and resize callbacks into virtual
// operations, and remembers the size it last handled so that a resize
// repaints only what the new size requires.
#pragma once

#include "zamvistra/display/views/ZamView.h"

class ZamRegion;

class ZamSizeKeepingView : public ZamView {
 public:
  ZamSizeKeepingView(ZamAbstractView* parent, const ZamRect& rect, bool visible);
  ZamSizeKeepingView(ZamDisplay* display, const char* name, const char* title, const ZamRect& rect, bool visible);
  ZamSizeKeepingView(ZamDisplay* display, const char* name, const char* title, const ZamRect& rect,
                     std::uint32_t styleFlags, bool visible, plat::WindowHandle parentWindow);
  ~ZamSizeKeepingView() override;

  // Repaints the area (the whole view when none): clears it to the
  // background, then draws.
  virtual void reDraw(const ZamRegion* region);
  // The drawing hook reDraw ends with; draws nothing here.
  virtual void draw(const ZamRegion* region);
  virtual void handleInput(ZamEvent& event);
  virtual void viewResized(const ZamRect& rect);
  virtual void handleExpose(ZamEvent& event);

  std::uint32_t lastWidth() const { return lastWidth_; }
  std::uint32_t lastHeight() const { return lastHeight_; }

 private:
  void installCallbacks();
  static void onExpose(ZamView* view, ZamEvent* event, void* argument);
  static void onInput(ZamView* view, ZamEvent* event, void* argument);
  static void onResize(ZamView* view, const ZamRect* frame, void* argument);

  std::uint32_t lastWidth_ = 0;
  std::uint32_t lastHeight_ = 0;
};
