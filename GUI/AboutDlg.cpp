#include "GUI/AboutDlg.h"

#include "zamvistra/gadgets/ZamMessageLabel.h"

AboutDlg::AboutDlg(ZamDisplay* display, const char* name, const char* title, int withButton, const ZamRect* rect,
                   bool visible, std::uint32_t windowFlags, plat::WindowHandle owner)
    : GAboutDlg(display, name, title, rect, visible, windowFlags, owner) {
  setUp(withButton);
}

void AboutDlg::setUp(int withButton) {
  if (withButton != 0) return;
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
