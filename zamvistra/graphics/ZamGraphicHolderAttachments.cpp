// Attachment properties: each side of an object kept at a fixed distance
// from the owner's edge, in proportion, or both, on a change of scale.
#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A side outside these six gives null, which attachNamed ignores and getAttachmentType answers as
// type 0, not attached.
ZamSymbol* typeKey(int side) {
  switch (side) {
    case 1:
      return ZamGetSymbol("Left", 1);
    case 2:
      return ZamGetSymbol("Right", 1);
    case 4:
      return ZamGetSymbol("Top", 1);
    case 8:
      return ZamGetSymbol("Bottom", 1);
    case 32:
      return ZamGetSymbol("Width", 1);
    case 64:
      return ZamGetSymbol("Height", 1);
    default:
      return nullptr;
  }
}

// Width and height give null here, so their distance reads as 0 and readAttachments expects no
// second number for them.
ZamSymbol* deltaKey(int side) {
  switch (side) {
    case 1:
      return ZamGetSymbol("dLeft", 1);
    case 2:
      return ZamGetSymbol("dRight", 1);
    case 4:
      return ZamGetSymbol("dTop", 1);
    case 8:
      return ZamGetSymbol("dBottom", 1);
    default:
      return nullptr;
  }
}

std::int32_t truncated(double value) {
  if (!(value > double(std::numeric_limits<std::int32_t>::min()))) return std::numeric_limits<std::int32_t>::min();
  if (value >= double(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  return std::int32_t(std::trunc(value));
}

// One direction: the start (left or top) and the end (right or bottom) of
// the box along it, for the owner's new size and scale.
struct Axis {
  int startSide, endSide, sizeSide;
};

// On entry start and length hold the old box, on return the new one. The start is placed first,
// then the end; the size side decides whether that end stretches the object or moves it.
void placeAxis(const ZamGraphic* object, const Axis& axis, double scale, std::int32_t total, std::int32_t& start,
               std::int32_t& length) {
  // A scale of nothing (an owner shrunk away) gives proportional parts
  // nothing instead of a division by zero.
  if (!std::isfinite(scale) || scale < 0) scale = 0;
  // Taken before start is overwritten, because the proportional cases below need the old end; 64
  // bits keep the sum from overflowing.
  const std::int64_t end = std::int64_t(start) + length;
  const std::int32_t dStart = ZamGraphicHolder::getAttachmentDelta(object, axis.startSide);
  switch (ZamGraphicHolder::getAttachmentType(object, axis.startSide)) {
    case 1:
      start = dStart;
      break;
    case 2:
      start = truncated(start * scale);
      break;
    case 3:
      // Only the part beyond the fixed distance scales: start 40, distance 10 and scale 1.5 give
      // 30 * 1.5 + 10 = 55, where type 2 would give 60.
      start = truncated((double(start) - dStart) * scale + dStart);
      break;
    default:
      break;
  }
  const std::int32_t dEnd = ZamGraphicHolder::getAttachmentDelta(object, axis.endSide);
  std::int64_t r = 0;
  switch (ZamGraphicHolder::getAttachmentType(object, axis.endSide)) {
    case 1:
      r = std::int64_t(total) - dEnd;
      break;
    case 2:
      r = truncated(double(end) * scale);
      break;
    case 3: {
      // The old owner size is recovered from the new one. With total 300, scale 1.5, old end 160
      // and distance 10 it is 200; the free rest of 30 grows to 45, so the end lands at 290 - 45 =
      // 245.
      const double oldTotal = scale > 0 ? total / scale : 0;
      r = truncated((double(total) - dEnd) - (oldTotal - double(end) - dEnd) * scale);
      break;
    }
    default:
      // Without an attached end the length stays as it was, whatever the size side says.
      return;
  }
  r = std::clamp<std::int64_t>(r, std::numeric_limits<std::int32_t>::min() / 2,
                               std::numeric_limits<std::int32_t>::max() / 2);
  // Going on with start 55 and end 245, an attached size gives length 190, never less than 1.
  // Otherwise the old length of 120 is kept and start becomes 125, replacing the value worked out
  // above.
  if (ZamGraphicHolder::getAttachmentType(object, axis.sizeSide) != 0)
    length = std::int32_t(std::max<std::int64_t>(r - start, 1));
  else
    start = std::int32_t(r - length);
}

}  // namespace

void ZamGraphicHolder::attachNamed(ZamGraphic* object, int side, int type, std::int32_t delta) {
  ZamSymbol* key = typeKey(side);
  if (object == nullptr || key == nullptr) return;
  ZamSymbol* distance = deltaKey(side);
  if (type == 0) {
    object->removeProperty(key);
    if (distance != nullptr) object->removeProperty(distance);
    return;
  }
  object->setProperty(key, ZamWord(std::intptr_t(type)));
  // Type 2 leaves an earlier distance stored; placeAxis uses distances for types 1 and 3 only.
  if (distance != nullptr && (type == 1 || type == 3)) object->setProperty(distance, ZamWord(std::intptr_t(delta)));
}

int ZamGraphicHolder::getAttachmentType(const ZamGraphic* object, int side) {
  ZamSymbol* key = typeKey(side);
  return key != nullptr && object->hasProperty(key) ? int(std::intptr_t(object->getProperty(key))) : 0;
}

std::int32_t ZamGraphicHolder::getAttachmentDelta(const ZamGraphic* object, int side) {
  ZamSymbol* key = deltaKey(side);
  return key != nullptr && object->hasProperty(key) ? std::int32_t(std::intptr_t(object->getProperty(key))) : 0;
}

bool ZamGraphicHolder::readAttachments(ZamGraphic* object, std::uint32_t flags, std::istream& in) {
  // The table's order is the order in the stream. Flags and sides are different numbers: flag 64
  // is the right side, while side 64 is the height.
  static const struct {
    std::uint32_t flag;
    int side;
  } order[] = {{16, 1}, {32, 4}, {64, 2}, {128, 8}, {0x100, 32}, {0x200, 64}};
  for (const auto& o : order) {
    if ((flags & o.flag) == 0) continue;
    std::int32_t type = 0;
    std::int32_t delta = 0;
    // A type outside 0 to 3 also ends the reading. Sides read before the failure stay attached.
    if (!(in >> type) || type < 0 || type > 3) return false;
    if ((type == 1 || type == 3) && deltaKey(o.side) != nullptr && !(in >> delta)) return false;
    attachNamed(object, o.side, type, delta);
  }
  return true;
}

bool ZamGraphicHolder::placeByAttachments(const ZamGraphic* object, float sx, float sy, std::int32_t width,
                                          std::int32_t height, ZamRect& box) {
  ZamRect old;
  object->boundingBox(old, nullptr);
  std::int32_t x = old.x, y = old.y;
  // The box has unsigned sizes; they are capped so that the signed arithmetic does not see them as
  // negative.
  std::int32_t w = std::int32_t(std::min<std::uint32_t>(old.width, std::numeric_limits<std::int32_t>::max()));
  std::int32_t h = std::int32_t(std::min<std::uint32_t>(old.height, std::numeric_limits<std::int32_t>::max()));
  placeAxis(object, Axis{1, 2, 32}, sx, width, x, w);
  placeAxis(object, Axis{4, 8, 64}, sy, height, y, h);
  box = ZamRect{x, y, std::uint32_t(std::max(w, 0)), std::uint32_t(std::max(h, 0))};
  // The box is filled in either way; the answer only tells whether it changed.
  return !(box == old);
}
