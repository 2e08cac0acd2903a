/*
 * Takes a hook off its manager on destruction, unless detached before.
 */
#include "zamvistra/graphics/manager/ZamManagerViewHook.h"

#include "zamvistra/graphics/manager/ZamManager.h"

ZamManagerViewHook::~ZamManagerViewHook() {
  if (manager_ != nullptr) manager_->removeViewHook(this);
}
