/*
 * One state serves all text fields; forgetting a field clears it as paste target and, if focused,
 * ends its blinking.
 */
#include "zamvistra/gadgets/internal/ZamTextFieldState.h"

#include "zamvistra/display/views/ZamTimer.h"

ZamTextFieldState& ZamTextFieldState::get() {
  static ZamTextFieldState state;
  return state;
}

void ZamTextFieldState::forget(const ZamTextField* field) {
  if (pasteTarget == field) pasteTarget = nullptr;
  if (focused != field) return;
  focused = nullptr;
  delete blinkTimer;
  blinkTimer = nullptr;
}
