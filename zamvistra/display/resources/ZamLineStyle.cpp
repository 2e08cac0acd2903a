/*
 * Copies a dash list, sorts it into one of the platform's pen styles, and keeps the object in the
 * display's line-style list from construction to destruction.
 */
#include "zamvistra/display/resources/ZamLineStyle.h"

#include "platform/DrawingTypes.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"

#include <algorithm>
#include <cstring>

ZamLineStyle::ZamLineStyle(ZamDisplay* display, const char* name, std::uint16_t count, const std::uint8_t* dashes,
                           std::uint16_t offset)
    : ZamResource(display, name), count_(dashes ? count : 0), offset_(offset) {
  // A list of one dash is still copied and counted, although styleOf rates it as solid; count_
  // stays 0 when no list is given, whatever count says.
  if (count_ > 0) {
    dashes_ = new std::uint8_t[count_];
    std::memcpy(dashes_, dashes, count_);
  }
  windowsStyle_ = styleOf(count_, dashes_);
  lockCount_ = 1;
  if (display) display->resources()->lineStyles().push_back(this);
}

ZamLineStyle::~ZamLineStyle() {
  if (display_) {
    auto& list = display_->resources()->lineStyles();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  delete[] dashes_;
}

int ZamLineStyle::styleOf(std::uint16_t count, const std::uint8_t* dashes) {
  auto is = [&](std::initializer_list<int> list) {
    // The length is compared first, so the loop cannot read past dashes: {9, 6} tested against {9,
    // 6, 3, 6} stops here.
    if (list.size() != count) return false;
    int i = 0;
    for (int d : list)
      if (dashes[i++] != d) return false;
    return true;
  };
  if (count < 2 || dashes == nullptr) return plat::kPenSolid;
  if (is({1, 1})) return plat::kPenAlternate;
  if (is({3, 3})) return plat::kPenDot;
  if (is({18, 6})) return plat::kPenDash;
  if (is({9, 6, 3, 6})) return plat::kPenDashDot;
  if (is({9, 6, 3, 6, 3, 6})) return plat::kPenDashDotDot;
  return plat::kPenUserStyle;
}
