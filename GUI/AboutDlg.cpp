#include "GUI/AboutDlg.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"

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
  if (ZamGraphic* button = getObject("CloseBtn")) {
    removeObject(button, false);
    delete button;
  }
}

void AboutDlg::setMessage(const char* text) {
  if (auto* label = dynamic_cast<ZamMessageLabel*>(getObject("Message"))) {
    label->setLabel(text);
    reDrawObject(label);
  }
}

void AboutDlg::onClose(ZamGraphic*) { apply(); }

void AboutDlg::escapePressed(ZamContainer*, ZamEvent&, void* box) { static_cast<AboutDlg*>(box)->apply(); }
