// Mouse cursors: a system cursor by name, or one made from a bitmap and a
// mask with a hot spot.
#pragma once

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/display/internal/ZamResource.h"

#include <cstdint>

class ZamBitmap;
class ZamDisplay;

class ZamCursor : public ZamResource {
 public:
  // System cursor numbers.
  enum System : std::int32_t {
    kNone = 0,
    kArrow = 32512,
    kIBeam = 32513,
    kWait = 32514,
    kCross = 32515,
    kSizeNWSE = 32642,
    kSizeNESW = 32643,
    kSizeWE = 32644,
    kSizeNS = 32645,
    kSizeAll = 32646,
  };

  // By name from the system cursors (no cursor for an unknown name).
  ZamCursor(ZamDisplay* display, const char* name);
  // From a bitmap and its mask (both locked while the cursor lives).
  ZamCursor(ZamDisplay* display, const char* name, ZamBitmap* bitmap, ZamBitmap* mask, const ZamPoint& hotSpot);
  ~ZamCursor() override;

  std::int32_t systemCursor() const { return system_; }
  bool hasHandle() const { return system_ != kNone || bitmap_ != nullptr; }
  bool isOwned() const { return bitmap_ != nullptr; }
  ZamBitmap* bitmap() const { return bitmap_; }
  ZamBitmap* mask() const { return mask_; }
  const ZamPoint& hotSpot() const { return hotSpot_; }

  // The system cursor of a name, kNone when the name is not in the table.
  static std::int32_t systemCursorOf(const char* name);

 private:
  std::int32_t system_ = kNone;
  ZamBitmap* bitmap_ = nullptr;
  ZamBitmap* mask_ = nullptr;
  ZamPoint hotSpot_;
};
