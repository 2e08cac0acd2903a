#include "zamvistra/gadgets/ZamToolTip.h"

#include "zamvistra/display/ZamAbstractView.h"
#include "zamvistra/display/ZamTimer.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/graphics/ZamGraphic.h"

namespace {

struct TipState {
  bool enabled = true;
  std::uint32_t delay = 500;
  ZamTimer* timer = nullptr;
  ZamAbstractView* view = nullptr;
  ZamGraphic* gadget = nullptr;
  ZamPoint point{0, 0};
  ZamToolTip* shown = nullptr;
};

TipState& state() {
  static TipState s;
  return s;
}

void clear() {
  TipState& s = state();
  if (s.shown != nullptr) s.shown->takeDown();
  s.shown = nullptr;
  delete s.timer;
  s.timer = nullptr;
  s.view = nullptr;
  s.gadget = nullptr;
}

}  // namespace

ZamToolTip* ZamToolTip::of(const ZamGraphic* gadget) {
  return gadget ? ZamFromWord<ZamToolTip>(gadget->getProperty(ZamGadgetSymbols::get().toolTip)) : nullptr;
}

void ZamToolTip::set(ZamGraphic* gadget, ZamToolTip* tip) {
  if (tip == nullptr)
    gadget->removeProperty(ZamGadgetSymbols::get().toolTip);
  else
    gadget->setProperty(ZamGadgetSymbols::get().toolTip, ZamToWord(tip));
}

bool ZamToolTip::isEnabled() { return state().enabled; }
void ZamToolTip::setEnabled(bool flag) { state().enabled = flag; }
std::uint32_t ZamToolTip::getDelay() { return state().delay; }
void ZamToolTip::setDelay(std::uint32_t milliseconds) { state().delay = milliseconds; }
ZamToolTip* ZamToolTip::getShown() { return state().shown; }

ZamGraphic* ZamToolTip::getGadget() { return state().timer || state().shown ? state().gadget : nullptr; }

void ZamToolTip::startTimer(ZamAbstractView* view, ZamGraphic* gadget, const ZamPoint& point) {
  clear();
  if (of(gadget) == nullptr || view == nullptr) return;
  TipState& s = state();
  s.view = view;
  s.gadget = gadget;
  s.point = point;
  s.timer = new ZamTimer(view->getDisplay(), 0, s.delay, expired, nullptr);
  s.timer->setName("_zamTT");
  s.timer->setOneShot(true);
  s.timer->run();
}

void ZamToolTip::expired(ZamTimer*, void*) {
  TipState& s = state();
  ZamToolTip* tip = of(s.gadget);
  if (tip == nullptr) return;
  s.shown = tip;
  tip->show(s.point);
}

void ZamToolTip::pointerMoved(ZamAbstractView*, ZamGraphic*, const ZamPoint&) {
  TipState& s = state();
  if (s.shown == nullptr) return;
  s.shown->takeDown();
  s.shown = nullptr;
}

void ZamToolTip::hide(ZamAbstractView*, ZamGraphic*) { clear(); }

void ZamToolTip::forgetView(ZamAbstractView* view) {
  if (state().view == view) clear();
}
