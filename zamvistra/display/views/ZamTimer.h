// Toolkit timers: window timers on the display's system window, held in one
// table of slots and delivered as timer messages through the event loop.
#pragma once

#include <cstdint>

class ZamDisplay;
class ZamTimer;

using ZamTimerCallback = void (*)(ZamTimer* timer, void* argument);

class ZamTimer {
 public:
  // Period = seconds x 1000 + milliseconds; not running, no name, repeating.
  ZamTimer(ZamDisplay* display, std::uint32_t seconds, std::uint32_t milliseconds, ZamTimerCallback callback,
           void* argument);
  // Clears the name and stops the timer.
  virtual ~ZamTimer();
  ZamTimer(const ZamTimer&) = delete;
  ZamTimer& operator=(const ZamTimer&) = delete;

  // Starts or restarts the timer with its period; a period of 0 stops it.
  void run();
  void runPeriod(std::uint32_t seconds, std::uint32_t milliseconds);
  void suspend();
  // Calls the callback with (timer, argument) when there is one.
  virtual void doIt();

  void setName(const char* name);
  const char* getName() const { return name_; }
  void setOneShot(bool flag) { oneShot_ = flag; }
  bool isOneShot() const { return oneShot_; }
  bool isRunning() const { return slot_ != 0; }
  // The slot index + 1 while running, else 0.
  int getSlot() const { return slot_; }
  std::uint32_t getPeriod() const { return period_; }
  ZamDisplay* getDisplay() const { return display_; }

 private:
  friend void ZamDispatchTimer(std::uintptr_t identifier);
  friend void ZamStopAllTimers();
  friend void ZamStopDisplayTimers(ZamDisplay* display);

  ZamDisplay* display_;
  int slot_ = 0;
  void* argument_;
  std::uint32_t period_;
  ZamTimerCallback callback_;
  bool oneShot_ = false;
  char* name_ = nullptr;
};

// The first running timer of that name (byte comparison), or none.
ZamTimer* ZamFindTimer(const char* name);
void ZamStopAllTimers();
void ZamStopDisplayTimers(ZamDisplay* display);
// Hands a timer message's identifier to the timer of its slot.
void ZamDispatchTimer(std::uintptr_t identifier);
// The number of slots of the table (16 at first, growing by 8).
int ZamTimerSlotCount();
