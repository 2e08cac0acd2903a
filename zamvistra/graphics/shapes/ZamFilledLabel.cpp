/*
 * Draws a label according to its palette's mode: as text in kCopy mode, otherwise as a rectangle
 * of the text's size. The text, its measures and its baseline come from ZamLabel, and a null text
 * draws nothing.
 */
#include "zamvistra/graphics/internal/ZamFilledLabel.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"

#include <cstring>

namespace {

ZamGraphic* readFilledLabel(ZamInputFile& input, ZamPalette* palette) { return new ZamFilledLabel(input, palette); }

}  // namespace

ZamClassInfo* ZamFilledLabel::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamFilledLabel", ZamLabel::classInfo(), nullptr, readFilledLabel);
  return record;
}

ZamClassInfo* ZamFilledLabel::getClassInfo() { return classInfo(); }

void ZamFilledLabel::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  const char* text = getLabel();
  if (text == nullptr) return;
  ZamPalette* palette = getPalette();
  ZamClipGuard clipGuard(palette, clip);
  ZamPoint at = baseline(transformer);
  // The rectangle stands on the baseline: with the baseline at y 50 and a text height of 12 its
  // top is at 38.
  if (palette->mode() == ZamPalette::kCopy)
    port->drawIString(palette, at, text, int(std::strlen(text)), 0);
  else
    port->drawRectangle(palette, ZamRect{at.x, at.y - std::int32_t(textHeight()), textWidth(), textHeight()});
}
