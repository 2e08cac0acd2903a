/*
 * Ties a view to a platform window and to its place in a tree of views, and turns requests on the
 * view into window system calls. The window arrives through adoptWindow, which also routes its
 * messages to ZamWindowProc. A requested size goes out through setWindowPos, while width_ and
 * height_ change in sizeChanged, which then calls resizeNotify. A scrolled view treats its first
 * child as the content, and size changes of a child lead back to the parent's updateScrollRanges.
 * Focus is shared through the display, which knows the one view that has it.
 */
#include "zamvistra/display/views/ZamAbstractView.h"

#include "platform/DrawingContext.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamCursor.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/display/views/ZamWindowProc.h"

#include <algorithm>

// Only records the parent; entering its child list is the work of addChild. There is no window
// until adoptWindow. Without a display there is no background, and clearArea then paints nothing.
ZamAbstractView::ZamAbstractView(ZamDisplay* display, ZamAbstractView* parent)
    : ZamPort(display, 0, 0), parent_(parent) {
  background_ = display ? display->getDefaultBackground() : nullptr;
  if (background_) background_->lock();
}

// The order matters: focus is handed back while the window still exists, children go while this
// view can still serve as their parent, and the window goes after the display has been told to
// forget the view.
ZamAbstractView::~ZamAbstractView() {
  plat::WindowSystem& ws = plat::windowSystem();
  if (display_) display_->removeModalView(this);
  // As when hidden: the keyboard goes back to the panel of the owner that had it.
  if (topView_ && window_ && ws.isDescendant(window_, ws.focus()) && ws.owner(window_))
    ws.setFocus(ws.focusToReturn(ws.owner(window_)));
  // The parent hears of the removal while this view is still in its list; removeChild takes it out
  // near the end.
  if (parent_) parent_->childRemoved(this);
  destroyCallbacks();
  while (!children_.empty()) {
    ZamAbstractView* child = children_.back();
    delete child;  // takes itself out of the list
    // Covers a child whose parent_ is not this view and so did not remove itself. Without this the
    // loop would delete the same pointer again.
    if (!children_.empty() && children_.back() == child) children_.pop_back();
  }
  if (keepCapture_ && window_ && ws.capture() == window_) ws.releaseCapture();
  if (background_) background_->unLock();
  if (backgroundBitmap_) backgroundBitmap_->unLock();
  if (cursor_) cursor_->unLock();
  if (display_) display_->forgetView(this);
  plat::WindowHandle window = window_;
  // Cleared before the window is destroyed, so that anything called back meanwhile finds a view
  // without a window.
  window_ = 0;
  if (window) {
    ZamForgetPointerWindow(window);
    if (display_) display_->unregisterViewWindow(window);
    // The window may be gone already, for instance together with the window that contained it.
    if (ws.isWindow(window)) ws.destroyWindow(window);
  }
  if (parent_) parent_->removeChild(this);
  delete scroll_;
}

// A zero handle is only stored. For any other the view must have a display.
void ZamAbstractView::adoptWindow(plat::WindowHandle window) {
  window_ = window;
  if (window == 0) return;
  plat::WindowSystem& ws = plat::windowSystem();
  // Registered before the procedure is replaced, so that a message reaching ZamWindowProc can
  // already be matched to this view.
  display_->registerViewWindow(window, this);
  plat::WindowProcedure previous = ws.setProcedure(window, ZamWindowProc);
  // A null previousProcedure_ means that the window had just the default procedure, with nothing
  // special to pass messages on to.
  previousProcedure_ = previous == reinterpret_cast<plat::WindowProcedure>(&ZamDefWindowProc) ? nullptr : previous;
}

// The child is in the list before childAdded runs. The first one added matters most:
// updateScrollRanges takes it as the scrolled content.
void ZamAbstractView::addChild(ZamAbstractView* child) {
  children_.push_back(child);
  childAdded(child);
}

// Drops every entry for the child and does nothing if there is none, so a repeated call is
// harmless.
void ZamAbstractView::removeChild(ZamAbstractView* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

// The style flag counts only for a top view. Calls that place or show the window ask here so that
// they do not take activation from another window.
bool ZamAbstractView::isNoActivate() const { return topView_ && (styleFlags() & ZamViewNoActivate); }

// Stores the new position before the window call, unlike resize, which leaves the size to
// sizeChanged. The zero sizes passed are ignored because of kPosNoSize.
void ZamAbstractView::move(std::int32_t x, std::int32_t y) {
  if (x == x_ && y == y_) return;
  unsigned flags = plat::kPosNoSize | plat::kPosNoZOrder;
  if (isNoActivate()) flags |= plat::kPosNoActivate;
  x_ = x;
  y_ = y;
  plat::windowSystem().setWindowPos(window_, 0, x, y, 0, 0, flags);
}

void ZamAbstractView::resize(std::uint32_t width, std::uint32_t height) {
  if (width == width_ && height == height_) return;
  unsigned flags = plat::kPosNoMove | plat::kPosNoZOrder;
  if (isNoActivate()) flags |= plat::kPosNoActivate;
  plat::WindowSystem& ws = plat::windowSystem();
  plat::Box outer{0, 0, int(width), int(height)};
  // The requested size is that of the inside, so a top view adds its frame. With a frame of 8 at
  // the sides and bottom and 30 on top, 200 by 100 becomes a window of 216 by 138.
  if (topView_) outer = ws.adjustRect(outer, ws.style(window_), ws.exStyle(window_));
  ws.setWindowPos(window_, 0, 0, 0, outer.right - outer.left, outer.bottom - outer.top, flags);
  updateScrolledParent();
}

// Adds the frame, then shifts the box so that it does not start left of or above the screen
// origin. The size is kept: a left of -8 and right of 208 become 0 and 216. The right and bottom
// edges are not limited.
plat::Box ZamAbstractView::outerBoxOnScreen(const plat::Box& client, std::uint32_t style, std::uint32_t exStyle) {
  plat::Box outer = plat::WindowSystem::adjustRect(client, style, exStyle);
  if (outer.left < 0) {
    outer.right -= outer.left;
    outer.left = 0;
  }
  if (outer.top < 0) {
    outer.bottom -= outer.top;
    outer.top = 0;
  }
  return outer;
}

void ZamAbstractView::moveResize(const ZamRect& rect) {
  if (rect.x == x_ && rect.y == y_ && rect.width == width_ && rect.height == height_) return;
  unsigned flags = plat::kPosNoZOrder;
  if (isNoActivate()) flags |= plat::kPosNoActivate;
  plat::WindowSystem& ws = plat::windowSystem();
  plat::Box outer{rect.x, rect.y, rect.x + int(rect.width), rect.y + int(rect.height)};
  // The rectangle names the inside of a top view, and the frame grows around it. With a frame of
  // 30 on top, an inside at y 10 would put the window at -20; it is shifted to 0, and the inside
  // lands at y 30.
  if (topView_) outer = outerBoxOnScreen(outer, ws.style(window_), ws.exStyle(window_));
  ws.setWindowPos(window_, 0, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top, flags);
  updateScrolledParent();
}

ZamPoint ZamAbstractView::position() { return ZamPoint{x_, y_}; }

void ZamAbstractView::eraseArea(const ZamRect& rect) { clearArea(rect, 0); }

// Passes flag 0 like eraseArea, so the area is painted but no redraw is requested.
void ZamAbstractView::eraseBackground() { clearArea(ZamRect{0, 0, width_, height_}, 0); }

// Locks the new colour before unlocking the old, so setting the same colour again cannot drop its
// last lock. Null removes the background.
void ZamAbstractView::setBackground(ZamColor* color) {
  if (color) color->lock();
  if (background_) background_->unLock();
  background_ = color;
}

void ZamAbstractView::setBackgroundBitmap(ZamBitmap* bitmap) {
  // A bitmap of another depth is refused with a warning and the present one stays; null passes and
  // clears it.
  if (bitmap && bitmap->depth() != depth()) {
    ZamWarning(
        "%s", ZamDisplay::translate(display_, "&ZamAVSBBGBadDepth", "ZamAbstractView::setBackgroundBitmap: bad depth"));
    return;
  }
  if (bitmap) bitmap->lock();
  if (backgroundBitmap_) backgroundBitmap_->unLock();
  backgroundBitmap_ = bitmap;
}

// Changes only the stacking order; position and size arguments are ignored through the flags.
void ZamAbstractView::raise() {
  unsigned flags = plat::kPosNoMove | plat::kPosNoSize;
  if (isNoActivate()) flags |= plat::kPosNoActivate;
  plat::windowSystem().setWindowPos(window_, plat::kPlaceTop, 0, 0, 0, 0, flags);
}

void ZamAbstractView::lower() {
  unsigned flags = plat::kPosNoMove | plat::kPosNoSize;
  if (isNoActivate()) flags |= plat::kPosNoActivate;
  plat::windowSystem().setWindowPos(window_, plat::kPlaceBottom, 0, 0, 0, 0, flags);
}

void ZamAbstractView::show() {
  plat::WindowSystem& ws = plat::windowSystem();
  ws.showWindow(window_, isNoActivate() ? plat::kShowNoActivate : plat::kShowNormal);
  // hide lets go of the capture but leaves keepCapture_ set, so a view shown again during a grab
  // takes the pointer back here.
  if (keepCapture_) ws.setCapture(window_);
}

void ZamAbstractView::hide() {
  plat::WindowSystem& ws = plat::windowSystem();
  if (keepCapture_) ws.releaseCapture();
  // The keyboard, in this window or in a panel inside it, goes back where it was in the
  // owner before this window took it: into the panel whose list or dialog this was, not
  // to the owner's frame, nor nowhere.
  if (topView_ && ws.owner(window_) && ws.isDescendant(window_, ws.focus()))
    ws.setFocus(ws.focusToReturn(ws.owner(window_)));
  // Comes after the focus test, which needs the focus still inside the window.
  ws.showWindow(window_, plat::kShowHide);
}

void ZamAbstractView::grab(ZamCursor* cursor) {
  keepCapture_ = true;
  plat::windowSystem().setCapture(window_);
  if (cursor) {
    setAsideCursor_ = cursor_;
    // The old cursor keeps its lock while set aside; emptying cursor_ stops setCursor from
    // unlocking it.
    cursor_ = nullptr;
    setCursor(cursor);
  }
}

void ZamAbstractView::ungrab() {
  keepCapture_ = false;
  if (setAsideCursor_) {
    setCursor(setAsideCursor_);
    setAsideCursor_ = nullptr;
  }
  plat::windowSystem().releaseCapture();
}

// A minimised window is not viewable, even if the window system still calls it visible.
bool ZamAbstractView::isViewable() {
  plat::WindowSystem& ws = plat::windowSystem();
  return ws.isWindow(window_) && ws.isVisible(window_) && !ws.isIconic(window_);
}

bool ZamAbstractView::hasScrolledParent() { return parent_ && parent_->isScrolled(); }
// This and the neighbouring empty or zero-returning methods are defaults that take no action, for
// views with nothing to do on these occasions.
void ZamAbstractView::expose(ZamEvent&) {}
void ZamAbstractView::input(ZamEvent&) {}
void ZamAbstractView::resizeNotify(const ZamRect&) {}
int ZamAbstractView::close() { return 0; }
void ZamAbstractView::childAdded(ZamAbstractView*) {}
void ZamAbstractView::childRemoved(ZamAbstractView*) {}
int ZamAbstractView::mnemonicTest(std::uint16_t) { return 0; }
int ZamAbstractView::acceleratorTest(std::uint16_t) { return 0; }
// Judges by the event's detail alone; the other fields are not consulted.
bool ZamAbstractView::takesAccelerator(const ZamEvent& event) { return acceleratorTest(event.detail) != 0; }
void ZamAbstractView::refreshTitle() {}
bool ZamAbstractView::isIconified() { return plat::windowSystem().isIconic(window_); }

// The word packs the width in the low and the height in the high 16 bits: 0x00C80140 is 320 by
// 200.
void ZamAbstractView::sizeChanged(std::uint32_t sizeWord) {
  std::uint32_t width = sizeWord & 0xFFFF;
  std::uint32_t height = (sizeWord >> 16) & 0xFFFF;
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    // Called after the fields are stored, so the handler sees the new size, and only for a real
    // change.
    resizeNotify(ZamRect{0, 0, width, height});
  }
  updateScrolledParent();
}

void ZamAbstractView::updateScrolledParent() {
  if (hasScrolledParent()) parent_->updateScrollRanges();
}

// Turning scrolling on twice keeps the current offsets; turning it off discards them with the
// state.
void ZamAbstractView::setScrolled(bool flag) {
  if (flag && !scroll_) scroll_ = new ZamScrollState;
  if (!flag) {
    delete scroll_;
    scroll_ = nullptr;
  }
}

// Only a scrolled view gives room to its scroll bars; any other shows all of itself.
std::int32_t ZamAbstractView::visibleWidth() const {
  // Room is taken for the bar even when the content would fit. The result is negative for a view
  // narrower than the bar, so callers that need an unsigned width must limit it.
  const int bar = isScrolled() ? plat::windowSystem().systemMetric(plat::kMetricVScrollWidth) : 0;
  return std::int32_t(width_) - bar;
}

std::int32_t ZamAbstractView::visibleHeight() const {
  const int bar = isScrolled() ? plat::windowSystem().systemMetric(plat::kMetricHScrollHeight) : 0;
  return std::int32_t(height_) - bar;
}

void ZamAbstractView::updateScrollRanges() {
  if (!scroll_ || children_.empty()) return;
  ZamAbstractView* child = children_.front();
  // The range is how far the content reaches past the visible part: 500 wide in 300 gives 200, and
  // content that fits gives 0.
  scroll_->rangeX = std::max<std::int32_t>(0, std::int32_t(child->width()) - visibleWidth());
  scroll_->rangeY = std::max<std::int32_t>(0, std::int32_t(child->height()) - visibleHeight());
  bool changed = false;
  // After the content shrinks or the view grows, the offset may lie past the new end: 250 with a
  // range of 200 comes back to 200.
  if (scroll_->offsetX > scroll_->rangeX || scroll_->offsetX < 0) {
    scroll_->offsetX = scroll_->rangeX;
    changed = true;
  }
  if (scroll_->offsetY > scroll_->rangeY || scroll_->offsetY < 0) {
    scroll_->offsetY = scroll_->rangeY;
    changed = true;
  }
  // Scrolling is done by moving the child to the negative offset, so an offset of 200 puts it at
  // -200. Nothing moves if both offsets were still valid.
  if (changed)
    plat::windowSystem().setWindowPos(child->getSystemView(), 0, -scroll_->offsetX, -scroll_->offsetY, 0, 0,
                                      plat::kPosNoSize | plat::kPosNoZOrder);
}

// A top view answers in its own coordinates, starting at 0, while any other answers with its
// stored position.
ZamRect ZamAbstractView::boundingBox() {
  if (topView_) return ZamRect{0, 0, width_, height_};
  return ZamRect{x_, y_, width_, height_};
}

ZamRect ZamAbstractView::globalBBox() {
  plat::Point origin = plat::windowSystem().clientToScreen(window_, {0, 0});
  return ZamRect{origin.x, origin.y, width_, height_};
}

ZamRect ZamAbstractView::visibleBBox() {
  ZamRect box{0, 0, width_, height_};
  if (hasScrolledParent()) {
    // The parent's offset is where the visible part begins inside this view: a child of 500 by 400
    // at offset 100, 50 with 300 by 200 visible gives 100, 50, 300, 200. The limit to 0 stops a
    // negative size from becoming a huge unsigned one.
    const ZamScrollState* state = parent_->scrollState();
    box.intersection(ZamRect{state->offsetX, state->offsetY, std::uint32_t(std::max(0, parent_->visibleWidth())),
                             std::uint32_t(std::max(0, parent_->visibleHeight()))});
  }
  return box;
}

bool ZamAbstractView::isWindow() const { return plat::windowSystem().isWindow(window_); }

void ZamAbstractView::setSensitive(bool flag) { plat::windowSystem().enableWindow(window_, flag); }

bool ZamAbstractView::isSensitive() const { return plat::windowSystem().isEnabled(window_); }

void ZamAbstractView::setCursor(ZamCursor* cursor) {
  // Locked first so that passing the cursor already in use is harmless.
  if (cursor) cursor->lock();
  if (cursor_) cursor_->unLock();
  cursor_ = cursor;
}

namespace {

// Scrolls the parent so that [low, high) of one axis lies within [offset, offset + visible).
std::int32_t scrollTarget(std::int32_t offset, std::int32_t visible, std::int32_t low, std::int32_t high) {
  // Moves as little as possible. With offset 100 and 50 visible, [160, 170) gives 120, [90, 95)
  // gives 90, and [110, 120) leaves 100.
  if (low < offset) return low;
  if (high > offset + visible) return high - visible;
  return offset;
}

}  // namespace

void ZamAbstractView::ensurePointVisible(const ZamPoint& point) { ensureRectVisible(ZamRect{point.x, point.y, 1, 1}); }

// The rectangle is in this view's coordinates, but it is the parent that scrolls; without a
// scrolled parent nothing happens.
void ZamAbstractView::ensureRectVisible(const ZamRect& rect) {
  if (!hasScrolledParent()) return;
  const ZamScrollState* state = parent_->scrollState();
  std::int32_t visibleWidth = parent_->visibleWidth();
  std::int32_t visibleHeight = parent_->visibleHeight();
  // An axis that cannot fit is reduced to one unit at its centre: x 0 with width 400 in 300
  // visible becomes the column at 200. Only that column is then sure to be shown.
  ZamRect area = rect;
  // A rectangle larger than the visible part: its centre first.
  if (std::int32_t(area.width) > visibleWidth)
    area = ZamRect{area.x + std::int32_t(area.width) / 2, area.y, 1, area.height};
  if (std::int32_t(area.height) > visibleHeight)
    area = ZamRect{area.x, area.y + std::int32_t(area.height) / 2, area.width, 1};
  std::int32_t x = scrollTarget(state->offsetX, visibleWidth, area.x, area.x + std::int32_t(area.width));
  std::int32_t y = scrollTarget(state->offsetY, visibleHeight, area.y, area.y + std::int32_t(area.height));
  plat::WindowSystem& ws = plat::windowSystem();
  constexpr std::uintptr_t kThumbPosition = 4;
  // Sends the parent a scroll message instead of changing its state here, so its own scroll
  // handling does the move. The position sits above the low 16 bits: 120 is sent as 120 * 65536 +
  // 4 = 7864324.
  if (x != state->offsetX)
    ws.sendMessage(parent_->getSystemView(), plat::kMsgHScroll, std::uintptr_t(std::max(0, x)) * 65536 + kThumbPosition,
                   0);
  if (y != state->offsetY)
    ws.sendMessage(parent_->getSystemView(), plat::kMsgVScroll, std::uintptr_t(std::max(0, y)) * 65536 + kThumbPosition,
                   0);
}

void ZamAbstractView::setMessageFilter(ZamMessageFilter filter, void* argument) {
  filter_ = filter;
  filterArgument_ = argument;
}

ZamMessageFilter ZamAbstractView::getMessageFilter(void** argument) const {
  // The argument pointer is optional; null asks for the filter alone.
  if (argument) *argument = filterArgument_;
  return filter_;
}

// For a window that ended by itself. The handle is needed by both calls, so it is cleared last,
// and the destructor then has no window left to destroy.
void ZamAbstractView::windowDestroyed() {
  if (window_) ZamForgetPointerWindow(window_);
  if (display_ && window_) display_->unregisterViewWindow(window_);
  window_ = 0;
}

// Needs a display. The old view gets its focus-out first, then the display records this view, then
// the window focus moves and the focus-in follows. A view that already has the focus returns 1
// without any events.
int ZamAbstractView::setFocus(const ZamEvent& event) {
  ZamAbstractView* old = display_->getFocusView();
  if (old == this) return 1;
  if (old) {
    ZamEvent out;
    out.type = ZamFocusOut;
    out.x = event.x;
    out.y = event.y;
    out.window = old->window_;
    // A click is reported as such, an incoming focus event passes on its own detail, and anything
    // else counts as ordinary.
    out.detail =
        event.type == ZamButtonDown ? ZamFocusByButton : (event.type == ZamFocusIn ? event.detail : ZamFocusOrdinary);
    old->input(out);
  }
  display_->setFocusView(this);
  plat::WindowSystem& ws = plat::windowSystem();
  // The no-activate rule of the top window also covers the views inside it, so the view of the
  // root window is asked too.
  bool popup = isNoActivate() || (ws.root(window_) && display_->findViewOfWindow(ws.root(window_)) &&
                                  display_->findViewOfWindow(ws.root(window_))->isNoActivate());
  // Set just around the one call that moves the window focus and reset at once, so that later
  // focus changes are treated normally.
  if (popup) ZamSetNoActivateFocus(true);
  ws.setFocus(window_);
  if (popup) ZamSetNoActivateFocus(false);
  ZamEvent in;
  in.type = ZamFocusIn;
  in.x = event.x;
  in.y = event.y;
  in.window = window_;
  in.detail = event.type == ZamButtonDown ? ZamFocusByButton : ZamFocusOrdinary;
  // The calls above may have led to another view taking the focus; this one is then not told that
  // it has it.
  if (display_->getFocusView() == this) input(in);
  if (!display_->isFocusBookkeepingSuspended()) {
    // The old mark is cleared before the new one is set, so the order also works when the marked
    // view is this one.
    if (ZamAbstractView* marked = ZamGetFocusView(this)) marked->setFocusMark(false);
    focusMark_ = true;
  }
  // A suspension lasts for a single change of focus and ends here.
  display_->setFocusBookkeepingSuspended(false);
  return 1;
}

plat::Image* ZamAbstractView::surface() { return window_ ? plat::windowSystem().backingStore(window_) : nullptr; }

// Must precede drawing: the origin maps view coordinates onto the surface, and the clip keeps
// drawing within the visible part of the window.
void ZamAbstractView::prepareContext(plat::DrawingContext* context) {
  plat::WindowSystem& ws = plat::windowSystem();
  context->setOrigin(ws.surfaceOrigin(window_));
  context->setSystemClip(ws.visibleRegion(window_).boxes());
}

bool ZamAbstractView::copyArea(const ZamRect& source, const ZamPoint& destination, const ZamCopyLimits& limits) {
  if (window_ == 0 || source.isEmpty()) return false;
  const plat::Box box{source.x, source.y, int(source.right()), int(source.bottom())};
  plat::BoxRegion shown = plat::windowSystem().visibleRegion(window_);
  shown.intersect(box);
  // Equal areas mean that the whole source is showing. If a 10 by 10 corner of a 100 by 50 source
  // is covered, 4900 differs from 5000 and the copy is refused, since the covered pixels are not
  // there to copy. The caller then has to draw the target itself.
  if (shown.area() != long(source.width) * long(source.height)) return false;
  return ZamPort::copyArea(source, destination, limits);
}

// Without a background or display nothing is painted, yet a non-zero flag still requests the
// redraw.
void ZamAbstractView::clearArea(const ZamRect& rect, int flag) {
  plat::Box box{rect.x, rect.y, rect.x + int(rect.width), rect.y + int(rect.height)};
  if (background_ && display_) {
    if (plat::DrawingContext* context = display_->openDrawing(this)) {
      // The clip the last drawing selected must not hide part of the erase.
      ZamDisplayResources* state = display_->resources();
      context->removeClip();
      // The remembered clip is reset together with the real one; otherwise later drawing could
      // take the removed clip as still selected.
      state->clipSelected = false;
      state->selectedClip = ZamRegion();
      // The colour parts have 16 bits and the brush takes 8, so the high byte is used: 65535
      // becomes 255.
      plat::ColorRef color = plat::rgb(background_->red() >> 8, background_->green() >> 8, background_->blue() >> 8);
      context->fillBox(box, plat::Brush::solid(color));
    }
  }
  if (flag) plat::windowSystem().invalidateRect(window_, &box, false);
}
