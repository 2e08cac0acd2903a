// What all text fields share: the field with the focus and its blink
// timer, the field waiting for the clipboard, the key being handled, the
// word chosen by the last double click and the change-notification switch.
#pragma once

#include "zamvistra/display/views/ZamEvent.h"

#include <cstdint>

class ZamTextField;
class ZamTimer;

struct ZamTextFieldState {
  ZamTextField* focused = nullptr;
  ZamTextField* pasteTarget = nullptr;
  ZamTimer* blinkTimer = nullptr;
  const ZamEvent* currentKey = nullptr;
  bool lastKeyResult = false;
  bool wordMode = false;
  int wordStart = -1;
  int wordEnd = -1;
  bool notify = true;

  static ZamTextFieldState& get();
  // A field going away is no longer the focused field nor the paste target.
  void forget(const ZamTextField* field);
};
