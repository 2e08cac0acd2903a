/*
 * Runs a multiple-document area inside a frame view: a client window whose children are documents,
 * one of them active. Requests to create, destroy, activate or step through documents arrive as
 * messages; in clientProcedure they lead to activate, which changes the user word, the stacking
 * order and the focus together and tells the documents. ZamEnsureMdiClient makes the client and
 * puts ZamMdiClientProc in front of its former procedure, to handle painting, presses and
 * destruction before passing the rest on. The default procedures for documents and frames send
 * their requests to the client or keep it at the frame's size.
 */
#include "zamvistra/display/internal/ZamMdiClient.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/display/views/ZamWindowProc.h"

#include <algorithm>
#include <vector>

using plat::WindowHandle;
using plat::WindowSystem;
using plat::windowSystem;

namespace {

constexpr std::uint32_t kDocumentStyle =
    plat::kStyleChild | plat::kStyleClipSiblings | plat::kStyleClipChildren | plat::kStyleOverlappedWindow;

bool isClient(WindowHandle window) {
  return window != 0 && windowSystem().className(window) == ZamMdiClientClassName();
}

// The client keeps its active document in its user word.
WindowHandle activeOf(WindowHandle client) {
  WindowSystem& ws = windowSystem();
  auto active = WindowHandle(ws.userData(client));
  // The user word can outlast its document, so a handle that is no longer a window, or no longer a
  // child of this client, counts as no active document.
  return active != 0 && ws.isWindow(active) && ws.parent(active) == client ? active : 0;
}

// The documents on the screen, top first, but the one left out.
std::vector<WindowHandle> shownDocuments(WindowHandle client, WindowHandle leftOut) {
  WindowSystem& ws = windowSystem();
  std::vector<WindowHandle> shown;
  for (WindowHandle child : ws.children(client))
    if (child != leftOut && ws.isVisible(child)) shown.push_back(child);
  return shown;
}

// Makes a document active, or none when it is 0; a window that is not a child of the client is
// refused. Activating the active document again sends no notices but still raises it and brings
// the focus back.
void activate(WindowHandle client, WindowHandle document) {
  WindowSystem& ws = windowSystem();
  WindowHandle old = activeOf(client);
  if (document != 0 && ws.parent(document) != client) return;
  // Stored before the notices go out, so a procedure that asks for the active document while
  // handling one already gets the new answer. Both notices carry the old document in wParam and
  // the new one in lParam.
  ws.setUserData(client, document);
  if (old != document && old != 0) ws.sendMessage(old, ZamMsgMdiActivate, old, std::intptr_t(document));
  if (document == 0) return;
  ws.setWindowPos(document, plat::kPlaceTop, 0, 0, 0, 0, plat::kPosNoMove | plat::kPosNoSize);
  if (old != document) ws.sendMessage(document, ZamMsgMdiActivate, old, std::intptr_t(document));
  // The notice may have led to the document's destruction, hence the second look. A focus that is
  // already inside the document stays on the control that has it.
  if (ws.isWindow(document) && !ws.isDescendant(document, ws.focus())) ws.setFocus(document);
}

WindowHandle createDocument(WindowHandle client, const ZamMdiCreateRecord* record) {
  if (record == nullptr) return 0;
  WindowSystem& ws = windowSystem();
  plat::CreateWindowParams params;
  params.className = record->className;
  params.title = record->title;
  params.style = kDocumentStyle;
  params.x = record->x;
  params.y = record->y;
  params.width = record->width;
  params.height = record->height;
  params.parent = client;
  params.id = ZamMdiFirstChildId + int(ws.children(client).size());
  WindowHandle document = ws.createWindow(params);
  // The document gets its activation notice before the creator has received its handle.
  if (document != 0) activate(client, document);
  return document;
}

void destroyDocument(WindowHandle client, WindowHandle document) {
  WindowSystem& ws = windowSystem();
  if (document == 0 || ws.parent(document) != client) return;
  // The successor is activated while the document still exists, because its parent, by which the
  // client is found, cannot be asked for after the destruction.
  ZamMdiDocumentClosing(document);
  ws.destroyWindow(document);
}

// The client's own procedure: what a client does whoever drew it.
std::intptr_t clientProcedure(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  WindowSystem& ws = windowSystem();
  switch (message) {
    case ZamMsgMdiCreate:
      return std::intptr_t(createDocument(window, reinterpret_cast<const ZamMdiCreateRecord*>(lParam)));
    case ZamMsgMdiDestroy:
      destroyDocument(window, WindowHandle(wParam));
      return 0;
    case ZamMsgMdiActivate:
      activate(window, WindowHandle(wParam));
      return 0;
    case ZamMsgMdiNext: {
      // The one behind comes to the top, the one left goes to the bottom.
      WindowHandle from = wParam != 0 ? WindowHandle(wParam) : activeOf(window);
      std::vector<WindowHandle> shown = shownDocuments(window, 0);
      auto at = std::find(shown.begin(), shown.end(), from);
      // With fewer than two documents shown, or a starting one that is hidden or foreign, there is
      // nothing to step to.
      if (shown.size() < 2 || at == shown.end()) return 0;
      // From the last document the step wraps to the first. With A, B, C from the top and A left,
      // activating B gives B, A, C, and sending A to the bottom gives B, C, A.
      WindowHandle next = at + 1 == shown.end() ? shown.front() : *(at + 1);
      activate(window, next);
      ws.setWindowPos(from, plat::kPlaceBottom, 0, 0, 0, 0, plat::kPosNoMove | plat::kPosNoSize | plat::kPosNoActivate);
      return 0;
    }
    case ZamMsgMdiGetActive:
      return std::intptr_t(activeOf(window));
    default:
      return ws.defaultProcedure(window, message, wParam, lParam);
  }
}

// The procedure the clients had before the toolkit's, read once.
plat::WindowProcedure& firstProcedure() {
  static plat::WindowProcedure first = nullptr;
  return first;
}

}  // namespace

const char* ZamMdiClientClassName() { return "MDICLIENT"; }

std::intptr_t ZamMdiClientProc(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  WindowSystem& ws = windowSystem();
  switch (message) {
    case plat::kMsgPaint:
      return ZamWindowProc(window, message, wParam, lParam);
    case plat::kMsgEraseBackground:
    case plat::kMsgLeftButtonDown:
    case plat::kMsgRightButtonDown:
    // Presses go on with their position unchanged, which fits because ZamDefFrameProc keeps the
    // client at 0, 0 of the frame's client area.
    case plat::kMsgMiddleButtonDown:
      // The bare client is the frame's own area.
      return ZamWindowProc(ws.parent(window), message, wParam, lParam);
    case plat::kMsgDestroy:
      if (ZamAbstractView* frame = ZamFindViewOfWindow(window)) {
        // Forgetting the handle lets a later ZamEnsureMdiClient make a new client; the comparison
        // spares a handle that belongs to another one.
        if (frame->getMdiClient() == window) frame->setMdiClient(0);
        frame->getDisplay()->unregisterViewWindow(window);
      }
      break;
    default:
      break;
  }
  // Messages that come before the former procedure is recorded go to clientProcedure.
  plat::WindowProcedure first = firstProcedure() ? firstProcedure() : clientProcedure;
  return first(window, message, wParam, lParam);
}

// Returns the frame's client, making it at the first call. The result is 0 when the frame is null
// or has no window, or when the class or the window cannot be made.
WindowHandle ZamEnsureMdiClient(ZamView* frame) {
  if (frame == nullptr || frame->getSystemView() == 0) return 0;
  if (frame->getMdiClient() != 0) return frame->getMdiClient();
  WindowSystem& ws = windowSystem();
  // A class already registered under this name is used as it stands, so the procedure recorded
  // below need not be clientProcedure.
  if (!ws.isClassRegistered(ZamMdiClientClassName()) &&
      !ws.registerClass({ZamMdiClientClassName(), 0, clientProcedure}))
    return 0;
  plat::Box area = ws.clientRect(frame->getSystemView());
  plat::CreateWindowParams params;
  params.className = ZamMdiClientClassName();
  params.style = plat::kStyleChild | plat::kStyleVisible | plat::kStyleClipSiblings | plat::kStyleClipChildren;
  params.width = area.right;
  params.height = area.bottom;
  params.parent = frame->getSystemView();
  WindowHandle client = ws.createWindow(params);
  if (client == 0) return 0;
  frame->getDisplay()->registerViewWindow(client, frame);
  plat::WindowProcedure previous = ws.setProcedure(client, ZamMdiClientProc);
  // One record serves all clients, since they share one window class.
  if (firstProcedure() == nullptr) firstProcedure() = previous;
  frame->setMdiClient(client);
  return client;
}

std::intptr_t ZamDefMdiChildProc(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  WindowSystem& ws = windowSystem();
  WindowHandle client = ws.parent(window);
  switch (message) {
    case plat::kMsgClose:
      // Closing a document is handed to its client, which picks a successor first; a window
      // outside a client gets the default handling.
      if (isClient(client)) {
        ws.sendMessage(client, ZamMsgMdiDestroy, window, 0);
        return 0;
      }
      break;
    case plat::kMsgMouseActivate:
      if (isClient(client) && activeOf(client) != window) ws.sendMessage(client, ZamMsgMdiActivate, window, 0);
      // The message still goes on to the default procedure, which supplies the answer to it.
      break;
    default:
      break;
  }
  return ws.defaultProcedure(window, message, wParam, lParam);
}

std::intptr_t ZamDefFrameProc(WindowHandle window, WindowHandle client, unsigned message, std::uintptr_t wParam,
                              std::intptr_t lParam) {
  WindowSystem& ws = windowSystem();
  if (message == plat::kMsgSize && client != 0 && ws.isWindow(client)) {
    // The client covers the frame's whole client area.
    plat::Box area = ws.clientRect(window);
    ws.moveWindow(client, 0, 0, area.right, area.bottom);
  }
  return ws.defaultProcedure(window, message, wParam, lParam);
}

// Climbs from the window itself to the first one whose parent is a client: a button deep in a
// document yields that document, a window outside any client yields 0.
WindowHandle ZamMdiDocumentOf(WindowHandle window) {
  WindowSystem& ws = windowSystem();
  for (WindowHandle at = window; at != 0; at = ws.parent(at))
    if (isClient(ws.parent(at))) return at;
  return 0;
}

void ZamMdiActivateOnPress(WindowHandle window) {
  WindowHandle document = ZamMdiDocumentOf(window);
  if (document == 0) return;
  WindowHandle client = windowSystem().parent(document);
  if (activeOf(client) != document) windowSystem().sendMessage(client, ZamMsgMdiActivate, document, 0);
}

void ZamMdiDocumentClosing(WindowHandle document) {
  WindowSystem& ws = windowSystem();
  WindowHandle client = ws.parent(document);
  if (!isClient(client) || activeOf(client) != document) return;
  std::vector<WindowHandle> others = shownDocuments(client, document);
  // Cleared first, so that activate finds no old document and sends the closing one no notice. The
  // topmost other shown document follows; with none left the client has no active document.
  ws.setUserData(client, 0);
  if (!others.empty()) activate(client, others.front());
}
