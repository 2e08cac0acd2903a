/*
 * Routes the expose, input and resize callbacks of a view to virtual methods through static
 * functions, which the constructors install and the destructor removes. An expose passes through
 * handleExpose to reDraw, which clears and then draws. A resize goes to viewResized, which
 * compares the present size with the last one handled to choose what to repaint.
 */
#include "zamvistra/display/views/ZamSizeKeepingView.h"

#include "zamvistra/display/drawing/ZamRegion.h"

ZamSizeKeepingView::ZamSizeKeepingView(ZamAbstractView* parent, const ZamRect& rect, bool visible)
    : ZamView(parent, rect, visible) {
  installCallbacks();
}

ZamSizeKeepingView::ZamSizeKeepingView(ZamDisplay* display, const char* name, const char* title, const ZamRect& rect,
                                       bool visible)
    : ZamView(display, name, title, rect, visible) {
  installCallbacks();
}

ZamSizeKeepingView::ZamSizeKeepingView(ZamDisplay* display, const char* name, const char* title, const ZamRect& rect,
                                       std::uint32_t styleFlags, bool visible, plat::WindowHandle parentWindow)
    : ZamView(display, name, title, rect, styleFlags, visible, parentWindow) {
  installCallbacks();
}

ZamSizeKeepingView::~ZamSizeKeepingView() {
  // Removed here because the callbacks cast the view to this class, and that part of the object is
  // gone once the base destructor runs.
  removeExposeCallback(onExpose);
  removeInputCallback(onInput);
  removeResizeCallback(onResize);
}

void ZamSizeKeepingView::installCallbacks() {
  addExposeCallback(onExpose, nullptr);
  addInputCallback(onInput, nullptr);
  addResizeCallback(onResize, nullptr);
  // Starting from the present size makes a first resize to the same size do nothing.
  lastWidth_ = width_;
  lastHeight_ = height_;
}

void ZamSizeKeepingView::onExpose(ZamView* view, ZamEvent* event, void*) {
  static_cast<ZamSizeKeepingView*>(view)->handleExpose(*event);
}

void ZamSizeKeepingView::onInput(ZamView* view, ZamEvent* event, void*) {
  static_cast<ZamSizeKeepingView*>(view)->handleInput(*event);
}

void ZamSizeKeepingView::onResize(ZamView* view, const ZamRect* frame, void*) {
  auto* self = static_cast<ZamSizeKeepingView*>(view);
  self->viewResized(*frame);
  // Stored after viewResized, which needs the former size for its comparison; an override need not
  // store it.
  self->lastWidth_ = frame->width;
  self->lastHeight_ = frame->height;
}

void ZamSizeKeepingView::handleExpose(ZamEvent& event) {
  // A width of 0 asks for the whole view.
  if (event.width == 0) {
    reDraw(nullptr);
    return;
  }
  ZamRegion region(ZamRect{event.x, event.y, std::uint32_t(event.width), std::uint32_t(event.height)}, 8);
  reDraw(&region);
}

void ZamSizeKeepingView::reDraw(const ZamRegion* region) {
  if (region) {
    for (int i = 0; i < region->count(); ++i) clearArea(region->member(i), 0);
    // The members are cleared one by one, but draw runs once for the whole region.
    draw(region);
    return;
  }
  eraseBackground();
  draw(nullptr);
}

void ZamSizeKeepingView::draw(const ZamRegion*) {}

void ZamSizeKeepingView::handleInput(ZamEvent&) {}

void ZamSizeKeepingView::viewResized(const ZamRect& rect) {
  if (width_ == lastWidth_ && height_ == lastHeight_) return;
  ZamRect area = rect;
  // Growth in either direction selects the former area: from 100 by 80 to 120 by 60 it is 0, 0,
  // 100, 80. A pure shrink uses the rectangle passed in.
  if (width_ > lastWidth_ || height_ > lastHeight_) area = ZamRect{0, 0, lastWidth_, lastHeight_};
  clearArea(area, 0);
  plat::WindowSystem& ws = plat::windowSystem();
  plat::Box box{area.x, area.y, area.x + int(area.width), area.y + int(area.height)};
  ws.invalidateRect(window_, &box, false);
  ws.updateWindow(window_);
  lastWidth_ = width_;
  lastHeight_ = height_;
}
