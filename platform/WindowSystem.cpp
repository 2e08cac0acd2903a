/*
 * Holds the windows and their classes, creates and destroys windows, calls their procedures and
 * gives messages their default handling. The map windows_ owns each window's record, while
 * stacking lists, focus, capture, timers and queue refer to it by handle. A sent message runs a
 * procedure at once, which may destroy windows, so handles are looked up again after a send. The
 * last functions keep the program's single window system.
 */
#include "platform/WindowSystem.h"

#include "platform/WindowSystemImpl.h"

#include <algorithm>

namespace plat {

WindowSystem::WindowSystem(std::unique_ptr<WindowBackend> backend)
    : backend_(std::move(backend)), clock_(&steadyClock_) {}

// Windows still open when the system goes are dropped without messages: the
// procedures may belong to objects already gone (program exit).
WindowSystem::~WindowSystem() = default;

void WindowSystem::destroyAllWindows() {
  // The list is read afresh each round, so windows that procedures open meanwhile go too. A bottom
  // window that destroyWindow refuses is taken off here, or the loop would not end.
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
  // A class in use stays registered. Icons are keyed by class name and go with it, or a later
  // class of that name would inherit them.
  for (const auto& entry : windows_)
    if (entry.second->windowClass.name == name) return false;
  classIcons_.erase(name);
  return classes_.erase(name) > 0;
}

bool WindowSystem::isClassRegistered(const std::string& name) const { return classes_.count(name) > 0; }

std::vector<WindowHandle>& WindowSystem::siblingList(Window* window) {
  // The parent must still be known here. Callers get the list itself, front topmost, and change it
  // in place.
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
  // The visible bit is held back: the window is shown through showWindow, only after the create,
  // size and move messages.
  w->style = params.style & ~kStyleVisible;
  w->exStyle = params.exStyle;
  // A top-level window is owned by the top-level window of the parent given, so naming a button
  // inside a dialog makes the dialog the owner; an unknown parent gives no owner.
  if (child)
    w->parent = params.parent;
  else
    w->owner = find(params.parent) ? root(params.parent) : 0;
  // Negative sizes count as 0: x 10 with width -5 gives left 10 and right 10.
  w->rect = Box{params.x, params.y, params.x + std::max(0, params.width), params.y + std::max(0, params.height)};
  w->title = params.title;
  windows_[w->handle] = std::move(window);
  ++layoutGeneration_;
  std::vector<WindowHandle>& siblings = siblingList(w);
  siblings.insert(siblings.begin(), w->handle);
  if (!child) keepOwnedAbove();
  CreateInfo info{&params};
  WindowHandle handle = w->handle;
  if (sendMessage(handle, kMsgCreate, 0, std::intptr_t(&info)) == -1) {
    destroyWindow(handle);
    return 0;
  }
  // The procedure may destroy its own window while answering the create message, and the same may
  // happen at each later step, hence the repeated lookups.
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
  // The flag stops a second destruction begun from within the first, such as a destroy call made
  // by the procedure as it handles the destroy message.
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
    // Cleared before the message, so a procedure asking for the focus no longer finds the dying
    // window.
    focus_ = 0;
    if (find(old)) sendMessage(old, kMsgKillFocus, 0, 0);
  }
  if (isDescendant(handle, capture_)) capture_ = 0;
  // A window that goes while active (one never shown) hands the activation on as a hidden
  // one does.
  if (active_ == handle) activateNextAfter(handle);
  w = find(handle);
  if (w == nullptr || w->destroying) return false;
  destroyTree(w);
  ++layoutGeneration_;
  // Forget the windows of the tree.
  std::vector<WindowHandle> gone;
  // The windows stay findable through the destroy messages and are gathered afterwards, parents
  // before children. With children 0x101 and 0x102 of 0x100 the order is 0x100, 0x102, 0x101.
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
    // siblingList needs the window's record, so this comes before the erasing below.
    std::vector<WindowHandle>& siblings = siblingList(top);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), handle), siblings.end());
  }
  for (WindowHandle h : gone) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [h](const Timer& t) { return t.window == h; }),
                  timers_.end());
    // Only cooked entries are matched by window; input not yet cooked stays and finds its window
    // when it is read.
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
  // A copy, because a kid's procedure may change the list while it is walked.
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
    case kMsgScreenLost:
      // Goes through the close command, whose default handling leaves a window with a disabled
      // close item open.
      sendMessage(window, kMsgSysCommand, kSysCommandClose, 0);
      return 0;
    case kMsgCancelMode:
      if (capture_ == window) releaseCapture();
      return 0;
    case kMsgPaint:
      beginPaint(window);
      endPaint(window);
      return 0;
    case kMsgMouseActivate:
      if (w->isChild()) {
        // The question climbs parent by parent; a nonzero answer holds, and 0 falls back to plain
        // activation.
        std::intptr_t answer = sendMessage(w->parent, message, wParam, lParam);
        if (answer != 0) return answer;
      }
      return kMouseActivate;
    case kMsgSetCursor:
      if (w->isChild()) return sendMessage(w->parent, message, wParam, lParam);
      return 0;
    case kMsgActivate:
      // The keyboard goes with the activation by the window system's own rule, once the
      // window is active (setActiveWindow), whatever its procedure does.
      return 0;
    case kMsgNcActivate:
      return 1;
    case kMsgSysKeyDown:
      // Bit 29 of lParam is set while Alt is down, so F4 counts only with Alt. The command goes to
      // the top-level window even when a child got the key.
      if (int(wParam) == kKeyF4 && (lParam & (1 << 29))) sendMessage(root(window), kMsgSysCommand, kSysCommandClose, 0);
      return 0;
    case kMsgSysCommand:
      // The low four bits are not part of the command: 0xF063 is handled as 0xF060, a close.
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

namespace {

std::unique_ptr<WindowSystem>& theSystem() {
  // Function-local, so it exists from the first call on, whichever code asks first; empty until a
  // system is opened.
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

bool openWindowSystem(const std::string& displayName, DisplayFault* fault) {
  // Opened before the running system is touched, so a display that fails leaves that one in place.
  std::unique_ptr<WindowBackend> backend = openNamedWindowBackend(displayName, fault);
  if (!backend) return false;
  openWindowSystem(std::move(backend));
  return true;
}

void openWindowSystem(std::unique_ptr<WindowBackend> backend) {
  closeWindowSystem();
  theSystem() = std::make_unique<WindowSystem>(std::move(backend));
}

}  // namespace plat
