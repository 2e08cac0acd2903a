#include "zamvistra/graphics/ZamManagerViewHook.h"

#include "zamvistra/graphics/ZamManager.h"

// Takes a dying hook off its manager, if it has one.
ZamManagerViewHook::~ZamManagerViewHook() {
  if (manager_ != nullptr) manager_->removeViewHook(this);
}
