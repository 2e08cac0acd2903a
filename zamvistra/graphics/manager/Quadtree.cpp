/*
 * Finds the objects near a rectangle or point without testing them all. An object added at the
 * root sinks through quadrants until its box crosses a centre line or it reaches a node that is
 * not divided. where_ maps each object to its node, so removal goes straight there and a second
 * add of the same object is refused. Searches compare the boxes taken at add time, so an object
 * that moves must be removed and added again. A box outside the root's area makes the root grow,
 * which keeps the rule that a node's area holds the boxes below it.
 */
#include "zamvistra/graphics/internal/Quadtree.h"

#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/graphics/ZamGraphic.h"

#include <algorithm>

// A node owns its children, while parent is a plain back pointer that remove() climbs to correct
// the counts. It must be set anew when a node moves under another one.
struct Quadtree::Node {
  Node* parent = nullptr;
  // The quadrants coded 6, 5, 10 and 9, in that order.
  std::unique_ptr<Node> children[4];
  // Each object kept here with the box it was placed by.
  std::vector<std::pair<ZamGraphic*, ZamRect>> objects;
  // Objects added through this node and still in the tree.
  std::uint32_t count = 0;
  // Stays set when removals empty the node; clear() starts again with a new, undivided root.
  bool split = false;
  Area area;
};

namespace {

// A code is 1 (right) or 2 (left) plus 4 (top) or 8 (bottom), so 6 is left top and the default
// case, 9, is right bottom. kHere has no slot; callers test for it first.
int childIndex(int code) {
  switch (code) {
    case 6:
      return 0;
    case 5:
      return 1;
    case 10:
      return 2;
    default:
      return 3;
  }
}

bool inside(const Quadtree::Area& a, const ZamRect& b) {
  return b.x >= a.x && b.y >= a.y && b.right() <= a.x + a.width && b.bottom() <= a.y + a.height;
}

// Touching edges count as meeting, which lets the empty rectangle of objectsAt() find anything.
bool meets(const Quadtree::Area& a, const ZamRect& r) {
  return a.x <= r.right() && r.x <= a.x + a.width && a.y <= r.bottom() && r.y <= a.y + a.height;
}

bool boxMeets(const ZamRect& a, const ZamRect& r) {
  return a.x <= r.right() && r.x <= a.right() && a.y <= r.bottom() && r.y <= a.bottom();
}

const char* classOf(ZamGraphic* object) {
  ZamClassInfo* record = object->getClassInfo();
  return record ? record->getName() : "ZamGraphic";
}

}  // namespace

Quadtree::Quadtree(std::uint16_t capacity)
    : root_(std::make_unique<Node>()), capacity_(std::max<std::uint16_t>(capacity, 1)) {
  root_->area = Area{kRootOrigin, kRootOrigin, kRootSide, kRootSide};
}

Quadtree::~Quadtree() = default;

const Quadtree::Area& Quadtree::rootArea() const { return root_->area; }
bool Quadtree::rootSplit() const { return root_->split; }

// With an area from 0 to 100 the centre is 50: a box from 50 to 60 lies right, one from 40 to 50
// left, and one from 45 to 55 crosses the centre and stays in this node.
int Quadtree::quadrant(const Area& a, const ZamRect& b) {
  if (a.width < kSmallestSide || a.height < kSmallestSide) return kHere;
  std::int64_t cx = a.x + a.width / 2, cy = a.y + a.height / 2;
  int horizontal = b.x >= cx ? 1 : b.right() <= cx ? 2 : 0;
  int vertical = b.y >= cy ? 8 : b.bottom() <= cy ? 4 : 0;
  return horizontal == 0 || vertical == 0 ? kHere : horizontal + vertical;
}

bool Quadtree::add(ZamGraphic* object, const ZamRect* given) {
  ZamRect box;
  if (given != nullptr)
    box = *given;
  else
    object->boundingBox(box, nullptr);
  if (holds(object)) {
    ZamWarning("Quadtree::add: %s [%d,%d %ux%u] Already in quadtree", classOf(object), box.x, box.y, box.width,
               box.height);
    return false;
  }
  // The entry has no node yet; keep() fills it in once insertAt() has found the place.
  where_[object] = Entry{nullptr, box};
  if (!inside(root_->area, box)) growTowards(box);
  insertAt(root_.get(), object, box);
  return true;
}

void Quadtree::growTowards(const ZamRect& box) {
  Area& a = root_->area;
  // An undivided root has no children whose areas depend on its own, so it can simply stretch to
  // the union of its area and the box.
  if (!root_->split) {
    std::int64_t left = std::min<std::int64_t>(a.x, box.x), top = std::min<std::int64_t>(a.y, box.y);
    std::int64_t right = std::max<std::int64_t>(a.x + a.width, box.right());
    std::int64_t bottom = std::max<std::int64_t>(a.y + a.height, box.bottom());
    a = Area{left, top, right - left, bottom - top};
    return;
  }
  while (!inside(a, box)) {
    // The root's content moves down one level and the root doubles
    // towards the box, so nothing already placed is placed again.
    auto moved = std::make_unique<Node>();
    for (int i = 0; i < 4; ++i) {
      moved->children[i] = std::move(root_->children[i]);
      if (moved->children[i]) moved->children[i]->parent = moved.get();
    }
    moved->objects.swap(root_->objects);
    for (auto& item : moved->objects) where_[item.first].node = moved.get();
    moved->count = root_->count;
    moved->split = true;
    moved->area = a;
    moved->parent = root_.get();
    // The old area becomes the quadrant away from the box. With x 0, width 100 and a box at -30,
    // the root becomes -100 to 100; its centre 0 is the old left edge, so the old content is
    // exactly the right half (1).
    bool left = box.x < a.x, up = box.y < a.y;
    if (left) a.x -= a.width;
    if (up) a.y -= a.height;
    a.width *= 2;
    a.height *= 2;
    int code = (left ? 1 : 2) + (up ? 8 : 4);
    root_->children[childIndex(code)] = std::move(moved);
  }
}

void Quadtree::keep(Node* node, ZamGraphic* object, const ZamRect& box) {
  node->objects.emplace_back(object, box);
  where_[object].node = node;
}

Quadtree::Node* Quadtree::child(Node* node, int code) {
  std::unique_ptr<Node>& slot = node->children[childIndex(code)];
  if (!slot) {
    const Area& a = node->area;
    slot = std::make_unique<Node>();
    slot->parent = node;
    bool right = (code & 1) != 0, bottom = (code & 8) != 0;
    slot->area.x = right ? a.x + a.width / 2 : a.x;
    // The right half takes the odd unit: width 101 gives 50 and 51, leaving no gap at the far
    // edge.
    slot->area.width = right ? a.width - a.width / 2 : a.width / 2;
    slot->area.y = bottom ? a.y + a.height / 2 : a.y;
    slot->area.height = bottom ? a.height - a.height / 2 : a.height / 2;
  }
  return slot.get();
}

void Quadtree::place(Node* node, ZamGraphic* object, const ZamRect& box) {
  int code = quadrant(node->area, box);
  if (code == kHere)
    keep(node, object, box);
  else
    insertAt(child(node, code), object, box);
}

void Quadtree::insertAt(Node* node, ZamGraphic* object, const ZamRect& box) {
  // Counted before the test, so with capacity 30 the thirtieth object divides the node. A node
  // with a side below kSmallestSide keeps a plain list, which ends the recursion for objects lying
  // on top of each other.
  ++node->count;
  if (node->split) {
    place(node, object, box);
    return;
  }
  if (node->count < capacity_ || std::min(node->area.width, node->area.height) < kSmallestSide) {
    keep(node, object, box);
    return;
  }
  node->split = true;
  keep(node, object, box);
  std::vector<std::pair<ZamGraphic*, ZamRect>> here;
  // The list is emptied first because place() may put objects that cross a centre line back into
  // this same node.
  here.swap(node->objects);
  for (auto& item : here) place(node, item.first, item.second);
}

bool Quadtree::remove(ZamGraphic* object) {
  auto found = where_.find(object);
  if (found == where_.end()) {
    ZamRect box;
    object->boundingBox(box, nullptr);
    ZamWarning("Quadtree::remove: Object %s [%d,%d %ux%u] not in quadtree", classOf(object), box.x, box.y, box.width,
               box.height);
    return false;
  }
  Node* node = found->second.node;
  where_.erase(found);
  auto& list = node->objects;
  list.erase(std::find_if(list.begin(), list.end(), [object](const auto& item) { return item.first == object; }));
  // insertAt() counted the object in each node on its way down, so the same chain is counted back
  // up to the root.
  for (Node* n = node; n != nullptr; n = n->parent) --n->count;
  return true;
}

void Quadtree::clear(bool destroy) {
  if (destroy)
    for (auto& entry : where_) delete entry.first;
  where_.clear();
  root_ = std::make_unique<Node>();
  root_->area = Area{kRootOrigin, kRootOrigin, kRootSide, kRootSide};
}

// Appends to found without clearing it, and in no drawing order. The root is not tested against
// the rectangle; a child that does not meet it is skipped with its whole subtree.
void Quadtree::objectsIn(const ZamRect& rect, std::vector<ZamGraphic*>& found) const {
  std::vector<const Node*> stack{root_.get()};
  while (!stack.empty()) {
    const Node* node = stack.back();
    stack.pop_back();
    for (const auto& item : node->objects)
      if (boxMeets(item.second, rect)) found.push_back(item.first);
    for (const auto& c : node->children)
      if (c && meets(c->area, rect)) stack.push_back(c.get());
  }
}

void Quadtree::objectsAt(const ZamPoint& point, std::vector<ZamGraphic*>& found) const {
  objectsIn(ZamRect{point.x, point.y, 0, 0}, found);
}

// Visits a node's own objects before its children; pushing the children backwards makes quadrant 6
// come out first. The function must not add or remove objects, since the lists are being walked.
void Quadtree::forEach(const std::function<void(ZamGraphic*)>& function) const {
  std::vector<const Node*> stack{root_.get()};
  while (!stack.empty()) {
    const Node* node = stack.back();
    stack.pop_back();
    for (const auto& item : node->objects) function(item.first);
    for (int i = 3; i >= 0; --i)
      if (node->children[i]) stack.push_back(node->children[i].get());
  }
}
