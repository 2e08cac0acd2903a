#include "zamvistra/menus/ZamPopupMenuWindow.h"

#include "zamvistra/display/ZamEvent.h"
#include "zamvistra/display/ZamPalette.h"
#include "zamvistra/menus/ZamPopupInteractor.h"
#include "zamvistra/menus/ZamPopupMenu.h"

namespace {

ZamRect boxOf(const ZamPopupMenu* menu) {
  ZamRect box;
  menu->boundingBox(box, nullptr);
  return box;
}

}  // namespace

ZamPopupMenuWindow::ZamPopupMenuWindow(ZamPopupMenu* menu, plat::WindowHandle owner)
    : ZamContainer(menu->getDisplay(), kName, nullptr, boxOf(menu), kWindowFlags, false, owner), menu_(menu) {
  addObject(menu, false);
  ZamViewInteractor::set(menu, ZamPopupInteractor::instance());
  setBackground(menu->getPalette()->background());
}

ZamPopupMenuWindow::~ZamPopupMenuWindow() {
  if (menu_ != nullptr && menu_->getWindow() == this) {
    menu_->forgetWindow();
    removeObject(menu_, false);
  }
}

void ZamPopupMenuWindow::handleInput(ZamEvent& event) {
  ZamViewInteractor* interactor = ZamViewInteractor::of(menu_);
  if (interactor == nullptr) interactor = ZamPopupInteractor::instance();
  interactor->handleEvent(menu_, event, this, getTransformer());
}
