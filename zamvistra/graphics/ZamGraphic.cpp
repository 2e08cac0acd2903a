#include "zamvistra/graphics/ZamGraphic.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/ZamHolderLink.h"
#include "zamvistra/graphics/internal/ZamCallbackWalk.h"
#include "zamvistra/graphics/internal/ZamSmartSet.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ostream>

namespace {

void addRootAccessors(ZamAccessorList& accessors) {
  accessors.add("x", ZamTypeCode::Int);
  accessors.add("y", ZamTypeCode::Int);
  accessors.add("width", ZamTypeCode::UInt);
  accessors.add("height", ZamTypeCode::UInt);
  accessors.add("sensitive", ZamTypeCode::Boolean);
  accessors.add("visible", ZamTypeCode::Boolean);
  accessors.add("container", ZamTypeCode::Object);
  ZamGraphicAddMethodAccessors(accessors);
}

struct Coordinate {
  ZamSymbol* accessor;
  std::uint32_t number;
};

void setCoordinate(ZamGraphic* graphic, void* argument) {
  const auto* c = static_cast<const Coordinate*>(argument);
  const ZamGraphicSymbols& s = ZamGraphicSymbols::get();
  ZamRect box;
  graphic->boundingBox(box, nullptr);
  if (c->accessor == s.x) graphic->move(std::int32_t(c->number), box.y);
  if (c->accessor == s.y) graphic->move(box.x, std::int32_t(c->number));
  if (c->accessor == s.width) graphic->resize(c->number, box.height);
  if (c->accessor == s.height) graphic->resize(box.width, c->number);
}

}  // namespace

const ZamGraphicSymbols& ZamGraphicSymbols::get() {
  static const ZamGraphicSymbols symbols{ZamGetSymbol("__zamName", 1),
                                         ZamGetSymbol("__zamSensitive", 1),
                                         ZamGetSymbol("__zamHighlight", 1),
                                         ZamGetSymbol("__zamFocus", 1),
                                         ZamGetSymbol("__ZamFocusableSymbol", 1),
                                         ZamGetSymbol("__zamNextFocus", 1),
                                         ZamGetSymbol("__zamPrevFocus", 1),
                                         ZamGetSymbol("__zamCallbackL", 1),
                                         ZamGetSymbol("__zamClientData", 1),
                                         ZamGetSymbol("__zamTags", 1),
                                         ZamGetSymbol("Interactor", 1),
                                         ZamGetSymbol("__zamCallback", 1),
                                         ZamGetSymbol("__zamSCallback", 1),
                                         ZamGetSymbol("x", 1),
                                         ZamGetSymbol("y", 1),
                                         ZamGetSymbol("width", 1),
                                         ZamGetSymbol("height", 1),
                                         ZamGetSymbol("sensitive", 1),
                                         ZamGetSymbol("visible", 1),
                                         ZamGetSymbol("container", 1),
                                         ZamGetSymbol("__zamNamedProp", 1),
                                         ZamGetSymbol("__zamAttributes", 1),
                                         ZamGetSymbol("__zamSmartSet", 1)};
  return symbols;
}

ZamGraphic::ZamGraphic(const ZamGraphic& other) : ZamValueInterface() { copyProperties(other); }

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
  static ZamGraphicClassInfo* record = new ZamGraphicClassInfo("ZamGraphic", nullptr, addRootAccessors, nullptr);
  return record;
}

const char* ZamGraphic::getName() { return reinterpret_cast<const char*>(getProperty(ZamGraphicSymbols::get().name)); }

void ZamGraphic::queryValue(ZamValue& value) {
  const ZamGraphicSymbols& s = ZamGraphicSymbols::get();
  ZamSymbol* accessor = value.getName();
  ZamRect box;
  boundingBox(box, nullptr);
  ZamGraphicHolder* holder = getHolder();
  if (accessor == s.x) {
    value = box.x;
  } else if (accessor == s.y) {
    value = box.y;
  } else if (accessor == s.width) {
    value = box.width;
  } else if (accessor == s.height) {
    value = box.height;
  } else if (accessor == s.sensitiveAccessor) {
    value = isSensitive();
  } else if (accessor == s.visible) {
    value = holder != nullptr && holder->isVisible(this);
  } else if (accessor == s.container) {
    value.setObject(holder ? holder->getContainer() : nullptr);
  } else {
    ZamValueInterface::queryValue(value);
  }
}

int ZamGraphic::beforeChangeValues() {
  if (ZamGraphicHolder* holder = getHolder()) {
    holder->initReDraws();
    holder->invalidate(this);
  }
  return 1;
}

void ZamGraphic::afterChangeValues() {
  if (ZamGraphicHolder* holder = getHolder()) {
    holder->invalidate(this);
    holder->reDraw();
  }
}

bool ZamGraphic::applyValue(ZamValue& value) {
  bool handled = false;
  bool answer = applyMethod(value, handled);
  if (handled) return answer;
  const ZamGraphicSymbols& s = ZamGraphicSymbols::get();
  ZamSymbol* accessor = value.getName();
  ZamGraphicHolder* holder = getHolder();
  if (accessor == s.x || accessor == s.y || accessor == s.width || accessor == s.height) {
    Coordinate c{accessor, accessor == s.x || accessor == s.y ? std::uint32_t(value.toInt()) : value.toUInt()};
    if (holder != nullptr)
      holder->applyToObject(this, setCoordinate, &c, true);
    else
      setCoordinate(this, &c);
    return true;
  }
  if (accessor == s.sensitiveAccessor) {
    setSensitive(value.toBoolean());
    return true;
  }
  if (accessor == s.visible) {
    if (holder == nullptr) return false;
    holder->setVisible(this, value.toBoolean(), true);
    return true;
  }
  if (accessor == ZamValueSymbols::get().name) {
    const char* name = value.toString();
    if (holder != nullptr)
      holder->setObjectName(this, name);
    else
      setName(name);
    return true;
  }
  return ZamValueInterface::applyValue(value);
}

bool ZamGraphic::boxContains(const ZamRect& box, const ZamPoint& p) {
  return box.x <= p.x && p.x <= box.right() && box.y <= p.y && p.y <= box.bottom();
}

bool ZamGraphic::contains(const ZamPoint&, const ZamPoint& transformed, const ZamTransformer* transformer) {
  ZamRect box;
  boundingBox(box, transformer);
  return boxContains(box, transformed);
}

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

void ZamGraphic::move(std::int32_t x, std::int32_t y) {
  ZamRect box;
  boundingBox(box, nullptr);
  if (x != box.x || y != box.y) translate(x - box.x, y - box.y);
}

void ZamGraphic::translate(std::int32_t dx, std::int32_t dy) {
  if (dx == 0 && dy == 0) return;
  applyTransform(ZamTransformer(1, 0, 0, 1, dx, dy));
}

void ZamGraphic::rotate(const ZamPoint& centre, float angle_deg) {
  double a = double(angle_deg) * 0.01745329251993889;
  double c = std::cos(a), s = std::sin(a);
  applyTransform(ZamTransformer(c, -s, s, c, centre.x * (1 - c) + centre.y * s, centre.y * (1 - c) - centre.x * s));
}

void ZamGraphic::scale(float sx, float sy) {
  if (sx == 1.0f && sy == 1.0f) return;
  ZamRect box;
  boundingBox(box, nullptr);
  applyTransform(ZamTransformer(sx, 0, 0, sy, (1 - double(sx)) * box.x, (1 - double(sy)) * box.y));
}

void ZamGraphic::resize(std::uint32_t width, std::uint32_t height) {
  ZamRect box;
  boundingBox(box, nullptr);
  std::uint32_t oldWidth = box.width == 0 ? 1 : box.width;
  std::uint32_t oldHeight = box.height == 0 ? 1 : box.height;
  if (width == oldWidth && height == oldHeight) return;
  scale(float(double(width) / oldWidth), float(double(height) / oldHeight));
}

void ZamGraphic::symmetry(int direction) {
  ZamRect b;
  boundingBox(b, nullptr);
  double sumX = 2.0 * b.x + b.width, sumY = 2.0 * b.y + b.height;
  if (direction == kZamSymmetryCentre) applyTransform(ZamTransformer(-1, 0, 0, -1, sumX, sumY));
  if (direction == kZamSymmetryHorizontal) applyTransform(ZamTransformer(1, 0, 0, -1, 0, sumY));
  if (direction == kZamSymmetryVertical) applyTransform(ZamTransformer(-1, 0, 0, 1, sumX, 0));
}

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

ZamRect grown(const ZamRect& box, std::int32_t by) {
  std::int64_t w = std::int64_t(box.width) + 2 * by, h = std::int64_t(box.height) + 2 * by;
  return ZamRect{box.x - by, box.y - by, std::uint32_t(w < 0 ? 0 : w), std::uint32_t(h < 0 ? 0 : h)};
}

}  // namespace

void ZamGraphic::drawHighlight(ZamAbstractPort* port, ZamPalette* palette, const ZamTransformer* transformer,
                               const ZamRegion* clip) {
  ZamRect box;
  boundingBox(box, transformer);
  ZamClipGuard clipGuard(palette, clip);
  port->drawRectangle(palette, grown(box, 1));
  port->drawRectangle(palette, grown(box, 2));
}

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

bool ZamGetRightToLeft() {
  static const bool answer = [] {
    const char* value = std::getenv("ZAMRIGHTTOLEFT");
    return value != nullptr && std::strcmp(value, "on") == 0;
  }();
  return answer;
}
