// Colour patterns: fill patterns made from a colour bitmap, drawn as they are.
#pragma once

#include "zamvistra/display/resources/ZamPattern.h"

#include <cstdint>

class ZamColorPattern : public ZamPattern {
 public:
  explicit ZamColorPattern(ZamBitmap* bitmap, const char* name = nullptr);
  ~ZamColorPattern() override;
  bool isColorPattern() const override { return true; }
  std::uint16_t depth() const { return depth_; }

 private:
  std::uint16_t depth_ = 0;
};
