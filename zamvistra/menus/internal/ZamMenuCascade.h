// What the open menus share on the one user-interface thread: the cascade
// waiting to open and the one waiting to close (each on a one-shot timer
// of the look's delay), whether the Alt key was pressed while a menu had
// the keyboard, and whether a released Return or Space is being handed up
// a cascade.
#pragma once

#include <cstdint>
#include <memory>

class ZamPopupMenu;
class ZamTimer;

class ZamMenuCascade {
 public:
  static ZamMenuCascade& get();
  ~ZamMenuCascade();

  // Opens the submenu in its parent after the delay; replaces any pending opening.
  void scheduleMap(ZamPopupMenu* menu, std::uint32_t delay);
  void cancelMap();
  // Closes the menu after the delay; an earlier pending closing happens now.
  void scheduleUnmap(ZamPopupMenu* menu, std::uint32_t delay);
  // Carries out the pending closing at once.
  void flushUnmap();
  // Drops the pending closing of that menu; true when it was pending.
  bool keepMapped(ZamPopupMenu* menu);
  ZamPopupMenu* pendingMap() const { return mapMenu_; }
  ZamPopupMenu* pendingUnmap() const { return unmapMenu_; }
  // A menu being deleted is no longer pending.
  void forget(ZamPopupMenu* menu);

  bool altPressed = false;
  bool forwarding = false;

 private:
  ZamMenuCascade() = default;
  static void mapExpired(ZamTimer* timer, void* argument);
  static void unmapExpired(ZamTimer* timer, void* argument);
  // Closes the menu and clears its parent's open submenu.
  static void close(ZamPopupMenu* menu);

  ZamPopupMenu* mapMenu_ = nullptr;
  ZamPopupMenu* unmapMenu_ = nullptr;
  std::unique_ptr<ZamTimer> mapTimer_;
  std::unique_ptr<ZamTimer> unmapTimer_;
};
