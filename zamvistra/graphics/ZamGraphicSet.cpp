/*
 * Treats a list of graphics as one graphic by passing drawing, hit tests, transforms and palette
 * changes on to the members. List order matters throughout: it is the order of drawing, searching,
 * writing and distributing. The union of the members' boxes is the frame for mirroring, aligning
 * and distributing. A set is written as a count followed by its members, and the reading
 * constructor, reached through the function registered in the class record, expects that same
 * layout. Members still in the list when the set is destroyed are deleted with it, so a graphic
 * that has to live on must be unlinked first.
 */
#include "zamvistra/graphics/ZamGraphicSet.h"

#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace {

// Bounds on what a panel file may ask of a set: sets nest through
// recursion, and a count is checked before anything is read.
constexpr int kDeepestNesting = 32;
constexpr std::uint32_t kMostMembers = 100000;
// The number of sets being read at this moment, one inside another. It is a plain variable shared
// by every input, so sets must not be read on several threads at once.
int readingDepth = 0;

ZamGraphic* readSet(ZamInputFile& input, ZamPalette*) { return new ZamGraphicSet(input); }

}  // namespace

// Copies the pointers, not the graphics. They belong to the set from here on, so each must come
// from new, appear once and not be owned elsewhere.
ZamGraphicSet::ZamGraphicSet(const std::vector<ZamGraphic*>& members) : members_(members) {}

ZamGraphicSet::ZamGraphicSet(const ZamGraphicSet& other) : ZamStyleForwardingGraphic(other) {
  members_.reserve(other.members_.size());
  for (ZamGraphic* member : other.members_) members_.push_back(member->copy());
}

ZamGraphicSet::ZamGraphicSet(ZamInputFile& input) {
  std::uint32_t count = 0;
  std::istream& in = input.stream();
  // A refused set stays empty and marks the stream as failed, which also stops the loops of the
  // sets around it. The outermost set sees depth 0, so 32 may be open at once and the 33rd is
  // refused. Returning before the increment keeps the depth balanced.
  if (!input.readUInt(count) || count > kMostMembers || readingDepth >= kDeepestNesting) {
    in.setstate(std::ios::failbit);
    return;
  }
  ++readingDepth;
  for (std::uint32_t i = 0; i < count && in; ++i) {
    // A member belongs to the set alone: the reader knows it reads members, so that a
    // container reader does not also take one whose entry carries a number.
    input.enterMembers();
    ZamGraphic* member = input.readObject();
    // Called before the null check, so that leaving the loop on a failed read still pairs with
    // enterMembers. Members read up to then stay in the set.
    input.leaveMembers();
    if (member == nullptr) break;
    members_.push_back(member);
  }
  --readingDepth;
}

ZamGraphicSet::~ZamGraphicSet() {
  for (ZamGraphic* member : members_) delete member;
}

// The record is built on the first call and kept for the life of the program. Asking for the
// parent's record as an argument makes sure that one exists first.
ZamClassInfo* ZamGraphicSet::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamGraphicSet", ZamGraphic::classInfo(), nullptr, readSet);
  return record;
}

ZamClassInfo* ZamGraphicSet::getClassInfo() { return classInfo(); }

// One zoomable member is enough, and an empty set counts as zoomable.
bool ZamGraphicSet::zoomable() const {
  return members_.empty() ||
         std::any_of(members_.begin(), members_.end(), [](const ZamGraphic* m) { return m->zoomable(); });
}

// Every palette setter goes to each member, whatever kind it is.
void ZamGraphicSet::drawPalette(ZamPalette* palette, ZamAbstractPort* port, const ZamTransformer* transformer,
                                const ZamRegion* clip) {
  forEachHeld([&](ZamGraphic* m) { m->drawPalette(palette, port, transformer, clip); });
}

void ZamGraphicSet::applyReferences(ZamObjectFunction function, void* argument) {
  forEachHeld([&](ZamGraphic* m) { m->applyReferences(function, argument); });
}

// Later members paint over earlier ones. With a clip, members that do not touch it are skipped; a
// null clip draws them all.
void ZamGraphicSet::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  for (ZamGraphic* member : members_)
    if (clip == nullptr || member->intersects(*clip, transformer)) member->draw(port, transformer, clip);
}

bool ZamGraphicSet::contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) {
  return firstContains(point, transformed, transformer) != nullptr;
}

bool ZamGraphicSet::intersects(const ZamRegion& region, const ZamTransformer* transformer) {
  return firstIntersects(region, transformer) != nullptr;
}

// True for an empty set, as all_of is on an empty range, whereas contains and intersects are false
// for one.
bool ZamGraphicSet::inside(const ZamRegion& region, const ZamTransformer* transformer) {
  return std::all_of(members_.begin(), members_.end(), [&](ZamGraphic* m) { return m->inside(region, transformer); });
}

// Searches from the front of the list, so among overlapping members the one drawn first is
// returned.
ZamGraphic* ZamGraphicSet::firstContains(const ZamPoint& point, const ZamPoint& transformed,
                                         const ZamTransformer* transformer) {
  for (ZamGraphic* member : members_)
    if (member->contains(point, transformed, transformer)) return member;
  return nullptr;
}

ZamGraphic* ZamGraphicSet::firstIntersects(const ZamRegion& region, const ZamTransformer* transformer) {
  for (ZamGraphic* member : members_)
    if (member->intersects(region, transformer)) return member;
  return nullptr;
}

// The size is raised to at least 1 by 1, even for an empty set, so the result alone cannot show
// that there are no members; membersBox exists for callers that need to know.
void ZamGraphicSet::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  rect = ZamRect{};
  for (const ZamGraphic* member : members_) {
    ZamRect box;
    member->boundingBox(box, transformer);
    rect.add(box);
  }
  if (rect.width == 0) rect.width = 1;
  if (rect.height == 0) rect.height = 1;
}

bool ZamGraphicSet::membersBox(ZamRect& box) const {
  if (members_.empty()) return false;
  boundingBox(box, nullptr);
  return true;
}

void ZamGraphicSet::applyTransform(const ZamTransformer& transformer) {
  for (ZamGraphic* member : members_) member->applyTransform(transformer);
}

// Each member mirrors itself and is then shifted to the mirrored place within the set's box, which
// is measured once before anything changes.
void ZamGraphicSet::symmetry(int direction) {
  ZamRect set;
  boundingBox(set, nullptr);
  for (ZamGraphic* member : members_) {
    ZamRect before, after;
    member->boundingBox(before, nullptr);
    member->symmetry(direction);
    member->boundingBox(after, nullptr);
    // Puts the member's right edge as far from the set's right edge as its left edge was from the
    // set's left. With a set at 0 of width 100 and a member at 10 of width 20, dx is 100 - 30 - 10
    // = 60, so the member lands at 70 and ends 10 short of the edge. The 64-bit sums avoid
    // overflow in between.
    std::int64_t dx = 2 * std::int64_t(set.x) + set.width - (std::int64_t(after.x) + after.width) - before.x;
    std::int64_t dy = 2 * std::int64_t(set.y) + set.height - (std::int64_t(after.y) + after.height) - before.y;
    // 64 shifts along x, 32 along y and 16 along both. For other codes the members get their own
    // symmetry but are not shifted.
    if (direction == 64)
      member->translate(std::int16_t(dx), 0);
    else if (direction == 32)
      member->translate(0, std::int16_t(dy));
    else if (direction == 16)
      member->translate(std::int16_t(dx), std::int16_t(dy));
  }
}

void ZamGraphicSet::write(ZamOutputFile& output) const {
  output.stream() << members_.size();
  for (ZamGraphic* member : members_) {
    output.stream() << '\n';
    output.writeObject(member);
  }
}

void ZamGraphicSet::print(std::ostream& out) { print(out, false); }

void ZamGraphicSet::print(std::ostream& out, bool recursive) {
  ZamGraphic::print(out);
  if (!recursive) return;
  for (ZamGraphic* member : members_) {
    // The cast is needed because the one-argument print of a set stops at its own line; nested
    // sets must be entered with the flag.
    if (auto* set = dynamic_cast<ZamGraphicSet*>(member))
      set->print(out, true);
    else
      member->print(out);
  }
}

void ZamGraphicSet::apply(void (*function)(ZamGraphic*, void*), void* argument) {
  for (ZamGraphic* member : members_) function(member, argument);
}

// Removes the first match and does nothing if the graphic is absent. Afterwards the destructor no
// longer reaches it, so the caller has to see to its deletion.
void ZamGraphicSet::removeObject(ZamGraphic* graphic) {
  auto found = std::find(members_.begin(), members_.end(), graphic);
  if (found != members_.end()) members_.erase(found);
}

void ZamGraphicSet::insertObject(ZamGraphic* graphic) { members_.insert(members_.begin(), graphic); }

void ZamGraphicSet::addObject(ZamGraphic* graphic) { members_.push_back(graphic); }

int ZamGraphicSet::getIndex(const ZamGraphic* graphic) const {
  auto found = std::find(members_.begin(), members_.end(), graphic);
  return found == members_.end() ? -1 : int(found - members_.begin());
}

// The common box is taken once, before any move, so that all members line up with the same frame.
// In a box at x 10 of width 100, a member of width 30 goes to 10 for code 1, to 80 for code 2 and
// to 45 for code 32. Codes 4, 8 and 64 do the same along y, and 16 centres both ways. An unknown
// code returns before anything has moved.
void ZamGraphicSet::align(int direction) {
  ZamRect all;
  if (!membersBox(all)) return;
  for (ZamGraphic* member : members_) {
    ZamRect b;
    member->boundingBox(b, nullptr);
    std::int32_t middleX = all.x + (std::int32_t(all.width) - std::int32_t(b.width)) / 2;
    std::int32_t middleY = all.y + (std::int32_t(all.height) - std::int32_t(b.height)) / 2;
    switch (direction) {
      case 1:
        member->move(all.x, b.y);
        break;
      case 2:
        member->move(all.x + std::int32_t(all.width - b.width), b.y);
        break;
      case 4:
        member->move(b.x, all.y);
        break;
      case 8:
        member->move(b.x, all.y + std::int32_t(all.height - b.height));
        break;
      case 16:
        member->move(middleX, middleY);
        break;
      case 32:
        member->move(middleX, b.y);
        break;
      case 64:
        member->move(b.x, middleY);
        break;
      default:
        return;
    }
  }
}

void ZamGraphicSet::setWidths(std::uint32_t width) {
  for (ZamGraphic* member : members_) {
    ZamRect b;
    member->boundingBox(b, nullptr);
    member->resize(width, b.height);
  }
}

void ZamGraphicSet::setHeights(std::uint32_t height) {
  for (ZamGraphic* member : members_) {
    ZamRect b;
    member->boundingBox(b, nullptr);
    member->resize(b.width, height);
  }
}

// Lays the members out in list order, whatever their present positions, starting at the left edge
// of the common box. From x 0 with widths 20 and 30 and spacing 5, they start at 0 and 25, and a
// third at 60. A negative spacing makes them overlap.
void ZamGraphicSet::distributeHorizontally(std::int16_t spacing) {
  ZamRect all;
  if (!membersBox(all)) return;
  std::int32_t x = all.x;
  for (ZamGraphic* member : members_) {
    ZamRect b;
    member->boundingBox(b, nullptr);
    member->move(x, b.y);
    x += std::int32_t(b.width) + spacing;
  }
}

void ZamGraphicSet::distributeVertically(std::int16_t spacing) {
  ZamRect all;
  if (!membersBox(all)) return;
  std::int32_t y = all.y;
  for (ZamGraphic* member : members_) {
    ZamRect b;
    member->boundingBox(b, nullptr);
    member->move(b.x, y);
    y += std::int32_t(b.height) + spacing;
  }
}
