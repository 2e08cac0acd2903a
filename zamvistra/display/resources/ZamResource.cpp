/*
 * Gives each resource its own copy of its name, and lets a resource delete itself once unLock
 * brings its count to zero or below.
 */
#include "zamvistra/display/internal/ZamResource.h"

#include "zamvistra/display/internal/ZamText.h"

ZamResource::ZamResource(ZamDisplay* display, const char* name)
    : display_(display), name_(ZamStrDup(name ? name : "")) {}

ZamResource::~ZamResource() { delete[] name_; }

void ZamResource::unLock() {
  if (--lockCount_ <= 0) delete this;
}

void ZamResource::setName(const char* name) {
  // Copied before the old name is freed, so the argument may be the current name itself.
  char* copy = ZamStrDup(name ? name : "");
  delete[] name_;
  name_ = copy;
}
