/*
 * Scrolls a string list on a timer while the pointer is dragged outside it. One timer at most runs
 * for all lists, held in a file-wide pointer. A drag turns the pointer position into direction
 * bits and starts the timer or updates it, and a tick shifts the list sideways or sends it an
 * arrow key. Stopping during a tick only detaches the timer, and the tick then deletes it.
 */
#include "zamvistra/gadgets/internal/ZamStringListAutoScroll.h"

#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"

#include <algorithm>

namespace {

ZamStringListAutoScroll* running = nullptr;

}  // namespace

ZamStringListAutoScroll::ZamStringListAutoScroll(ZamStringList* list, std::uint32_t directions, std::uint16_t button)
    : ZamTimer(list->getDisplay(), 0, kPeriod, nullptr, nullptr),
      list_(list),
      directions_(directions),
      button_(button) {
  setName("_zamStL");
}

ZamStringListAutoScroll::~ZamStringListAutoScroll() {
  if (running == this) running = nullptr;
}

ZamStringListAutoScroll* ZamStringListAutoScroll::current() { return running; }

void ZamStringListAutoScroll::start(ZamStringList* list, std::uint32_t directions, std::uint16_t button) {
  if (running != nullptr && running->list_ != list) stop();
  // The same list keeps its timer, so a moving pointer does not restart the period.
  if (running != nullptr) {
    running->directions_ = directions;
    running->button_ = button;
    return;
  }
  running = new ZamStringListAutoScroll(list, directions, button);
  running->runPeriod(0, kPeriod);
}

void ZamStringListAutoScroll::stop() {
  // A tick that stops its own timer leaves the deletion to the tick.
  if (running == nullptr) return;
  ZamStringListAutoScroll* timer = running;
  running = nullptr;
  if (timer->firing_) {
    timer->suspend();
    timer->list_ = nullptr;
    return;
  }
  delete timer;
}

std::uint32_t ZamStringListAutoScroll::directionsOf(const ZamRect& box, std::int32_t x, std::int32_t y, bool mirrored) {
  std::uint32_t bits = 0;
  if (y > box.bottom()) bits |= kBelow;
  if (y < box.y) bits |= kAbove;
  // In a mirrored list a pointer past the right edge asks for left, and the reverse.
  if (x > box.right()) bits |= mirrored ? kLeft : kRight;
  if (x < box.x) bits |= mirrored ? kRight : kLeft;
  return bits;
}

void ZamStringListAutoScroll::doIt() {
  if (list_ == nullptr) return;
  firing_ = true;
  ZamStringList* list = list_;
  std::uint32_t offset = list->getHorizontalOffset();
  if (directions_ & kRight) list->setHorizontalOffset(offset + kSideStep, true);
  // The subtraction is capped because the offset is unsigned: an offset smaller than the step goes
  // to 0 and does not wrap.
  if ((directions_ & kLeft) && offset != 0) list->setHorizontalOffset(offset - std::min(offset, kSideStep), true);
  if (directions_ & (kAbove | kBelow)) {
    ZamEvent key;
    key.type = ZamKeyDown;
    key.detail = (directions_ & kAbove) ? ZamKeyUpArrow : ZamKeyDownArrow;
    list->handleEvent(key);
  }
  firing_ = false;
  // Stopped during the tick: the timer goes now.
  if (running != this) {
    delete this;
    return;
  }
  run();
}
