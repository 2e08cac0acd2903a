// Visibility, styles, relations, activation, focus, capture and key state.
#include "platform/WindowSystem.h"

#include "platform/WindowSystemImpl.h"

#include <algorithm>
#include <utility>

namespace plat {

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
      ++layoutGeneration_;
      uncover(w, w->rect);
      // A hidden window keeps no keyboard focus, nor does a window inside it: keys go
      // to the window activated next, not to one the user no longer sees.
      if (isDescendant(window, focus_)) setFocus(0);
      if (active_ == window) activateNextAfter(window);
      return true;
    case kShowMinimize:
    case kShowMinimized:
      if (!w->isChild() && !w->iconic) {
        w->iconic = true;
        ++layoutGeneration_;
        if (!wasShown) {
          w->style |= kStyleVisible;
        }
        // Nor does a minimized one: keys typed next go to the window activated in its place,
        // not to a field the user no longer sees.
        if (isDescendant(window, focus_)) setFocus(0);
        if (!find(window)) return wasShown;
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
    ++layoutGeneration_;
    invalidateTree(w->handle);
  }
  if (w->iconic && (command == kShowRestore || command == kShowNormal)) {
    restoreFromIconic(window);
    if ((w = find(window)) == nullptr) return wasShown;
  }
  if (!w->isChild() && command != kShowNoActivate && isEnabled(window)) setActiveWindow(window);
  return wasShown;
}

void WindowSystem::restoreFromIconic(WindowHandle window) {
  Window* w = find(window);
  w->iconic = false;
  ++layoutGeneration_;
  Box client = clientRect(window);
  sendMessage(window, kMsgSize, kSizeRestored, packPoint(client.right, client.bottom));
  if (find(window)) invalidateTree(window);
}

// The window manager's minimize is the user's, as the program's own is made; its restore
// (a task bar's) gives no activation of its own: the window manager's focus report does. A
// window manager carries a minimize out a moment after it is asked, and the user may come
// back to a window the box disables in that moment (a click, a task bar's activation): the
// box minimized while the user is at that window, the program taking no input, comes back at
// once, as it does when the user comes back after the minimize.
void WindowSystem::followScreenIconic(WindowHandle top, bool iconic) {
  Window* w = find(top);
  if (w == nullptr || w->isChild() || !w->shown() || w->iconic == iconic) return;
  if (!iconic) {
    restoreFromIconic(top);
    return;
  }
  showWindow(top, kShowMinimize);
  const WindowHandle at = userAt_;
  if (active_ == 0 && isVisible(at) && !isIconic(at) && !isEnabled(at)) bringForwardWhatDisables(at);
}

// The user went back to a window a box disables (the window manager focused it, or the user
// clicked it): the box comes forward, shown again when it was minimized on its own, so that
// the user is never left before a window that takes no input with no box in sight. The box
// (a window that takes input, not a popup: a menu, a tip) is the window's own when it owns
// one (the innermost of a box over a box); else the topmost, whoever owns it (a box of the
// main window, which disables the results window too), or owned by none (the progress window
// of a calculation): a box disables every other window of the program while it is up.
void WindowSystem::bringForwardWhatDisables(WindowHandle top) {
  WindowHandle found = 0;
  for (WindowHandle box : topLevels_) {
    if (box == top || (style(box) & kStylePopup) || !isVisible(box) || !isEnabled(box)) continue;
    bool owned = false;
    for (WindowHandle o = owner(box); o != 0 && !owned; o = owner(o)) owned = o == top;
    if (owned) {
      found = box;
      break;
    }
    if (found == 0) found = box;
  }
  if (found == 0) return;
  ++broughtForward_;
  if (active_ == found) {
    // Already the active window, as the user's going back stacked the window it disables
    // over it: it goes above that window again.
    stackOnTop(found);
    ++layoutGeneration_;
  }
  showWindow(found, isIconic(found) ? kShowRestore : kShowNormal);
}

void WindowSystem::noteUserAt(WindowHandle top) {
  userAt_ = top;
  wentBackTo_ = top != 0 && !isEnabled(top) ? top : 0;
  forwardsByStacking_ = 0;
}

// A window manager raises and focuses a window the user clicks by its own rules, and may do
// so after the program brought the box forward for that click: the disabled window then
// stands over its box, or holds the keyboard, and the program asked nothing more. The box
// follows the user's gesture and comes forward again, twice at most for one gesture: a window
// manager that answers each request by raising the disabled window again is not asked for ever.
void WindowSystem::keepBoxInFront() {
  constexpr int kForwardsByStackingAtMost = 2;
  const WindowHandle at = wentBackTo_;
  if (at == 0 || active_ == 0 || at == active_ || forwardsByStacking_ >= kForwardsByStackingAtMost) return;
  if (!isVisible(at) || isIconic(at) || isEnabled(at) || !isEnabled(active_)) return;
  const auto atPlace = std::find(topLevels_.begin(), topLevels_.end(), at);
  const auto boxPlace = std::find(topLevels_.begin(), topLevels_.end(), active_);
  if (atPlace == topLevels_.end() || boxPlace == topLevels_.end() || atPlace > boxPlace) return;
  ++forwardsByStacking_;
  bringForwardWhatDisables(at);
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

void WindowSystem::setIcon(WindowHandle window, const Image& image, const Image& mask) {
  Window* w = find(window);
  if (w == nullptr) return;
  w->icon = std::make_unique<Image>(image);
  w->iconMask = std::make_unique<Image>(mask);
}

const Image* WindowSystem::icon(WindowHandle window) const {
  Window* w = find(window);
  return w ? w->icon.get() : nullptr;
}

const Image* WindowSystem::iconMask(WindowHandle window) const {
  Window* w = find(window);
  return w ? w->iconMask.get() : nullptr;
}

void WindowSystem::setClassIcon(WindowHandle window, const Image& image, const Image& mask) {
  Window* w = find(window);
  if (w == nullptr) return;
  classIcons_[w->windowClass.name] = std::make_unique<ClassIcon>(ClassIcon{image, mask});
}

const WindowSystem::ClassIcon* WindowSystem::findClassIcon(WindowHandle window) const {
  Window* w = find(window);
  auto found = w ? classIcons_.find(w->windowClass.name) : classIcons_.end();
  return found != classIcons_.end() ? found->second.get() : nullptr;
}

const Image* WindowSystem::classIcon(WindowHandle window) const {
  const ClassIcon* icon = findClassIcon(window);
  return icon ? &icon->image : nullptr;
}

const Image* WindowSystem::classIconMask(WindowHandle window) const {
  const ClassIcon* icon = findClassIcon(window);
  return icon ? &icon->mask : nullptr;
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
  ++layoutGeneration_;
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

namespace {

bool inside(const Box& b, Point p) { return p.x >= b.left && p.x < b.right && p.y >= b.top && p.y < b.bottom; }

}  // namespace

WindowHandle WindowSystem::windowAt(Point screen) const {
  for (WindowHandle top : topLevels_) {
    Window* w = find(top);
    if (w->shown() && inside(w->rect, screen)) return windowAtWithin(top, screen);
  }
  return 0;
}

WindowHandle WindowSystem::windowAtWithin(WindowHandle top, Point screen) const {
  WindowHandle found = top;
  for (bool deeper = find(top) != nullptr; deeper;) {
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
  return find(top) ? found : 0;
}

// Activation, focus and capture.

// Every activation ends here, however it came (raised, shown, focused by the window manager,
// clicked, made active as another window goes): the keyboard goes with the window by one
// rule (keyboardFollowsActivation), also when the window was already active with the
// keyboard in no window.
WindowHandle WindowSystem::setActiveWindow(WindowHandle window) {
  WindowHandle top = root(window);
  WindowHandle old = active_;
  if (top == old) {
    keyboardFollowsActivation(top);
    return old;
  }
  if (top != 0 && !isEnabled(top)) return old;
  active_ = top;
  if (top != 0) tellChangesOfActivation();
  if (find(old)) {
    sendMessage(old, kMsgNcActivate, 0, 0);
    sendMessage(old, kMsgActivate, kInactive, std::intptr_t(top));
  }
  if (top != 0 && find(top)) {
    stackOnTop(top);
    sendMessage(top, kMsgNcActivate, 1, 0);
    sendMessage(top, kMsgActivate, kActive, std::intptr_t(old));
    keyboardFollowsActivation(top);
  } else if (top == 0 && focus_ != 0) {
    setFocus(0);
  }
  return old;
}

void WindowSystem::stackOnTop(WindowHandle top) {
  topLevels_.erase(std::remove(topLevels_.begin(), topLevels_.end(), top), topLevels_.end());
  topLevels_.insert(topLevels_.begin(), top);
  keepOwnedAbove();
}

void WindowSystem::activateNextAfter(WindowHandle window) {
  Window* w = find(window);
  WindowHandle next = 0;
  if (w && w->owner && isVisible(w->owner) && isEnabled(w->owner) && !isIconic(w->owner)) next = w->owner;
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
    // The window asked for takes the keyboard, not the one where its top-level window
    // last had it: no field gains and loses it on the way (a field checks its value as
    // it loses the keyboard).
    const WindowHandle arriving = std::exchange(focusArriving_, window);
    setActiveWindow(window);
    focusArriving_ = arriving;
    if (focus_ == window) return old;
    old = focus_;
  }
  focus_ = window;
  // A window's place to return is the field that had the keyboard last in it, whether the
  // keyboard left the window from that field or went on to the window itself (the user
  // clicked its background); a window that holds the keyboard itself as it leaves keeps that
  // field, and only a window with none to return to is its own place: the user coming back
  // to it (a box's close) finds the field again.
  if (Window* left = find(root(old));
      left != nullptr && (old != left->handle || (root(window) != left->handle && focusToReturn(old) == old)))
    left->lastFocus = old;
  if (find(old)) sendMessage(old, kMsgKillFocus, window, 0);
  if (window != 0 && focus_ == window && find(window)) sendMessage(window, kMsgSetFocus, old, 0);
  return old;
}

WindowHandle WindowSystem::focusToReturn(WindowHandle window) const {
  const Window* top = find(root(window));
  const WindowHandle last = top != nullptr ? top->lastFocus : 0;
  if (last != 0 && isDescendant(top->handle, last) && isVisible(last) && isEnabled(last)) return last;
  return window;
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

// Posted, not sent: the screen refuses during its pass, and the popup ends its hold (a
// menu closes) as the program handles its queue, after the input read before.
void WindowSystem::holdRefused(WindowHandle popup) {
  if (popup != 0 && popup == capture_) postMessage(popup, kMsgCancelMode, 0, 0);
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

namespace {

// A modifier or button a screen tells of: the key of the table that holds it, and the
// keys of its left and right sides (0: none).
struct HeldKey {
  unsigned bit;
  int key, left, right;
};
constexpr HeldKey kHeldKeys[] = {
    {kHeldShift, kKeyShift, kKeyLeftShift, kKeyRightShift},
    {kHeldControl, kKeyControl, kKeyLeftControl, kKeyRightControl},
    {kHeldAlt, kKeyMenu, kKeyLeftMenu, kKeyRightMenu},
    {kHeldLeftButton, kKeyLeftButton, 0, 0},
    {kHeldRightButton, kKeyRightButton, 0, 0},
    {kHeldMiddleButton, kKeyMiddleButton, 0, 0},
};

}  // namespace

// A modifier the screen says is let go is let go on both sides; one it says is held, and
// the program saw no press of, is held on no side in particular.
void WindowSystem::followHeld(unsigned held) {
  for (const HeldKey& k : kHeldKeys) {
    const bool down = (held & k.bit) != 0;
    if (down) {
      asyncKeys_[k.key] |= 0x80;
      continue;
    }
    for (int key : {k.key, k.left, k.right})
      if (key != 0) asyncKeys_[key] &= 0x7F;
  }
}

void WindowSystem::followScreenKeys(const std::vector<int>& held) {
  std::array<bool, 256> down{};
  for (int key : held) {
    if ((key & 255) == 0) continue;
    down[key & 255] = true;
    for (const HeldKey& k : kHeldKeys)
      if (key == k.left || key == k.right) down[k.key] = true;
  }
  for (std::size_t key = 1; key < down.size(); ++key) {
    if (down[key])
      asyncKeys_[key] |= 0x80;
    else
      asyncKeys_[key] &= 0x7F;
  }
}

}  // namespace plat
