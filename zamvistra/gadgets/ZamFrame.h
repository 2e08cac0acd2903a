// A message label drawn as a titled group frame: the title interrupts the
// top edge of the frame. Only the border and the title area hit.
#pragma once

#include "zamvistra/gadgets/ZamMessageLabel.h"

class ZamFrame : public ZamMessageLabel {
 public:
  ZamFrame(ZamDisplay* display, const char* text, const ZamRect& rect, std::uint32_t alignment, std::uint16_t thickness,
           ZamPalette* palette)
      : ZamMessageLabel(display, text, rect, alignment, thickness, palette) {}
  ZamFrame(ZamInputFile& input, ZamPalette* palette) : ZamMessageLabel(input, palette) {}
  ZamFrame(const ZamFrame& other) = default;

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  bool contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) override;
  ZamGraphic* copy() const override { return new ZamFrame(*this); }

  // Where the title starts from the frame's left (or, right to left, ends
  // from its right).
  std::uint32_t titleOffset() const { return getHorizontalMargin() + 10; }
  // The size of the title as drawn (0 x 0 for no text).
  void titleSize(std::uint32_t& width, std::uint32_t& height) const;
  // The title's rectangle in a frame rectangle.
  ZamRect titleRect(const ZamRect& frame) const;
};
