/*
 * Runs timers on the platform's window timers through one shared slot table. Starting a timer
 * claims a slot and passes its index plus one as the identifier; ZamDispatchTimer turns that
 * number back into the slot and calls the owner's callback. The timer's slot_ and the slot's owner
 * refer to each other, so they must be set and cleared together, and a slot_ of 0 means stopped.
 */
#include "zamvistra/display/views/ZamTimer.h"

#include "platform/WindowSystem.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/internal/ZamText.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr int kFirstSlotCount = 16;
constexpr int kSlotGrowth = 8;

struct TimerSlot {
  std::uintptr_t identifier = 0;  // 0: free
  ZamTimer* owner = nullptr;
  bool busy = false;
};

std::vector<TimerSlot>& slots() {
  // Allocated and not deleted, so that timers destroyed during program exit still find the table.
  static std::vector<TimerSlot>* table = new std::vector<TimerSlot>(kFirstSlotCount);
  return *table;
}

}  // namespace

ZamTimer::ZamTimer(ZamDisplay* display, std::uint32_t seconds, std::uint32_t milliseconds, ZamTimerCallback callback,
                   void* argument)
    : display_(display), argument_(argument), period_(seconds * 1000 + milliseconds), callback_(callback) {}

ZamTimer::~ZamTimer() {
  setName(nullptr);
  // Frees the slot, so no later dispatch reaches the destroyed timer.
  suspend();
}

void ZamTimer::setName(const char* name) {
  delete[] name_;
  name_ = name && *name ? ZamStrDup(name) : nullptr;
}

void ZamTimer::runPeriod(std::uint32_t seconds, std::uint32_t milliseconds) {
  period_ = seconds * 1000 + milliseconds;
  run();
}

void ZamTimer::run() {
  if (period_ == 0) {
    suspend();
    return;
  }
  std::vector<TimerSlot>& table = slots();
  // A running timer is stopped first, so a restart begins a full new period and does not hold two
  // slots.
  if (slot_ != 0 && table[slot_ - 1].identifier != 0) suspend();
  std::size_t index = 0;
  while (index < table.size() && table[index].owner != nullptr && table[index].owner != this) ++index;
  if (index == table.size()) {
    try {
      // The first growth goes from 16 to 24 slots, and index 16 is then the free one.
      table.resize(table.size() + kSlotGrowth);
    } catch (const std::bad_alloc&) {
      return;  // the timer stays stopped; the slots keep their timers
    }
  }
  plat::WindowHandle window = display_ ? display_->getSystemWindow() : 0;
  // Adding one keeps the identifier away from 0, which marks a free slot. Without a window, or
  // when the platform refuses, the slot stays free and the timer stopped.
  std::uintptr_t identifier = window ? plat::windowSystem().setTimer(window, index + 1, period_) : 0;
  table[index].identifier = identifier;
  if (identifier != 0) {
    table[index].owner = this;
    slot_ = int(index) + 1;
  }
}

void ZamTimer::suspend() {
  if (slot_ == 0) return;
  TimerSlot& slot = slots()[slot_ - 1];
  plat::WindowHandle window = display_ ? display_->getSystemWindow() : 0;
  if (window) plat::windowSystem().killTimer(window, slot.identifier);
  slot = TimerSlot{};
  slot_ = 0;
}

void ZamTimer::doIt() {
  if (callback_) callback_(this, argument_);
}

ZamTimer* ZamFindTimer(const char* name) {
  if (name == nullptr) return nullptr;
  // Finds running timers only, as a stopped one has no slot; of equal names the lowest slot wins.
  for (TimerSlot& slot : slots())
    if (slot.owner && slot.owner->getName() && std::strcmp(slot.owner->getName(), name) == 0) return slot.owner;
  return nullptr;
}

void ZamStopDisplayTimers(ZamDisplay* display) {
  for (TimerSlot& slot : slots()) {
    // A null display matches every owner.
    if (slot.owner == nullptr || (display && slot.owner->display_ != display)) continue;
    ZamTimer* owner = slot.owner;
    plat::WindowHandle window = owner->display_ ? owner->display_->getSystemWindow() : 0;
    if (window && slot.identifier) plat::windowSystem().killTimer(window, slot.identifier);
    // The busy mark is left alone, unlike in suspend; a callback in progress clears it when it
    // returns.
    slot.identifier = 0;
    slot.owner = nullptr;
    owner->slot_ = 0;
  }
}

void ZamStopAllTimers() { ZamStopDisplayTimers(nullptr); }

void ZamDispatchTimer(std::uintptr_t identifier) {
  std::vector<TimerSlot>& table = slots();
  if (identifier == 0 || identifier > table.size()) return;
  std::size_t index = identifier - 1;
  ZamTimer* owner = table[index].owner;
  // A message may still arrive after its timer was stopped, and then finds no owner.
  if (owner == nullptr) return;
  // Stopped before the callback, so that a run called inside it starts the timer anew and is not
  // undone afterwards.
  if (owner->isOneShot()) owner->suspend();
  if (table[index].busy) return;  // the same timer's callback is still running
  table[index].busy = true;
  // The owner is not touched after this call, so a callback may delete its own timer.
  owner->doIt();
  // The table may have grown, and the slot been freed, during the callback.
  slots()[index].busy = false;
}

int ZamTimerSlotCount() { return int(slots().size()); }
