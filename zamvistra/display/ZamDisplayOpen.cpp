// Opening, initialising and closing the window side of the display.
#include "zamvistra/display/ZamDisplay.h"

#include "platform/WindowSystem.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/internal/ZamText.h"
#include "zamvistra/display/internal/ZamTraceWindow.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamIC.h"
#include "zamvistra/display/views/ZamTimer.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::uintptr_t programInstance = 0;
// One value for the whole program, not one per display: each display that opens successfully as
// far as the button set-up overwrites it.
std::uint16_t rightButtonCode = 2;

// Kept to the very end: window procedures may still look views up while
// the window system closes at program exit.
std::vector<ZamDisplay*>& openDisplays() {
  static auto* displays = new std::vector<ZamDisplay*>;
  return *displays;
}

void traceToWindow(const char* text, void* argument) {
  auto* trace = static_cast<ZamTraceWindow*>(argument);
  trace->addText(text);
  trace->addText("\n");
}

bool isTrue(const char* value) { return value && ZamEqualIgnoringCase(value, "true"); }

}  // namespace

// The list is in order of opening, so this is the oldest display still open, or null when there is
// none.
ZamDisplay* ZamFirstOpenDisplay() { return openDisplays().empty() ? nullptr : openDisplays().front(); }

// No argument is consumed: argv is handed back unchanged and the count is returned as it came.
int ZamInitInstance(int argc, char** argv, char*** arguments) {
  programInstance = 1;
  if (arguments) *arguments = argv;
  return argc;
}

const char* ZamGetWindowClassName() { return "OrzoVistraWndClass"; }

std::intptr_t ZamDefWindowProc(std::uintptr_t window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  return plat::windowSystem().defaultProcedure(window, message, wParam, lParam);
}

std::uint16_t ZamGetRightButtonCode() { return rightButtonCode; }
void ZamSetRightButtonCode(std::uint16_t code) { rightButtonCode = code; }
bool ZamRightButtonHasOwnCode() { return rightButtonCode == ZamRightButtonOwnCode; }

// Window handles are not tied to a display here, so the open displays are asked in turn and the
// first view found wins. A display that has begun closing and left the list is no longer asked.
ZamAbstractView* ZamFindViewOfWindow(std::uintptr_t window) {
  for (ZamDisplay* display : openDisplays())
    if (ZamAbstractView* view = display->findViewOfWindow(window)) return view;
  return nullptr;
}

ZamDisplay::ZamDisplay(const char* name, const char*, int, char**, ZamDisplayHook hook, const ZamStartupRecord* colors)
    : name_(name && *name ? name : "OrzoVistra") {
  if (colors) startup_ = *colors;
  lastButtonEvent_ = new ZamEvent;
  instance_ = programInstance ? programInstance : 1;
  // A constructor has no return value, so an instance_ of 0 is how a failed opening shows. The
  // start-up record and the event are set before this call because init and its hook may use them.
  if (!init(hook)) instance_ = 0;
}

bool ZamDisplay::init(ZamDisplayHook hook) {
  if (opened_) return true;
  // The hook gets the start-up record itself, before anything is opened, so its changes are in
  // place for the steps that follow.
  if (hook) hook(this, &startup_);
  // This must precede the look-ups below, since it reads the settings files that they search. On
  // failure opened_ stays false and the display is not listed, so closeDisplay does nothing.
  if (!openDisplay()) return false;
  opened_ = true;
  openDisplays().push_back(this);
  // Colours, fonts, patterns, palettes and the look are made on first use
  // by the display's resources.
  // Folder settings are read as the paths they are (getPathResource), and copied before
  // the next look-up reuses the buffer.
  std::string home;
  // The second name is tried only when the first gives null. If the first gives an empty text, the
  // second is skipped and the built-in folder is used, with a warning.
  if (const char* named = getEnvOrPathResource("ZAMHOME", "home", nullptr))
    home = named;
  else if (const char* old = getPathResource("ZamHome", nullptr))
    home = old;
  if (home.empty()) {
    home = "c:/orzo/vistra302";
    ZamWarning("Setting OrzoVistra home to %s\n", home.c_str());
  }
  home_ = home;
  if (!home_.empty() && home_.back() != '/') home_ += '/';
  std::string path = home_ + "data/;" + home_ + "data/icon/;" + home_ + "data/images/";
  setPath(path.c_str());
  // setPath clears the list first, so ZAMPATH replaces the three default folders instead of adding
  // to them. The ZamPath setting is then put in front of whichever list resulted.
  if (const char* variable = getEnvText("ZAMPATH")) setPath(variable);
  if (const char* prefix = getPathResource("ZamPath", nullptr)) {
    std::string copy = prefix;
    prependToPath(copy.c_str());
  }
  word100_ = 100;
  initDatabase();
  return true;
}

bool ZamDisplay::openDisplay() {
  // The settings files are read here once; look-ups search what was read.
  resources()->readSettings();
  plat::WindowSystem& ws = plat::windowSystem();
  screenWidth_ = ws.systemMetric(plat::kMetricScreenWidth);
  screenHeight_ = ws.systemMetric(plat::kMetricScreenHeight);
  // The window class is shared by the displays of the program, so only the first one to open
  // registers it; closeDisplay removes it with the last.
  if (!ws.isClassRegistered(ZamGetWindowClassName())) {
    std::uint32_t style =
        plat::kClassByteAlignClient | plat::kClassSaveBits | plat::kClassDoubleClicks | plat::kClassGlobal;
    if (!ws.registerClass({ZamGetWindowClassName(), style, ZamDefWindowProc})) {
      instance_ = 0;
      return false;
    }
  }
  // The right button.
  bool twoButtons = false;
  std::uint16_t right = 2;
  if (ws.systemMetric(plat::kMetricMouseButtons) > 2)
    right = 4;
  else
    twoButtons = true;
  const char* buttons = getEnvOrResource("ZamMouseButtons", "MouseButtons", nullptr);
  if (buttons && std::atoi(buttons) > 2)
    right = 4;
  else
    twoButtons = true;
  if (right != 4 && isTrue(getEnvOrResource("ZamUseRightButton", "UseRightButton", "false"))) right = 4;
  if (twoButtons && right == 4) emulation_ = 1;
  rightButtonCode = right;
  // The trace window, shown when asked.
  traceWindow_ = new ZamTraceWindow(this);
  if (isTrue(getEnvOrResource("ZamTTY", "TTY", nullptr))) {
    traceWindow_->show(plat::kShowNormal);
    ZamSetTrace(true, traceToWindow, traceWindow_);
  }
  if (const char* charset = getEnvOrResource("ZAMCHARSET", nullptr, nullptr))
    ZamSetDefaultFontCharset(std::atoi(charset));
  return true;
}

void ZamDisplay::closeDisplay() {
  // Makes a second call harmless, and skips the work for a display that never opened.
  if (!opened_) return;
  opened_ = false;
  ZamStopDisplayTimers(this);
  ZamICForgetDisplay(this);
  if (traceWindow_) {
    // The trace function holds a pointer to this window, so it is disconnected before the delete;
    // a later trace would otherwise write to a destroyed object.
    if (ZamGetTraceFlag()) ZamSetTrace(false, nullptr, nullptr);
    delete traceWindow_;
    traceWindow_ = nullptr;
  }
  auto& displays = openDisplays();
  // The display leaves the list before pending messages are dispatched, so ZamFindViewOfWindow
  // cannot lead any of them to a view of a display that is closing.
  displays.erase(std::remove(displays.begin(), displays.end(), this), displays.end());
  ZamDispatchPending();
  plat::WindowSystem& ws = plat::windowSystem();
  if (displays.empty()) {
    ws.unregisterClass(ZamGetWindowClassName());
    ws.unregisterClass("ZamEDIT");
  }
  if (quitOnClose_) ws.postQuitMessage(0);
}

std::uintptr_t ZamDisplay::getSystemWindow() const { return traceWindow_ ? traceWindow_->getWindow() : 0; }
