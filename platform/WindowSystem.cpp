#include "platform/WindowSystem.h"

#include "platform/WindowSystemImpl.h"

#include <algorithm>

namespace plat {

namespace {

constexpr int kCaptionHeight = 19;
constexpr int kFrameWidth = 4;
constexpr int kBorderWidth = 1;
constexpr int kScrollBarWidth = 16;

}  // namespace

WindowSystem::WindowSystem(std::unique_ptr<WindowBackend> backend)
    : backend_(std::move(backend)), clock_(&steadyClock_) {}

// Windows still open when the system goes are dropped without messages: the
// procedures may belong to objects already gone (program exit).
WindowSystem::~WindowSystem() = default;

void WindowSystem::destroyAllWindows() {
  while (!topLevels_.empty()) {
    WindowHandle last = topLevels_.back();
    destroyWindow(last);
    if (!topLevels_.empty() && topLevels_.back() == last) topLevels_.pop_back();
  }
}

void WindowSystem::setClock(Clock* clock) { clock_ = clock ? clock : &steadyClock_; }

WindowSystem::Window* WindowSystem::find(WindowHandle window) const {
  auto found = windows_.find(window);
  return found == windows_.end() ? nullptr : found->second.get();
}

bool WindowSystem::registerClass(const WindowClass& windowClass) {
  if (windowClass.name.empty() || classes_.count(windowClass.name)) return false;
  classes_[windowClass.name] = windowClass;
  return true;
}

bool WindowSystem::unregisterClass(const std::string& name) {
  for (const auto& entry : windows_)
    if (entry.second->windowClass.name == name) return false;
  return classes_.erase(name) > 0;
}

bool WindowSystem::isClassRegistered(const std::string& name) const { return classes_.count(name) > 0; }

std::vector<WindowHandle>& WindowSystem::siblingList(Window* window) {
  if (window->isChild()) return find(window->parent)->children;
  return topLevels_;
}

WindowHandle WindowSystem::createWindow(const CreateWindowParams& params) {
  auto found = classes_.find(params.className);
  if (found == classes_.end()) return 0;
  bool child = (params.style & kStyleChild) != 0;
  if (child && find(params.parent) == nullptr) return 0;
  auto window = std::make_unique<Window>();
  Window* w = window.get();
  w->handle = nextHandle_++;
  w->windowClass = found->second;
  w->procedure = found->second.procedure;
  w->style = params.style & ~kStyleVisible;
  w->exStyle = params.exStyle;
  if (child)
    w->parent = params.parent;
  else
    w->owner = find(params.parent) ? root(params.parent) : 0;
  w->rect = Box{params.x, params.y, params.x + std::max(0, params.width), params.y + std::max(0, params.height)};
  w->title = params.title;
  windows_[w->handle] = std::move(window);
  std::vector<WindowHandle>& siblings = siblingList(w);
  siblings.insert(siblings.begin(), w->handle);
  if (!child) keepOwnedAbove();
  CreateInfo info{&params};
  WindowHandle handle = w->handle;
  if (sendMessage(handle, kMsgCreate, 0, std::intptr_t(&info)) == -1) {
    destroyWindow(handle);
    return 0;
  }
  if (!find(handle)) return 0;
  sendSizeAndMove(find(handle));
  if (find(handle) && (params.style & kStyleVisible)) showWindow(handle, child ? kShowNoActivate : kShow);
  return find(handle) ? handle : 0;
}

void WindowSystem::sendSizeAndMove(Window* w) {
  WindowHandle handle = w->handle;
  Box client = clientRect(handle);
  sendMessage(handle, kMsgSize, kSizeRestored, packPoint(client.right, client.bottom));
  if (!find(handle)) return;
  Point origin = clientOrigin(w);
  if (w->isChild()) origin = screenToClient(w->parent, origin);
  sendMessage(handle, kMsgMove, 0, packPoint(origin.x, origin.y));
}

bool WindowSystem::destroyWindow(WindowHandle handle) {
  Window* w = find(handle);
  if (w == nullptr || w->destroying) return false;
  // Owned windows go first.
  std::vector<WindowHandle> owned;
  for (WindowHandle top : topLevels_)
    if (find(top) && find(top)->owner == handle) owned.push_back(top);
  for (WindowHandle o : owned) destroyWindow(o);
  w = find(handle);
  if (w == nullptr || w->destroying) return false;
  if (w->shown()) showWindow(handle, kShowHide);
  w = find(handle);
  if (w == nullptr || w->destroying) return false;
  if (isDescendant(handle, focus_)) {
    WindowHandle old = focus_;
    focus_ = 0;
    if (find(old)) sendMessage(old, kMsgKillFocus, 0, 0);
  }
  if (isDescendant(handle, capture_)) capture_ = 0;
  if (active_ == handle) active_ = 0;
  w = find(handle);
  if (w == nullptr || w->destroying) return false;
  destroyTree(w);
  // Forget the windows of the tree.
  std::vector<WindowHandle> gone;
  std::vector<WindowHandle> pending{handle};
  while (!pending.empty()) {
    WindowHandle h = pending.back();
    pending.pop_back();
    Window* x = find(h);
    if (x == nullptr) continue;
    gone.push_back(h);
    pending.insert(pending.end(), x->children.begin(), x->children.end());
  }
  Window* top = find(handle);
  if (top) {
    std::vector<WindowHandle>& siblings = siblingList(top);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), handle), siblings.end());
  }
  for (WindowHandle h : gone) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [h](const Timer& t) { return t.window == h; }),
                  timers_.end());
    queue_.erase(
        std::remove_if(queue_.begin(), queue_.end(),
                       [h](const std::unique_ptr<QueueEntry>& e) { return e->cooked && e->message.window == h; }),
        queue_.end());
    if (focus_ == h) focus_ = 0;
    if (capture_ == h) capture_ = 0;
    if (lastClick_.window == h) lastClick_ = LastClick{};
    windows_.erase(h);
  }
  return true;
}

void WindowSystem::destroyTree(Window* w) {
  w->destroying = true;
  WindowHandle handle = w->handle;
  sendMessage(handle, kMsgDestroy, 0, 0);
  Window* again = find(handle);
  if (again == nullptr) return;
  std::vector<WindowHandle> kids = again->children;
  for (WindowHandle kid : kids)
    if (Window* k = find(kid)) destroyTree(k);
}

bool WindowSystem::isWindow(WindowHandle window) const { return find(window) != nullptr; }

WindowProcedure WindowSystem::getProcedure(WindowHandle window) const {
  Window* w = find(window);
  return w ? w->procedure : nullptr;
}

WindowProcedure WindowSystem::setProcedure(WindowHandle window, WindowProcedure procedure) {
  Window* w = find(window);
  if (w == nullptr) return nullptr;
  WindowProcedure previous = w->procedure;
  w->procedure = procedure;
  return previous;
}

std::intptr_t WindowSystem::sendMessage(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                        std::intptr_t lParam) {
  Window* w = find(window);
  if (w == nullptr) return 0;
  if (w->procedure == nullptr) return defaultProcedure(window, message, wParam, lParam);
  return w->procedure(window, message, wParam, lParam);
}

std::intptr_t WindowSystem::defaultProcedure(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                             std::intptr_t lParam) {
  Window* w = find(window);
  if (w == nullptr) return 0;
  switch (message) {
    case kMsgClose:
      destroyWindow(window);
      return 0;
    case kMsgPaint:
      beginPaint(window);
      endPaint(window);
      return 0;
    case kMsgMouseActivate:
      if (w->isChild()) {
        std::intptr_t answer = sendMessage(w->parent, message, wParam, lParam);
        if (answer != 0) return answer;
      }
      return kMouseActivate;
    case kMsgSetCursor:
      if (w->isChild()) return sendMessage(w->parent, message, wParam, lParam);
      return 0;
    case kMsgActivate:
      if ((wParam & 0xFFFF) != kInactive && !w->iconic && !isDescendant(window, focus_)) setFocus(window);
      return 0;
    case kMsgNcActivate:
      return 1;
    case kMsgSysKeyDown:
      if (int(wParam) == kKeyF4 && (lParam & (1 << 29))) sendMessage(root(window), kMsgSysCommand, kSysCommandClose, 0);
      return 0;
    case kMsgSysCommand:
      switch (wParam & 0xFFF0) {
        case kSysCommandClose:
          if (find(root(window)) && find(root(window))->closeItem) sendMessage(root(window), kMsgClose, 0, 0);
          return 0;
        case kSysCommandMinimize:
          showWindow(window, kShowMinimize);
          return 0;
        case kSysCommandRestore:
          showWindow(window, kShowRestore);
          return 0;
      }
      return 0;
    default:
      return 0;
  }
}

// Geometry.

Box WindowSystem::frameOf(std::uint32_t style, std::uint32_t) {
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
  if (!w->isChild()) return w->rect;
  Point origin = clientOrigin(find(w->parent));
  return Box{w->rect.left + origin.x, w->rect.top + origin.y, w->rect.right + origin.x, w->rect.bottom + origin.y};
}

Box WindowSystem::clientRect(WindowHandle window) const {
  Window* w = find(window);
  if (w == nullptr || w->iconic) return Box{};
  Box frame = frameOf(w->style, w->exStyle);
  int width = std::max(0, w->rect.right - w->rect.left - frame.left - frame.right);
  int height = std::max(0, w->rect.bottom - w->rect.top - frame.top - frame.bottom);
  return Box{0, 0, width, height};
}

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

Point WindowSystem::mapPoint(WindowHandle from, WindowHandle to, Point point) const {
  return screenToClient(to, clientToScreen(from, point));
}

bool WindowSystem::moveWindow(WindowHandle window, int x, int y, int width, int height) {
  return setWindowPos(window, kPlaceTop, x, y, width, height, kPosNoZOrder | kPosNoActivate);
}

bool WindowSystem::setWindowPos(WindowHandle window, std::uintptr_t insertAfter, int x, int y, int width, int height,
                                unsigned flags) {
  Window* w = find(window);
  if (w == nullptr) return false;
  WindowPos pos{window, insertAfter, x, y, width, height, flags};
  sendMessage(window, kMsgWindowPosChanging, 0, std::intptr_t(&pos));
  if ((w = find(window)) == nullptr) return false;
  Box oldRect = w->rect;
  Box oldClient = clientRect(window);
  Box rect = oldRect;
  if (!(pos.flags & kPosNoMove)) {
    rect.right = pos.x + (rect.right - rect.left);
    rect.bottom = pos.y + (rect.bottom - rect.top);
    rect.left = pos.x;
    rect.top = pos.y;
  }
  if (!(pos.flags & kPosNoSize)) {
    rect.right = rect.left + std::max(0, pos.width);
    rect.bottom = rect.top + std::max(0, pos.height);
  }
  if (!(pos.flags & kPosNoSize) && !w->isChild()) {
    MinMaxInfo limits;
    limits.maxTrackSize =
        Point{backend_->screenWidth() + 2 * kFrameWidth, backend_->screenHeight() + 2 * kFrameWidth + kCaptionHeight};
    limits.maximizedSize = limits.maxTrackSize;
    sendMessage(window, kMsgGetMinMaxInfo, 0, std::intptr_t(&limits));
    if ((w = find(window)) == nullptr) return false;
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
  if (!(pos.flags & kPosNoZOrder)) {
    std::vector<WindowHandle>& siblings = siblingList(w);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    if (pos.insertAfter == kPlaceBottom)
      siblings.push_back(window);
    else if (pos.insertAfter == kPlaceTop || !find(pos.insertAfter))
      siblings.insert(siblings.begin(), window);
    else {
      auto after = std::find(siblings.begin(), siblings.end(), WindowHandle(pos.insertAfter));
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
      BoxRegion grown(client);
      grown.subtract(oldClient);
      for (const Box& b : grown.boxes()) invalidateRect(window, &b, true);
    }
    if (!w->isChild() && moved) invalidateTree(w);
  }
  if (pos.flags & kPosShowWindow) showWindow(window, kShowNoActivate);
  if (pos.flags & kPosHideWindow) showWindow(window, kShowHide);
  if (!(pos.flags & kPosNoActivate) && !(pos.flags & kPosNoZOrder) && find(window) && !find(window)->isChild() &&
      isVisible(window))
    setActiveWindow(window);
  if (!find(window)) return true;
  sendMessage(window, kMsgWindowPosChanged, 0, std::intptr_t(&pos));
  if (!find(window)) return true;
  if (sized) {
    Box client = clientRect(window);
    sendMessage(window, kMsgSize, kSizeRestored, packPoint(client.right, client.bottom));
  }
  if (moved && find(window)) {
    Point origin = clientOrigin(find(window));
    if (find(window)->isChild()) origin = screenToClient(find(window)->parent, origin);
    sendMessage(window, kMsgMove, 0, packPoint(origin.x, origin.y));
  }
  return true;
}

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

// State.

bool WindowSystem::showWindow(WindowHandle window, int command) {
  Window* w = find(window);
  if (w == nullptr) return false;
  bool wasShown = w->shown();
  switch (command) {
    case kShowHide:
      if (!wasShown) return false;
      sendMessage(window, kMsgShowWindow, 0, 0);
      if ((w = find(window)) == nullptr) return true;
      w->style &= ~kStyleVisible;
      uncover(w, w->rect);
      if (isDescendant(window, focus_) && w->isChild()) setFocus(0);
      if (active_ == window) activateNextAfter(window);
      return true;
    case kShowMinimize:
    case kShowMinimized:
      if (!w->isChild() && !w->iconic) {
        w->iconic = true;
        if (!wasShown) {
          w->style |= kStyleVisible;
        }
        sendMessage(window, kMsgSize, kSizeMinimized, 0);
        if (active_ == window && command == kShowMinimize) activateNextAfter(window);
      }
      return wasShown;
    default:
      break;
  }
  if (!wasShown) {
    sendMessage(window, kMsgShowWindow, 1, 0);
    if ((w = find(window)) == nullptr) return false;
    w->style |= kStyleVisible;
    invalidateTree(w);
  }
  if (w->iconic && (command == kShowRestore || command == kShowNormal)) {
    w->iconic = false;
    Box client = clientRect(window);
    sendMessage(window, kMsgSize, kSizeRestored, packPoint(client.right, client.bottom));
    if ((w = find(window)) == nullptr) return wasShown;
    invalidateTree(w);
  }
  if (!w->isChild() && command != kShowNoActivate && isEnabled(window)) setActiveWindow(window);
  return wasShown;
}

bool WindowSystem::isVisible(WindowHandle window) const {
  for (Window* w = find(window); w != nullptr; w = w->isChild() ? find(w->parent) : nullptr)
    if (!w->shown()) return false;
  return find(window) != nullptr;
}

bool WindowSystem::isIconic(WindowHandle window) const {
  Window* w = find(window);
  return w && w->iconic;
}

bool WindowSystem::enableWindow(WindowHandle window, bool enable) {
  Window* w = find(window);
  if (w == nullptr) return false;
  bool wasDisabled = (w->style & kStyleDisabled) != 0;
  if (wasDisabled == !enable) return wasDisabled;
  if (enable)
    w->style &= ~kStyleDisabled;
  else
    w->style |= kStyleDisabled;
  if (!enable && isDescendant(window, focus_)) setFocus(0);
  if (!enable && isDescendant(window, capture_)) releaseCapture();
  sendMessage(window, kMsgEnable, enable ? 1 : 0, 0);
  return wasDisabled;
}

bool WindowSystem::isEnabled(WindowHandle window) const {
  Window* w = find(window);
  return w && !(w->style & kStyleDisabled);
}

void WindowSystem::setTitle(WindowHandle window, const std::string& title) {
  if (Window* w = find(window)) w->title = title;
}

std::string WindowSystem::title(WindowHandle window) const {
  Window* w = find(window);
  return w ? w->title : std::string();
}

std::uint32_t WindowSystem::style(WindowHandle window) const {
  Window* w = find(window);
  return w ? w->style : 0;
}

void WindowSystem::setStyle(WindowHandle window, std::uint32_t style) {
  Window* w = find(window);
  if (w == nullptr) return;
  // The kind of a window and its visibility do not change through its style.
  std::uint32_t fixed = kStyleChild | kStyleVisible;
  w->style = (w->style & fixed) | (style & ~fixed);
}

std::uint32_t WindowSystem::exStyle(WindowHandle window) const {
  Window* w = find(window);
  return w ? w->exStyle : 0;
}

void WindowSystem::setExStyle(WindowHandle window, std::uint32_t exStyle) {
  if (Window* w = find(window)) w->exStyle = exStyle;
}

std::string WindowSystem::className(WindowHandle window) const {
  Window* w = find(window);
  return w ? w->windowClass.name : std::string();
}

std::uint32_t WindowSystem::classStyle(WindowHandle window) const {
  Window* w = find(window);
  return w ? w->windowClass.style : 0;
}

std::uintptr_t WindowSystem::userData(WindowHandle window) const {
  Window* w = find(window);
  return w ? w->userData : 0;
}

void WindowSystem::setUserData(WindowHandle window, std::uintptr_t data) {
  if (Window* w = find(window)) w->userData = data;
}

void WindowSystem::enableCloseItem(WindowHandle window, bool enable) {
  if (Window* w = find(window)) w->closeItem = enable;
}

bool WindowSystem::isCloseItemEnabled(WindowHandle window) const {
  Window* w = find(window);
  return w && w->closeItem;
}

// Relations.

WindowHandle WindowSystem::parent(WindowHandle window) const {
  Window* w = find(window);
  if (w == nullptr) return 0;
  if (w->isChild()) return w->parent;
  return (w->style & kStylePopup) ? w->owner : 0;
}

WindowHandle WindowSystem::owner(WindowHandle window) const {
  Window* w = find(window);
  return w ? w->owner : 0;
}

WindowHandle WindowSystem::root(WindowHandle window) const {
  Window* w = find(window);
  while (w && w->isChild()) w = find(w->parent);
  return w ? w->handle : 0;
}

std::vector<WindowHandle> WindowSystem::children(WindowHandle window) const {
  Window* w = find(window);
  return w ? w->children : std::vector<WindowHandle>{};
}

std::vector<WindowHandle> WindowSystem::topLevelWindows() const { return topLevels_; }

bool WindowSystem::isDescendant(WindowHandle ancestor, WindowHandle window) const {
  if (ancestor == 0) return false;
  for (Window* w = find(window); w != nullptr; w = w->isChild() ? find(w->parent) : nullptr)
    if (w->handle == ancestor) return true;
  return false;
}

WindowHandle WindowSystem::windowAt(Point screen) const {
  auto inside = [](const Box& b, Point p) { return p.x >= b.left && p.x < b.right && p.y >= b.top && p.y < b.bottom; };
  for (WindowHandle top : topLevels_) {
    Window* w = find(top);
    if (!w->shown() || !inside(w->rect, screen)) continue;
    WindowHandle found = top;
    for (bool deeper = true; deeper;) {
      deeper = false;
      Window* current = find(found);
      Point local = screenToClient(found, screen);
      if (!inside(clientRect(found), local)) break;
      for (WindowHandle kid : current->children) {
        Window* k = find(kid);
        if (k->shown() && inside(k->rect, local)) {
          found = kid;
          deeper = true;
          break;
        }
      }
    }
    return found;
  }
  return 0;
}

// Activation, focus and capture.

WindowHandle WindowSystem::setActiveWindow(WindowHandle window) {
  WindowHandle top = root(window);
  WindowHandle old = active_;
  if (top == old) return old;
  if (top != 0 && !isEnabled(top)) return old;
  active_ = top;
  if (find(old)) {
    sendMessage(old, kMsgNcActivate, 0, 0);
    sendMessage(old, kMsgActivate, kInactive, std::intptr_t(top));
  }
  if (top != 0 && find(top)) {
    topLevels_.erase(std::remove(topLevels_.begin(), topLevels_.end(), top), topLevels_.end());
    topLevels_.insert(topLevels_.begin(), top);
    keepOwnedAbove();
    sendMessage(top, kMsgNcActivate, 1, 0);
    sendMessage(top, kMsgActivate, kActive, std::intptr_t(old));
  } else if (top == 0 && focus_ != 0) {
    setFocus(0);
  }
  return old;
}

void WindowSystem::activateNextAfter(WindowHandle window) {
  Window* w = find(window);
  WindowHandle next = 0;
  if (w && w->owner && isVisible(w->owner) && isEnabled(w->owner)) next = w->owner;
  for (WindowHandle top : topLevels_) {
    if (next) break;
    if (top != window && isVisible(top) && isEnabled(top) && !isIconic(top)) next = top;
  }
  active_ = 0;
  if (w) {
    sendMessage(window, kMsgNcActivate, 0, 0);
    sendMessage(window, kMsgActivate, kInactive, std::intptr_t(next));
  }
  if (next)
    setActiveWindow(next);
  else if (focus_ != 0)
    setFocus(0);
}

WindowHandle WindowSystem::setFocus(WindowHandle window) {
  WindowHandle old = focus_;
  if (window != 0 && find(window) == nullptr) return old;
  if (window == old) return old;
  if (window != 0 && root(window) != active_) {
    setActiveWindow(window);
    if (focus_ == window) return old;
    old = focus_;
  }
  focus_ = window;
  if (find(old)) sendMessage(old, kMsgKillFocus, window, 0);
  if (window != 0 && focus_ == window && find(window)) sendMessage(window, kMsgSetFocus, old, 0);
  return old;
}

WindowHandle WindowSystem::setCapture(WindowHandle window) {
  WindowHandle old = capture_;
  if (window != 0 && find(window) == nullptr) return old;
  capture_ = window;
  if (old != window && find(old)) sendMessage(old, kMsgCaptureChanged, 0, std::intptr_t(window));
  return old;
}

bool WindowSystem::releaseCapture() {
  setCapture(0);
  return true;
}

std::uintptr_t WindowSystem::setCursor(std::uintptr_t cursor) {
  std::uintptr_t old = cursor_;
  cursor_ = cursor;
  return old;
}

short WindowSystem::keyState(int virtualKey) const {
  std::uint8_t bits = keys_[virtualKey & 255];
  return short(((bits & 0x80) ? 0x8000 : 0) | (bits & 1));
}

short WindowSystem::asyncKeyState(int virtualKey) const {
  std::uint8_t bits = asyncKeys_[virtualKey & 255];
  return short(((bits & 0x80) ? 0x8000 : 0) | (bits & 1));
}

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

Box WindowSystem::workArea() const { return Box{0, 0, backend_->screenWidth(), backend_->screenHeight()}; }

namespace {

std::unique_ptr<WindowSystem>& theSystem() {
  static std::unique_ptr<WindowSystem> system;
  return system;
}

}  // namespace

WindowSystem& windowSystem() {
  std::unique_ptr<WindowSystem>& system = theSystem();
  if (!system) {
    const char* display = std::getenv("HLV_DISPLAY");
    system = std::make_unique<WindowSystem>(openWindowBackend(display ? display : ""));
  }
  return *system;
}

void closeWindowSystem() {
  std::unique_ptr<WindowSystem>& system = theSystem();
  if (!system) return;
  // Destroyed while still reachable, so that procedures can call back.
  system->destroyAllWindows();
  system.reset();
}

}  // namespace plat
