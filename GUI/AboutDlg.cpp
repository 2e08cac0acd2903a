/*
 * Builds the about box in two forms, chosen by the constructor's flag: with a button, closed by
 * the user through apply(), or as a bare box driven by its caller. The button and Escape both end
 * in apply(), so the two ways of closing cannot drift apart. The bare form can then lose its title
 * bar and have its message changed while work goes on.
 */
#include "GUI/AboutDlg.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "platform/WindowSystem.h"

AboutDlg::AboutDlg(ZamDisplay* display, const char* name, const char* title, int withButton, const ZamRect* rect,
                   bool visible, std::uint32_t windowFlags, plat::WindowHandle owner)
    : GAboutDlg(display, name, title, rect, visible, windowFlags, owner) {
  setUp(withButton);
}

void AboutDlg::setUp(int withButton) {
  if (withButton != 0) {
    // The box has one thing to do: Return or the space bar on its button, or Escape,
    // close it as the button does, without a click or a Tab first.
    if (ZamGraphic* button = getObject("CloseBtn")) setFocus(button, false);
    addAccelerator(escapePressed, ZamKeyDown, ZamKeyEscape, 0, this);
    return;
  }
  // The button is taken out of the box before it is deleted, so that the box does not keep a
  // pointer to a dead object.
  if (ZamGraphic* button = getObject("CloseBtn")) {
    removeObject(button, false);
    delete button;
  }
}

void AboutDlg::dropTitleBar() {
  plat::WindowSystem& ws = plat::windowSystem();
  const plat::WindowHandle window = getSystemView();
  // The client area's place and size are read before the style changes, because they are what must
  // be preserved.
  const plat::Point origin = ws.clientToScreen(window, {0, 0});
  const plat::Box client = ws.clientRect(window);
  const std::uint32_t titled = plat::kStyleCaption | plat::kStyleSysMenu | plat::kStyleThickFrame |
                               plat::kStyleMinimizeBox | plat::kStyleMaximizeBox;
  const std::uint32_t style = (ws.style(window) & ~titled) | plat::kStyleBorder;
  ws.setStyle(window, style);
  // The outer frame is worked out again from the wanted client area. With a client area of 300 by
  // 200 at (100, 100) and a border of one pixel on each side, the window becomes 302 by 202 at
  // (99, 99).
  const plat::Box outer = plat::WindowSystem::adjustRect(
      plat::Box{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom}, style, ws.exStyle(window));
  ws.setWindowPos(window, 0, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                  plat::kPosNoZOrder | plat::kPosNoActivate);
}

void AboutDlg::setMessage(const char* text) {
  if (auto* label = dynamic_cast<ZamMessageLabel*>(getObject("Message"))) {
    label->setLabel(text);
    reDrawObject(label);
  }
}

void AboutDlg::onClose(ZamGraphic*) { apply(); }

void AboutDlg::escapePressed(ZamContainer*, ZamEvent&, void* box) { static_cast<AboutDlg*>(box)->apply(); }
