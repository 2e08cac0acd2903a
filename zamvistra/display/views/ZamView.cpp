/*
 * Creates the windows behind top, document and child views, and passes their events on to lists of
 * callbacks. A top view is built hidden and queued, and showPendingViews shows the queue later;
 * child and document views are shown during construction. Events go through callListed, which
 * copes with callbacks that edit the list or delete the view, so code that touches the view
 * afterwards must check its result. Size limits apply to top views as they are resized, and the
 * placement methods compute an outer position that ends in moveTopTo.
 */
#include "zamvistra/display/views/ZamView.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/internal/ZamMdiClient.h"
#include "zamvistra/display/internal/ZamText.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/views/ZamEventLoop.h"

#include <algorithm>
#include <cstdio>

namespace {

long viewCounter = 0;
ZamViewHook viewHook = nullptr;
// Sentinel that refreshTitle hands to setTitle to have the stored title translated again without
// replacing it.
const char* const kUpdateTitle = "-*-zamupdate-*-";

std::vector<ZamView*>& pendingShow() {
  static auto* views = new std::vector<ZamView*>;  // views may go at program exit
  return *views;
}

// A new window without its close item; its client area's size and screen
// position, which the view keeps.
void placeOf(plat::WindowHandle window, std::uint32_t& width, std::uint32_t& height, std::int32_t& x, std::int32_t& y) {
  plat::WindowSystem& ws = plat::windowSystem();
  ws.enableCloseItem(window, false);
  // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
  plat::Box size = ws.clientRect(window);
  width = std::uint32_t(size.right);
  height = std::uint32_t(size.bottom);
  plat::Point origin = ws.clientToScreen(window, {0, 0});
  x = origin.x;
  y = origin.y;
}

// Popup drops the caption, system menu and thick frame; fixed size drops the thick frame and both
// size boxes. Flags of 0 give all of these but the popup style, while ZamViewFixedSize alone
// leaves a caption and a system menu.
std::uint32_t windowStyleOf(std::uint32_t flags) {
  std::uint32_t style = plat::kStyleClipSiblings | plat::kStyleClipChildren;
  if (!(flags & (ZamViewPopup | ZamViewFixedSize))) style |= plat::kStyleThickFrame;
  if (!(flags & ZamViewFixedSize)) style |= plat::kStyleMinimizeBox | plat::kStyleMaximizeBox;
  if (flags & ZamViewPopup)
    style |= plat::kStylePopup;
  else
    style |= plat::kStyleCaption | plat::kStyleSysMenu;
  return style;
}

}  // namespace

// Holds a single hook: a new one replaces the old, and null turns it off. It gets 0 for a resize
// and 1 for a close.
void ZamSetViewHook(ZamViewHook hook) { viewHook = hook; }

ZamView::ZamView(ZamAbstractView* parent, const ZamRect& requested, bool visible)
    : ZamAbstractView(parent ? parent->getDisplay() : nullptr, parent) {
  setDefaultName(nullptr);
  visible_ = visible;
  ZamRect rect = requested;
  ZamView* parentView = parent ? parent->asView() : nullptr;
  plat::WindowSystem& ws = plat::windowSystem();
  // Here the requested rectangle gives way to the parent's full client area, say 0, 0, 640, 480.
  // The parent's window must be its own root, so a document inside a frame leaves the request as
  // it is.
  if (parentView && parent->isTopView() && parentView->fitsFirstChild() &&
      ws.root(parent->getSystemView()) == parent->getSystemView()) {
    plat::Box client = ws.clientRect(parent->getSystemView());
    rect = ZamRect{0, 0, std::uint32_t(client.right), std::uint32_t(client.bottom)};
  }
  plat::CreateWindowParams params;
  params.className = ZamGetWindowClassName();
  params.style = plat::kStyleChild | plat::kStyleClipSiblings | plat::kStyleClipChildren;
  params.x = rect.x;
  params.y = rect.y;
  params.width = int(rect.width);
  params.height = int(rect.height);
  params.parent = parent ? parent->getSystemView() : 0;
  x_ = rect.x;
  y_ = rect.y;
  width_ = rect.width;
  height_ = rect.height;
  adoptWindow(ws.createWindow(params));
  // Window creation can fail; the view then still joins its parent, but nothing is shown.
  if (visible && window_) {
    ws.showWindow(window_, isNoActivate() ? plat::kShowNoActivate : plat::kShowNormal);
    ws.updateWindow(window_);
  }
  if (parent) parent->addChild(this);
}

ZamView::ZamView(ZamDisplay* display, const char* name, const char* title, const ZamRect& rect, bool visible)
    : ZamAbstractView(display, nullptr) {
  initTop(display, name, title, rect, 0, visible, 0);
}

ZamView::ZamView(ZamDisplay* display, const char* name, const char* title, const ZamRect& rect,
                 std::uint32_t styleFlags, bool visible, plat::WindowHandle parentWindow)
    : ZamAbstractView(display, nullptr) {
  initTop(display, name, title, rect, styleFlags, visible, parentWindow);
}

void ZamView::initTop(ZamDisplay* display, const char* name, const char* title, const ZamRect& rect,
                      std::uint32_t styleFlags, bool visible, plat::WindowHandle parentWindow) {
  topView_ = true;
  visible_ = visible;
  // The close item stays disabled until addCloseCallback supplies something to answer it.
  style_ = styleFlags | ZamViewCloseDisabled;
  setDefaultName(name);
  if (title && *title) title_ = title;
  // setDefaultName has already run, so an untitled view shows its name. title_ itself stays empty,
  // which keeps refreshTitle from touching that caption.
  const char* shown = !title_.empty() ? title_.c_str() : (!name_.empty() ? name_.c_str() : "Orzo Vistra Application");
  plat::WindowSystem& ws = plat::windowSystem();
  std::uint32_t style = windowStyleOf(style_);
  if (style_ & ZamViewNoMinimize) style &= ~plat::kStyleMinimizeBox;
  if (style_ & ZamViewNoMaximize) style &= ~plat::kStyleMaximizeBox;
  if (style_ & ZamViewNoSystemMenu) style &= ~plat::kStyleSysMenu;
  std::uint32_t exStyle = 0;
  if (style_ & ZamViewToolWindow) {
    style &= ~plat::kStyleCaption;
    exStyle |= plat::kExStyleToolWindow;
  }
  ZamAbstractView* frame = parentWindow != 0 ? ZamFindViewOfWindow(parentWindow) : nullptr;
  // Without a view behind parentWindow the flag has no effect here and an ordinary top window is
  // made. The document path returns before the screen limits and the pending queue, since
  // initDocument shows the window itself.
  if ((style_ & ZamViewMdiChild) && frame != nullptr && frame->asView() != nullptr) {
    initDocument(frame->asView(), ZamDisplay::translate(display, shown, shown), rect, visible);
    return;
  }
  // A negative position moves to 0 with the size kept: x = -20 and width 300 give a client box
  // from 0 to 300. The frame is then added around it.
  plat::Box client{std::max(0, rect.x), std::max(0, rect.y), std::max(0, rect.x) + int(rect.width),
                   std::max(0, rect.y) + int(rect.height)};
  plat::Box outer = outerBoxOnScreen(client, style, exStyle);
  plat::CreateWindowParams params;
  params.className = ZamGetWindowClassName();
  params.title = ZamDisplay::translate(display, shown, shown);
  params.style = style;
  params.exStyle = exStyle;
  params.x = outer.left;
  params.y = outer.top;
  params.width = outer.right - outer.left;
  params.height = outer.bottom - outer.top;
  params.parent = parentWindow;
  plat::WindowHandle window = ws.createWindow(params);
  if (window) {
    // Reads back what the system really gave; the view keeps client size and position, not those
    // of the outer frame.
    placeOf(window, width_, height_, x_, y_);
  }
  adoptWindow(window);
  // Lowers the default limit of 32000 to the screen, so on a screen 1920 wide maxWidth_ becomes
  // 1920.
  maxWidth_ = std::min<std::uint32_t>(maxWidth_, std::uint32_t(display->getScreenWidth()));
  maxHeight_ = std::min<std::uint32_t>(maxHeight_, std::uint32_t(display->getScreenHeight()));
  ZamSetPendingShowHook(showPendingViews);
  // Queued rather than shown, so children and callbacks added before the queue is worked off are
  // in place at the first show.
  pendingShow().push_back(this);
}

// Makes the document through the frame's client window, which is created on demand. If either
// window can't be had, the view adopts window 0 and keeps its default geometry.
void ZamView::initDocument(ZamView* frame, const std::string& title, const ZamRect& rect, bool visible) {
  plat::WindowSystem& ws = plat::windowSystem();
  plat::WindowHandle client = ZamEnsureMdiClient(frame);
  plat::WindowHandle window = 0;
  if (client != 0) {
    ZamMdiCreateRecord record;
    record.className = ZamGetWindowClassName();
    record.title = title;
    record.x = rect.x;
    record.y = rect.y;
    record.width = int(rect.width);
    record.height = int(rect.height);
    // The record lives on the stack, which works because sendMessage returns only after the
    // message was handled.
    window = plat::WindowHandle(ws.sendMessage(client, ZamMsgMdiCreate, 0, std::intptr_t(&record)));
    if (window != 0) {
      // The rectangle is the document's client area; its frame goes around
      // it, starting inside the client window.
      plat::Box inner{rect.x, rect.y, rect.x + int(rect.width), rect.y + int(rect.height)};
      plat::Box outer = plat::WindowSystem::adjustRect(inner, ws.style(window), ws.exStyle(window));
      // A frame that would begin left of or above the client window is shifted in with its size
      // kept: an outer left of -8 becomes 0.
      int x = std::max(0, outer.left), y = std::max(0, outer.top);
      ws.showWindow(window, plat::kShowNormal);
      ws.setWindowPos(window, 0, x, y, outer.right - outer.left, outer.bottom - outer.top, plat::kPosShowWindow);
      if (!visible) ws.showWindow(window, plat::kShowHide);
      // Runs after the final setWindowPos, so the stored size and position match the placed
      // window.
      placeOf(window, width_, height_, x_, y_);
    }
  }
  adoptWindow(window);
}

// The order matters: the frame is told while window_ still names the document, and the destroy
// callbacks run while the members still exist and alive_ is true. Clearing alive_ then stops a
// callListed that is still on the stack, and leaving the queue keeps showPendingViews from meeting
// a deleted view there.
ZamView::~ZamView() {
  if ((style_ & ZamViewMdiChild) && window_ != 0) ZamMdiDocumentClosing(window_);
  destroyCallbacks();
  *alive_ = false;
  auto& pending = pendingShow();
  pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
}

void ZamView::setDefaultName(const char* name) {
  if (name && *name) {
    name_ = name;
    return;
  }
  char text[32];
  // Only unnamed views use up a number: the first two are v0 and v1, whatever named views come
  // between them.
  std::snprintf(text, sizeof text, "v%ld", viewCounter++);
  name_ = text;
}

// Null gives an empty name here, not a generated one as at construction.
void ZamView::setName(const char* name) { name_ = name ? name : ""; }

void ZamView::showPendingViews() {
  std::vector<ZamView*> views;
  // Emptying the shared list first means that a view created while these are shown waits for the
  // next call and doesn't alter the vector being walked.
  views.swap(pendingShow());
  plat::WindowSystem& ws = plat::windowSystem();
  for (ZamView* view : views) {
    // A skipped view has still left the queue, so it takes a later show() to bring it up.
    if (!view->visible_ || !view->window_) continue;
    ws.showWindow(view->window_, (view->style_ & ZamViewNoActivate) ? plat::kShowNoActivate : plat::kShowNormal);
    ws.updateWindow(view->window_);
  }
}

// Callback lists.

template <typename F>
void ZamView::removeFrom(std::vector<Callback<F>>& list, F function) {
  // Compares the function and not the argument, and erases just the first match; a callback added
  // twice must be removed twice.
  auto found =
      std::find_if(list.begin(), list.end(), [function](const Callback<F>& c) { return c.function == function; });
  if (found != list.end()) list.erase(found);
}

template <typename F, typename Call>
bool ZamView::callListed(std::vector<Callback<F>> ZamView::*list, Call call) {
  // Works from a snapshot of serials. If the list holds 1, 2, 3 and the call for 1 removes 2 and
  // adds 4, then 1 and 3 are called and 4 waits for the next event.
  std::vector<std::uint64_t> serials;
  for (const Callback<F>& c : this->*list) serials.push_back(c.serial);
  // This copy keeps the flag readable after a callback has deleted the view; alive_ itself would
  // be gone by then.
  std::shared_ptr<const bool> alive = alive_;
  for (std::uint64_t serial : serials) {
    if (!*alive) return false;
    const auto& now = this->*list;
    auto found = std::find_if(now.begin(), now.end(), [serial](const Callback<F>& c) { return c.serial == serial; });
    if (found == now.end()) continue;
    // Copied because the call may erase this entry or make the vector reallocate.
    const Callback<F> c = *found;
    call(c);
  }
  return *alive;
}

void ZamView::addExposeCallback(ZamExposeCallback callback, void* argument) {
  if (callback) expose_.push_back({callback, argument});
}
void ZamView::addInputCallback(ZamInputCallback callback, void* argument) {
  if (callback) input_.push_back({callback, argument});
}
void ZamView::addResizeCallback(ZamResizeCallback callback, void* argument) {
  if (callback) resize_.push_back({callback, argument});
}
void ZamView::addDestroyCallback(ZamDestroyCallback callback, void* argument) {
  if (callback) destroy_.push_back({callback, argument});
}
void ZamView::addCloseCallback(ZamCloseCallback callback, void* argument) {
  if (callback == nullptr) return;
  close_.push_back({callback, argument});
  // The first close callback makes the close item usable; removeCloseCallback disables it again
  // when the list runs empty.
  style_ &= ~ZamViewCloseDisabled;
  if (topView_) plat::windowSystem().enableCloseItem(window_, true);
}
void ZamView::removeExposeCallback(ZamExposeCallback callback) { removeFrom(expose_, callback); }
void ZamView::removeInputCallback(ZamInputCallback callback) { removeFrom(input_, callback); }
void ZamView::removeResizeCallback(ZamResizeCallback callback) { removeFrom(resize_, callback); }
void ZamView::removeDestroyCallback(ZamDestroyCallback callback) { removeFrom(destroy_, callback); }
void ZamView::removeCloseCallback(ZamCloseCallback callback) {
  removeFrom(close_, callback);
  if (close_.empty() && topView_) {
    style_ |= ZamViewCloseDisabled;
    plat::windowSystem().enableCloseItem(window_, false);
  }
}

void ZamView::destroyCallbacks() {
  if (destroyCallbacksCalled_) return;
  // Set before the calls, so a destroy callback that leads back here returns at once, and the
  // destructor does not call the list a second time.
  destroyCallbacksCalled_ = true;
  callListed(&ZamView::destroy_, [this](const auto& c) { c.function(this, c.argument); });
  expose_.clear();
  input_.clear();
  resize_.clear();
  close_.clear();
  destroy_.clear();
}

void ZamView::expose(ZamEvent& event) {
  // The result can be ignored because the view is not touched after the calls.
  callListed(&ZamView::expose_, [&](const auto& c) { c.function(this, &event, c.argument); });
}

void ZamView::input(ZamEvent& event) {
  callListed(&ZamView::input_, [&](const auto& c) { c.function(this, &event, c.argument); });
}

void ZamView::resizeNotify(const ZamRect& rect) {
  if (topView_ && viewHook) viewHook(this, 0);
  ZamRect frame = rect;
  // A resize callback may have deleted the view, and children_ must not be read then.
  if (!callListed(&ZamView::resize_, [&](const auto& c) { c.function(this, &frame, c.argument); })) return;
  // The first child is made to fill the client area, from the size reported and after the
  // callbacks have run.
  if (topView_ && fitsFirstChild_ && !children_.empty())
    children_.front()->moveResize(ZamRect{0, 0, rect.width, rect.height});
}

// Returns the answer of the last callback called: answers of 1 and then 0 give 0. Without
// callbacks, or while another viewable top view is modal, the result is 0, and in the modal case
// neither hook nor callbacks run.
int ZamView::close() {
  for (ZamAbstractView* view : display_->viewWindows()) {
    ZamView* other = view->asView();
    if (other && other != this && other->isTopView() && other->modal_ != 0 && other->isViewable())
      return 0;  // refused while another view is modal
  }
  if (viewHook) viewHook(this, 1);
  int answer = 0;
  callListed(&ZamView::close_, [&](const auto& c) { answer = c.function(this, c.argument); });
  return answer;
}

void ZamView::show() {
  visible_ = true;
  ZamAbstractView::show();
}

void ZamView::hide() {
  ZamAbstractView::hide();
  // With modal_ back at 0, close() on other views is no longer refused because of this one.
  if (topView_) modal_ = 0;
}

// Titles and sizes.

void ZamView::setTitle(const char* title) {
  if (!topView_) ZamWarning("ZamView::setTitle: View is not a top window");
  // Null or empty clears the title, the sentinel leaves it alone, and other text replaces it.
  if (title == nullptr || *title == '\0')
    title_.clear();
  else if (std::string(title) != kUpdateTitle)
    title_ = title;
  // title_ keeps the text as given and only the window gets the translation, so it can be
  // translated afresh later.
  std::string shown = title_.empty() ? std::string() : ZamDisplay::translate(display_, title_.c_str(), title_.c_str());
  plat::windowSystem().setTitle(window_, shown);
}

void ZamView::refreshTitle() {
  if (!title_.empty()) setTitle(kUpdateTitle);
}

bool ZamView::isIconified() { return plat::windowSystem().isIconic(window_); }

void ZamView::iconify() {
  if (!isIconified()) plat::windowSystem().showWindow(window_, plat::kShowMinimize);
}

void ZamView::clampToLimits(std::uint32_t& width, std::uint32_t& height) const {
  // std::clamp needs its lower bound not above its upper one, so a maximum below the minimum is
  // raised to it: minimum 300, maximum 200 and width 250 give 300.
  width = std::clamp(width, minWidth_, std::max(minWidth_, maxWidth_));
  height = std::clamp(height, minHeight_, std::max(minHeight_, maxHeight_));
}

void ZamView::resize(std::uint32_t width, std::uint32_t height) {
  if (topView_) clampToLimits(width, height);
  ZamAbstractView::resize(width, height);
}

void ZamView::moveResize(const ZamRect& rect) {
  ZamRect clamped = rect;
  if (topView_) clampToLimits(clamped.width, clamped.height);
  ZamAbstractView::moveResize(clamped);
}

void ZamView::setMinimumSize(std::uint32_t width, std::uint32_t height) {
  // The floor of 5 holds even for a request of 0. A view now too small grows at once, only where
  // needed: 200 x 100 with a minimum of 300 x 50 becomes 300 x 100.
  minWidth_ = std::max<std::uint32_t>(width, 5);
  minHeight_ = std::max<std::uint32_t>(height, 5);
  if (width_ < minWidth_ || height_ < minHeight_) resize(std::max(width_, minWidth_), std::max(height_, minHeight_));
}

void ZamView::setMaximumSize(std::uint32_t width, std::uint32_t height) {
  maxWidth_ = width;
  maxHeight_ = height;
  if (topView_) {
    maxWidth_ = std::min<std::uint32_t>(maxWidth_, std::uint32_t(display_->getScreenWidth()));
    maxHeight_ = std::min<std::uint32_t>(maxHeight_, std::uint32_t(display_->getScreenHeight()));
  }
  // Shrinks only the side that is too large: 800 x 600 with a maximum of 640 x 1000 becomes 640 x
  // 600. For a top view resize() clamps again, so the minimum still wins.
  if (width_ > maxWidth_ || height_ > maxHeight_) resize(std::min(width_, maxWidth_), std::min(height_, maxHeight_));
}

// Placement.

void ZamView::moveTopTo(int x, int y, bool keepOnScreen) {
  plat::Box outer = plat::windowSystem().screenRect(window_);
  if (x != outer.left || y != outer.top) {
    // kPosNoSize makes the zero width and height below irrelevant, and the stacking order stays as
    // it is.
    unsigned flags = plat::kPosNoSize | plat::kPosNoZOrder;
    if (isNoActivate()) flags |= plat::kPosNoActivate;
    plat::windowSystem().setWindowPos(window_, 0, x, y, 0, 0, flags);
  }
  // ensureInScreen calls back with keepOnScreen false, which ends the recursion after one
  // correction.
  if (keepOnScreen) ensureInScreen(0, 0);
}

void ZamView::moveToView(ZamView* reference, int anchor, int dx, int dy, bool keepOnScreen) {
  if (!topView_) {
    ZamWarning("ZamView::moveToView: not a top view");
    return;
  }
  if (reference == nullptr || !reference->isTopView()) {
    ZamWarning("ZamView::moveToView: reference is not a top view");
    return;
  }
  plat::WindowSystem& ws = plat::windowSystem();
  plat::Box ref = ws.screenRect(reference->getSystemView());
  plat::Box own = ws.screenRect(window_);
  int width = own.right - own.left;
  int height = own.bottom - own.top;
  // Centred on the reference unless an anchor bit places the view outside it: 1 left, 2 right, 4
  // above, 8 below, with dx and dy as the gap. For a reference from 100 to 500, a width of 200 and
  // dx 10, x is 210 centred, -110 with bit 1 and 510 with bit 2. If both bits of an axis are set,
  // the later test wins.
  int x = (ref.left + ref.right) / 2 - width / 2 + dx;
  int y = (ref.top + ref.bottom) / 2 - height / 2 + dy;
  if (anchor & 1) x = ref.left - dx - width;
  if (anchor & 2) x = ref.right + dx;
  if (anchor & 4) y = ref.top - dy - height;
  if (anchor & 8) y = ref.bottom + dy;
  moveTopTo(x, y, keepOnScreen);
}

void ZamView::moveToMouse(int anchor, int dx, int dy, bool keepOnScreen) {
  if (!topView_) {
    ZamWarning("ZamView::moveToMouse: not a top view");
    return;
  }
  plat::WindowSystem& ws = plat::windowSystem();
  plat::Point pointer = ws.cursorPos();
  plat::Box own = ws.screenRect(window_);
  int width = own.right - own.left;
  int height = own.bottom - own.top;
  int x = pointer.x - width / 2 + dx;
  int y = pointer.y - height / 2 + dy;
  // The bits name the edge of the view that lies next to the pointer, so 1 places it to the right
  // of the pointer and 2 to the left. With the pointer at 400, width 200 and dx 10, x is 410 or
  // 190, and 310 without either bit.
  if (anchor & 1) x = pointer.x + dx;
  if (anchor & 2) x = pointer.x - dx - width;
  if (anchor & 4) y = pointer.y + dy;
  if (anchor & 8) y = pointer.y - dy - height;
  moveTopTo(x, y, keepOnScreen);
}

void ZamView::moveToScreen(int anchor, int dx, int dy, bool keepOnScreen) {
  if (!topView_) {
    ZamWarning("ZamView::moveToScreen: not a top view");
    return;
  }
  plat::Box own = plat::windowSystem().screenRect(window_);
  int width = own.right - own.left;
  int height = own.bottom - own.top;
  int screenWidth = display_->getScreenWidth();
  int screenHeight = display_->getScreenHeight();
  int x = screenWidth / 2 - width / 2 + dx;
  int y = screenHeight / 2 - height / 2 + dy;
  // Here the bits pick the screen edge to stay inside of, with dx and dy as the distance from it.
  // On a screen 1920 wide, width 200 and dx 10 give 10 for bit 1, 1710 for bit 2 and 870 when
  // centred.
  if (anchor & 1) x = dx;
  if (anchor & 2) x = screenWidth - dx - width;
  if (anchor & 4) y = dy;
  if (anchor & 8) y = screenHeight - dy - height;
  moveTopTo(x, y, keepOnScreen);
}

void ZamView::ensureInScreen(int marginX, int marginY) {
  plat::Box own = plat::windowSystem().screenRect(window_);
  int width = own.right - own.left;
  int height = own.bottom - own.top;
  int screenWidth = display_->getScreenWidth();
  int screenHeight = display_->getScreenHeight();
  // A view too large in either direction is not moved at all; the test also keeps the bounds of
  // the clamps below in order.
  if (width > screenWidth - 2 * marginX || height > screenHeight - 2 * marginY) return;
  // On a screen 1920 wide without a margin, a view 200 wide at 1800 moves back to 1720.
  int x = std::clamp(own.left, marginX, screenWidth - marginX - width);
  int y = std::clamp(own.top, marginY, screenHeight - marginY - height);
  if (x != own.left || y != own.top) moveTopTo(x, y, false);
}
