// The toolkit event record that the window procedure builds from a window
// message and every view, container, interactor and gadget reads. The window
// message itself stays the display's business (ZamSystemMessage.h).
#pragma once

#include <cstdint>

namespace plat {
struct Message;
}

// A window of the system, as the platform numbers it (0: none).
using ZamSystemWindow = std::uintptr_t;

enum ZamEventType : std::uint32_t {
  ZamKeyUp = 1,
  ZamKeyDown = 2,
  ZamButtonDown = 3,
  ZamButtonUp = 4,
  ZamEnterWindow = 5,
  ZamLeaveWindow = 6,
  ZamPointerMoved = 7,
  ZamButtonDragged = 8,
  ZamExpose = 9,
  ZamFocusIn = 15,
  ZamFocusOut = 16,
  ZamDoubleClick = 19,
  // A gadget container tells a gadget that the pointer came over it or left it.
  ZamEnterGadget = 20,
  ZamLeaveGadget = 21,
  ZamMultiClick = 23,
  // Three pointer event codes kept for producers other than the window
  // procedure, which makes none of them: containers pass them on to their
  // objects as they pass presses.
  ZamReservedPointerEvent1 = 24,
  ZamReservedPointerEvent2 = 25,
  ZamReservedPointerEvent3 = 26,
  ZamCurrentViewChanged = 27,
  // The mouse wheel turned over a window: its detail holds the turn as a signed 16-bit
  // number, 120 a notch, positive away from the user (ZamWheelRows reads it).
  ZamWheelTurned = 28,
  ZamEventBeingBuilt = 100,
};

// Mouse buttons, as the detail of a button event. The right button has the
// display's code (ZamGetRightButtonCode): the middle button's, or a code of
// its own when the display's mouse settings ask for it.
constexpr std::uint16_t ZamLeftButton = 1;
constexpr std::uint16_t ZamMiddleButton = 2;
constexpr std::uint16_t ZamRightButtonOwnCode = 4;

// Modifier word: the low bits are the held buttons, each at its code.
constexpr std::uint16_t ZamLeftButtonMask = ZamLeftButton;
constexpr std::uint16_t ZamMiddleButtonMask = ZamMiddleButton;
constexpr std::uint16_t ZamRightButtonMask = ZamRightButtonOwnCode;
// The three buttons the window procedure tracks, and every button bit.
constexpr std::uint16_t ZamHeldButtonsMask = 0x0007;
constexpr std::uint16_t ZamButtonsMask = 0x000F;
constexpr std::uint16_t ZamShiftMask = 0x0100;
constexpr std::uint16_t ZamControlMask = 0x0200;
// A further modifier, which the callers that test Alt accept as Alt.
constexpr std::uint16_t ZamAltLikeMask = 0x0400;
constexpr std::uint16_t ZamAltMask = 0x0800;

// Why a view got the focus, as the detail of a focus-in or focus-out event.
constexpr std::uint16_t ZamFocusOrdinary = 0;
constexpr std::uint16_t ZamFocusByButton = 1;
constexpr std::uint16_t ZamFocusBackward = 2;
constexpr std::uint16_t ZamFocusForward = 3;

// Key codes of keys without a character.
constexpr std::uint16_t ZamKeyF1 = 0x201;
constexpr std::uint16_t ZamKeyF10 = 0x20A;
constexpr std::uint16_t ZamKeyUpArrow = 0x226;
constexpr std::uint16_t ZamKeyLeftArrow = 0x227;
constexpr std::uint16_t ZamKeyDownArrow = 0x228;
constexpr std::uint16_t ZamKeyRightArrow = 0x229;
constexpr std::uint16_t ZamKeyHome = 0x22A;
constexpr std::uint16_t ZamKeyEnd = 0x22B;
constexpr std::uint16_t ZamKeyPageUp = 0x22C;
constexpr std::uint16_t ZamKeyPageDown = 0x22D;
constexpr std::uint16_t ZamKeyInsert = 0x22E;
constexpr std::uint16_t ZamKeyHelp = 0x230;
constexpr std::uint16_t ZamKeyShift = 0x232;
constexpr std::uint16_t ZamKeyControl = 0x236;
constexpr std::uint16_t ZamKeyNumLock = 0x23A;
constexpr std::uint16_t ZamKeyCapsLock = 0x23B;
constexpr std::uint16_t ZamKeyDelete = 127;
constexpr std::uint16_t ZamKeyBackSpace = 0xFF08;
constexpr std::uint16_t ZamKeyTab = 0xFF09;
constexpr std::uint16_t ZamKeyClear = 0xFF0B;
constexpr std::uint16_t ZamKeyReturn = 0xFF0D;
constexpr std::uint16_t ZamKeyPause = 0xFF13;
constexpr std::uint16_t ZamKeyScrollLock = 0xFF14;
constexpr std::uint16_t ZamKeyEscape = 0xFF1B;
constexpr std::uint16_t ZamKeyImeResult = 0xFF20;
constexpr std::uint16_t ZamKeyImeStart = 0xAA00;
constexpr std::uint16_t ZamKeyAlt = 0x238;
constexpr std::uint16_t ZamKeyAppDeactivated = 0x20A;

struct ZamEvent {
  std::uint32_t type = 0;
  std::uint16_t detail = 0;
  std::uint32_t reserved[4] = {};
  std::uint16_t modifiers = 0;
  std::int32_t screenX = 0;
  std::int32_t screenY = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t clickCount = 0;
  ZamSystemWindow window = 0;
  std::uint32_t time = 0;
  const plat::Message* systemMessage = nullptr;
  std::int32_t acceleratorTaken = 0;
};

// True for the event that starts an input-method composition.
bool ZamIsImeEvent(const ZamEvent& event);

// The rows a list or a table scrolls by for a turn of the wheel: three a notch, positive
// towards the end (the wheel turned towards the user); a part of a notch counts as one.
std::int32_t ZamWheelRows(const ZamEvent& event);
