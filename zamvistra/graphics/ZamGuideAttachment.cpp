/*
 * Keeps the row of gaps and objects that spans from one guide to another in one direction. The
 * elements alternate strictly: gaps at even indexes, objects at odd ones, with a gap at both ends.
 * Inserting splits the last gap and removing merges two gaps, so each adds or drops a pair and the
 * pattern holds. Resizing starts from the reference sizes, while refresh measures the objects
 * again and rewrites those sizes.
 */
#include "zamvistra/graphics/ZamGuideAttachment.h"

#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGuide.h"
#include "zamvistra/graphics/panelfiles/ZamObjectElement.h"

#include <algorithm>

namespace {

void startAndLength(const ZamGraphic* object, std::uint32_t direction, std::int32_t& start, std::int32_t& length) {
  ZamRect box;
  object->boundingBox(box, nullptr);
  const bool horizontal = direction == ZamElementChain::kHorizontal;
  start = horizontal ? box.x : box.y;
  length = std::int32_t(horizontal ? box.width : box.height);
}

}  // namespace

// Starts with a single gap over the whole span. Joining the start guide's list hands over
// ownership, since that guide deletes its attachments; the end guide is only referred to and must
// stay valid.
ZamGuideAttachment::ZamGuideAttachment(ZamGuide* startGuide, ZamGuide* endGuide, std::uint32_t direction)
    : ZamElementChain(direction), startGuide(startGuide), endGuide(endGuide) {
  elements.push_back(new ZamGeometryElement(0, 0, getSize()));
  startGuide->attachments.push_back(this);
}

// Leaving the list is what lets the loop in ZamGuide's destructor come to an end.
ZamGuideAttachment::~ZamGuideAttachment() {
  auto& list = startGuide->attachments;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Runs to the far edge of the end guide: a start at 10 and an end guide at 50 of size 20 give 60.
std::int32_t ZamGuideAttachment::getSize() const { return endGuide->position + endGuide->size - startGuide->position; }

std::int32_t ZamGuideAttachment::getCurrentSpan() const {
  return endGuide->currentPosition + endGuide->currentSize - startGuide->currentPosition;
}

// Passes on the growth since the reference layout: a reference span of 60 that is now 75 gives 15.
void ZamGuideAttachment::resize() { shareFromReference(startGuide->currentPosition, getCurrentSpan() - getSize()); }

ZamObjectElement* ZamGuideAttachment::findObject(const ZamGraphic* object) const {
  for (ZamGeometryElement* element : elements)
    if (ZamObjectElement* found = element->asObject(); found != nullptr && found->object == object) return found;
  return nullptr;
}

// Always splits the last gap, so objects have to be inserted in order of position. With a start of
// 0 and a last gap of 100, an object at 30 of size 20 leaves a gap of 30 before it and a new gap
// of 50 after it.
void ZamGuideAttachment::insertObject(ZamObjectElement* element) {
  ZamGeometryElement* gap = elements.back();
  const std::int32_t oldSize = gap->size;
  const std::int32_t start = startGuide->currentPosition;
  std::int32_t begin = 0;
  std::int32_t length = 0;
  startAndLength(element->object, direction, begin, length);
  std::int32_t before = 0;
  if (elements.size() > 1) {
    std::int32_t previousBegin = 0;
    std::int32_t previousLength = 0;
    startAndLength(elements[elements.size() - 2]->asObject()->object, direction, previousBegin, previousLength);
    // The end of the previous object, counted from the start guide, so that the gap covers only
    // the space between the two objects.
    before = previousBegin + previousLength - start;
  }
  gap->size = begin - start - before;
  gap->boundLimitBySize();
  elements.push_back(element);
  elements.push_back(new ZamGeometryElement(0, 0, oldSize - element->size - gap->size));
}

bool ZamGuideAttachment::removeObject(const ZamGraphic* object) {
  for (std::size_t i = 1; i + 1 < elements.size(); i += 2) {
    ZamObjectElement* element = elements[i]->asObject();
    if (element == nullptr || element->object != object) continue;
    // The left gap takes over the object and the right gap, which keeps the total: 30 + 20 + 50
    // becomes 100 again.
    elements[i - 1]->size += elements[i]->size + elements[i + 1]->size;
    delete elements[i + 1];
    delete elements[i];
    elements.erase(elements.begin() + std::ptrdiff_t(i), elements.begin() + std::ptrdiff_t(i) + 2);
    return true;
  }
  return false;
}

void ZamGuideAttachment::refresh() {
  // Holds the end of the previous object; each gap is the distance from there to the next object's
  // start.
  std::int32_t q = startGuide->position;
  for (std::size_t i = 1; i + 1 < elements.size(); i += 2) {
    std::int32_t begin = 0;
    std::int32_t length = 0;
    startAndLength(elements[i]->asObject()->object, direction, begin, length);
    elements[i - 1]->size = begin - q;
    elements[i]->size = length;
    q = begin + length;
  }
  elements.back()->size = getCurrentSpan() + startGuide->position - q;
  for (ZamGeometryElement* element : elements) {
    element->boundLimitBySize();
    // Zero weights stay zero; any other weight follows the measured size, so the proportions match
    // the new layout.
    if (element->weight != 0) element->weight = element->size;
  }
}
