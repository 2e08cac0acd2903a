// Windows of several documents inside one frame: the frame view's client
// area is covered by one MDI client window, and the document views (style
// 0x2000) are child windows of that client, each with a caption of its own.
// The client keeps which document is active (the topmost one), brings a
// document to the top when it is chosen, and tells the documents that lose
// and gain the activation.
#pragma once

#include "platform/WindowSystem.h"

#include <cstdint>
#include <string>

class ZamView;

// The client's messages.
enum : unsigned {
  ZamMsgMdiCreate = 0x0220,     // lParam: a ZamMdiCreateRecord; answers the new window
  ZamMsgMdiDestroy = 0x0221,    // wParam: the document window
  ZamMsgMdiActivate = 0x0222,   // to the client, wParam: the document to activate; to the documents,
                                // wParam: the one losing the activation, lParam: the one gaining it
  ZamMsgMdiNext = 0x0224,       // wParam: the document after which the next one is activated (0: the active one)
  ZamMsgMdiGetActive = 0x0229,  // answers the active document, or 0
};

// The identifier of the first document; the next ones follow.
constexpr int ZamMdiFirstChildId = 100;

struct ZamMdiCreateRecord {
  std::string className;
  std::string title;
  int x = 0, y = 0, width = 0, height = 0;
};

// The window class of the clients.
const char* ZamMdiClientClassName();
// The procedure installed on a frame's client: paints go to the frame's
// view for the client itself, background erasing and button presses as if
// they were the frame's own, the rest to the client's own procedure.
std::intptr_t ZamMdiClientProc(plat::WindowHandle window, unsigned message, std::uintptr_t wParam,
                               std::intptr_t lParam);
// The frame view's client, made when it has none.
plat::WindowHandle ZamEnsureMdiClient(ZamView* frame);
// The default handling of a document window and of a frame.
std::intptr_t ZamDefMdiChildProc(plat::WindowHandle window, unsigned message, std::uintptr_t wParam,
                                 std::intptr_t lParam);
std::intptr_t ZamDefFrameProc(plat::WindowHandle window, plat::WindowHandle client, unsigned message,
                              std::uintptr_t wParam, std::intptr_t lParam);
// The document window that holds the window (itself or an ancestor), or 0.
plat::WindowHandle ZamMdiDocumentOf(plat::WindowHandle window);
// A press in a document that is not the active one activates it.
void ZamMdiActivateOnPress(plat::WindowHandle window);
// The document goes away: when it was the active one, the next one shown
// becomes active.
void ZamMdiDocumentClosing(plat::WindowHandle document);
