/*
 * Builds the common behaviour of graphics on two operations: boundingBox measures, and
 * applyTransform changes the geometry. Moving, scaling, mirroring and reshaping work out a
 * transformer from the box and apply it, while hit tests and highlights use the box alone. The way
 * to the holder runs through holderLink_, which the graphic deletes only when it is marked free.
 * Property changes go through the holder when there is one, so that both the old and the new place
 * are redrawn.
 */
#include "zamvistra/graphics/ZamGraphic.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamBoundingBoxOf.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/ZamHolderLink.h"
#include "zamvistra/graphics/internal/ZamCallbackWalk.h"
#include "zamvistra/graphics/internal/ZamSmartSet.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ostream>

namespace {

enum class Side { kX, kY, kWidth, kHeight };

// One side of the box given a new coordinate or size.
struct Coordinate {
  Side side;
  // Holds signed positions too: -5 is stored as 4294967291, and setCoordinate casts it back to -5.
  std::uint32_t number;
};

// Has the shape applyToObject expects of a function. The box is read afresh, without a
// transformer, so the side not being changed keeps its present value.
void setCoordinate(ZamGraphic* graphic, void* argument) {
  const auto* c = static_cast<const Coordinate*>(argument);
  ZamRect box;
  graphic->boundingBox(box, nullptr);
  if (c->side == Side::kX) graphic->move(std::int32_t(c->number), box.y);
  if (c->side == Side::kY) graphic->move(box.x, std::int32_t(c->number));
  if (c->side == Side::kWidth) graphic->resize(c->number, box.height);
  if (c->side == Side::kHeight) graphic->resize(box.width, c->number);
}

// Through the holder when there is one, so that it redraws the graphic.
void changeCoordinate(ZamGraphic& graphic, Coordinate c) {
  // The function gets the address of the local c, so this relies on applyToObject running it
  // before returning.
  if (ZamGraphicHolder* holder = graphic.getHolder())
    holder->applyToObject(&graphic, setCoordinate, &c, true);
  else
    setCoordinate(&graphic, &c);
}

}  // namespace

// The symbols are looked up once, on the first call. They are matched to the members by position,
// so this order must follow the declaration.
const ZamGraphicSymbols& ZamGraphicSymbols::get() {
  static const ZamGraphicSymbols symbols{
      ZamGetSymbol("__zamName", 1),      ZamGetSymbol("__zamSensitive", 1),       ZamGetSymbol("__zamHighlight", 1),
      ZamGetSymbol("__zamFocus", 1),     ZamGetSymbol("__ZamFocusableSymbol", 1), ZamGetSymbol("__zamNextFocus", 1),
      ZamGetSymbol("__zamPrevFocus", 1), ZamGetSymbol("__zamCallbackL", 1),       ZamGetSymbol("__zamClientData", 1),
      ZamGetSymbol("__zamTags", 1),      ZamGetSymbol("Interactor", 1),           ZamGetSymbol("__zamCallback", 1),
      ZamGetSymbol("__zamSCallback", 1), ZamGetSymbol("__zamNamedProp", 1),       ZamGetSymbol("__zamAttributes", 1),
      ZamGetSymbol("__zamSmartSet", 1)};
  return symbols;
}

// Only the properties are copied, not the link to a holder, so a copy has to be added to a
// container itself.
ZamGraphic::ZamGraphic(const ZamGraphic& other) : ZamValueInterface() { copyProperties(other); }

// The order counts: callback walks hear of the deletion first, and the smart set is looked up
// while the properties still exist. A link that is not free is left to whoever attached it.
ZamGraphic::~ZamGraphic() {
  ZamCallbackWalk::graphicDeleted(this);
  // A member leaves its smart set, which would otherwise keep a dead object.
  if (ZamSmartSet* set = ZamSmartSet::of(this)) set->removeObject(this, false);
  removeProperties();
  storeName(nullptr);
  delete properties_;
  properties_ = nullptr;
  if (holderLink_ != nullptr && holderLink_->isFree()) delete holderLink_;
  holderLink_ = nullptr;
}

ZamClassInfo* ZamGraphic::getClassInfo() { return classInfo(); }

ZamClassInfo* ZamGraphic::classInfo() {
  // Allocated once and never deleted, so the record outlasts static objects that may still use it
  // at exit.
  static ZamGraphicClassInfo* record = new ZamGraphicClassInfo("ZamGraphic", nullptr, addOwnAccessors, nullptr);
  return record;
}

const char* ZamGraphic::getName() { return reinterpret_cast<const char*>(getProperty(ZamGraphicSymbols::get().name)); }

const ZamPropertyTable<ZamGraphic>& ZamGraphic::propertyTable() {
  using G = ZamGraphic;
  using V = ZamValue;
  // The methods (ZamGraphicMethods.cpp) are listed after the properties.
  static const ZamPropertyTable<ZamGraphic> table{
      {
          {"x", ZamTypeOf<ZamTypeCode::Int>, [](G& g, V& v) { v = ZamBoundingBoxOf(g).x; },
           [](G& g, V& v) {
             changeCoordinate(g, {Side::kX, std::uint32_t(v.toInt())});
           }},
          {"y", ZamTypeOf<ZamTypeCode::Int>, [](G& g, V& v) { v = ZamBoundingBoxOf(g).y; },
           [](G& g, V& v) {
             changeCoordinate(g, {Side::kY, std::uint32_t(v.toInt())});
           }},
          {"width", ZamTypeOf<ZamTypeCode::UInt>, [](G& g, V& v) { v = ZamBoundingBoxOf(g).width; },
           [](G& g, V& v) {
             changeCoordinate(g, {Side::kWidth, v.toUInt()});
           }},
          {"height", ZamTypeOf<ZamTypeCode::UInt>, [](G& g, V& v) { v = ZamBoundingBoxOf(g).height; },
           [](G& g, V& v) {
             changeCoordinate(g, {Side::kHeight, v.toUInt()});
           }},
          {"sensitive", ZamTypeOf<ZamTypeCode::Boolean>, [](G& g, V& v) { v = g.isSensitive(); },
           [](G& g, V& v) { g.setSensitive(v.toBoolean()); }},
          // Shown and hidden by the holder: refused, without an error, when there is none.
          {"visible", ZamTypeOf<ZamTypeCode::Boolean>,
           [](G& g, V& v) {
             ZamGraphicHolder* holder = g.getHolder();
             // A graphic without a holder reads as not visible.
             v = holder != nullptr && holder->isVisible(&g);
           },
           nullptr,
           [](G& g, V& v) {
             ZamGraphicHolder* holder = g.getHolder();
             if (holder == nullptr) return false;
             holder->setVisible(&g, v.toBoolean(), true);
             return true;
           }},
          {"container", ZamTypeOf<ZamTypeCode::Object>,
           [](G& g, V& v) {
             ZamGraphicHolder* holder = g.getHolder();
             v.setObject(holder ? holder->getContainer() : nullptr);
           },
           nullptr},
          // Written, not listed; the value interface answers it. The holder finds
          // its objects by name, so it is told.
          {"name", nullptr, nullptr,
           [](G& g, V& v) {
             const char* name = v.toString();
             if (ZamGraphicHolder* holder = g.getHolder())
               holder->setObjectName(&g, name);
             else
               g.setName(name);
           }},
      },
      methodTable()};
  return table;
}

void ZamGraphic::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamGraphic, ZamValueInterface)

int ZamGraphic::beforeChangeValues() {
  // Marks the place the graphic has before the change; afterwards that box could no longer be
  // measured.
  if (ZamGraphicHolder* holder = getHolder()) {
    holder->initReDraws();
    holder->invalidate(this);
  }
  return 1;
}

// Marks the graphic again, as it may have moved or grown, and then draws both places at once. It
// completes what beforeChangeValues opened, so the two must be called as a pair.
void ZamGraphic::afterChangeValues() {
  if (ZamGraphicHolder* holder = getHolder()) {
    holder->invalidate(this);
    holder->reDraw();
  }
}

// The edges count as inside: a point exactly on right() or bottom() is a hit.
bool ZamGraphic::boxContains(const ZamRect& box, const ZamPoint& p) {
  return box.x <= p.x && p.x <= box.right() && box.y <= p.y && p.y <= box.bottom();
}

// Compares the transformed point with the box under the same transformer; the untransformed point
// is not used here.
bool ZamGraphic::contains(const ZamPoint&, const ZamPoint& transformed, const ZamTransformer* transformer) {
  ZamRect box;
  boundingBox(box, transformer);
  return boxContains(box, transformed);
}

// This and inside judge by the bounding box, not the drawn shape, so a region touching only an
// empty corner of the box still intersects.
bool ZamGraphic::intersects(const ZamRegion& region, const ZamTransformer* transformer) {
  ZamRect box;
  boundingBox(box, transformer);
  return region.intersects(box);
}

bool ZamGraphic::inside(const ZamRegion& region, const ZamTransformer* transformer) {
  ZamRect box;
  boundingBox(box, transformer);
  return region.contains(box);
}

// Becomes a translation by the difference: from a box at (10, 20), move(15, 18) translates by (5,
// -2).
void ZamGraphic::move(std::int32_t x, std::int32_t y) {
  ZamRect box;
  boundingBox(box, nullptr);
  if (x != box.x || y != box.y) translate(x - box.x, y - box.y);
}

void ZamGraphic::translate(std::int32_t dx, std::int32_t dy) {
  if (dx == 0 && dy == 0) return;
  applyTransform(ZamTransformer(1, 0, 0, 1, dx, dy));
}

// The offsets keep the centre fixed. For 90 degrees about (10, 0) they are 10 and -10, and the
// centre maps to (0 + 10, 10 - 10), which is (10, 0) again.
void ZamGraphic::rotate(const ZamPoint& centre, float angle_deg) {
  double a = double(angle_deg) * 0.01745329251993889;
  double c = std::cos(a), s = std::sin(a);
  applyTransform(ZamTransformer(c, -s, s, c, centre.x * (1 - c) + centre.y * s, centre.y * (1 - c) - centre.x * s));
}

// Keeps the box's x and y in place. With x 100, width 50 and sx 2 the offset is -100, so 100 stays
// 100 and 150 becomes 200.
void ZamGraphic::scale(float sx, float sy) {
  if (sx == 1.0f && sy == 1.0f) return;
  ZamRect box;
  boundingBox(box, nullptr);
  applyTransform(ZamTransformer(sx, 0, 0, sy, (1 - double(sx)) * box.x, (1 - double(sy)) * box.y));
}

// A side of 0 counts as 1 to avoid dividing by zero. Otherwise the factor is new over old, so
// going from 50 to 75 scales by 1.5, with the corner held by scale.
void ZamGraphic::resize(std::uint32_t width, std::uint32_t height) {
  ZamRect box;
  boundingBox(box, nullptr);
  std::uint32_t oldWidth = box.width == 0 ? 1 : box.width;
  std::uint32_t oldHeight = box.height == 0 ? 1 : box.height;
  if (width == oldWidth && height == oldHeight) return;
  scale(float(double(width) / oldWidth), float(double(height) / oldHeight));
}

// The sums are twice the centre, so x becomes sumX - x and the box lands on itself: x 10 and width
// 20 give 40, which swaps 10 and 30. An unknown direction does nothing.
void ZamGraphic::symmetry(int direction) {
  ZamRect b;
  boundingBox(b, nullptr);
  double sumX = 2.0 * b.x + b.width, sumY = 2.0 * b.y + b.height;
  if (direction == kZamSymmetryCentre) applyTransform(ZamTransformer(-1, 0, 0, -1, sumX, sumY));
  if (direction == kZamSymmetryHorizontal) applyTransform(ZamTransformer(1, 0, 0, -1, 0, sumY));
  if (direction == kZamSymmetryVertical) applyTransform(ZamTransformer(-1, 0, 0, 1, sumX, 0));
}

// A single transformer both moves and sizes; a box that already equals rect is left alone.
void ZamGraphic::reshape(const ZamRect& rect) {
  ZamRect box;
  boundingBox(box, nullptr);
  if (box == rect) return;
  ZamTransformer fit;
  ZamFitTransformer(box, rect, fit);
  applyTransform(fit);
}

void ZamGraphic::print(std::ostream& out) {
  ZamRect box;
  boundingBox(box, nullptr);
  ZamClassInfo* record = getClassInfo();
  out << "(" << (record ? record->getName() : "") << ": " << box.x << ' ' << box.y << ' ' << box.width << ' '
      << box.height << ")\n";
}

namespace {

// Computed in 64 bits so that shrinking cannot wrap the unsigned size: width 3 grown by -2 gives
// -1, which becomes 0.
ZamRect grown(const ZamRect& box, std::int32_t by) {
  std::int64_t w = std::int64_t(box.width) + 2 * by, h = std::int64_t(box.height) + 2 * by;
  return ZamRect{box.x - by, box.y - by, std::uint32_t(w < 0 ? 0 : w), std::uint32_t(h < 0 ? 0 : h)};
}

}  // namespace

// The two frames lie 1 and 2 outside the box. computeHighlightRegion has to cover them, so a
// change to either must be made in both.
void ZamGraphic::drawHighlight(ZamAbstractPort* port, ZamPalette* palette, const ZamTransformer* transformer,
                               const ZamRegion* clip) {
  ZamRect box;
  boundingBox(box, transformer);
  ZamClipGuard clipGuard(palette, clip);
  port->drawRectangle(palette, grown(box, 1));
  port->drawRectangle(palette, grown(box, 2));
}

// Four strips, 2 thick, leave the inside out of the region. A 100 by 50 box at (10, 10) gets its
// top strip at (8, 8), 104 wide. Below a height of 8 the whole grown box is added instead.
void ZamGraphic::computeHighlightRegion(ZamRegion& region, const ZamTransformer* transformer) {
  ZamRect b;
  boundingBox(b, transformer);
  if (b.height < 8) {
    region.add(grown(b, 2));
    return;
  }
  region.add(ZamRect{b.x - 2, b.y - 2, b.width + 4, 2});
  region.add(ZamRect{b.x - 2, std::int32_t(b.bottom()), b.width + 4, 2});
  region.add(ZamRect{b.x - 2, b.y, 2, b.height});
  region.add(ZamRect{std::int32_t(b.right()), b.y, 2, b.height});
}

void ZamGraphic::computeOutlineRegion(ZamRegion& region, const ZamTransformer* transformer) {
  ZamRect box;
  boundingBox(box, transformer);
  region.add(grown(box, 1));
}

ZamGraphicHolder* ZamGraphic::getHolder() const { return holderLink_ ? holderLink_->holder : nullptr; }

// Without a link, the graphic makes one marked free and so owns it. An existing link is only
// pointed at the new holder, which preserves its flags. On null a free link is deleted, while one
// that is not free merely loses its holder, since others may still refer to it.
void ZamGraphic::setHolder(ZamGraphicHolder* holder) {
  if (holder == nullptr) {
    if (holderLink_ != nullptr && holderLink_->isFree()) {
      delete holderLink_;
      holderLink_ = nullptr;
    } else if (holderLink_ != nullptr) {
      holderLink_->holder = nullptr;
    }
    return;
  }
  if (holderLink_ == nullptr)
    holderLink_ = new ZamHolderLink(ZamHolderLink::kInitialFlags | ZamHolderLink::kFree, holder);
  else
    holderLink_->holder = holder;
}

// Hands back the replaced record, which the caller must deal with;
// ZamContainerGraphicHolder::attachObject deletes it.
ZamHolderLink* ZamGraphic::setHolderRecord(ZamHolderLink* record) {
  ZamHolderLink* previous = holderLink_;
  ZamGraphicHolder* before = previous != nullptr ? previous->holder : nullptr;
  holderLink_ = record;
  ZamGraphicHolder* after = record != nullptr ? record->holder : nullptr;
  // A graphic with parts of its own (arrows, fields, scroll bars) passes its
  // holder on to them: without it they could not redraw themselves.
  if (after != before) setHolder(after);
  return previous;
}

// The environment is read on the first call only, so later changes to the variable have no effect.
// Nothing but the exact text "on" counts as true.
bool ZamGetRightToLeft() {
  static const bool answer = [] {
    const char* value = std::getenv("ZAMRIGHTTOLEFT");
    return value != nullptr && std::strcmp(value, "on") == 0;
  }();
  return answer;
}
