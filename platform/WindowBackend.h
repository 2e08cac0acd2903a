// What differs between the places windows live: the screen's size, where
// input comes from, the clipboard and the bell. The window system keeps every
// rule of windows, messages, painting and timers; a backend only feeds it.
#pragma once

#include "platform/ClipboardText.h"
#include "platform/DrawingTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace plat {

class WindowSystem;
struct FontMetrics;
using WindowHandle = std::uintptr_t;  // 0: no window

class WindowBackend {
 public:
  virtual ~WindowBackend() = default;
  virtual const char* name() const = 0;
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;
  // Called when the queue has nothing to give: brings in input (or lets
  // time pass) and answers false when nothing will ever come. A real screen
  // waits at most until the given time (milliseconds of the system's clock),
  // so that a caller waiting for a while is not held by a quiet server.
  virtual bool waitForEvents(WindowSystem& system, std::optional<std::uint64_t> untilMs) = 0;
  // Shows the finished drawing of the windows (a real screen is sent what
  // changed of each shown top-level window's image since it was last sent).
  virtual void present(WindowSystem&) {}
  virtual void beep() = 0;
  virtual void putClipboardText(const std::string& text) = 0;
  virtual ClipboardText clipboardText() const = 0;

  // The text an input method is still composing (its pre-edit), shown in a
  // top-level window at the text cursor: whether the backend's method shows
  // it there. One that composes out of sight, or has no method, does not.
  virtual bool placesComposition() const { return false; }
  // Where the window's pre-edit goes: the start of its baseline in the
  // window's client area; none: the method's default place.
  virtual void placeComposition(WindowHandle, std::optional<Point>) {}
  // The pre-edit is drawn in the size of the text it goes into.
  virtual void setCompositionFont(WindowHandle, const FontMetrics&) {}
  // The ascent of the font the window's pre-edit is drawn in: that of the
  // font given, else of the method's own.
  virtual int compositionFontAscent(WindowHandle) const { return 0; }
};

// The backend of a display name: the headless backend unless a display is
// named and a backend for it exists.
std::unique_ptr<WindowBackend> openWindowBackend(const std::string& displayName);

// Why a named display gave no backend.
enum class DisplayFault {
  none,
  unreachable,  // no name, or no server answers to it
  noTrueColor,  // its screen offers no TrueColor visual, the only kind the program draws on
};

// The backend of a display name with no fallback: "headless" names the
// in-memory backend, any other name an X display; none when that display
// cannot be opened (or no name is given), the reason told through fault.
std::unique_ptr<WindowBackend> openNamedWindowBackend(const std::string& displayName, DisplayFault* fault = nullptr);

}  // namespace plat
