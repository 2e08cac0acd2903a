// The one thread's loop: fetches messages, runs idle procedures while the
// queue is empty and dispatches to the window procedures.
#pragma once

#include "platform/WindowSystem.h"

#include <cstdint>

using ZamIdleFunction = int (*)(void* argument);  // non-zero: done

struct ZamIdleProc {
  ZamIdleFunction procedure;
  void* argument;
  ZamIdleProc* next;
};

class ZamEventLoop {
 public:
  // With makeCurrent the loop becomes the current one, used before the default.
  explicit ZamEventLoop(bool makeCurrent = false);
  virtual ~ZamEventLoop();
  ZamEventLoop(const ZamEventLoop&) = delete;
  ZamEventLoop& operator=(const ZamEventLoop&) = delete;

  // Puts a new node at the head of the list and answers it.
  virtual ZamIdleProc* addIdleProc(ZamIdleFunction procedure, void* argument);
  // Unlinks and frees the node; 1 when it was found.
  virtual int removeIdleProc(ZamIdleProc* node);
  // 0 when nothing waits; else 1, plus 2 for a timer message, plus 4 for a
  // message of 0x400 to 0xFFFF.
  virtual int pending();
  // Takes one message of the class asked (7 any, 2 timers, 4 user messages),
  // dispatches it and answers the class served; 0 on the quit message.
  virtual int processInput(int mask);

  ZamIdleProc* idleProcs() const { return idle_; }
  // Runs the idle procedures while no message of the range waits.
  void runIdle(unsigned first, unsigned last);

  static ZamEventLoop* defaultLoop();
  static ZamEventLoop* current();

 private:
  ZamIdleProc* idle_ = nullptr;
};

// Shows the views waiting to be shown, runs idle procedures, then waits for
// the next message in the range (0, 0: any); 0 for the quit message.
int ZamNextEvent(plat::Message& message, unsigned first = 0, unsigned last = 0);
// Translates and dispatches one message.
void ZamDispatchEvent(const plat::Message& message);
// Fetches and dispatches until the quit message.
void ZamMainLoop();
// Dispatches messages until the clock reaches its start plus microseconds /
// 1000 milliseconds; answers the clock then.
std::uint32_t ZamWaitEvents(std::uint32_t microseconds);
// Stops every timer, asks the loop to quit, dispatches what is still queued
// and ends the process with the code.
[[noreturn]] void ZamExit(int code);
// The same without ending the process (ZamExit's steps but the last).
void ZamPrepareExit();

// The hook that shows the views waiting to be shown; set by the view module.
using ZamPendingShowHook = void (*)();
void ZamSetPendingShowHook(ZamPendingShowHook hook);
