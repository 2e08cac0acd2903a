// The one window procedure of every view window: window messages become
// toolkit events for the views' expose, input, resize and close operations.
#pragma once

#include "platform/WindowSystem.h"
#include "zamvistra/display/views/ZamEvent.h"

#include <cstdint>

class ZamAbstractView;

std::intptr_t ZamWindowProc(plat::WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
// The modifier word from the platform's key state.
std::uint16_t ZamGetModifiers();
// The key code of a virtual key (0 when it has none), with the side effects
// on the program-wide modifier word.
std::uint16_t ZamTranslateKey(int virtualKey, bool released);
// The program-wide modifier word as the procedure last set it.
std::uint16_t ZamCurrentModifiers();
// The top-level ancestor of a window, or the window itself.
plat::WindowHandle ZamGetTopWindow(plat::WindowHandle window);
// The view holding the focus mark in the view's top-level window (given the
// mark when none holds it).
ZamAbstractView* ZamGetFocusView(ZamAbstractView* view);
ZamAbstractView* ZamFindAcceleratorView(ZamAbstractView* view, std::uint16_t key);
// The same search for a whole key event, its modifiers included.
ZamAbstractView* ZamFindAcceleratorView(ZamAbstractView* view, const ZamEvent& event);
ZamAbstractView* ZamFindMnemonicView(ZamAbstractView* view, std::uint16_t key);
// Remove every queued focus message of that kind; true when there was one.
bool ZamDrainSetFocusMessages();
bool ZamDrainKillFocusMessages();
// Forgets the program-wide pointer and key state (a new window system).
void ZamResetWindowProcState();
// Forgets that the pointer is in a window that goes away: a window system opened again deals
// the same handles, and a new window with that handle must still see the pointer enter.
void ZamForgetPointerWindow(plat::WindowHandle window);
// Marks a focus given to a no-activate popup (its caption then stays).
void ZamSetNoActivateFocus(bool flag);
