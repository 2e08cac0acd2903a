/*
 * Runs the life of a tool tip, from the pointer entering a gadget to the tip's window going away.
 * One static TipState holds the pending timer, the shown tip, its window and the gadget, so the
 * whole program shares a single tip at a time. startTimer fills that state, expired turns the
 * pending tip into the shown one through show, and hide, forgetView or a new startTimer resets it
 * through clear. A timer must not be deleted inside its own callback, which is why dropTimer
 * behaves differently while firing is set.
 */
#include "zamvistra/gadgets/ZamToolTip.h"

#include "platform/WindowSystem.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamAbstractView.h"
#include "zamvistra/display/views/ZamTimer.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/gadgets/internal/ZamToolTipView.h"
#include "zamvistra/graphics/ZamGraphic.h"

#include <algorithm>

namespace {

struct TipState {
  bool enabled = true;
  std::uint32_t delay = 500;
  ZamTimer* timer = nullptr;
  // A timer that fired and must outlive its own callback.
  ZamTimer* spent = nullptr;
  bool firing = false;
  ZamAbstractView* view = nullptr;
  ZamGraphic* gadget = nullptr;
  ZamPoint point{0, 0};  // on the screen
  ZamToolTip* shown = nullptr;
  ZamToolTipView* shownView = nullptr;
};

// A function-local static is built on first use, so the state exists whenever another static
// object reaches for it.
TipState& state() {
  static TipState s;
  return s;
}

void dropTimer() {
  TipState& s = state();
  // While expired is on the stack, s.timer is the timer that called it. It is parked in spent and
  // freed by a later drop.
  if (s.firing) {
    delete s.spent;
    s.spent = s.timer;
  } else {
    delete s.spent;
    s.spent = nullptr;
    delete s.timer;
  }
  s.timer = nullptr;
}

// Takes the pending and the shown tip away without telling them.
void clear() {
  TipState& s = state();
  // takeDown has to come before the pointer is lost, because it deletes the tip's window.
  if (s.shown != nullptr) s.shown->takeDown();
  s.shown = nullptr;
  dropTimer();
  s.view = nullptr;
  s.gadget = nullptr;
}

ZamAbstractView* topOf(ZamAbstractView* view) {
  while (view != nullptr && view->getParent() != nullptr) view = view->getParent();
  return view;
}

bool inActiveWindow(ZamAbstractView* view) {
  ZamAbstractView* top = topOf(view);
  return top != nullptr && top->getSystemView() != 0 && top->getSystemView() == plat::windowSystem().activeWindow();
}

ZamPoint toScreen(ZamAbstractView* view, const ZamPoint& point) {
  ZamRect origin = view->globalBBox();
  return ZamPoint{origin.x + point.x, origin.y + point.y};
}

// Shifts a span back inside 0..screen: at 1900 with size 100 on a screen of 1920 gives 1820. A
// span larger than the screen ends up at 0. The sum is made in 64 bits so that it cannot overflow.
std::int32_t keptOnScreen(std::int32_t at, std::uint32_t size, int screen) {
  if (at + std::int64_t(size) > screen) at = screen - std::int32_t(size);
  return std::max(at, 0);
}

}  // namespace

ZamToolTip::ZamToolTip(const char* text, std::uint16_t horizontalMargin, std::uint16_t verticalMargin, ZamSymbol* name)
    : ZamNamedProperty(name ? name : ZamGadgetSymbols::get().toolTip, ""),
      text_(text ? text : ""),
      horizontalMargin_(horizontalMargin),
      verticalMargin_(verticalMargin) {}

ZamToolTip::~ZamToolTip() {
  // The shared state must not keep a pointer to a destroyed tip, so a shown tip removes its window
  // and its entry here.
  TipState& s = state();
  if (s.shown == this) {
    takeDown();
    s.shown = nullptr;
  }
  if (palette_ != nullptr) palette_->unLock();
}

// The word set by ZamToolTip::set wins over a named property stored under the same symbol.
ZamToolTip* ZamToolTip::of(const ZamGraphic* gadget) {
  if (gadget == nullptr) return nullptr;
  ZamSymbol* symbol = ZamGadgetSymbols::get().toolTip;
  if (ZamToolTip* tip = ZamFromWord<ZamToolTip>(gadget->getProperty(symbol))) return tip;
  return dynamic_cast<ZamToolTip*>(gadget->getNamedProperty(symbol));
}

void ZamToolTip::set(ZamGraphic* gadget, ZamToolTip* tip) {
  if (tip == nullptr)
    gadget->removeProperty(ZamGadgetSymbols::get().toolTip);
  else
    gadget->setProperty(ZamGadgetSymbols::get().toolTip, ZamToWord(tip));
}

void ZamToolTip::setPalette(ZamPalette* palette) {
  // The new palette is locked before the old one is unlocked, so passing the current palette again
  // never leaves it without this tip's lock.
  if (palette != nullptr) palette->lock();
  if (palette_ != nullptr) palette_->unLock();
  palette_ = palette;
}

bool ZamToolTip::isEnabled() { return state().enabled; }
void ZamToolTip::setEnabled(bool flag) { state().enabled = flag; }
std::uint32_t ZamToolTip::getDelay() { return state().delay; }
void ZamToolTip::setDelay(std::uint32_t milliseconds) { state().delay = milliseconds; }
ZamToolTip* ZamToolTip::getShown() { return state().shown; }
ZamToolTip* ZamToolTip::getCurrent() {
  TipState& s = state();
  // A timer stays in the state after it has fired, so it counts as pending only while nothing is
  // shown.
  if (s.timer != nullptr && s.shown == nullptr) return of(s.gadget);
  return s.shown;
}
ZamToolTipView* ZamToolTip::getShownView() { return state().shownView; }

ZamGraphic* ZamToolTip::getGadget() { return state().timer || state().shown ? state().gadget : nullptr; }

void ZamToolTip::startTimer(ZamAbstractView* view, ZamGraphic* gadget, const ZamPoint& point) {
  // The old tip goes first, even when the new gadget has no tip or the window is not active.
  clear();
  ZamToolTip* tip = of(gadget);
  if (tip == nullptr || view == nullptr || !inActiveWindow(view)) return;
  TipState& s = state();
  s.view = view;
  s.gadget = gadget;
  s.point = toScreen(view, point);
  s.timer = new ZamTimer(view->getDisplay(), 0, s.delay, expired, nullptr);
  s.timer->setName("_zamTT");
  s.timer->setOneShot(true);
  s.timer->run();
  tip->enter(gadget);
}

void ZamToolTip::expired(ZamTimer*, void*) {
  TipState& s = state();
  ZamToolTip* tip = of(s.gadget);
  if (tip == nullptr) return;
  // shown is set before show runs, so that a hide from inside show finds this tip and notifies it.
  s.shown = tip;
  s.firing = true;
  tip->show(s.point);
  s.firing = false;
}

void ZamToolTip::pointerMoved(ZamAbstractView* view, ZamGraphic* gadget, const ZamPoint& point) {
  TipState& s = state();
  if (s.shown != nullptr && inActiveWindow(view)) {
    s.shown->leave(gadget);
    startTimer(view, gadget, point);
  } else if (s.timer != nullptr && s.shown == nullptr) {
    // A move during the delay runs the timer again and records the new point, since show compares
    // that point with the pointer at expiry.
    s.timer->run();
    s.point = toScreen(view, point);
    if (ZamToolTip* tip = of(gadget)) tip->motion(gadget);
  }
}

void ZamToolTip::hide(ZamAbstractView*, ZamGraphic* gadget) {
  TipState& s = state();
  ZamToolTip* tip = s.shown != nullptr ? s.shown : (s.timer != nullptr ? of(s.gadget) : nullptr);
  if (tip != nullptr) tip->leave(gadget);
  clear();
}

void ZamToolTip::forgetView(ZamAbstractView* view) {
  if (state().view == view) clear();
}

void ZamToolTip::show(const ZamPoint& screenPoint) {
  TipState& s = state();
  if (s.view == nullptr) return;
  ZamDisplay* display = s.view->getDisplay();
  ZamRect box = boundingBox(display, s.gadget);
  if (box.width == 0 || box.height == 0) return;
  int x = 0, y = 0;
  std::uint16_t modifiers = 0;
  display->queryPointer(&x, &y, &modifiers);
  // The pointer has moved without the state hearing of it, so the tip is dropped. This runs inside
  // the timer's callback, where clear only parks the timer.
  if (x != screenPoint.x || y != screenPoint.y) {
    hide(s.view, s.gadget);
    return;
  }
  // The tip is centred on the pointer: x 500 and width 80 give a left edge of 460 before the
  // screen limits apply.
  box.x = keptOnScreen(x - std::int32_t(box.width / 2) + kHorizontalOffset, box.width, display->getScreenWidth());
  box.y = keptOnScreen(y + kVerticalOffset, box.height, display->getScreenHeight());
  auto* view = new ZamToolTipView(display, this, topOf(s.view)->getSystemView());
  view->moveResize(box);
  view->show();
  s.shownView = view;
}

void ZamToolTip::takeDown() {
  TipState& s = state();
  delete s.shownView;
  s.shownView = nullptr;
}
