// The display's small window services and its table of view windows.
#include "zamvistra/display/ZamDisplay.h"

#include "platform/WindowSystem.h"
#include "zamvistra/display/internal/ZamSystemMessage.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamEventLoop.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::uint16_t doubleClickTime = 500;

}  // namespace

void ZamBell() { plat::windowSystem().backend().beep(); }

// Returns 0 without dispatching anything when ZamNextEvent has no message to give, otherwise 1, so
// a caller can use the call itself as its loop condition.
int ZamHandleNextEvent() {
  plat::Message message;
  if (!ZamNextEvent(message)) return 0;
  ZamDispatchEvent(message);
  return 1;
}

// Empties the queue without waiting for new messages. The count bounds the loop, since handlers
// that keep posting messages could otherwise hold the caller here forever.
void ZamDispatchPending() {
  plat::WindowSystem& ws = plat::windowSystem();
  plat::Message message;
  for (int i = 0; i < 100000 && ws.peekMessage(message, 0, 0, 0, true); ++i) {
    if (message.number == plat::kMsgQuit) {
      ws.postQuitMessage(int(message.wParam));  // left for the loop that ends on it
      // Going on instead would take the quit just posted off the queue again and repost it until
      // the count ran out.
      return;
    }
    ZamDispatchEvent(message);
  }
}

// Asks the window system on each call, so a changed user setting counts from the next click on.
std::uint16_t ZamGetDoubleClickTime() {
  doubleClickTime = std::uint16_t(plat::windowSystem().doubleClickTime());
  return doubleClickTime;
}

bool ZamIsImeEvent(const ZamEvent& event) { return event.detail == ZamKeyImeStart; }

// Positive turns scroll up and give negative rows. A detail of 240 gives -6, and 0xFF88, read as a
// signed 16-bit -120, gives 3.
std::int32_t ZamWheelRows(const ZamEvent& event) {
  constexpr std::int32_t kNotch = 120, kRowsPerNotch = 3;
  const std::int32_t turn = std::int16_t(event.detail);
  if (turn == 0) return 0;
  // A turn smaller than a notch still counts as one, so 40 gives -3 rows and not 0.
  const std::int32_t notches = std::max<std::int32_t>(std::abs(turn) / kNotch, 1);
  return turn > 0 ? -notches * kRowsPerNotch : notches * kRowsPerNotch;
}

// Sends the message behind the event once more and returns its result. The message is a local of
// ZamWindowProc, so this works only while that call is still running; events saved by
// saveButtonEvent have the pointer cleared and give 0.
std::intptr_t ZamSendSystemMessage(const ZamEvent& event) {
  if (event.systemMessage == nullptr) return 0;
  const plat::Message& m = *event.systemMessage;
  return plat::windowSystem().sendMessage(m.window, m.number, m.wParam, m.lParam);
}

void ZamDisplay::putClipboard(const char* text, std::size_t length) {
  // Each line end as the clipboard keeps them, "\r\n"; one that is so already stays one.
  std::string copy;
  for (std::size_t i = 0; text && i < length; ++i) {
    // The check of the character before keeps "a\r\nb" as it is, while "a\nb" becomes "a\r\nb".
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) copy += '\r';
    copy += text[i];
  }
  plat::windowSystem().backend().putClipboardText(copy);
}

// The result points into clipboardBuffer_ and is good only until the next read that finds text; a
// caller that needs it longer must copy it.
const char* ZamDisplay::getClipboard(bool* tooLong) {
  const std::string* text = getClipboardText(tooLong);
  return text != nullptr ? text->c_str() : nullptr;
}

// Null means the clipboard had no text. tooLong is set in that case too, so it can tell the caller
// more about a null result.
const std::string* ZamDisplay::getClipboardText(bool* tooLong) {
  const plat::ClipboardText found = plat::windowSystem().backend().clipboardText();
  if (tooLong != nullptr) *tooLong = found.tooLong;
  if (!found.text) return nullptr;
  clipboardBuffer_.clear();
  // A lone "\r" ends a line too: dropped, it would join two lines, and a line end pasted
  // alone would be nothing at all.
  const std::string& text = *found.text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "\r" before "\n" is dropped because the next turn copies the "\n". So "a\r\nb\rc\r"
    // becomes "a\nb\nc\n".
    if (text[i] != '\r')
      clipboardBuffer_ += text[i];
    else if (i + 1 == text.size() || text[i + 1] != '\n')
      clipboardBuffer_ += '\n';
  }
  return &clipboardBuffer_;
}

void ZamDisplay::queryPointer(int* x, int* y, std::uint16_t* modifiers) {
  plat::Point point = plat::windowSystem().cursorPos();
  if (x) *x = point.x;
  if (y) *y = point.y;
  if (modifiers) *modifiers = 0;
}

void ZamDisplay::warpPointer(int x, int y) { plat::windowSystem().setCursorPos({x, y}); }

bool ZamDisplay::hasPendingEvents() {
  plat::Message message;
  // The last argument leaves the message in the queue, where ZamDispatchPending passes true to
  // take it off.
  return plat::windowSystem().peekMessage(message, 0, 0, 0, false);
}

void ZamDisplay::getWorkArea(int* x, int* y, int* width, int* height) {
  plat::Box area = plat::windowSystem().workArea();
  if (x) *x = area.left;
  if (y) *y = area.top;
  if (width) *width = area.right - area.left;
  if (height) *height = area.bottom - area.top;
}

// Keeps one entry for a window, so registering it again replaces its view. A view with several
// windows still stands only once in viewOrder_.
void ZamDisplay::registerViewWindow(std::uintptr_t window, ZamAbstractView* view) {
  unregisterViewWindow(window);
  windowTable_.emplace_back(window, view);
  if (std::find(viewOrder_.begin(), viewOrder_.end(), view) == viewOrder_.end()) viewOrder_.push_back(view);
}

void ZamDisplay::unregisterViewWindow(std::uintptr_t window) {
  auto found = std::find_if(windowTable_.begin(), windowTable_.end(),
                            [window](const auto& entry) { return entry.first == window; });
  if (found == windowTable_.end()) return;
  // Read before the erase, which makes the iterator invalid. An unknown window has already
  // returned above, as registerViewWindow relies on for new windows.
  ZamAbstractView* view = found->second;
  windowTable_.erase(found);
  viewOrder_.erase(std::remove(viewOrder_.begin(), viewOrder_.end(), view), viewOrder_.end());
}

ZamAbstractView* ZamDisplay::findViewOfWindow(std::uintptr_t window) const {
  if (window == 0) return nullptr;
  for (const auto& entry : windowTable_)
    if (entry.first == window) return entry.second;
  return nullptr;
}

// Drops the display's references to the view, so that none is left dangling once the view is gone.
// The table is searched by view, not by window, because one view may have several entries.
void ZamDisplay::forgetView(ZamAbstractView* view) {
  if (focusView_ == view) focusView_ = nullptr;
  if (currentView_ == view) currentView_ = nullptr;
  removeModalView(view);
  windowTable_.erase(std::remove_if(windowTable_.begin(), windowTable_.end(),
                                    [view](const auto& entry) { return entry.second == view; }),
                     windowTable_.end());
  viewOrder_.erase(std::remove(viewOrder_.begin(), viewOrder_.end(), view), viewOrder_.end());
}
