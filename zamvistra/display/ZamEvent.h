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
  // Pointer events that containers pass on to their objects like presses,
  // kept for the producers that may use them; the display makes none.
  ZamPointerEvent24 = 24,
  ZamPointerEvent25 = 25,
  ZamPointerEvent26 = 26,
  ZamCurrentViewChanged = 27,
  ZamEventBeingBuilt = 100,
};

// Modifier word.
constexpr std::uint16_t ZamLeftButtonMask = 0x0001;
constexpr std::uint16_t ZamMiddleButtonMask = 0x0002;
// The held mouse buttons.
constexpr std::uint16_t ZamButtonsMask = 0x000F;
constexpr std::uint16_t ZamShiftMask = 0x0100;
constexpr std::uint16_t ZamControlMask = 0x0200;
constexpr std::uint16_t ZamAltMask = 0x0800;

// Key codes of keys without a character.
constexpr std::uint16_t ZamKeyF1 = 0x201;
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
