/*
 * Gives a popup menu a window of its own: either the menu itself, which outlives the window, or a
 * torn-off copy, which the window owns and deletes. Input passes from handleInput to the menu's
 * interactor, and handling_ counts the calls still running. While that count is above zero,
 * dispose does not delete the window; disposeLater hides it, cuts its links to the menu and leaves
 * the deletion to a one-shot timer. The list behind tornOffCopies holds the copies in use, which
 * enter it in the constructor and leave it in detachCopy.
 */
#include "zamvistra/menus/internal/ZamPopupMenuWindow.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamTimer.h"
#include "zamvistra/graphics/ZamBoundingBoxOf.h"
#include "zamvistra/menus/ZamPopupMenu.h"
#include "zamvistra/menus/internal/ZamPopupInteractor.h"

#include <algorithm>

ZamPopupMenuWindow::ZamPopupMenuWindow(ZamPopupMenu* menu, plat::WindowHandle owner)
    : ZamContainer(menu->getDisplay(), kName, nullptr, ZamBoundingBoxOf(*menu), kWindowFlags, false, owner),
      menu_(menu) {
  addObject(menu, false);
  ZamViewInteractor::set(menu, ZamPopupInteractor::instance());
  setBackground(menu->getPalette()->background());
}

ZamPopupMenuWindow::ZamPopupMenuWindow(ZamPopupMenu* copy, const char* title)
    : ZamContainer(copy->getDisplay(), "ZamTearOffMenu", title, ZamBoundingBoxOf(*copy), kTearOffFlags, false, 0),
      menu_(copy),
      tearOff_(true) {
  tornOffCopies().push_back(copy);
  setCursor(copy->getDisplay()->getCursor("right_ptr"));
  copy->move(0, 0);
  addObject(copy, false);
  ZamViewInteractor::set(copy, ZamPopupInteractor::instance());
  setBackground(copy->getPalette()->background());
}

// After disposeLater this finds little left to do: a copy is already off the list and has no
// source, so detachCopy changes nothing, and a plain menu_ is already null.
ZamPopupMenuWindow::~ZamPopupMenuWindow() {
  if (tearOff_) {
    detachCopy();
    removeObject(menu_, false);
    delete menu_;
    return;
  }
  if (menu_ != nullptr && menu_->getWindow() == this) {
    menu_->forgetWindow();
    removeObject(menu_, false);
  }
}

std::vector<ZamPopupMenu*>& ZamPopupMenuWindow::tornOffCopies() {
  static auto* copies = new std::vector<ZamPopupMenu*>;  // see ZamAtExit.h
  return *copies;
}

void ZamPopupMenuWindow::detachCopy() {
  std::vector<ZamPopupMenu*>& copies = tornOffCopies();
  copies.erase(std::remove(copies.begin(), copies.end(), menu_), copies.end());
  ZamPopupMenu* source = menu_->getTornFrom();
  // The source may have cleared its pointer already, as removeTearOff does before dispose, so it
  // is told to forget only this very window.
  if (source != nullptr && source->getTearOffWindow() == this) source->forgetTearOffWindow();
  menu_->setTornFrom(nullptr);
}

void ZamPopupMenuWindow::dispose(ZamContainer* window) {
  auto* own = dynamic_cast<ZamPopupMenuWindow*>(window);
  if (own != nullptr && own->handling_ > 0)
    own->disposeLater();
  else
    delete window;
}

void ZamPopupMenuWindow::disposeLater() {
  // A set disposal_ marks a window that is already going, so a second request can't start a second
  // timer and delete twice.
  if (disposal_ != nullptr) return;
  hide();
  if (tearOff_) {
    detachCopy();
  } else if (menu_ != nullptr) {
    // The menu may go before the window does.
    if (menu_->getWindow() == this) menu_->forgetWindow();
    removeObject(menu_, false);
    menu_ = nullptr;
  }
  disposal_ = std::make_unique<ZamTimer>(getDisplay(), 0, 1, disposeExpired, this);
  disposal_->setOneShot(true);
  disposal_->run();
}

void ZamPopupMenuWindow::disposeExpired(ZamTimer*, void* argument) {
  delete static_cast<ZamPopupMenuWindow*>(argument);
}

int ZamPopupMenuWindow::close() {
  if (!tearOff_) return ZamContainer::close();
  disposeLater();
  return 1;
}

void ZamPopupMenuWindow::handleInput(ZamEvent& event) {
  if (disposal_ != nullptr || menu_ == nullptr) return;
  if (tearOff_ && event.type == ZamKeyUp && event.detail == ZamKeyEscape) {
    disposeLater();
    return;
  }
  // Losing the focus clears the selection, except while the selected item's submenu is on the
  // screen, since the cascade still hangs from that item.
  if (tearOff_ && event.type == ZamFocusOut) {
    ZamMenuItem* item = menu_->getItem(menu_->getSelectedItemIndex());
    if (item == nullptr || item->getSubMenu() == nullptr || !item->getSubMenu()->isMapped()) menu_->select(-1);
    return;
  }
  ZamViewInteractor* interactor = ZamViewInteractor::of(menu_);
  if (interactor == nullptr) interactor = ZamPopupInteractor::instance();
  ++handling_;
  interactor->handleEvent(menu_, event, this, getTransformer());
  --handling_;
}
