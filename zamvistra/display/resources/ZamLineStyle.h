// Line styles: dash lengths in pixels, alternately drawn and skipped, and
// the pen style the drawing layer draws them with.
#pragma once

#include "zamvistra/display/internal/ZamResource.h"

#include <cstdint>

class ZamDisplay;

class ZamLineStyle : public ZamResource {
 public:
  // No dashes (count below 2): a solid line. Starts locked once and enters
  // the display's line-style list.
  ZamLineStyle(ZamDisplay* display, const char* name, std::uint16_t count, const std::uint8_t* dashes,
               std::uint16_t offset = 0);
  ~ZamLineStyle() override;

  std::uint16_t dashCount() const { return count_; }
  std::uint16_t dashOffset() const { return offset_; }
  const std::uint8_t* dashes() const { return dashes_; }
  // The pen style: solid 0, dash 1, dot 2, dash-dot 3, dash-dot-dot 4,
  // user style 7 (the dashes themselves), alternate 8.
  int windowsStyle() const { return windowsStyle_; }

  // The pen style of a dash list.
  static int styleOf(std::uint16_t count, const std::uint8_t* dashes);

 private:
  std::uint16_t count_;
  std::uint16_t offset_;
  std::uint8_t* dashes_ = nullptr;
  int windowsStyle_ = 0;
};
