// Numbers of the window side of the platform layer: message numbers, window
// and class style bits, show commands, placement flags, virtual-key codes and
// system metrics. They keep the values of the platform the toolkit was
// written for, because the toolkit's own code switches on them.
#pragma once

#include <cstdint>

namespace plat {

// Messages.
enum MessageNumber : unsigned {
  kMsgNull = 0x0000,
  kMsgCreate = 0x0001,
  kMsgDestroy = 0x0002,
  kMsgMove = 0x0003,
  kMsgSize = 0x0005,
  kMsgActivate = 0x0006,
  kMsgSetFocus = 0x0007,
  kMsgKillFocus = 0x0008,
  kMsgEnable = 0x000A,
  kMsgPaint = 0x000F,
  kMsgClose = 0x0010,
  kMsgQuit = 0x0012,
  kMsgEraseBackground = 0x0014,
  kMsgShowWindow = 0x0018,
  kMsgActivateApp = 0x001C,
  // The screen refused the window holding the capture (a shown popup) the pointer or the
  // keyboard it holds while it is up: another program holds them, where the user is. The
  // window ends what it holds the capture for (a menu closes); left to the default
  // procedure, the capture is let go.
  kMsgCancelMode = 0x001F,
  kMsgSetCursor = 0x0020,
  kMsgMouseActivate = 0x0021,
  kMsgGetMinMaxInfo = 0x0024,
  kMsgWindowPosChanging = 0x0046,
  kMsgWindowPosChanged = 0x0047,
  kMsgNcActivate = 0x0086,
  kMsgGetDialogCode = 0x0087,
  kMsgNcMouseMove = 0x00A0,
  kMsgNcLeftButtonDown = 0x00A1,
  kMsgNcLeftButtonUp = 0x00A2,
  kMsgNcLeftButtonDoubleClick = 0x00A3,
  kMsgKeyDown = 0x0100,
  kMsgKeyUp = 0x0101,
  kMsgChar = 0x0102,
  kMsgSysKeyDown = 0x0104,
  kMsgSysKeyUp = 0x0105,
  kMsgSysChar = 0x0106,
  kMsgImeStartComposition = 0x010D,
  kMsgImeComposition = 0x010F,
  kMsgCommand = 0x0111,
  kMsgSysCommand = 0x0112,
  kMsgTimer = 0x0113,
  kMsgHScroll = 0x0114,
  kMsgVScroll = 0x0115,
  kMsgMouseMove = 0x0200,
  kMsgLeftButtonDown = 0x0201,
  kMsgLeftButtonUp = 0x0202,
  kMsgLeftButtonDoubleClick = 0x0203,
  kMsgRightButtonDown = 0x0204,
  kMsgRightButtonUp = 0x0205,
  kMsgRightButtonDoubleClick = 0x0206,
  kMsgMiddleButtonDown = 0x0207,
  kMsgMiddleButtonUp = 0x0208,
  kMsgMiddleButtonDoubleClick = 0x0209,
  kMsgMouseWheel = 0x020A,
  kMsgCaptureChanged = 0x0215,
  kMsgImeChar = 0x0286,
  // The layer's own, which the original platform lacked: another program destroyed a
  // top-level window, or took it off the screen (not an iconify); wParam says which, a
  // ScreenLoss. Left to the default procedure, it is the close command.
  kMsgScreenLost = 0x03F0,
  kMsgUser = 0x0400,
};

// How a real screen lost a window of the program.
enum class ScreenLoss : unsigned { kNone = 0, kDestroyed = 1, kWithdrawn = 2 };

// Window styles.
constexpr std::uint32_t kStylePopup = 0x80000000;
constexpr std::uint32_t kStyleChild = 0x40000000;
constexpr std::uint32_t kStyleMinimize = 0x20000000;
constexpr std::uint32_t kStyleVisible = 0x10000000;
constexpr std::uint32_t kStyleDisabled = 0x08000000;
constexpr std::uint32_t kStyleClipSiblings = 0x04000000;
constexpr std::uint32_t kStyleClipChildren = 0x02000000;
constexpr std::uint32_t kStyleCaption = 0x00C00000;
constexpr std::uint32_t kStyleBorder = 0x00800000;
constexpr std::uint32_t kStyleDialogFrame = 0x00400000;
constexpr std::uint32_t kStyleVScroll = 0x00200000;
constexpr std::uint32_t kStyleHScroll = 0x00100000;
constexpr std::uint32_t kStyleSysMenu = 0x00080000;
constexpr std::uint32_t kStyleThickFrame = 0x00040000;
constexpr std::uint32_t kStyleMinimizeBox = 0x00020000;
constexpr std::uint32_t kStyleMaximizeBox = 0x00010000;
constexpr std::uint32_t kStyleOverlappedWindow = 0x00CF0000;
constexpr std::uint32_t kExStyleToolWindow = 0x00000080;

// Class styles.
constexpr std::uint32_t kClassVRedraw = 0x0001;
constexpr std::uint32_t kClassHRedraw = 0x0002;
constexpr std::uint32_t kClassDoubleClicks = 0x0008;
constexpr std::uint32_t kClassNoClose = 0x0200;
constexpr std::uint32_t kClassSaveBits = 0x0800;
constexpr std::uint32_t kClassByteAlignClient = 0x1000;
constexpr std::uint32_t kClassGlobal = 0x4000;

// Show commands.
enum ShowCommand : int {
  kShowHide = 0,
  kShowNormal = 1,
  kShowMinimized = 2,
  kShow = 5,
  kShowMinimize = 6,
  kShowNoActivate = 8,
  kShowRestore = 9,
};

// Placement flags and z-order places.
constexpr unsigned kPosNoSize = 0x0001;
constexpr unsigned kPosNoMove = 0x0002;
constexpr unsigned kPosNoZOrder = 0x0004;
constexpr unsigned kPosNoRedraw = 0x0008;
constexpr unsigned kPosNoActivate = 0x0010;
constexpr unsigned kPosFrameChanged = 0x0020;
constexpr unsigned kPosShowWindow = 0x0040;
constexpr unsigned kPosHideWindow = 0x0080;
// The size is taken as given, not held to the window's size limits: what a real screen
// gave the window.
constexpr unsigned kPosNoSizeLimits = 0x0400;
constexpr std::uintptr_t kPlaceTop = 0;
constexpr std::uintptr_t kPlaceBottom = 1;

// Size message kinds, activation states and mouse-activation answers.
constexpr unsigned kSizeRestored = 0;
constexpr unsigned kSizeMinimized = 1;
constexpr unsigned kInactive = 0;
constexpr unsigned kActive = 1;
constexpr unsigned kClickActive = 2;
constexpr int kMouseActivate = 1;
constexpr int kMouseActivateAndEat = 2;
constexpr int kMouseNoActivate = 3;
constexpr int kMouseNoActivateAndEat = 4;

// Hit-test codes.
constexpr int kHitNowhere = 0;
constexpr int kHitClient = 1;
constexpr int kHitCaption = 2;
constexpr int kHitBorder = 18;

// System commands.
constexpr unsigned kSysCommandMinimize = 0xF020;
constexpr unsigned kSysCommandClose = 0xF060;
constexpr unsigned kSysCommandRestore = 0xF120;

// Button and modifier bits of mouse messages.
constexpr unsigned kMouseKeyLeft = 0x0001;
constexpr unsigned kMouseKeyRight = 0x0002;
constexpr unsigned kMouseKeyShift = 0x0004;
constexpr unsigned kMouseKeyControl = 0x0008;
constexpr unsigned kMouseKeyMiddle = 0x0010;

// Virtual keys.
enum VirtualKey : int {
  kKeyLeftButton = 0x01,
  kKeyRightButton = 0x02,
  kKeyMiddleButton = 0x04,
  kKeyBack = 0x08,
  kKeyTab = 0x09,
  kKeyClear = 0x0C,
  kKeyReturn = 0x0D,
  kKeyShift = 0x10,
  kKeyControl = 0x11,
  kKeyMenu = 0x12,
  kKeyPause = 0x13,
  kKeyCapital = 0x14,
  kKeyEscape = 0x1B,
  kKeySpace = 0x20,
  kKeyPrior = 0x21,
  kKeyNext = 0x22,
  kKeyEnd = 0x23,
  kKeyHome = 0x24,
  kKeyLeft = 0x25,
  kKeyUp = 0x26,
  kKeyRight = 0x27,
  kKeyDown = 0x28,
  kKeyInsert = 0x2D,
  kKeyDelete = 0x2E,
  kKeyHelp = 0x2F,
  kKeyNumpad0 = 0x60,
  kKeyF1 = 0x70,
  kKeyF4 = 0x73,
  kKeyF10 = 0x79,
  kKeyNumLock = 0x90,
  kKeyScroll = 0x91,
  kKeyLeftShift = 0xA0,
  kKeyRightShift = 0xA1,
  kKeyLeftControl = 0xA2,
  kKeyRightControl = 0xA3,
  kKeyLeftMenu = 0xA4,
  kKeyRightMenu = 0xA5,
};

// System metrics.
enum SystemMetric : int {
  kMetricScreenWidth = 0,
  kMetricScreenHeight = 1,
  kMetricVScrollWidth = 2,
  kMetricHScrollHeight = 3,
  kMetricCaptionHeight = 4,
  kMetricBorderWidth = 5,
  kMetricBorderHeight = 6,
  kMetricFrameWidth = 32,
  kMetricFrameHeight = 33,
  kMetricMouseButtons = 43,
  kMetricEdgeWidth = 45,
  kMetricEdgeHeight = 46,
};

// lParam of size and mouse messages: x (or width) in the low 16 bits, y in the high.
constexpr std::intptr_t packPoint(int x, int y) {
  return std::intptr_t((std::uint32_t(y & 0xFFFF) << 16) | std::uint32_t(x & 0xFFFF));
}
constexpr int lowWord(std::intptr_t value) { return int(std::int16_t(value & 0xFFFF)); }
constexpr int highWord(std::intptr_t value) { return int(std::int16_t((value >> 16) & 0xFFFF)); }

}  // namespace plat
