/*
 * Delays the opening and closing of submenus through one shared object that remembers at most one
 * menu waiting to open and one waiting to close. Each wait has its own one-shot timer, whose
 * callback takes the remembered pointer, clears it and then acts. Opening goes through the
 * parent's mapSubMenu(), closing through close().
 */
#include "zamvistra/menus/internal/ZamMenuCascade.h"

#include "zamvistra/display/views/ZamTimer.h"
#include "zamvistra/menus/ZamPopupMenu.h"

namespace {

std::unique_ptr<ZamTimer> oneShot(ZamPopupMenu* menu, std::uint32_t delay, ZamTimerCallback callback,
                                  ZamMenuCascade* cascade, const char* name) {
  auto timer = std::make_unique<ZamTimer>(menu->getDisplay(), 0, delay, callback, cascade);
  timer->setName(name);
  timer->setOneShot(true);
  timer->run();
  return timer;
}

}  // namespace

ZamMenuCascade& ZamMenuCascade::get() {
  static ZamMenuCascade shared;
  return shared;
}

ZamMenuCascade::~ZamMenuCascade() = default;

void ZamMenuCascade::scheduleMap(ZamPopupMenu* menu, std::uint32_t delay) {
  // Drops any earlier request first, so asking again for the same menu restarts its delay, and
  // null just cancels.
  cancelMap();
  if (menu == nullptr) return;
  mapMenu_ = menu;
  mapTimer_ = oneShot(menu, delay, mapExpired, this, "_zamMapPopup");
}

void ZamMenuCascade::cancelMap() {
  mapMenu_ = nullptr;
  mapTimer_.reset();
}

void ZamMenuCascade::mapExpired(ZamTimer*, void* argument) {
  auto* cascade = static_cast<ZamMenuCascade*>(argument);
  ZamPopupMenu* menu = cascade->mapMenu_;
  cascade->mapMenu_ = nullptr;
  auto* parent = menu ? dynamic_cast<ZamPopupMenu*>(menu->getParentMenu()) : nullptr;
  // A parent closed meanwhile opens nothing.
  if (parent != nullptr && parent->isMapped()) parent->mapSubMenu(menu->getParentIndex());
}

void ZamMenuCascade::scheduleUnmap(ZamPopupMenu* menu, std::uint32_t delay) {
  // Asking again for the menu already waiting keeps its running timer, so repeated calls can't
  // postpone the closing.
  if (menu == unmapMenu_) return;
  // Only one menu can wait, so a different one waiting is closed at once instead of being
  // forgotten.
  flushUnmap();
  if (menu == nullptr) return;
  unmapMenu_ = menu;
  unmapTimer_ = oneShot(menu, delay, unmapExpired, this, "_zamUnmapPopup");
}

void ZamMenuCascade::flushUnmap() {
  ZamPopupMenu* menu = unmapMenu_;
  unmapMenu_ = nullptr;
  unmapTimer_.reset();
  close(menu);
}

// Rescues a menu from its pending closing; true only when that very menu was waiting.
bool ZamMenuCascade::keepMapped(ZamPopupMenu* menu) {
  if (menu == nullptr || menu != unmapMenu_) return false;
  unmapMenu_ = nullptr;
  unmapTimer_.reset();
  return true;
}

void ZamMenuCascade::unmapExpired(ZamTimer*, void* argument) {
  auto* cascade = static_cast<ZamMenuCascade*>(argument);
  ZamPopupMenu* menu = cascade->unmapMenu_;
  cascade->unmapMenu_ = nullptr;
  close(menu);
}

void ZamMenuCascade::close(ZamPopupMenu* menu) {
  if (menu == nullptr) return;
  menu->unmap();
  if (ZamAbstractMenu* parent = menu->getParentMenu())
    if (ZamGetGadgetMenu(parent) == menu) ZamSetGadgetMenu(parent, nullptr);
}

// Drops pending requests that name this menu without mapping or unmapping it, so no timer uses the
// pointer later.
void ZamMenuCascade::forget(ZamPopupMenu* menu) {
  if (menu == nullptr) return;
  if (menu == mapMenu_) cancelMap();
  if (menu == unmapMenu_) keepMapped(menu);
}
