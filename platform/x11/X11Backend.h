// Windows on an X server: every shown top-level window is an X window of its
// client area (popups are override-redirect), showing the window's image;
// X input becomes the window system's input, the close button its close
// command.
#pragma once

#include "platform/WindowBackend.h"
#include "platform/WindowSystem.h"
#include "platform/x11/X11WindowRules.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

union _XEvent;  // Xlib's event, named only here

namespace plat {

class Image;

class X11Backend : public WindowBackend {
 public:
  // None when the display cannot be opened, or offers no TrueColor visual to draw on
  // (the reason told through fault).
  static std::unique_ptr<X11Backend> open(const std::string& displayName, DisplayFault* fault = nullptr);
  ~X11Backend() override;

  const char* name() const override { return "x11"; }
  int screenWidth() const override;
  int screenHeight() const override;
  bool waitForEvents(WindowSystem& system, std::optional<std::uint64_t> untilMs) override;
  void present(WindowSystem& system) override;
  void beep() override;
  // The clipboard is the desktop's (X11Clipboard).
  void putClipboardText(const std::string& text) override;
  ClipboardText clipboardText() const override;
  bool placesComposition() const override;
  void placeComposition(WindowHandle window, std::optional<Point> spot) override;
  void setCompositionFont(WindowHandle window, const FontMetrics& font) override;
  int compositionFontAscent(WindowHandle window) const override;

  // The X window showing a window (0 while it is not shown).
  unsigned long xWindowOf(WindowHandle window) const;
  // Reads the X events already queued, without waiting.
  void takeEvents(WindowSystem& system);
  // Waits until the server has answered every request made so far (events it
  // sent before then included), then reads the events queued.
  void takeEventsAfterSync(WindowSystem& system);

 private:
  struct State;  // X11BackendState.h
  // Makes, places and names a window shown, or unmaps one hidden; a window is mapped
  // apart (mapWindow), once every window to map has an X window and knows its owner.
  void showWindow(WindowSystem& system, WindowHandle window);
  void mapWindow(WindowSystem& system, WindowHandle window);
  // Takes off the screen the windows the program hid or iconified.
  void takeOffLeaving(WindowSystem& system);
  void putImage(WindowSystem& system, WindowHandle window);
  // Notes as gone the windows whose destruction the server reported, though the program
  // has yet to read it: their images would only be refused.
  void noteDestroyed();
  void putConverted(unsigned long xWindow, const Image& store, const Box& box);
  void showExposed(WindowSystem& system);
  void restack(WindowSystem& system);
  void forgetStacking(WindowHandle window);
  // Hands the window's pre-edit place and font to its input context, once
  // its X window exists.
  void showComposition(WindowHandle window);
  void takeEvent(WindowSystem& system, ::_XEvent& event);
  void takePointer(WindowSystem& system, const ::_XEvent& event);
  void takeKey(WindowSystem& system, ::_XEvent& event);
  void followServer(WindowSystem& system);
  // The keyboard's road (X11BackendFocus.cpp). A focus change the server reports.
  void takeFocus(WindowSystem& system, const ::_XEvent& event);
  // The window manager's focus on a window, followed in order with the input around it,
  // unless the program made another window active of its own since it was read.
  void followFocus(WindowSystem& system, WindowHandle focused, bool activatedSince);
  // The server time of a key or button the user made in the program.
  void noteUserInput(unsigned long time);
  // Focus reports the server makes before the next request are older than the program's
  // change of the keyboard.
  void markOlderFocusReports();
  // The user's time each window carries for the window manager: the last, on every window
  // mapped, and the one a window is mapped with (X11WindowRules::userTimeOnMap).
  void tellUserTimes();
  void tellUserTimeOnMap(WindowHandle window, bool askedAfterMap);
  bool asksAfterMap(WindowSystem& system, WindowHandle window) const;
  void tellUserTime(WindowHandle window, unsigned long time);
  // Windows another program destroyed or took off the screen (not iconified) are lost:
  // the window system is told.
  void takeMapping(WindowSystem& system, const ::_XEvent& event);
  void takeExpose(WindowHandle window, const ::_XEvent& event);
  // What a window another program unmapped has become, once its window manager says:
  // withdrawn (lost), iconified (the window system told, as of the user's minimize), or
  // still held.
  void settleUnmap(WindowSystem& system, WindowHandle window);
  std::optional<X11WindowRules::Unmapped> unmappedNow(WindowHandle window);
  // The window manager iconified the window, or showed again one it had iconified: the
  // window system follows, in order with the input around it.
  void followIconic(WindowSystem& system, WindowHandle window, bool iconic);
  void loseWindow(WindowSystem& system, WindowHandle window, ScreenLoss how);
  // The window manager's state of a window (WM_STATE), -1 when it has none.
  long wmStateOf(unsigned long xWindow) const;
  bool iconifyAsked(WindowHandle window);
  // The iconify requests read are forgotten: the user acted since, the window manager gave
  // the keyboard, or the program made its pass.
  void forgetIconifyRequests();
  // The child of the root that holds an X window (its window manager's frame).
  unsigned long frameOf(unsigned long xWindow) const;
  // Windows the window system no longer has lose their X window.
  void destroyGone(WindowSystem& system);
  // The server's pointer and keyboard grab follow the capture of a shown popup
  // (X11BackendHold.cpp).
  WindowHandle popupHolding(WindowSystem& system) const;
  void letGoOfHold(WindowSystem& system);
  void releaseHold();
  bool keptForHold(unsigned long xWindow) const;
  void holdInput(WindowSystem& system);
  int grabInput(unsigned long xWindow, unsigned long time);
  bool keyByHold(const ::_XEvent& key) const;
  void tellOwners(WindowSystem& system);
  // The program's leader, which its windows name as their group's (ICCCM's client leader).
  void makeLeader();
  void tellGroup(unsigned long xWindow);
  // The window manager's check window (EWMH's _NET_SUPPORTING_WM_CHECK), 0 for none.
  unsigned long windowManagerCheck() const;
  // The window manager asked to activate the window the program made active
  // (askForActive), and again a box it declined as the user went back to a window the box
  // disables (askBoxAgain); each request sent as an application's, in the time given.
  void askActivation(WindowSystem& system);
  void askForActive(WindowSystem& system);
  void askBoxAgain(WindowSystem& system);
  void sendActivation(unsigned long xWindow, unsigned long time, unsigned long current);
  // With no window manager, X's default focus put back for the user's gestures: a click in
  // one of the program's windows, the pointer leaving them; and as a window manager goes.
  void keysBackOnClick(const ::_XEvent& press);
  void keysGoWithPointer(const ::_XEvent& leave);
  void keysGoAsWindowManagerGoes();
  // A focus on one of the program's windows goes back to X's default, in the time given,
  // once no window manager runs and the pointer is in none of the program's windows.
  void keysGoFromProgram(unsigned long time);
  // Whether a window manager runs: one answer, the server's (a client holds the root's
  // redirection).
  bool windowManagerRuns() const;
  // The server's time now (the time of a change the program makes to its leader).
  unsigned long serverTimeNow();
  // The server's focus, asked now (a window id, None or PointerRoot).
  unsigned long serverFocus() const;
  // A key the server gave a window of the program other than the one the window manager was
  // to focus: it kept the keyboard there.
  void keyboardStayed(WindowSystem& system, WindowHandle keyWindow);
  void postFocusReport(WindowSystem& system, WindowHandle window);
  // Whether the server's keyboard is in one of the program's windows (or in none): not in
  // another program's, where the user went.
  bool keyboardInProgram() const;
  // The server's focus goes back from a window that is going to the one the program made
  // active in its place: no activation is asked for it (keepFocusAsWindowLeaves hands the
  // server's focus over).
  void handFocusOver(WindowSystem& system);
  // A window leaving the screen that holds the server's focus hands it to the window the
  // program made active in its place before it goes, so that no key typed meanwhile falls
  // outside the program.
  void keepFocusAsWindowLeaves(WindowSystem& system);
  // Whether the user presses a button on a window of another program (not on the bare
  // desktop).
  bool pressOnAnotherProgram() const;
  // The child of the root under the pointer (None: the bare desktop); none when the
  // pointer is on another screen. The buttons held, as the server's state mask, where asked.
  std::optional<unsigned long> childUnderPointer(unsigned* buttons = nullptr) const;
  // Another program took the window off the screen: when it had the server's focus, the
  // focus is handed over as from a window the program hid. A window made again on the
  // screen has lost nothing.
  void noteFocusTakenAway(WindowHandle window);
  void forgetFocusTakenAway(WindowHandle window);
  // Tells the window manager that the program chose the window's place, and
  // for a window of a fixed size that its size is the one it has, for another
  // its least client size (none when 0).
  void askPosition(unsigned long xWindow, const Box& rect, bool fixedSize, Point least);
  static Point leastClientSize(WindowSystem& system, WindowHandle window);
  // Tells the window manager and the task bars the window's name, and the program it
  // belongs to.
  void tellName(unsigned long xWindow, const std::string& title);
  void tellClass(unsigned long xWindow);
  // Tells the window manager the frame, buttons and kind of window of a style.
  void tellFrame(unsigned long xWindow, std::uint32_t style, bool owned);
  explicit X11Backend(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace plat
