/*
 * Supplies the default behaviour of a value type and the registries around it. The type objects
 * are built together on the first call of ZamValueType and are then found by code, or by name
 * through the list each one joins in its constructor. The finders set here are what the
 * conversions of a value use to turn a name into a resource or bitmap.
 */
#include "zamvistra/display/values/ZamValueTypeClass.h"

#include "zamvistra/display/internal/ZamText.h"
#include "zamvistra/display/support/ZamAList.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"

namespace {

// (type name, type object) in creation order.
ZamAList* typeList = nullptr;

// Indexed by type code; an entry is null until a finder is set, and the conversion from text then
// gives none.
ZamResourceFinder resourceFinders[kZamTypeCount] = {};
ZamBitmapFinder bitmapFinder = nullptr;

char valuePrintBuffer[kZamValuePrintBufferSize];

}  // namespace

// Made by the value types module: every slot filled, in the order of the codes.
void ZamMakeValueTypes(ZamValueTypeClass* slots[kZamTypeCount]);

ZamValueTypeClass::ZamValueTypeClass(const char* name, ZamTypeCode code) : name_(name), code_(code) {
  if (typeList == nullptr) typeList = new ZamAList;
  // The list keeps the name's pointer, not a copy, so the text must live as long as the type.
  typeList->append(ZamToWord(name), ZamToWord(this));
}

ZamValueTypeClass::~ZamValueTypeClass() {
  if (typeList == nullptr) return;
  typeList->remove(ZamToWord(name_));
  if (typeList->length() == 0) {
    delete typeList;
    typeList = nullptr;
  }
}

// The caller owns the new value, which has this type and a zero datum.
ZamValue* ZamValueTypeClass::newValue(const char* name) {
  auto* value = new ZamValue(name ? ZamGetSymbol(name, 1) : nullptr);
  setType(*value, this);
  return value;
}

// Copies the bare words, which suits only data that the value does not own. A type that releases
// its datum must override this too, or two values would release the same one.
void ZamValueTypeClass::copy(ZamValue& to, const ZamValue& from) {
  datum(to) = datum(from);
  secondWord(to) = secondWord(from);
}

const char* ZamValueTypeClass::toString(const ZamValue& value) {
  return value.getType() == this ? "Undefined" : nullptr;
}

// 0 means that nothing was parsed; toStringArray and toUIntArray rely on it.
int ZamValueTypeClass::fromString(ZamValue&, const char*, ZamDisplay*) { return 0; }

void ZamValueTypeClass::release(ZamValue&) {}

// Equal by default. ZamValue::compare calls this only for two values of the same type and answers
// 1 otherwise.
int ZamValueTypeClass::compare(const ZamValue&, const ZamValue&) { return 0; }

ZamValueTypeClass* ZamValueTypeClass::find(const char* name) {
  ZamValueType(ZamTypeCode::None);  // the types exist from here on
  for (ZamALink* cell = typeList ? typeList->first() : nullptr; cell != nullptr; cell = cell->next)
    if (ZamEqualIgnoringCase(ZamFromWord<const char>(cell->key), name))
      return ZamFromWord<ZamValueTypeClass>(cell->value);
  return nullptr;
}

// Friendship is not inherited, so derived types reach the private words of a value through these
// accessors.
ZamValueDatum& ZamValueTypeClass::datum(ZamValue& value) { return value.word_; }
const ZamValueDatum& ZamValueTypeClass::datum(const ZamValue& value) { return value.word_; }
std::uintptr_t& ZamValueTypeClass::secondWord(ZamValue& value) { return value.second_; }
std::uintptr_t ZamValueTypeClass::secondWord(const ZamValue& value) { return value.second_; }
void ZamValueTypeClass::setType(ZamValue& value, ZamValueTypeClass* type) { value.type_ = type; }

ZamValueTypeClass* ZamValueType(ZamTypeCode code) {
  // The types live until the program ends: values may outlive any clean-up.
  static ZamValueTypeClass** slots = [] {
    auto** made = new ZamValueTypeClass*[kZamTypeCount];
    // This must not lead back into ZamValueType, because re-entering the initialisation of a
    // static is undefined.
    ZamMakeValueTypes(made);
    return made;
  }();
  // The code is not range-checked and must be below kZamTypeCount.
  return slots[static_cast<int>(code)];
}

void ZamSetResourceFinder(ZamTypeCode type, ZamResourceFinder finder) {
  resourceFinders[static_cast<int>(type)] = finder;
}

ZamResourceFinder ZamGetResourceFinder(ZamTypeCode type) { return resourceFinders[static_cast<int>(type)]; }

void ZamSetBitmapFinder(ZamBitmapFinder finder) { bitmapFinder = finder; }
ZamBitmapFinder ZamGetBitmapFinder() { return bitmapFinder; }

// Every caller gets the same buffer, so a text left in it lasts only until the next use.
char* ZamValuePrintBuffer() { return valuePrintBuffer; }
