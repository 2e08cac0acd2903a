/*
 * Stands in for one other graphic and passes drawing, transforms and box queries on to it, so it
 * has no geometry of its own. The owner flag decides the rest: an owned object is copied and
 * deleted with the handle, while a referenced one is shared. In a panel file 1 precedes a nested
 * object and 0 the number of an object written earlier.
 */
#include "zamvistra/graphics/internal/ZamGraphicHandle.h"

#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <ostream>

namespace {

ZamGraphic* readHandle(ZamInputFile& input, ZamPalette*) { return new ZamGraphicHandle(input); }

}  // namespace

// Copying an owned object may yield none; copy() then discards the new handle through
// keptIfHolding.
ZamGraphicHandle::ZamGraphicHandle(const ZamGraphicHandle& other) : ZamStyleForwardingGraphic(other) {
  if (other.owner_ && other.object_ != nullptr) {
    object_ = other.object_->copy();
    owner_ = true;
  } else {
    object_ = other.object_;
    owner_ = false;
  }
}

ZamGraphicHandle::ZamGraphicHandle(ZamInputFile& input) {
  std::int32_t owner = 0;
  if (!input.readInt(owner)) return;
  if (owner != 0) {
    // The object's entry is part of this one: it belongs to the handle alone.
    ZamSkipSpaces(input.stream());
    // The brace is only peeked at and stays for readObject. Failing here, before enterMembers,
    // keeps enter and leave paired.
    if (input.stream().peek() != '{') {
      input.stream().setstate(std::ios::failbit);
      return;
    }
    input.enterMembers();
    object_ = input.readObject();
    input.leaveMembers();
    owner_ = object_ != nullptr;
  } else {
    std::int32_t number = -1;
    // Only an object read before this entry, and kept by the same holder,
    // lives as long as the handle may.
    if (input.readInt(number)) object_ = input.getObjectByIndex(number);
    // The holder is compared only when the input has one. A rejected object becomes null, which
    // marks the stream as failed below.
    if (object_ != nullptr && input.getHolder() != nullptr && object_->getHolder() != input.getHolder())
      object_ = nullptr;
  }
  if (object_ == nullptr) input.stream().setstate(std::ios::failbit);
}

ZamGraphicHandle::~ZamGraphicHandle() {
  if (owner_) delete object_;
}

ZamClassInfo* ZamGraphicHandle::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamGraphicHandle", ZamGraphic::classInfo(), nullptr, readHandle);
  return record;
}

ZamClassInfo* ZamGraphicHandle::getClassInfo() { return classInfo(); }

void ZamGraphicHandle::apply(ZamObjectFunction function, void* argument) {
  forEachHeld([&](ZamGraphic* o) { function(o, argument); });
}

void ZamGraphicHandle::applyReferences(ZamObjectFunction function, void* argument) {
  // An owned object is part of the handle's own entry and is therefore not reported as a
  // reference; apply reports it in both cases.
  if (!owner_) forEachHeld([&](ZamGraphic* o) { function(o, argument); });
}

// An empty handle counts as zoomable.
bool ZamGraphicHandle::zoomable() const { return object_ == nullptr || object_->zoomable(); }

void ZamGraphicHandle::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  forEachHeld([&](ZamGraphic* o) { o->draw(port, transformer, clip); });
}

void ZamGraphicHandle::drawPalette(ZamPalette* palette, ZamAbstractPort* port, const ZamTransformer* transformer,
                                   const ZamRegion* clip) {
  forEachHeld([&](ZamGraphic* o) { o->drawPalette(palette, port, transformer, clip); });
}

void ZamGraphicHandle::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  // Reset first, so an empty handle answers a default box instead of the caller's old values.
  rect = ZamRect{};
  if (object_ != nullptr) object_->boundingBox(rect, transformer);
}

void ZamGraphicHandle::applyTransform(const ZamTransformer& transformer) {
  forEachHeld([&](ZamGraphic* o) { o->applyTransform(transformer); });
}

// Takes over the copy: it is either handed on or deleted here, so the caller must not use its own
// pointer afterwards.
ZamGraphic* ZamGraphicHandle::keptIfHolding(ZamGraphicHandle* copy) {
  if (copy->object_ != nullptr) return copy;
  delete copy;
  return nullptr;
}

ZamGraphic* ZamGraphicHandle::copy() const { return keptIfHolding(new ZamGraphicHandle(*this)); }

void ZamGraphicHandle::writeObjectPart(ZamOutputFile& output) const {
  // An object the file does not hold before this entry could not be found
  // again by its number: it is written inside the entry instead.
  if (!owner_ && output.isWrittenBefore(object_)) {
    output.stream() << "0 " << output.numberOf(object_);
    return;
  }
  output.stream() << "1 ";
  output.enterMembers();
  if (object_ != nullptr) output.writeObject(object_);
  output.leaveMembers();
}

void ZamGraphicHandle::write(ZamOutputFile& output) const { writeObjectPart(output); }

void ZamGraphicHandle::print(std::ostream& out) { print(out, false); }

void ZamGraphicHandle::print(std::ostream& out, bool withAddress) {
  ZamRect box;
  boundingBox(box, nullptr);
  ZamClassInfo* record = getClassInfo();
  out << "(" << (record ? record->getName() : "") << ": " << box.x << ' ' << box.y << ' ' << box.width << ' '
      << box.height;
  if (owner_) out << " owner";
  if (withAddress) out << ' ' << static_cast<const void*>(object_);
  out << ")\n";
}
