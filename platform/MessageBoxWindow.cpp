/*
 * Shows a modal message box and runs a message loop of its own until the user answers. The text is
 * broken into lines, the box is measured and created from them, and the window's user data is
 * pointed at a BoxState on the stack of runMessageBoxWindow. The window procedure finds that state
 * again to paint, move the focus and record an answer, and the loop ends once one is set. The
 * procedure learns its window system from a global, which is saved and restored around the loop so
 * that boxes can nest.
 */
#include "platform/MessageBoxWindow.h"

#include "platform/DrawingContext.h"
#include "platform/Font.h"
#include "platform/MessageBox.h"
#include "platform/MessageLines.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace plat {
namespace {

constexpr char kClassName[] = "PlatformMessageBox";
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 8;
// Used both to measure the frame and to create the window; the two must agree, or the client area
// would not have the size laid out.
constexpr std::uint32_t kBoxStyle = kStyleCaption | kStyleSysMenu;
const ColorRef kFace = rgb(192, 192, 192);
const ColorRef kShadow = rgb(128, 128, 128);

struct Button {
  std::string label;
  int answer;
  Box box;
};

// Everything one box needs while it is up. The window holds a bare pointer to it, so it must
// outlive the window or be detached from it first.
struct BoxState {
  WindowSystem* system = nullptr;

  unsigned style = 0;
  std::shared_ptr<Font> font;
  std::vector<std::string> lines;
  int lineHeight = 0;
  Box icon;
  Point textAt;
  std::vector<Button> buttons;
  int focused = 0;
  // Index of the button the mouse went down on, -1 for none; it is also the button drawn as
  // sunken.
  int pressed = -1;
  int escapeAnswer = kMessageBoxAnswerOk;
  // Empty while the box waits; setting it is what ends the loop.
  std::optional<int> answer;
};

// The low four bits choose the buttons and the next four the icon: 0x24 is a question with the
// question icon, since 0x24 & 0x0F is 0x04.
bool isQuestion(unsigned style) { return (style & 0x0F) == kMessageBoxYesNo; }

// The box's frame and the margins and icon beside the text take this much of its width.
int widthBesideText() {
  // Adjusting an empty rectangle leaves the frame alone, so its width is what the frame adds. The
  // sum must match the width layOut uses: 12 + 32 + 12 + 12 = 68 pixels besides the frame.
  const Box frame = WindowSystem::adjustRect(Box{0, 0, 0, 0}, kBoxStyle, 0);
  return (frame.right - frame.left) + kMargin + kIconSize + kMargin + kMargin;
}

// The box's frame and the margins and buttons above and below the text take this much of its
// height.
int heightBesideText() {
  const Box frame = WindowSystem::adjustRect(Box{0, 0, 0, 0}, kBoxStyle, 0);
  // Must match the heights layOut adds up: 12 + 12 + 23 + 12 = 59 pixels besides the frame.
  return (frame.bottom - frame.top) + kMargin + kMargin + kButtonHeight + kMargin;
}

int lineHeightOf(const Font& font) { return font.metrics().height + font.metrics().externalLeading; }

}  // namespace

// Measures with the font and line height the box later draws with, so the count of lines that fits
// the screen holds for the real box.
std::vector<std::string> messageBoxLines(const std::string& text, const Font& font, const Box& screen) {
  return messageLines(text, font, messageTextRoom(screen, widthBesideText(), heightBesideText(), lineHeightOf(font)));
}

namespace {

// Places the icon, the text and the buttons; answers the client size.
Point layOut(BoxState& state) {
  const Font& font = *state.font;
  int textWidth = 0;
  for (const std::string& line : state.lines)
    textWidth = std::max(textWidth, font.textWidth(line.c_str(), int(line.size())));
  int textHeight = int(state.lines.size()) * state.lineHeight;
  int buttonsWidth = int(state.buttons.size()) * kButtonWidth + (int(state.buttons.size()) - 1) * kButtonGap;
  // The buttons can be wider than a short text: Oui and Non take 2 * 75 + 8 = 158 pixels, so a
  // question is at least 182 wide.
  int width = std::max(kMargin + kIconSize + kMargin + textWidth + kMargin, buttonsWidth + 2 * kMargin);
  int upper = std::max(kIconSize, textHeight);
  state.icon = Box{kMargin, kMargin, kMargin + kIconSize, kMargin + kIconSize};
  state.textAt = Point{kMargin + kIconSize + kMargin, kMargin + (upper - textHeight) / 2};
  int buttonTop = kMargin + upper + kMargin;
  int left = (width - buttonsWidth) / 2;
  for (Button& button : state.buttons) {
    button.box = Box{left, buttonTop, left + kButtonWidth, buttonTop + kButtonHeight};
    left += kButtonWidth + kButtonGap;
  }
  return Point{width, buttonTop + kButtonHeight + kMargin};
}

void drawIcon(DrawingContext& dc, const BoxState& state) {
  // The whole group of bits is compared, not single bits: the exclamation value 0x30 contains both
  // the stop bit 0x10 and the question bit 0x20. A style without icon bits gets the blue "i".
  unsigned kind = state.style & 0xF0;
  ColorRef fill = kind == kMessageBoxIconStop          ? rgb(192, 0, 0)
                  : kind == kMessageBoxIconExclamation ? rgb(255, 204, 0)
                                                       : rgb(0, 64, 192);
  const char* mark = kind == kMessageBoxIconStop          ? "X"
                     : kind == kMessageBoxIconExclamation ? "!"
                     : kind == kMessageBoxIconQuestion    ? "?"
                                                          : "i";
  dc.setPen(Pen{kPenSolid, 1, rgb(0, 0, 0), {}});
  dc.setBrush(Brush::solid(fill));
  dc.ellipse(state.icon.left, state.icon.top, state.icon.right, state.icon.bottom);
  FontRequest request;
  request.face = "Arial";
  request.pixelHeight = 22;
  request.weight = 700;
  dc.setFont(Font::create(request));
  // White would be hard to read on the yellow of the exclamation icon.
  dc.setTextColor(kind == kMessageBoxIconExclamation ? rgb(0, 0, 0) : rgb(255, 255, 255));
  dc.setBackgroundMode(kTransparent);
  dc.setTextAlign(kTextAlignCenter | kTextAlignTop);
  int centre = (state.icon.left + state.icon.right) / 2;
  dc.textOut(centre, state.icon.top + 4, mark, 1);
}

// Draws a button from the state alone, so a change of focus or press needs no more than an
// invalidated window. It relies on paint having set the transparent background mode.
void drawButton(DrawingContext& dc, const BoxState& state, int index) {
  const Button& button = state.buttons[std::size_t(index)];
  Box b = button.box;
  bool down = state.pressed == index;
  dc.fillBox(b, Brush::solid(kFace));
  auto line = [&dc](ColorRef color, int x0, int y0, int x1, int y1) {
    dc.setPen(Pen{kPenSolid, 1, color, {}});
    dc.moveTo(x0, y0);
    dc.lineTo(x1, y1);
  };
  // Light left and top edges with dark right and bottom ones make the button look raised; a
  // pressed one swaps light and dark to look sunken.
  line(down ? kShadow : rgb(255, 255, 255), b.left, b.bottom - 1, b.left, b.top);
  line(down ? kShadow : rgb(255, 255, 255), b.left, b.top, b.right - 1, b.top);
  line(down ? rgb(255, 255, 255) : rgb(0, 0, 0), b.right - 1, b.top, b.right - 1, b.bottom - 1);
  line(down ? rgb(255, 255, 255) : rgb(0, 0, 0), b.right - 1, b.bottom - 1, b.left, b.bottom - 1);
  if (index == state.focused) {
    // The button Return answers wears a dark frame around it.
    dc.setPen(Pen{kPenSolid, 1, rgb(0, 0, 0), {}});
    dc.setBrush(Brush::null());
    // Lies one pixel outside the button, which the gap of 8 between buttons leaves room for; the
    // null brush keeps the face already painted.
    dc.rectangle(b.left - 1, b.top - 1, b.right + 1, b.bottom + 1);
  }
  dc.setFont(state.font);
  dc.setTextColor(rgb(0, 0, 0));
  dc.setTextAlign(kTextAlignCenter | kTextAlignTop);
  // The label of a pressed button moves one pixel down and right with it.
  int y = (b.top + b.bottom - state.font->metrics().height) / 2 + (down ? 1 : 0);
  dc.textOut((b.left + b.right) / 2 + (down ? 1 : 0), y, button.label.c_str(), int(button.label.size()));
}

void paint(WindowHandle window, BoxState& state) {
  WindowSystem& system = *state.system;
  PaintInfo info = system.beginPaint(window);
  DrawingContext dc(system.backingStore(window));
  dc.setOrigin(system.surfaceOrigin(window));
  // The whole client area is drawn below, but the clip limits it to the region that needs
  // painting.
  dc.setSystemClip(info.region);
  dc.fillBox(system.clientRect(window), Brush::solid(kFace));
  drawIcon(dc, state);
  // drawIcon leaves its own font, text colour and centred alignment in the context, so they are
  // set again before the text.
  dc.setFont(state.font);
  dc.setTextColor(rgb(0, 0, 0));
  dc.setBackgroundMode(kTransparent);
  dc.setTextAlign(kTextAlignLeft | kTextAlignTop);
  int y = state.textAt.y;
  for (const std::string& line : state.lines) {
    dc.textOut(state.textAt.x, y, line.c_str(), int(line.size()));
    y += state.lineHeight;
  }
  for (int i = 0; i < int(state.buttons.size()); ++i) drawButton(dc, state, i);
  system.endPaint(window);
}

int buttonAt(const BoxState& state, std::intptr_t lParam) {
  Point p{lowWord(lParam), highWord(lParam)};
  for (int i = 0; i < int(state.buttons.size()); ++i) {
    const Box& b = state.buttons[std::size_t(i)].box;
    // Right and bottom edges are outside, so a button covers exactly its 75 by 23 pixels.
    if (p.x >= b.left && p.x < b.right && p.y >= b.top && p.y < b.bottom) return i;
  }
  return -1;
}

// The window system the boxes now up run on (a procedure is told only its window).
WindowSystem* runningSystem = nullptr;

std::intptr_t procedure(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  // Without a box running there is no system to pass the message to.
  if (runningSystem == nullptr) return 0;
  WindowSystem* system = runningSystem;
  auto* state = reinterpret_cast<BoxState*>(system->userData(window));
  // The state is attached after the window is created and detached before it is destroyed;
  // messages in between those times and the window's ends take the default path.
  if (state == nullptr) return system->defaultProcedure(window, message, wParam, lParam);
  const int key = int(wParam);
  switch (message) {
    case kMsgPaint:
      paint(window, *state);
      return 0;
    case kMsgKeyDown:
    case kMsgSysKeyDown:
      if (key == kKeyReturn || key == kKeySpace) {
        state->answer = state->buttons[std::size_t(state->focused)].answer;
      } else if (key == kKeyEscape) {
        state->answer = state->escapeAnswer;
      } else if (key == kKeyTab || key == kKeyLeft || key == kKeyRight) {
        int count = int(state->buttons.size());
        // Adding count - 1 steps left without a negative remainder: with two buttons, Left from 0
        // gives (0 + 1) % 2 = 1. With one button the focus stays at 0.
        state->focused = (state->focused + (key == kKeyLeft ? count - 1 : 1)) % count;
        system->invalidateRect(window, nullptr, false);
      }
      return 0;
    case kMsgLeftButtonDown:
      state->pressed = buttonAt(*state, lParam);
      if (state->pressed >= 0) {
        // With the mouse captured, the release arrives here even when it happens outside the box.
        system->setCapture(window);
        system->invalidateRect(window, nullptr, false);
      }
      return 0;
    case kMsgLeftButtonUp: {
      // Kept in a local because the state is cleared before the release is judged.
      int pressed = state->pressed;
      state->pressed = -1;
      if (system->capture() == window) system->releaseCapture();
      system->invalidateRect(window, nullptr, false);
      // A click counts when it ends on the button it began on, so sliding off cancels it. The test
      // for -1 is needed because a press and a release both beside the buttons would compare
      // equal.
      if (pressed >= 0 && buttonAt(*state, lParam) == pressed)
        state->answer = state->buttons[std::size_t(pressed)].answer;
      return 0;
    }
    case kMsgClose:
      // Not passed to the default procedure: the loop sees the answer and runMessageBoxWindow
      // destroys the window itself.
      state->answer = state->escapeAnswer;
      return 0;
    default:
      return system->defaultProcedure(window, message, wParam, lParam);
  }
}

// The program's other shown windows refuse input while the box is up.
std::vector<WindowHandle> disableOthers(WindowSystem& system, WindowHandle box) {
  std::vector<WindowHandle> disabled;
  for (WindowHandle top : system.topLevelWindows()) {
    // Windows already disabled are left out of the list, so closing this box does not enable what
    // an outer box or the program had disabled.
    if (top == box || !system.isVisible(top) || !system.isEnabled(top)) continue;
    system.enableWindow(top, false);
    disabled.push_back(top);
  }
  return disabled;
}

WindowHandle openBox(WindowSystem& system, BoxState& state, const std::string& title) {
  // The class stays registered after a box closes, so later boxes find it there.
  if (!system.isClassRegistered(kClassName)) system.registerClass(WindowClass{kClassName, 0, procedure});
  WindowHandle owner = system.activeWindow();
  // A hidden window gives no useful place to centre over, so the box then goes to the middle of
  // the work area without an owner.
  if (owner != 0 && !system.isVisible(owner)) owner = 0;
  Point size = layOut(state);
  Box outer = WindowSystem::adjustRect(Box{0, 0, size.x, size.y}, kBoxStyle, 0);
  int width = outer.right - outer.left;
  int height = outer.bottom - outer.top;
  Box over = owner ? system.windowRect(owner) : system.workArea();
  Box screen = system.workArea();
  // Centred over the owner, then pushed back onto the screen: on a work area from 0 to 800, a box
  // 300 wide over an owner at 600 to 800 would start at 550 and is moved to 500. The inner max
  // keeps the upper bound from falling below the lower, which std::clamp requires, when the box is
  // wider than the screen.
  int x = std::clamp((over.left + over.right - width) / 2, screen.left, std::max(screen.left, screen.right - width));
  int y = std::clamp((over.top + over.bottom - height) / 2, screen.top, std::max(screen.top, screen.bottom - height));
  CreateWindowParams params;
  params.className = kClassName;
  params.title = title;
  params.style = kBoxStyle;
  params.x = x;
  params.y = y;
  params.width = width;
  params.height = height;
  params.parent = owner;
  WindowHandle box = system.createWindow(params);
  if (box != 0) system.setUserData(box, reinterpret_cast<std::uintptr_t>(&state));
  return box;
}

}  // namespace

// Lines, line height and buttons must be filled in before openBox, whose layout reads them.
int runMessageBoxWindow(WindowSystem& system, const std::string& text, const std::string& title, unsigned style) {
  BoxState state;
  state.system = &system;
  state.style = style;
  FontRequest request;
  request.face = "MS Sans Serif";
  request.pixelHeight = 13;
  state.font = Font::create(request);
  if (!state.font) return kMessageBoxAnswerOk;
  state.lines = messageBoxLines(text, *state.font, system.workArea());
  state.lineHeight = lineHeightOf(*state.font);
  if (isQuestion(style)) {
    state.buttons = {{"Oui", kMessageBoxAnswerYes, {}}, {"Non", kMessageBoxAnswerNo, {}}};
    state.escapeAnswer = kMessageBoxAnswerNo;
  } else {
    state.buttons = {{"OK", kMessageBoxAnswerOk, {}}};
  }
  // Read before the box exists, since showing it may change the active window.
  WindowHandle previous = system.activeWindow();
  WindowSystem* outer = runningSystem;
  runningSystem = &system;
  WindowHandle box = openBox(system, state, title);
  if (box == 0) {
    runningSystem = outer;
    return state.escapeAnswer;
  }
  std::vector<WindowHandle> disabled = disableOthers(system, box);
  system.showWindow(box, kShow);
  system.setFocus(box);
  // The window is checked too, so that the loop ends if something else destroys the box.
  while (!state.answer && system.isWindow(box)) {
    Message message;
    if (!system.getMessage(message)) {
      system.postQuitMessage(int(message.wParam));  // the loop outside ends on it too
      break;
    }
    system.translateMessage(message);
    system.dispatchMessage(message);
  }
  // Windows may have been destroyed while the loop ran, so each handle is checked again.
  for (WindowHandle window : disabled)
    if (system.isWindow(window)) system.enableWindow(window, true);
  if (system.isWindow(box)) {
    // Detached first, so that messages sent during destruction do not reach the state.
    system.setUserData(box, 0);
    system.destroyWindow(box);
  }
  // An outer box still in its loop needs its own system back; with none, this is null again.
  runningSystem = outer;
  if (previous != 0 && system.isWindow(previous) && system.isVisible(previous) && !system.isIconic(previous))
    system.setActiveWindow(previous);
  // Without an answer (the queue ended or the window was destroyed) the result is that of Escape.
  return state.answer ? *state.answer : state.escapeAnswer;
}

}  // namespace plat
