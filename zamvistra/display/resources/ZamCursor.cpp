/*
 * Makes cursors from a system cursor name or from a bitmap and mask. Both constructors add the
 * cursor to the list in the display's resources, and the destructor takes it out again. Bitmap
 * cursors hold a lock on their images in between.
 */
#include "zamvistra/display/resources/ZamCursor.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/resources/ZamBitmap.h"

#include <algorithm>
#include <cstring>

// The comparison is exact, so "Arrow" is not found. A null or unknown name gives kNone, and a
// cursor made from it has no handle.
std::int32_t ZamCursor::systemCursorOf(const char* name) {
  static const struct {
    const char* name;
    std::int32_t cursor;
  } kTable[] = {
      {"default", kArrow},       {"arrow", kArrow},
      {"wait", kWait},           {"clock", kWait},
      {"watch", kWait},          {"cross", kCross},
      {"sizing", kCross},  // the cross on every system the toolkit runs on now
      {"hsizing", kSizeWE},      {"sb_h_double_arrow", kSizeWE},
      {"vsizing", kSizeNS},      {"sb_v_double_arrow", kSizeNS},
      {"xterm", kIBeam},         {"beam", kIBeam},
      {"neswsizing", kSizeNESW}, {"nwsesizing", kSizeNWSE},
  };
  if (name == nullptr) return kNone;
  for (const auto& entry : kTable)
    if (std::strcmp(entry.name, name) == 0) return entry.cursor;
  return kNone;
}

ZamCursor::ZamCursor(ZamDisplay* display, const char* name) : ZamResource(display, name) {
  system_ = systemCursorOf(name);
  if (display) display->resources()->cursors().push_back(this);
}

ZamCursor::ZamCursor(ZamDisplay* display, const char* name, ZamBitmap* bitmap, ZamBitmap* mask, const ZamPoint& hotSpot)
    : ZamResource(display, name), bitmap_(bitmap), mask_(mask), hotSpot_(hotSpot) {
  if (bitmap_) bitmap_->lock();
  if (mask_) mask_->lock();
  if (display) display->resources()->cursors().push_back(this);
}

ZamCursor::~ZamCursor() {
  if (display_) {
    auto& list = display_->resources()->cursors();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  // The locks are given back unless the display's resources are closing; a cursor without a
  // display gives them back too.
  if (display_ == nullptr || !display_->resources()->isClosing()) {
    if (bitmap_) bitmap_->unLock();
    if (mask_) mask_->unLock();
  }
}
