/*
 * Marks an object with eight square handles, at the corners and edge middles of its box, and tells
 * which one a point hits. The squares are worked out afresh from the object's current box on each
 * call, so the marks follow the object without being told of changes. Drawing, hit testing and the
 * region all go through handles(), which keeps what is seen and what can be hit the same. The
 * marked object is referred to, not owned, and may be null.
 */
#include "zamvistra/graphics/internal/ZamDrawSelection.h"

#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <ostream>

namespace {

ZamGraphic* readSelection(ZamInputFile& input, ZamPalette* palette) { return new ZamDrawSelection(input, palette); }

// The position bits of the handles, in drawing order.
constexpr int kHandleCodes[8] = {5, 6, 10, 9, 1, 2, 4, 8};

}  // namespace

ZamDrawSelection::ZamDrawSelection(ZamDisplay* display, ZamGraphic* object, std::uint32_t size, ZamPalette* palette)
    : ZamSimpleGraphic(display, palette), size_(size), object_(object) {}

ZamDrawSelection::ZamDrawSelection(ZamInputFile& input, ZamPalette* palette)
    : ZamSimpleGraphic(input.getDisplay(), palette), size_(0), object_(nullptr) {
  std::int32_t number = -1;
  // When either number cannot be read, object_ stays null and the selection draws nothing and is
  // never hit.
  if (input.readUInt(size_) && input.readInt(number)) object_ = input.getObjectByIndex(number);
}

ZamClassInfo* ZamDrawSelection::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamDrawSelection", ZamSimpleGraphic::classInfo(), nullptr, readSelection);
  return record;
}

ZamClassInfo* ZamDrawSelection::getClassInfo() { return classInfo(); }

void ZamDrawSelection::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  rect = ZamRect();
  if (object_ == nullptr) return;
  object_->boundingBox(rect, transformer);
  // The squares are centred on the box's outline, so they reach size_ beyond it on each side: a
  // box at 10,10 of 20x20 with size 3 gives 7,7 and 26x26.
  std::int64_t s = size_;
  rect.x -= std::int32_t(s);
  rect.y -= std::int32_t(s);
  rect.width = std::uint32_t(std::max<std::int64_t>(0, std::int64_t(rect.width) + 2 * s));
  rect.height = std::uint32_t(std::max<std::int64_t>(0, std::int64_t(rect.height) + 2 * s));
}

// The transformer applies to the object's box but not to size_, so handles keep their size on the
// screen when the view is zoomed.
void ZamDrawSelection::handles(ZamRect squares[8], const ZamTransformer* transformer) const {
  ZamRect box;
  if (object_ != nullptr) object_->boundingBox(box, transformer);
  std::int32_t left = box.x, top = box.y, right = std::int32_t(box.right()), bottom = std::int32_t(box.bottom());
  std::int32_t midX = box.x + std::int32_t(box.width / 2), midY = box.y + std::int32_t(box.height / 2);
  const ZamPoint centres[8] = {{left, top},  {right, top},  {right, bottom}, {left, bottom},
                               {left, midY}, {right, midY}, {midX, top},     {midX, bottom}};
  std::int32_t s = std::int32_t(size_);
  for (int i = 0; i < 8; ++i) squares[i] = ZamRect{centres[i].x - s, centres[i].y - s, 2 * size_, 2 * size_};
}

void ZamDrawSelection::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  if (object_ == nullptr) return;
  ZamRect squares[8];
  handles(squares, transformer);
  ZamPalette* palette = getPalette();
  // The clip is set on the palette itself, so it must be reset before anything else draws with it.
  if (clip) palette->setClip(clip);
  for (const ZamRect& square : squares) port->fillRectangle(palette, square);
  if (clip) palette->resetClip();
}

// In the result 1 is left, 2 right, 4 top and 8 bottom, so 5 is the left top corner; 0 means no
// handle. Corners are tested before edges and win where the squares of a small object overlap.
int ZamDrawSelection::whichHandle(const ZamPoint& point, const ZamTransformer* transformer) const {
  if (object_ == nullptr) return 0;
  ZamRect squares[8];
  handles(squares, transformer);
  for (int i = 0; i < 8; ++i)
    if (point.x >= squares[i].x && point.x < squares[i].right() && point.y >= squares[i].y &&
        point.y < squares[i].bottom())
      return kHandleCodes[i];
  return 0;
}

// Handles are placed in view coordinates, hence the transformed point. The space between them does
// not belong to the selection.
bool ZamDrawSelection::contains(const ZamPoint&, const ZamPoint& transformed, const ZamTransformer* transformer) {
  return whichHandle(transformed, transformer) != 0;
}

void ZamDrawSelection::computeHandlesRegion(ZamRegion& region, const ZamTransformer* transformer) const {
  ZamRect squares[8];
  handles(squares, transformer);
  for (const ZamRect& square : squares) region.add(square);
}

// The order, size and then object number, must match the reading constructor.
void ZamDrawSelection::write(ZamOutputFile& output) const {
  output.stream() << size_ << ' ' << output.numberOf(object_);
}
