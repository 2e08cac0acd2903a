// Holds item change notification off for one scope (a menu rebuilding its
// items, a torn-off copy being brought in step).
#pragma once

#include "zamvistra/menus/ZamMenuItem.h"

class ZamMenuItemSuspension {
 public:
  ZamMenuItemSuspension() { ZamMenuItem::suspendNotification(); }
  ~ZamMenuItemSuspension() { ZamMenuItem::resumeNotification(); }
  ZamMenuItemSuspension(const ZamMenuItemSuspension&) = delete;
  ZamMenuItemSuspension& operator=(const ZamMenuItemSuspension&) = delete;
};
