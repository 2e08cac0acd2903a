/*
 * Moves the program's messages along one path: ZamNextEvent lets waiting views show, spends idle
 * time on the current loop's procedures, then blocks for a message, and ZamDispatchEvent hands it
 * to the window procedures. ZamMainLoop repeats this until the quit message, and processInput does
 * one round for a class of messages. ZamWaitEvents and the drain in ZamPrepareExit peek at the
 * queue themselves, so they call neither the show hook nor the idle procedures.
 */
#include "zamvistra/display/views/ZamEventLoop.h"

#include "zamvistra/display/views/ZamTimer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

ZamEventLoop* currentLoop = nullptr;
ZamPendingShowHook pendingShowHook = nullptr;

std::vector<ZamEventLoop*>& loops() {
  static auto* all = new std::vector<ZamEventLoop*>;  // loops may go at program exit
  return *all;
}

}  // namespace

ZamEventLoop::ZamEventLoop(bool makeCurrent) {
  loops().push_back(this);
  if (makeCurrent) currentLoop = this;
}

ZamEventLoop::~ZamEventLoop() {
  while (idle_) {
    ZamIdleProc* next = idle_->next;
    delete idle_;
    idle_ = next;
  }
  auto& all = loops();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  // From here on current() falls back to the default loop instead of answering a freed one.
  if (currentLoop == this) currentLoop = nullptr;
}

ZamEventLoop* ZamEventLoop::defaultLoop() {
  static ZamEventLoop* loop = new ZamEventLoop(false);
  return loop;
}

ZamEventLoop* ZamEventLoop::current() { return currentLoop ? currentLoop : defaultLoop(); }

ZamIdleProc* ZamEventLoop::addIdleProc(ZamIdleFunction procedure, void* argument) {
  idle_ = new ZamIdleProc{procedure, argument, idle_};
  return idle_;
}

int ZamEventLoop::removeIdleProc(ZamIdleProc* node) {
  for (ZamIdleProc** link = &idle_; *link; link = &(*link)->next) {
    if (*link == node) {
      *link = node->next;
      delete node;
      return 1;
    }
  }
  return 0;
}

int ZamEventLoop::pending() {
  plat::WindowSystem& ws = plat::windowSystem();
  plat::Message message;
  if (!ws.peekMessage(message, 0, 0, 0, false)) return 0;
  int mask = 1;
  // The peeks leave their messages queued. With a timer and a user message waiting the answer is 1
  // + 2 + 4 = 7, which processInput takes as any message.
  if (ws.peekMessage(message, 0, plat::kMsgTimer, plat::kMsgTimer, false)) mask |= 2;
  if (ws.peekMessage(message, 0, plat::kMsgUser, 0xFFFF, false)) mask |= 4;
  return mask;
}

int ZamEventLoop::processInput(int mask) {
  unsigned first = 0;
  unsigned last = 0;
  int served = 7;
  if (mask != 7) {
    if (mask & 2) {
      first = last = plat::kMsgTimer;
      served = 2;
    }
    // Tested last, so it wins over timers: mask 6 fetches user messages and answers 4. A mask with
    // neither bit, such as 1, keeps the range 0, 0 and answers 7.
    if (mask & 4) {
      first = plat::kMsgUser;
      last = 0xFFFF;
      served = 4;
    }
  }
  plat::Message message;
  if (!ZamNextEvent(message, first, last)) return 0;
  ZamDispatchEvent(message);
  return served;
}

void ZamEventLoop::runIdle(unsigned first, unsigned last) {
  plat::WindowSystem& ws = plat::windowSystem();
  while (idle_) {
    plat::Message message;
    if (ws.peekMessage(message, 0, first, last, false)) return;
    ZamIdleProc* head = idle_;
    ZamIdleFunction procedure = head->procedure;
    void* argument = head->argument;
    // The node is unlinked and freed before the call, so the procedure may itself add or remove
    // idle procedures. One that answers 0 goes back in a new node at the head: it runs again
    // before the older ones, and the node addIdleProc first gave out is no longer valid.
    idle_ = head->next;
    delete head;
    if (procedure(argument) == 0) addIdleProc(procedure, argument);
  }
}

void ZamSetPendingShowHook(ZamPendingShowHook hook) { pendingShowHook = hook; }

int ZamNextEvent(plat::Message& message, unsigned first, unsigned last) {
  if (pendingShowHook) pendingShowHook();
  ZamEventLoop::current()->runIdle(first, last);
  return plat::windowSystem().getMessage(message, 0, first, last) ? 1 : 0;
}

void ZamDispatchEvent(const plat::Message& message) {
  plat::windowSystem().translateMessage(message);
  plat::windowSystem().dispatchMessage(message);
}

void ZamMainLoop() {
  plat::Message message;
  while (ZamNextEvent(message)) ZamDispatchEvent(message);
}

std::uint32_t ZamWaitEvents(std::uint32_t microseconds) {
  plat::WindowSystem& ws = plat::windowSystem();
  // Whole milliseconds only: 1500 gives 1, and anything below 1000 gives 0, so the call returns
  // without dispatching.
  std::uint64_t end = ws.nowMs() + microseconds / 1000;
  for (;;) {
    std::uint64_t now = ws.nowMs();
    if (now >= end) return std::uint32_t(now);
    plat::Message message;
    if (ws.peekMessage(message, 0, 0, 0, true)) {
      if (message.number == plat::kMsgQuit) {
        ws.postQuitMessage(int(message.wParam));  // kept for the loop that ends on it
        return std::uint32_t(ws.nowMs());
      }
      ZamDispatchEvent(message);
    } else if (!ws.waitForInput(end)) {
      return std::uint32_t(ws.nowMs());  // nothing will come before the end
    }
  }
}

void ZamPrepareExit() {
  ZamStopAllTimers();
  plat::WindowSystem& ws = plat::windowSystem();
  ws.postQuitMessage(0);
  // Everything queued before the quit message is still handled; the quit
  // message ends the drain (what a handler posts meanwhile comes before it).
  plat::Message message;
  while (ws.peekMessage(message, 0, 0, 0, true) && message.number != plat::kMsgQuit) ZamDispatchEvent(message);
}

void ZamExit(int code) {
  ZamPrepareExit();
  std::exit(code);
}
