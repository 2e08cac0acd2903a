// Keys as a user types them: through the window system's queue to the window that has the
// focus, with the modal windows waiting for them as they wait for a user.
#pragma once

#include "platform/WindowConstants.h"
#include "platform/WindowSystem.h"
#include "platform/headless/HeadlessBackend.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamEventLoop.h"
#include "zamvistra/display/views/ZamModalScript.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace typed {

inline void post(int key, bool down) {
  plat::InputEvent event;
  event.kind = down ? plat::InputEvent::kKeyDown : plat::InputEvent::kKeyUp;
  event.key = key;
  plat::windowSystem().postInput(event);
}

// Presses the held keys (Alt, Control...), then presses and releases the key, then lets the
// held keys go.
inline void press(int key, std::initializer_list<int> held = {}) {
  for (int h : held) post(h, true);
  post(key, true);
  post(key, false);
  for (int h : held) post(h, false);
}

// The same, handled at once.
inline void type(int key, std::initializer_list<int> held = {}) {
  press(key, held);
  ZamDispatchPending();
}

// Types a number key by key: its digits, and the comma or the point by their keys, as the
// layout makes them.
inline void number(const char* text) {
  constexpr int kCommaKey = 0xBC, kPointKey = 0xBE;
  for (const char* c = text; *c != 0; ++c) type(*c == ',' ? kCommaKey : *c == '.' ? kPointKey : *c);
}

// Runs a modal window without the scripted answers: once its queue runs dry the first
// time, the step runs (it types the keys); if the window still waits afterwards, the
// loop is left as a dry queue leaves it (a user who never answered). Returns how many
// times the loop found its queue dry: 1 when the keys ended it.
class ModalKeys {
 public:
  explicit ModalKeys(std::function<void()> step) {
    if (ZamModalScript::isOn()) {
      scripted_ = true;
      ZamModalScript::stop();
    }
    plat::headlessBackend()->setWaitHandler([this, step](plat::WindowSystem&) {
      if (dryRuns_++ > 0) return false;
      step();
      return true;
    });
  }
  ~ModalKeys() {
    plat::headlessBackend()->setWaitHandler(nullptr);
    if (scripted_) ZamModalScript::start([](const std::string&) {});
  }
  int dryRuns() const { return dryRuns_; }

 private:
  bool scripted_ = false;
  int dryRuns_ = 0;
};

}  // namespace typed
