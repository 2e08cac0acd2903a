#include "zamvistra/graphics/internal/ZamCallbackWalk.h"

namespace {

// The innermost walk; walks nest as the calls do, on the one thread.
ZamCallbackWalk* innermost = nullptr;

}  // namespace

ZamCallbackWalk::ZamCallbackWalk(const ZamGraphic* graphic) : graphic_(graphic), outer_(innermost) { innermost = this; }

ZamCallbackWalk::~ZamCallbackWalk() { innermost = outer_; }

void ZamCallbackWalk::graphicDeleted(const ZamGraphic* graphic) {
  for (ZamCallbackWalk* walk = innermost; walk != nullptr; walk = walk->outer_)
    if (walk->graphic_ == graphic) walk->gone_ = true;
}
