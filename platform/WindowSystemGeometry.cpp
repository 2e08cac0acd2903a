// Window rectangles, frames, placement and the system metrics that size them.
#include "platform/WindowSystem.h"

#include "platform/WindowSystemImpl.h"

#include <algorithm>

namespace plat {

namespace {

// Works out where windows and their client areas lie, and moves, resizes and restacks them. A
// window stores just its outer rectangle; client size and position are derived from it by taking
// off the frame its style bits ask for. moveWindow and followScreenGeometry both feed
// setWindowPos, which sends messages around the change. A handler may destroy the window, so
// handles are looked up again after a send. Top-level order is kept in topLevels_, front first,
// and keepOwnedAbove restores the owner rule after restacking.
constexpr int kCaptionHeight = 19;
constexpr int kFrameWidth = 4;
constexpr int kBorderWidth = 1;
constexpr int kScrollBarWidth = 16;

}  // namespace

// Geometry.

Box WindowSystem::frameOf(std::uint32_t style, std::uint32_t) {
  // Holds four edge thicknesses, not a position. A thick frame with caption and vertical scroll
  // bar gives left 4, top 4 + 19 = 23, right 4 + 16 = 20, bottom 4.
  Box frame;
  int edge = 0;
  if (style & kStyleThickFrame)
    edge = kFrameWidth;
  else if (style & (kStyleBorder | kStyleDialogFrame))
    edge = kBorderWidth;
  frame.left = frame.top = frame.right = frame.bottom = edge;
  if ((style & kStyleCaption) == kStyleCaption) frame.top += kCaptionHeight;
  if (style & kStyleVScroll) frame.right += kScrollBarWidth;
  if (style & kStyleHScroll) frame.bottom += kScrollBarWidth;
  return frame;
}

// Grows a client rectangle outwards by the frame. With a thick frame and caption, a client of 0,
// 0, 100, 50 becomes -4, -23, 104, 54.
Box WindowSystem::adjustRect(const Box& client, std::uint32_t style, std::uint32_t exStyle) {
  Box frame = frameOf(style, exStyle);
  return Box{client.left - frame.left, client.top - frame.top, client.right + frame.right,
             client.bottom + frame.bottom};
}

Box WindowSystem::windowRect(WindowHandle window) const {
  Window* w = find(window);
  return w ? w->rect : Box{};
}

Box WindowSystem::screenRect(WindowHandle window) const {
  Window* w = find(window);
  if (w == nullptr) return Box{};
  // A top-level rectangle is already in screen coordinates; a child's is relative to its parent's
  // client area and needs that origin added.
  if (!w->isChild()) return w->rect;
  Point origin = clientOrigin(find(w->parent));
  return Box{w->rect.left + origin.x, w->rect.top + origin.y, w->rect.right + origin.x, w->rect.bottom + origin.y};
}

// The result starts at 0, 0, so right and bottom are the width and height. An outer size of 200 by
// 100 with thick frame and caption leaves 192 by 73; a window smaller than its frame gives zero,
// not a negative size.
Box WindowSystem::clientRect(WindowHandle window) const {
  Window* w = find(window);
  if (w == nullptr || w->iconic) return Box{};
  Box frame = frameOf(w->style, w->exStyle);
  int width = std::max(0, w->rect.right - w->rect.left - frame.left - frame.right);
  int height = std::max(0, w->rect.bottom - w->rect.top - frame.top - frame.bottom);
  return Box{0, 0, width, height};
}

// Climbs through the parents, adding each one's offset and frame, until a top-level window ends
// the recursion. The pointer must not be null, so a child's parent has to be findable. A
// thin-bordered child at 10, 20 in a captioned, thick-framed window at 100, 100 gives 104 + 11 =
// 115 and 123 + 21 = 144.
Point WindowSystem::clientOrigin(const Window* w) const {
  Box frame = frameOf(w->style, w->exStyle);
  Point origin{w->rect.left + frame.left, w->rect.top + frame.top};
  if (w->isChild()) {
    Point parentOrigin = clientOrigin(find(w->parent));
    origin.x += parentOrigin.x;
    origin.y += parentOrigin.y;
  }
  return origin;
}

Point WindowSystem::clientToScreen(WindowHandle window, Point point) const {
  Window* w = find(window);
  if (w == nullptr) return point;
  Point origin = clientOrigin(w);
  return Point{point.x + origin.x, point.y + origin.y};
}

Point WindowSystem::screenToClient(WindowHandle window, Point point) const {
  Window* w = find(window);
  if (w == nullptr) return point;
  Point origin = clientOrigin(w);
  return Point{point.x - origin.x, point.y - origin.y};
}

// Goes by way of screen coordinates. A handle that finds no window leaves the point unchanged, so
// it acts as the screen on either side.
Point WindowSystem::mapPoint(WindowHandle from, WindowHandle to, Point point) const {
  return screenToClient(to, clientToScreen(from, point));
}

MinMaxInfo WindowSystem::sizeLimits(WindowHandle window) {
  MinMaxInfo limits;
  // Defaults are filled in before the message so that the handler can overwrite them. The frame is
  // added to the screen size: 1024 by 768 allows 1032 by 795.
  limits.maxTrackSize =
      Point{backend_->screenWidth() + 2 * kFrameWidth, backend_->screenHeight() + 2 * kFrameWidth + kCaptionHeight};
  limits.maximizedSize = limits.maxTrackSize;
  sendMessage(window, kMsgGetMinMaxInfo, 0, std::intptr_t(&limits));
  return limits;
}

bool WindowSystem::moveWindow(WindowHandle window, int x, int y, int width, int height) {
  return setWindowPos(window, kPlaceTop, x, y, width, height, kPosNoZOrder | kPosNoActivate);
}

bool WindowSystem::setWindowPos(WindowHandle window, std::uintptr_t insertAfter, int x, int y, int width, int height,
                                unsigned flags) {
  Window* w = find(window);
  if (w == nullptr) return false;
  // The handler gets the address of this record and may edit it, so the steps below read pos and
  // not the arguments.
  WindowPos pos{window, insertAfter, x, y, width, height, flags};
  sendMessage(window, kMsgWindowPosChanging, 0, std::intptr_t(&pos));
  if ((w = find(window)) == nullptr) return false;
  Box oldRect = w->rect;
  // Must be taken before the new rectangle is stored; the repaint step subtracts it from the new
  // client area.
  Box oldClient = clientRect(window);
  Box rect = oldRect;
  if (!(pos.flags & kPosNoMove)) {
    // The far edges are set first because they need the old left and top to keep the size.
    rect.right = pos.x + (rect.right - rect.left);
    rect.bottom = pos.y + (rect.bottom - rect.top);
    rect.left = pos.x;
    rect.top = pos.y;
  }
  if (!(pos.flags & kPosNoSize)) {
    rect.right = rect.left + std::max(0, pos.width);
    rect.bottom = rect.top + std::max(0, pos.height);
  }
  if (!(pos.flags & (kPosNoSize | kPosNoSizeLimits)) && !w->isChild()) {
    MinMaxInfo limits = sizeLimits(window);
    if ((w = find(window)) == nullptr) return false;
    // std::clamp needs its upper bound to be no less than its lower one, so a minimum of 300 with
    // a maximum of 200 yields 300.
    int width = std::clamp(rect.right - rect.left, limits.minTrackSize.x,
                           std::max(limits.minTrackSize.x, limits.maxTrackSize.x));
    int height = std::clamp(rect.bottom - rect.top, limits.minTrackSize.y,
                            std::max(limits.minTrackSize.y, limits.maxTrackSize.y));
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
  }
  bool moved = rect.left != oldRect.left || rect.top != oldRect.top;
  bool sized =
      rect.right - rect.left != oldRect.right - oldRect.left || rect.bottom - rect.top != oldRect.bottom - oldRect.top;
  w->rect = rect;
  ++layoutGeneration_;
  if (!(pos.flags & kPosNoZOrder)) {
    std::vector<WindowHandle>& siblings = siblingList(w);
    // Taking the window out first keeps it in the list just once, and the search for the one to
    // follow runs on the shortened list.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    if (pos.insertAfter == kPlaceBottom)
      siblings.push_back(window);
    else if (pos.insertAfter == kPlaceTop || !find(pos.insertAfter))
      siblings.insert(siblings.begin(), window);
    else {
      auto after = std::find(siblings.begin(), siblings.end(), WindowHandle(pos.insertAfter));
      // A window that exists but is not a sibling is not found here, and the moved window then
      // goes to the end.
      siblings.insert(after == siblings.end() ? after : after + 1, window);
    }
    if (!w->isChild()) keepOwnedAbove();
  }
  if ((moved || sized) && w->shown() && !(pos.flags & kPosNoRedraw)) {
    uncover(w, oldRect);
    Box client = clientRect(window);
    bool fullRedraw = (w->windowClass.style & (kClassHRedraw | kClassVRedraw)) != 0;
    if (sized && fullRedraw) {
      invalidateRect(window, nullptr, true);
    } else if (sized) {
      // Only newly gained area is invalidated: a client growing from 100 by 50 to 120 by 50
      // repaints a strip 20 wide, and shrinking repaints nothing here.
      BoxRegion grown(client);
      grown.subtract(oldClient);
      for (const Box& b : grown.boxes()) invalidateRect(window, &b, true);
    }
    if (!w->isChild() && moved) invalidateTree(w->handle);
  }
  if (pos.flags & kPosShowWindow) showWindow(window, kShowNoActivate);
  if (pos.flags & kPosHideWindow) showWindow(window, kShowHide);
  if (!(pos.flags & kPosNoActivate) && !(pos.flags & kPosNoZOrder) && find(window) && !find(window)->isChild() &&
      isVisible(window))
    setActiveWindow(window);
  // The change has been made by now, so a window destroyed along the way still counts as success.
  if (!find(window)) return true;
  sendMessage(window, kMsgWindowPosChanged, 0, std::intptr_t(&pos));
  if (!find(window)) return true;
  if (sized) {
    Box client = clientRect(window);
    sendMessage(window, kMsgSize, kSizeRestored, packPoint(client.right, client.bottom));
  }
  if (moved && find(window)) {
    Point origin = clientOrigin(find(window));
    // A child is told its position in its parent's client coordinates, a top-level window its
    // position on the screen.
    if (find(window)->isChild()) origin = screenToClient(find(window)->parent, origin);
    sendMessage(window, kMsgMove, 0, packPoint(origin.x, origin.y));
  }
  return true;
}

void WindowSystem::followScreenGeometry(WindowHandle window, const Box& clientOnScreen) {
  Window* w = find(window);
  if (w == nullptr || w->isChild() || w->iconic) return;
  // Taken as it is, whatever the window's limits: a window manager that gave another size
  // (a maximized window fills the work area) would refuse the one asked back, again and
  // again. But no larger than the screen: the window and its views hold no more pixels
  // than a screen can show, whatever size another program gave it.
  const Box taken{
      clientOnScreen.left, clientOnScreen.top,
      clientOnScreen.left + std::min(clientOnScreen.right - clientOnScreen.left, std::max(1, backend_->screenWidth())),
      clientOnScreen.top + std::min(clientOnScreen.bottom - clientOnScreen.top, std::max(1, backend_->screenHeight()))};
  Point origin = clientOrigin(w);
  Box client = clientRect(window);
  // Stops a report that changes nothing, since setWindowPos would send its messages even then.
  if (origin.x == taken.left && origin.y == taken.top && client.right == taken.right - taken.left &&
      client.bottom == taken.bottom - taken.top)
    return;
  Box outer = adjustRect(taken, w->style, w->exStyle);
  setWindowPos(window, kPlaceTop, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
               kPosNoZOrder | kPosNoActivate | kPosNoSizeLimits);
}

void WindowSystem::followScreenLoss(WindowHandle window, ScreenLoss how) {
  Window* w = find(window);
  if (w == nullptr || w->isChild()) return;
  // Restored before the message is queued, so the window is no longer handled as an icon when the
  // loss is posted.
  if (w->iconic) restoreFromIconic(window);
  postMessage(window, kMsgScreenLost, std::uintptr_t(how), 0);
}

void WindowSystem::followScreenStacking(const std::vector<WindowHandle>& topFirst) {
  // The slots the listed windows hold now, filled again in the screen's order.
  std::vector<std::size_t> slots;
  std::vector<WindowHandle> listed;
  for (WindowHandle window : topFirst) {
    auto at = std::find(topLevels_.begin(), topLevels_.end(), window);
    // Unknown and repeated handles are skipped, which keeps both lists the same length.
    if (at == topLevels_.end() || std::find(listed.begin(), listed.end(), window) != listed.end()) continue;
    slots.push_back(std::size_t(at - topLevels_.begin()));
    listed.push_back(window);
  }
  std::sort(slots.begin(), slots.end());
  // Windows not listed keep their places. With A, B, C, D and a list of D, B, the slots 1 and 3
  // are refilled to give A, D, C, B.
  for (std::size_t i = 0; i < slots.size(); ++i) topLevels_[slots[i]] = listed[i];
  keepOwnedAbove();
  ++layoutGeneration_;
  keepBoxInFront();
}

// Moves one misplaced window to just before its owner, then scans again from the start, until a
// whole pass finds nothing to move. An owner A followed by X and its owned B becomes B, A, X.
// Ownership must not form a cycle, or the loop would not end.
void WindowSystem::keepOwnedAbove() {
  // Every owned window stands before (above) its owner.
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < topLevels_.size() && !changed; ++i) {
      Window* w = find(topLevels_[i]);
      if (w == nullptr || w->owner == 0) continue;
      auto ownerAt = std::find(topLevels_.begin(), topLevels_.end(), w->owner);
      if (ownerAt != topLevels_.end() && ownerAt < topLevels_.begin() + long(i)) {
        WindowHandle moving = topLevels_[i];
        topLevels_.erase(topLevels_.begin() + long(i));
        topLevels_.insert(std::find(topLevels_.begin(), topLevels_.end(), w->owner), moving);
        changed = true;
      }
    }
  }
}

// Answers from the same constants that frameOf uses, so sizes a program computes from them agree
// with the real frames. An unknown index gives 0.
int WindowSystem::systemMetric(int index) const {
  switch (index) {
    case kMetricScreenWidth:
      return backend_->screenWidth();
    case kMetricScreenHeight:
      return backend_->screenHeight();
    case kMetricVScrollWidth:
    case kMetricHScrollHeight:
      return kScrollBarWidth;
    case kMetricCaptionHeight:
      return kCaptionHeight;
    case kMetricBorderWidth:
    case kMetricBorderHeight:
      return kBorderWidth;
    case kMetricFrameWidth:
    case kMetricFrameHeight:
      return kFrameWidth;
    case kMetricMouseButtons:
      return 3;
    case kMetricEdgeWidth:
    case kMetricEdgeHeight:
      return 2;
    default:
      return 0;
  }
}

// The whole screen, with no space set aside.
Box WindowSystem::workArea() const { return Box{0, 0, backend_->screenWidth(), backend_->screenHeight()}; }

}  // namespace plat
