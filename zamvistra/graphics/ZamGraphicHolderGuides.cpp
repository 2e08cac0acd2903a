// The holder's guides and attachments: how the owner's objects follow a
// change of its size.
#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/ZamGuide.h"
#include "zamvistra/graphics/ZamGuideAttachment.h"
#include "zamvistra/graphics/ZamGuideHandler.h"
#include "zamvistra/graphics/panelfiles/ZamObjectElement.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

// The argument must point to a ZamRect, as reshapeObject passes it through applyToObject.
void reshapeTo(ZamGraphic* graphic, void* argument) { graphic->reshape(*static_cast<const ZamRect*>(argument)); }

}  // namespace

std::unique_ptr<ZamGuideHandler>& ZamGraphicHolder::handlerFor(std::uint32_t direction) {
  return direction == ZamGuideHandler::kVertical ? vertical_ : horizontal_;
}

// Any value but kVertical picks the horizontal handler; null until a handler has been made.
ZamGuideHandler* ZamGraphicHolder::getGuideHandler(std::uint32_t direction) const {
  return direction == ZamGuideHandler::kVertical ? vertical_.get() : horizontal_.get();
}

void ZamGraphicHolder::reshapeObject(ZamGraphic* graphic, const ZamRect& rect, bool redraw) {
  // The copy also keeps the target steady if the caller's rectangle changes during the reshape.
  ZamRect copy = rect;
  applyToObject(graphic, reshapeTo, &copy, redraw);
}

void ZamGraphicHolder::attach(ZamGraphic* object, std::uint32_t direction, std::int32_t beforeWeight,
                              std::int32_t objectWeight, std::int32_t afterWeight, int startGuide, int endGuide) {
  if (object == nullptr) return;
  // Checked here because getGuideHandler would take a stray value for horizontal.
  if (direction != ZamGuideHandler::kHorizontal && direction != ZamGuideHandler::kVertical) {
    ZamWarning("ZamGraphicHolder::attach: the direction must be ZamHorizontal or ZamVertical");
    return;
  }
  ZamGuideHandler* handler = getGuideHandler(direction);
  // Handlers come from resetGuides, readGuides or resize; before one of these there are no guides
  // to attach to.
  if (handler == nullptr) {
    ZamWarning("ZamGraphicHolder::attach: no guide handler");
    return;
  }
  const int count = handler->getGuideCount();
  if (count == 0) return;
  // An index out of range falls back to the outermost guide: with 3 guides, -1 and 7 become 0 and
  // 2.
  if (startGuide < 0 || startGuide >= count) startGuide = 0;
  if (endGuide < 0 || endGuide >= count) endGuide = count - 1;
  auto* attachment = new ZamGuideAttachment(handler->getGuide(startGuide), handler->getGuide(endGuide), direction);
  attachment->insertObject(new ZamObjectElement(object, objectWeight, direction));
  // Spaces and objects alternate in the elements, with a space at both ends. Counted from the end,
  // the object is at n - 2 and its spaces at n - 3 and n - 1; for n = 3 these are elements 0 and
  // 2.
  const std::size_t n = attachment->elements.size();
  attachment->elements[n - 3]->weight = beforeWeight;
  attachment->elements[n - 1]->weight = afterWeight;
}

ZamGuideAttachment* ZamGraphicHolder::getAttachment(const ZamGraphic* object, std::uint32_t direction) const {
  const ZamGuideHandler* handler = getGuideHandler(
      direction == ZamGuideHandler::kVertical ? ZamGuideHandler::kVertical : ZamGuideHandler::kHorizontal);
  return handler == nullptr ? nullptr : handler->findAttachment(object);
}

void ZamGraphicHolder::refreshAttachment(const ZamGraphic* object, std::uint32_t direction) {
  if (ZamGuideAttachment* attachment = getAttachment(object, direction)) attachment->refresh();
}

// Both old handlers are destroyed, so pointers got earlier from getGuideHandler are no longer
// valid.
void ZamGraphicHolder::resetGuides(std::int32_t width, std::int32_t height) {
  horizontal_ = std::make_unique<ZamGuideHandler>(width, ZamGuideHandler::kHorizontal);
  vertical_ = std::make_unique<ZamGuideHandler>(height, ZamGuideHandler::kVertical);
}

void ZamGraphicHolder::clearGuides() {
  // The sizes are read before resetGuides replaces the handlers; a missing handler counts as size
  // 0.
  resetGuides(horizontal_ ? horizontal_->getSize() : 0, vertical_ ? vertical_->getSize() : 0);
}

// resize calls methods on the object pointers kept in the elements, so an object must not be
// destroyed while it is still attached.
void ZamGraphicHolder::removeAttachments(const ZamGraphic* object) {
  if (horizontal_) horizontal_->removeObject(object);
  if (vertical_) vertical_->removeObject(object);
}

// Answers -1 when the direction has no handler yet.
int ZamGraphicHolder::addGuide(std::uint32_t direction, std::int32_t position, std::int32_t weight,
                               std::int32_t limit) {
  ZamGuideHandler* handler = getGuideHandler(direction);
  return handler == nullptr ? -1 : handler->addGuide(position, weight, limit);
}

// 0 stands both for a missing handler and for an index the handler refuses.
int ZamGraphicHolder::removeGuide(std::uint32_t direction, int index) {
  ZamGuideHandler* handler = getGuideHandler(direction);
  return handler != nullptr && handler->removeGuide(index) ? 1 : 0;
}

int ZamGraphicHolder::getGuideCount(std::uint32_t direction) const {
  const ZamGuideHandler* handler = getGuideHandler(direction);
  return handler == nullptr ? 0 : handler->getGuideCount();
}

bool ZamGraphicHolder::readGuides(std::istream& in, const std::function<ZamGraphic*(std::int32_t)>& lookup,
                                  std::string& fault) {
  // Both handlers are read into locals and moved into the members only once the second has
  // succeeded; a fault in either drops what was read.
  std::unique_ptr<ZamGuideHandler> horizontal(ZamGuideHandler::read(in, ZamGuideHandler::kHorizontal, lookup, fault));
  if (!horizontal) return false;
  std::unique_ptr<ZamGuideHandler> vertical(ZamGuideHandler::read(in, ZamGuideHandler::kVertical, lookup, fault));
  if (!vertical) return false;
  horizontal_ = std::move(horizontal);
  vertical_ = std::move(vertical);
  return true;
}

void ZamGraphicHolder::writeGuides(std::ostream& out, const std::function<int(const ZamGraphic*)>& numbering) const {
  // Takes the place of a missing handler, so that two records are always written, as readGuides
  // expects.
  ZamGuideHandler empty(0, ZamGuideHandler::kHorizontal);
  (horizontal_ ? *horizontal_ : empty).write(out, numbering);
  // The same empty handler may serve for both directions, so it has to be turned before the second
  // write.
  empty.direction = ZamGuideHandler::kVertical;
  (vertical_ ? *vertical_ : empty).write(out, numbering);
}

bool ZamGraphicHolder::hasLayout() const {
  for (const ZamGuideHandler* handler : {horizontal_.get(), vertical_.get()}) {
    if (handler == nullptr) continue;
    // A single guide without attachments counts as no layout; any other number of guides counts as
    // one, and so does an attachment on guide 0.
    if (handler->getGuideCount() != 1) return true;
    if (!handler->getGuide(0)->attachments.empty()) return true;
  }
  return false;
}

void ZamGraphicHolder::resize(const ZamRect& newRect, std::int32_t oldWidth, std::int32_t oldHeight) {
  // A new handler starts at the old size, so that the next line takes it through the same change
  // as an existing one, which ignores oldWidth.
  if (!horizontal_) horizontal_ = std::make_unique<ZamGuideHandler>(oldWidth, ZamGuideHandler::kHorizontal);
  horizontal_->resize(std::int32_t(newRect.width));
  if (!vertical_) vertical_ = std::make_unique<ZamGuideHandler>(oldHeight, ZamGuideHandler::kVertical);
  vertical_->resize(std::int32_t(newRect.height));

  // The attached objects, each once, in the order of their attachments.
  std::vector<ZamGraphic*> objects;
  // Objects are the odd elements. One attached in both directions is found twice but listed once,
  // so that it gets a single reshape with both results.
  for (const ZamGuideHandler* handler : {horizontal_.get(), vertical_.get()})
    for (int i = 0; i < handler->getGuideCount(); ++i)
      for (const ZamGuideAttachment* attachment : handler->getGuide(i)->attachments)
        for (std::size_t e = 1; e < attachment->elements.size(); e += 2) {
          ZamGraphic* object = attachment->elements[e]->asObject()->object;
          if (std::find(objects.begin(), objects.end(), object) == objects.end()) objects.push_back(object);
        }

  // Opens the batch that reDraw closes after the loop; the reshapes between them add to it.
  initReDraws();
  for (ZamGraphic* object : objects) {
    ZamRect box;
    object->boundingBox(box, nullptr);
    // Starting from the present box keeps the position and size along a direction in which the
    // object has no attachment.
    ZamRect place = box;
    // A chain squeezed below its limits may leave a negative size: the
    // object then shrinks to nothing instead of wrapping round.
    if (ZamGuideAttachment* attachment = horizontal_->findAttachment(object)) {
      const ZamObjectElement* element = attachment->findObject(object);
      place.x = element->position;
      // Without the lower bound a size of -5 would turn into the unsigned width 4294967291.
      place.width = std::uint32_t(std::max(element->currentSize, 0));
    }
    if (ZamGuideAttachment* attachment = vertical_->findAttachment(object)) {
      const ZamObjectElement* element = attachment->findObject(object);
      place.y = element->position;
      place.height = std::uint32_t(std::max(element->currentSize, 0));
    }
    // Objects already in place are left alone, and hidden ones are reshaped without asking for a
    // redraw.
    if (!(place == box)) reshapeObject(object, place, isVisible(object));
  }
  reDraw();
}
