/*
 * Holds the objects of one layer and answers drawing, picking and box questions asked in view
 * coordinates. A query turns its view rectangle into a manager-space area, collects candidates
 * from the quadtree and the list, and then tests each one against the real view geometry, so the
 * area may be too wide but must not be too narrow. A change of membership, box or visibility has
 * to set dirty_, because boundingBox reuses its stored union until then.
 */
#include "zamvistra/graphics/manager/ZamManagerLayer.h"

#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamHolderLink.h"

#include <algorithm>
#include <cmath>

namespace {

// The manager-space box of a view rectangle, one unit wider on every side
// for the rounding of the transformer; false when it cannot be inverted.
bool managerArea(const ZamRect& rect, const ZamTransformer* transformer, ZamRect& area) {
  if (transformer == nullptr || transformer->isIdentity()) {
    // A rectangle at x 10 with width 5 becomes x 9 with width 7.
    area = ZamRect{rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 2};
    return true;
  }
  ZamTransformer inverse;
  if (!transformer->computeInverse(inverse)) return false;
  // All four corners are mapped back, since under a rotation or a mirroring any of them can become
  // the leftmost or the topmost.
  double xs[2] = {double(rect.x), double(rect.right())}, ys[2] = {double(rect.y), double(rect.bottom())};
  double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
  for (double x : xs)
    for (double y : ys) {
      ZamFloatPoint p{float(x), float(y)};
      inverse.apply(p);
      left = std::min(left, double(p.x));
      right = std::max(right, double(p.x));
      top = std::min(top, double(p.y));
      bottom = std::max(bottom, double(p.y));
    }
  // Clamped before the conversion, as turning a double beyond the integer range into an integer is
  // undefined. The bounds leave room for the 1 taken off below.
  auto clampInt = [](double v) { return std::int32_t(std::max(-2147483000.0, std::min(2147483000.0, v))); };
  area.x = clampInt(std::floor(left)) - 1;
  area.y = clampInt(std::floor(top)) - 1;
  // With left 2.3 and right 7.6, x is 2 - 1 = 1 and the width 8 - 1 + 1 = 8, so the area reaches
  // 9. The difference is taken in 64 bits because it can exceed the signed 32-bit range.
  area.width = std::uint32_t(std::max<std::int64_t>(0, std::int64_t(clampInt(std::ceil(right))) - area.x + 1));
  area.height = std::uint32_t(std::max<std::int64_t>(0, std::int64_t(clampInt(std::ceil(bottom))) - area.y + 1));
  return true;
}

// Without a transformer, or with a translation only, objects have the same size in the view as in
// manager space, so the tree's boxes serve for the non-zoomable ones too.
bool exact(const ZamTransformer* transformer) { return transformer == nullptr || transformer->isTranslationOnly(); }

// Boxes that only touch count as meeting: one whose right() is 10 meets one whose x is 10.
bool boxesMeet(const ZamRect& a, const ZamRect& r) {
  return a.x <= r.right() && r.x <= a.right() && a.y <= r.bottom() && r.y <= a.bottom();
}

}  // namespace

ZamManagerLayer::ZamManagerLayer(ZamManager* /*manager*/, std::uint16_t listLimit, std::uint16_t nodeCapacity,
                                 std::uint16_t index)
    : index(index), listLimit_(listLimit), nodeCapacity_(nodeCapacity) {}

ZamManagerLayer::~ZamManagerLayer() { clear(true); }

bool ZamManagerLayer::shown(const ZamGraphic* object) {
  const ZamHolderLink* link = object->getHolderLink();
  return link == nullptr || link->isVisible();
}

// With a list limit of 30, the 30th object moves everything into the tree. A limit of 0 is not
// reached, since count_ is at least 1 at the test. Removing objects later does not bring the plain
// list back; only clear does.
void ZamManagerLayer::add(ZamGraphic* object) {
  dirty_ = true;
  ++count_;
  if (tree_ == nullptr) {
    list_.push_back(object);
    if (count_ == listLimit_) switchToQuadtree();
    return;
  }
  tree_->add(object);
  if (!object->zoomable()) list_.push_back(object);
}

// The tree takes every object, while the list is cut down to the non-zoomable ones in their former
// order.
void ZamManagerLayer::switchToQuadtree() {
  tree_ = std::make_unique<Quadtree>(nodeCapacity_);
  std::vector<ZamGraphic*> kept;
  for (ZamGraphic* object : list_) {
    tree_->add(object);
    if (!object->zoomable()) kept.push_back(object);
  }
  list_.swap(kept);
}

bool ZamManagerLayer::remove(ZamGraphic* object) {
  bool found = false;
  auto inList = std::find(list_.begin(), list_.end(), object);
  if (tree_ != nullptr) {
    // In tree mode the tree decides whether the object was here; its list entry, if it has one,
    // must go as well or it would outlive the object.
    found = tree_->holds(object) && tree_->remove(object);
    if (inList != list_.end()) list_.erase(inList);
  } else if (inList != list_.end()) {
    list_.erase(inList);
    found = true;
  }
  if (!found) {
    ZamWarning("Object not removed %p", static_cast<void*>(object));
    return false;
  }
  dirty_ = true;
  --count_;
  return true;
}

void ZamManagerLayer::clear(bool destroy) {
  dirty_ = true;
  if (tree_ != nullptr) {
    // The list's objects are in the tree too, so in this mode only the tree deletes them; doing it
    // from both would delete them twice.
    tree_->clear(destroy);
  } else if (destroy) {
    for (ZamGraphic* object : list_) delete object;
  }
  list_.clear();
  tree_.reset();
  count_ = 0;
}

// In list mode only the stored box is affected, because the list's order does not depend on
// position.
void ZamManagerLayer::objectMoved(ZamGraphic* object) {
  dirty_ = true;
  if (tree_ != nullptr && tree_->holds(object)) {
    tree_->remove(object);
    tree_->add(object);
  }
}

bool ZamManagerLayer::holds(const ZamGraphic* object) const {
  if (tree_ != nullptr && tree_->holds(object)) return true;
  return std::find(list_.begin(), list_.end(), object) != list_.end();
}

void ZamManagerLayer::apply(const std::function<void(ZamGraphic*)>& function) const {
  for (ZamGraphic* object : objects()) function(object);
}

// The result is a copy, so a caller can change the layer while going through it. In tree mode the
// list is left out, since its objects are already in the tree.
std::vector<ZamGraphic*> ZamManagerLayer::objects() const {
  if (tree_ == nullptr) return list_;
  std::vector<ZamGraphic*> all;
  all.reserve(count_);
  tree_->forEach([&all](ZamGraphic* object) { all.push_back(object); });
  return all;
}

// Drawing follows the list's order, so the end is on top. With a quadtree there is no such order,
// and the answer is false.
bool ZamManagerLayer::moveToEnd(ZamGraphic* object) {
  auto found = std::find(list_.begin(), list_.end(), object);
  if (tree_ != nullptr || found == list_.end()) return false;
  list_.erase(found);
  list_.push_back(object);
  return true;
}

bool ZamManagerLayer::moveToHead(ZamGraphic* object) {
  auto found = std::find(list_.begin(), list_.end(), object);
  if (tree_ != nullptr || found == list_.end()) return false;
  list_.erase(found);
  list_.insert(list_.begin(), object);
  return true;
}

// Needs the tree. With zoomableOnly, the non-zoomable objects the tree found are dropped and the
// whole list is put in their place, because a manager-space area cannot tell how large they are in
// the view. Entries already in found are left alone.
void ZamManagerLayer::candidates(const ZamRect& area, bool zoomableOnly, std::vector<ZamGraphic*>& found) const {
  std::size_t first = found.size();
  tree_->objectsIn(area, found);
  if (!zoomableOnly) return;
  found.erase(std::remove_if(found.begin() + std::ptrdiff_t(first), found.end(),
                             [](ZamGraphic* object) { return !object->zoomable(); }),
              found.end());
  found.insert(found.end(), list_.begin(), list_.end());
}

void ZamManagerLayer::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* region,
                           const ZamRegion* clip) const {
  auto drawIfMet = [&](ZamGraphic* object) {
    if (shown(object) && (region == nullptr || object->intersects(*region, transformer)))
      object->draw(port, transformer, clip);
  };
  ZamRect area;
  // Without a tree, a region or an inverse of the transformer nothing can be narrowed down, so
  // every object is tested.
  if (tree_ == nullptr || region == nullptr || !managerArea(region->boundingBox(), transformer, area)) {
    for (ZamGraphic* object : tree_ ? objects() : list_) drawIfMet(object);
    return;
  }
  std::vector<ZamGraphic*> found;
  candidates(area, !exact(transformer), found);
  for (ZamGraphic* object : found) drawIfMet(object);
}

// The stored box covers only the shown zoomable objects, in manager space, and is transformed for
// each call. The non-zoomable ones are measured afresh each time with the transformer; the list
// holds all of them in both modes.
void ZamManagerLayer::boundingBox(ZamRect& box, const ZamTransformer* transformer) {
  if (dirty_) {
    box_ = ZamRect();
    apply([this](ZamGraphic* object) {
      if (!shown(object) || !object->zoomable()) return;
      ZamRect own;
      object->boundingBox(own, nullptr);
      box_.add(own);
    });
    dirty_ = false;
  }
  box = box_;
  if (transformer != nullptr && !box.isEmpty()) {
    transformer->apply(box);
    // A box that the transformer shrinks to nothing keeps one unit, so that it does not turn
    // empty.
    if (box.width == 0) box.width = 1;
    if (box.height == 0) box.height = 1;
  }
  for (ZamGraphic* object : list_) {
    if (!shown(object) || object->zoomable()) continue;
    ZamRect own;
    object->boundingBox(own, transformer);
    box.add(own);
  }
}

// Hidden objects are returned too; ZamManager's lastContains filters them out. A transformer
// without an inverse gives no objects.
std::vector<ZamGraphic*> ZamManagerLayer::objectsAt(const ZamPoint& point, const ZamTransformer* transformer) const {
  ZamPoint q = point;
  if (transformer != nullptr && !transformer->isIdentity() && !transformer->inverse(q)) return {};
  std::vector<ZamGraphic*> found;
  // The shapes take the pointer within the point tolerance around them.
  auto d = std::int32_t(ZamGetPointTolerance()) + 1;
  // With a tolerance of 3, d is 4 and the square runs from 4 before the point with a width of 9,
  // the point in its middle.
  ZamRect around{point.x - d, point.y - d, std::uint32_t(2 * d + 1), std::uint32_t(2 * d + 1)};
  ZamRect area;
  if (tree_ != nullptr && managerArea(around, transformer, area))
    candidates(area, !exact(transformer), found);
  else
    found = tree_ ? objects() : list_;
  std::vector<ZamGraphic*> holding;
  for (ZamGraphic* object : found)
    if (object->contains(q, point, transformer)) holding.push_back(object);
  return holding;
}

// Each object's box is measured in the view, so the widened area brings in no false hits. Hidden
// objects are not left out.
std::vector<ZamGraphic*> ZamManagerLayer::objectsIn(const ZamRect& rect, const ZamTransformer* transformer) const {
  std::vector<ZamGraphic*> found;
  ZamRect area;
  if (tree_ != nullptr && managerArea(rect, transformer, area))
    candidates(area, !exact(transformer), found);
  else
    found = tree_ ? objects() : list_;
  std::vector<ZamGraphic*> meeting;
  for (ZamGraphic* object : found) {
    ZamRect box;
    object->boundingBox(box, transformer);
    if (boxesMeet(box, rect)) meeting.push_back(object);
  }
  return meeting;
}
