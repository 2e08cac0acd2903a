/*
 * Keeps a row of guides in the inherited element list, with reference and current sizes and
 * positions, and the attachments that hang on their start guides. A resize settles the guides
 * first and then lets the attachments follow. Adding, removing and reversing guides rewire the
 * attachments' start and end pointers, so that they go on naming guides in the list. Reading
 * builds the guides before the attachments, because an attachment names its end guide by index.
 */
#include "zamvistra/graphics/ZamGuideHandler.h"

#include "zamvistra/graphics/ZamGuide.h"
#include "zamvistra/graphics/ZamGuideAttachment.h"
#include "zamvistra/graphics/panelfiles/ZamObjectElement.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

namespace {

// Bounds on counts read from a file, so that a damaged count cannot make
// the reader allocate without end.
constexpr std::int32_t kMostGuides = 1000;
// Sizes and positions beyond a million pixels are damage, and refusing
// them keeps every sum of them inside 32 bits.
constexpr std::int32_t kMostMagnitude = 1 << 20;

bool plausible(std::initializer_list<std::int32_t> values) {
  for (std::int32_t v : values)
    if (v > kMostMagnitude || v < -kMostMagnitude) return false;
  return true;
}
constexpr std::int32_t kMostAttachments = 10000;
// A chain of 1000 objects has 1001 gaps, hence the odd limit of 2001.
constexpr std::int32_t kMostElements = 2 * 1000 + 1;

bool readCount(std::istream& in, std::int32_t most, std::int32_t& count) {
  return static_cast<bool>(in >> count) && count >= 0 && count <= most;
}

}  // namespace

ZamGuideHandler::ZamGuideHandler(std::int32_t size, std::uint32_t direction) : ZamElementChain(direction) {
  elements.push_back(new ZamGuide(0, size, 0, 100));
}

std::int32_t ZamGuideHandler::getSize() const {
  std::int32_t sum = 0;
  for (const ZamGeometryElement* guide : elements) sum += guide->size;
  return sum;
}

ZamGuide* ZamGuideHandler::getGuide(int index) const {
  // Null for an index out of range, which readAttachment uses to refuse a bad end guide.
  return index >= 0 && index < getGuideCount() ? static_cast<ZamGuide*>(elements[std::size_t(index)]) : nullptr;
}

int ZamGuideHandler::indexOf(const ZamGuide* guide) const {
  for (int i = 0; i < getGuideCount(); ++i)
    if (elements[std::size_t(i)] == guide) return i;
  return -1;
}

std::int32_t ZamGuideHandler::currentSizeOf(const ZamGeometryElement* element) const {
  return static_cast<const ZamGuide*>(element)->currentSize;
}

bool ZamGuideHandler::anyGuideCollapsed() const {
  for (int i = 0; i < getGuideCount(); ++i)
    if (getGuide(i)->currentSize < 2) return true;
  return false;
}

// The change is shared on top of the current sizes unless a guide has collapsed below 2. With
// reference sizes of 100 and 100 and current sizes that sum to 300, a resize to 320 shares 320 -
// 300 = 20; with a collapsed guide it starts from the reference sizes and shares 320 - 200 = 120.
void ZamGuideHandler::resize(std::int32_t newSize) {
  if (anyGuideCollapsed()) {
    shareFromReference(0, newSize - getSize());
  } else {
    std::int32_t current = 0;
    for (int i = 0; i < getGuideCount(); ++i) current += getGuide(i)->currentSize;
    shareFromCurrent(0, newSize - current);
  }
  // Sharing from the current sizes can itself collapse a guide; the result is then replaced by a
  // share from the reference sizes.
  if (anyGuideCollapsed()) shareFromReference(0, newSize - getSize());
  // Attachments come last, since their spans depend on the guides' new places.
  for (int i = 0; i < getGuideCount(); ++i)
    for (ZamGuideAttachment* attachment : getGuide(i)->attachments) attachment->resize();
}

// Both totals are taken before the order changes. The attachments are collected and the lists
// emptied up front, because each one moves to the list of its old end guide and must not be met
// twice on the way.
void ZamGuideHandler::reverse() {
  const std::int32_t total = getSize();
  std::int32_t currentTotal = 0;
  std::vector<ZamGuideAttachment*> attachments;
  for (int i = 0; i < getGuideCount(); ++i) {
    ZamGuide* guide = getGuide(i);
    currentTotal += guide->currentSize;
    attachments.insert(attachments.end(), guide->attachments.begin(), guide->attachments.end());
    guide->attachments.clear();
  }
  std::reverse(elements.begin(), elements.end());
  for (int i = 0; i < getGuideCount(); ++i) {
    ZamGuide* guide = getGuide(i);
    // With guides of 30 at 0 and 70 at 30 the total is 100: the wide one goes to 100 - 70 - 30 =
    // 0, the narrow one to 100 - 30 - 0 = 70.
    guide->position = total - guide->size - guide->position;
    guide->currentPosition = currentTotal - guide->currentSize - guide->currentPosition;
  }
  for (ZamGuideAttachment* attachment : attachments) {
    std::swap(attachment->startGuide, attachment->endGuide);
    std::reverse(attachment->elements.begin(), attachment->elements.end());
    attachment->startGuide->attachments.push_back(attachment);
  }
}

ZamGuideAttachment* ZamGuideHandler::findAttachment(const ZamGraphic* object) const {
  for (int i = 0; i < getGuideCount(); ++i)
    for (ZamGuideAttachment* attachment : getGuide(i)->attachments)
      if (attachment->findObject(object) != nullptr) return attachment;
  return nullptr;
}

// The last guide that starts at or before the position is split; a position before the first guide
// or past the end of the holding one gives -1. Cutting a guide of 100 at position 40 leaves it 40
// and gives the new one 60, so the reference sizes keep their sum.
int ZamGuideHandler::addGuide(std::int32_t position, std::int32_t weight, std::int32_t limit) {
  int holding = -1;
  for (int i = 0; i < getGuideCount(); ++i)
    if (getGuide(i)->currentPosition <= position) holding = i;
  if (holding < 0) return -1;
  ZamGuide* old = getGuide(holding);
  if (position > old->currentPosition + old->currentSize) return -1;
  auto* guide = new ZamGuide(position, old->position + old->size - position, limit, weight);
  old->size = old->currentSize = position - old->position;
  elements.insert(elements.begin() + holding + 1, guide);
  // The old guide's far edge now belongs to the new guide, so attachments that ended at the old
  // one must end there.
  for (int i = 0; i < getGuideCount(); ++i)
    for (ZamGuideAttachment* attachment : getGuide(i)->attachments)
      if (attachment->endGuide == old) attachment->endGuide = guide;
  return holding + 1;
}

bool ZamGuideHandler::removeGuide(int index) {
  if (index < 1 || index >= getGuideCount()) return false;
  ZamGuide* guide = getGuide(index);
  ZamGuide* previous = getGuide(index - 1);
  previous->size += guide->size;
  previous->currentSize += guide->currentSize;
  for (ZamGuideAttachment* attachment : guide->attachments) {
    attachment->startGuide = previous;
    previous->attachments.push_back(attachment);
  }
  // Emptied before the delete, since a start guide owns the attachments in its list and these now
  // belong to the previous guide.
  guide->attachments.clear();
  // Run after the move, so that the attachments just handed over have their end pointer checked
  // too.
  for (int i = 0; i < getGuideCount(); ++i)
    for (ZamGuideAttachment* attachment : getGuide(i)->attachments)
      if (attachment->endGuide == guide) attachment->endGuide = previous;
  elements.erase(elements.begin() + index);
  delete guide;
  return true;
}

void ZamGuideHandler::removeObject(const ZamGraphic* object) {
  for (int i = 0; i < getGuideCount(); ++i) {
    ZamGuide* guide = getGuide(i);
    // Copied: an attachment left with a single gap deletes itself.
    std::vector<ZamGuideAttachment*> attachments = guide->attachments;
    for (ZamGuideAttachment* attachment : attachments)
      if (attachment->removeObject(object) && attachment->elements.size() == 1) delete attachment;
  }
}

// Guides come first, one a line, then each guide's attachment count and attachments, each closed
// by the index of its end guide. The reader depends on this order.
void ZamGuideHandler::write(std::ostream& out, const ZamObjectNumbering& numbering) const {
  out << getGuideCount();
  for (int i = 0; i < getGuideCount(); ++i) {
    out << ' ';
    getGuide(i)->write(out, numbering);
    out << '\n';
  }
  if (getGuideCount() == 0) out << '\n';
  for (int i = 0; i < getGuideCount(); ++i) {
    const auto& attachments = getGuide(i)->attachments;
    out << attachments.size();
    for (const ZamGuideAttachment* attachment : attachments) {
      out << ' ' << attachment->elements.size() << ' ';
      for (std::size_t e = 0; e < attachment->elements.size(); ++e) {
        if (e > 0) out << "  ";
        attachment->elements[e]->write(out, numbering);
      }
      out << ' ' << indexOf(attachment->endGuide) << '\n';
    }
    if (attachments.empty()) out << '\n';
  }
}

ZamGuideHandler* ZamGuideHandler::read(std::istream& in, std::uint32_t direction, const ObjectLookup& lookup,
                                       std::string& fault) {
  // Held by a unique_ptr until the end, so that each early return destroys the partly read
  // handler.
  auto handler = std::make_unique<ZamGuideHandler>(direction);
  std::int32_t count = 0;
  if (!readCount(in, kMostGuides, count)) {
    fault = "Bad guide count";
    return nullptr;
  }
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t weight = 0, limit = 0, size = 0, position = 0, currentSize = 0, currentPosition = 0;
    if (!(in >> weight >> limit >> size >> position >> currentSize >> currentPosition) ||
        !plausible({weight, limit, size, position, currentSize, currentPosition})) {
      fault = "Bad guide";
      return nullptr;
    }
    auto* guide = new ZamGuide(position, size, limit, weight);
    guide->setPlace(currentPosition, currentSize);
    handler->elements.push_back(guide);
  }
  // A second pass, since an attachment may end at a guide that stands later in the file than its
  // start.
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t attachments = 0;
    if (!readCount(in, kMostAttachments, attachments)) {
      fault = "Bad attachment count";
      return nullptr;
    }
    for (std::int32_t a = 0; a < attachments; ++a)
      if (!handler->readAttachment(in, handler->getGuide(i), lookup, fault)) return nullptr;
  }
  return handler.release();
}

bool ZamGuideHandler::readAttachment(std::istream& in, ZamGuide* start, const ObjectLookup& lookup,
                                     std::string& fault) {
  std::int32_t count = 0;
  // A chain begins and ends with a gap, so its count is odd; 0 is even and refused as well.
  if (!readCount(in, kMostElements, count) || count % 2 == 0) {
    fault = "Bad attachment";
    return false;
  }
  // Until the end guide is known the chain ends at its start guide.
  auto* attachment = new ZamGuideAttachment(start, start, direction);
  // The constructor put in one gap of its own; the file's elements replace it.
  delete attachment->elements.back();
  attachment->elements.clear();
  for (std::int32_t e = 0; e < count; ++e) {
    std::int32_t weight = 0, limit = 0, size = 0;
    if (!(in >> weight >> limit >> size) || !plausible({weight, limit, size})) {
      fault = "Bad attachment element";
      delete attachment;
      return false;
    }
    if (e % 2 == 0) {
      attachment->elements.push_back(new ZamGeometryElement(weight, limit, size));
      continue;
    }
    std::int32_t number = 0;
    // An empty lookup function is treated as an object not found instead of being called.
    ZamGraphic* object = (in >> number) && lookup ? lookup(number) : nullptr;
    if (object == nullptr) {
      fault = "Bad attached object";
      delete attachment;
      return false;
    }
    auto* element = new ZamObjectElement(object, weight, direction);
    element->limit = limit;
    element->size = size;
    attachment->elements.push_back(element);
  }
  std::int32_t end = -1;
  if (!(in >> end) || getGuide(end) == nullptr) {
    fault = "Bad end guide";
    delete attachment;
    return false;
  }
  attachment->endGuide = getGuide(end);
  return true;
}
