// The value-attribute list of graphics.
#include "zamvistra/graphics/internal/ZamValueAttribute.h"

#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/internal/ZamCallbackWalk.h"

#include <algorithm>
#include <cstring>

namespace {

using Attributes = std::vector<ZamValueAttribute*>;

// The overloads of give let the template below pick setValue or setDoubleValue from the type of
// the value alone.
bool give(ZamValueAttribute* attribute, ZamGraphic* graphic, int value, void* argument) {
  return attribute->setValue(graphic, value, argument);
}
bool give(ZamValueAttribute* attribute, ZamGraphic* graphic, const char* value, void* argument) {
  return attribute->setValue(graphic, value, argument);
}
bool give(ZamValueAttribute* attribute, ZamGraphic* graphic, double value, void* argument) {
  return attribute->setDoubleValue(graphic, value, argument);
}

// Offers the value to the attributes whose class name is exactly className and which accept the
// graphic. A taker does not end the walk, so several attributes can take the same value; the
// result is true if at least one did.
template <typename Value>
bool giveToAttributes(ZamGraphic* graphic, const char* className, Value value, void* argument) {
  if (graphic->getValueAttributes() == nullptr || className == nullptr) return false;
  bool taken = false;
  // An attribute may take itself or another off the list while it follows,
  // or delete the graphic.
  ZamCallbackWalk walk(graphic);
  // The list is fetched again through this function instead of being held, and once the graphic is
  // gone it yields null, so the dead graphic is not asked for its properties.
  auto listed = [graphic, &walk] { return walk.graphicGone() ? nullptr : graphic->getValueAttributes(); };
  ZamCallListed<ZamValueAttribute>(listed, [&](ZamValueAttribute* attribute) {
    if (std::strcmp(attribute->getClassName(), className) == 0 && attribute->accepts(graphic) &&
        give(attribute, graphic, value, argument))
      taken = true;
  });
  return taken;
}

}  // namespace

// The list is made on the first add and kept as a property of the graphic. From then on the
// graphic owns the attribute: ZamDeleteValueAttributes deletes what is still listed.
void ZamGraphic::addValueAttribute(ZamValueAttribute* attribute) {
  if (attribute == nullptr) return;
  ZamSymbol* key = ZamGraphicSymbols::get().attributes;
  auto* attributes = ZamFromWord<Attributes>(getProperty(key));
  if (attributes == nullptr) {
    attributes = new Attributes();
    setProperty(key, ZamToWord(attributes));
  }
  // A second entry for the same attribute would make ZamDeleteValueAttributes delete it twice.
  if (std::find(attributes->begin(), attributes->end(), attribute) == attributes->end())
    attributes->push_back(attribute);
}

// Only unlinks the attribute: it is not deleted, so the caller has to see to it from here on. An
// emptied list stays in the property.
bool ZamGraphic::removeValueAttribute(ZamValueAttribute* attribute) {
  auto* attributes = ZamFromWord<Attributes>(getProperty(ZamGraphicSymbols::get().attributes));
  if (attributes == nullptr) return false;
  auto found = std::find(attributes->begin(), attributes->end(), attribute);
  if (found == attributes->end()) return false;
  attributes->erase(found);
  return true;
}

const std::vector<ZamValueAttribute*>* ZamGraphic::getValueAttributes() const {
  return ZamFromWord<Attributes>(getProperty(ZamGraphicSymbols::get().attributes));
}

bool ZamGraphic::propagateAttribute(const char* className, int value, void* argument) {
  return giveToAttributes(this, className, value, argument);
}

bool ZamGraphic::propagateAttribute(const char* className, const char* value, void* argument) {
  return giveToAttributes(this, className, value, argument);
}

bool ZamGraphic::propagateDoubleAttribute(const char* className, double value, void* argument) {
  return giveToAttributes(this, className, value, argument);
}

void ZamDeleteValueAttributes(ZamGraphic* graphic) {
  ZamSymbol* key = ZamGraphicSymbols::get().attributes;
  auto* attributes = ZamFromWord<Attributes>(graphic->getProperty(key));
  if (attributes == nullptr) return;
  // The property goes first, so that an attribute whose destructor asks the graphic for its list
  // finds none and cannot change the vector during the loop.
  graphic->removeProperty(key);
  for (ZamValueAttribute* attribute : *attributes) delete attribute;
  delete attributes;
}
