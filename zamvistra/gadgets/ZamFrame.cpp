/*
 * Works out where a frame's title lies and uses the same geometry for drawing and for hits. The
 * frame's rectangle goes through the transformer first, while the title is measured from the font,
 * so zooming alone does not resize it. Drawing uses two look handlers, one for the border and one
 * for the title.
 */
#include "zamvistra/gadgets/ZamFrame.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamMnemonic.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/looks/ZamWindowsFrameLFHandler.h"
#include "zamvistra/gadgets/looks/ZamWindowsMessageLabelLFHandler.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"

#include <cstdlib>
#include <string>

namespace {

ZamGraphic* readFrame(ZamInputFile& input, ZamPalette* palette) { return new ZamFrame(input, palette); }

}  // namespace

ZamClassInfo* ZamFrame::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamFrame", ZamMessageLabel::classInfo(), nullptr, readFrame);
  return record;
}

ZamClassInfo* ZamFrame::getClassInfo() { return classInfo(); }

void ZamFrame::titleSize(std::uint32_t& width, std::uint32_t& height) const {
  // Set first, so that the early return below gives 0 x 0, which draw takes as no title.
  width = height = 0;
  const char* text = getShownText();
  ZamFont* font = getPalette()->font();
  if (text == nullptr || *text == '\0' || font == nullptr) return;
  int position = -1;
  // The mnemonic mark is not shown, so it must not count in the width.
  std::string shown = ZamStripMnemonic(text, &position);
  width = std::uint32_t(font->stringWidth(shown.c_str(), int(shown.size())));
  height = std::uint32_t(font->ascent() + font->descent());
}

ZamRect ZamFrame::titleRect(const ZamRect& frame) const {
  std::uint32_t width = 0, height = 0;
  titleSize(width, height);
  std::int32_t offset = std::int32_t(titleOffset());
  // With an offset of 14 and a title 50 wide, a frame from 100 to 300 puts the title at 114, or at
  // 300 - 14 - 50 = 236 right to left.
  std::int32_t x = ZamGetRightToLeft() ? std::int32_t(frame.right()) - offset - std::int32_t(width) : frame.x + offset;
  return ZamRect{x, frame.y, width, height};
}

void ZamFrame::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  checkLook();
  ZamRect rect = getRect();
  if (transformer != nullptr) transformer->apply(rect);
  ZamRect title = titleRect(rect);
  ZamDisplay* display = getDisplay();
  if (auto* handler = dynamic_cast<ZamWindowsFrameLFHandler*>(display->getLookFeelHandler(classInfo())))
    handler->drawFrame(this, port, rect, title, clip);
  if (title.width == 0) return;
  auto* labels =
      dynamic_cast<ZamWindowsMessageLabelLFHandler*>(display->getLookFeelHandler(ZamMessageLabel::classInfo()));
  if (labels != nullptr) labels->drawLabel(this, port, title, transformer, clip);
}

bool ZamFrame::contains(const ZamPoint& point, const ZamPoint&, const ZamTransformer* transformer) {
  ZamRect rect = getRect();
  if (transformer != nullptr) transformer->apply(rect);
  std::uint32_t width = 0, height = 0;
  titleSize(width, height);
  std::int32_t x = point.x, y = point.y;
  // right() and bottom() lie one past the frame, so 1 is taken off to reach its last pixels.
  std::int32_t left = rect.x, right = std::int32_t(rect.right()) - 1, bottom = std::int32_t(rect.bottom()) - 1;
  // With a mnemonic the border does not hit, only the title.
  if (getMnemonic() == 0) {
    // The top edge runs through the middle of the title: a height of 16 puts it 8 below the
    // rectangle's top.
    std::int32_t top = rect.y + std::int32_t(height / 2);
    bool within = x >= left && x <= right && y >= top && y <= bottom;
    if (within && (x == left || x == right || y == top || y == bottom)) return true;
  }
  ZamRect title = titleRect(rect);
  return x >= title.x && x < title.x + std::int32_t(width) && y >= rect.y && y < rect.y + std::int32_t(height) + 3;
}
