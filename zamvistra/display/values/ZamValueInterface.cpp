/*
 * Gives objects their access to attributes by name: which accessors exist, what type each has,
 * whether a value fits, and how a batch of changes runs. The accessor list is collected from the
 * chain of class records, and getValueType searches it for the other methods. The base versions of
 * queryValue and applyValue serve or refuse what is left over and record the reason as the last
 * error. The object being changed, the last type found and the last error are process-wide and
 * kept without locking.
 */
#include "zamvistra/display/values/ZamValueInterface.h"

#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"

namespace {

// Set for the length of changeValues. The destructor clears it when it names the dying object, and
// the batch loop watches for that.
ZamValueInterface* beingChanged = nullptr;

// Remembers the last successful lookup of getValueType. The object is known by address only, so
// its destructor must clear the entry, or a new object at that address could be given the old
// type.
struct TypeCache {
  const ZamValueInterface* object = nullptr;
  ZamSymbol* symbol = nullptr;
  ZamValueTypeClass* type = nullptr;
} typeCache;

// Success in the functions below does not reset these, so they are meaningful only after a
// failure.
int lastErrorCode = 0;
int lastErrorDetail = 0;

bool isResourceOrCode(ZamTypeCode type) {
  switch (type) {
    case ZamTypeCode::Color:
    case ZamTypeCode::Font:
    case ZamTypeCode::Pattern:
    case ZamTypeCode::ColorPattern:
    case ZamTypeCode::LineStyle:
    case ZamTypeCode::FillStyle:
    case ZamTypeCode::FillRule:
    case ZamTypeCode::ArcMode:
    case ZamTypeCode::Direction:
    case ZamTypeCode::Bitmap:
      return true;
    default:
      return false;
  }
}

bool isNumeric(ZamTypeCode type) {
  return type == ZamTypeCode::Int || type == ZamTypeCode::UInt || type == ZamTypeCode::Boolean ||
         type == ZamTypeCode::Float || type == ZamTypeCode::Double;
}

// Only texts and objects are tested: a resource or bitmap value holding none is not reported as
// null.
bool isNull(const ZamValue& value) {
  ZamTypeCode type = value.getTypeCode();
  return (type == ZamTypeCode::String || type == ZamTypeCode::Object) && value.getRaw() == 0;
}

}  // namespace

// The two vectors run in parallel and count() looks at names alone, so both must grow together.
void ZamAccessorList::add(ZamSymbol* name, ZamValueTypeClass* type) {
  names.push_back(name);
  types.push_back(type);
}

void ZamAccessorList::add(const char* name, ZamTypeCode type) { add(ZamGetSymbol(name, 1), ZamValueType(type)); }

void ZamSetValueError(int code, int detail) {
  lastErrorCode = code;
  lastErrorDetail = detail;
}

int ZamGetValueError(int* detail) {
  if (detail) *detail = lastErrorDetail;
  return lastErrorCode;
}

const ZamValueSymbols& ZamValueSymbols::get() {
  // The initialisers are matched by position and must stay in the order in which the fields are
  // declared.
  static const ZamValueSymbols symbols{ZamGetSymbol("className", 1), ZamGetSymbol("name", 1),
                                       ZamGetSymbol("defaultMethod", 1), ZamGetSymbol("constructor", 1),
                                       ZamGetSymbol("enumMethod", 1)};
  return symbols;
}

// Compares types only, never contents: the text "abc" passes for an Int accessor, and toInt would
// then give 0. String and Any accept every type, while an Object accepts only objects, of the
// wanted class or a subtype when the descriptor names one.
bool ZamValueConverts(const ZamValue& value, const ZamValue& descriptor) {
  ZamTypeCode from = value.getTypeCode();
  ZamTypeCode to = descriptor.getTypeCode();
  if (to == ZamTypeCode::Object) {
    if (from != ZamTypeCode::Object) return false;
    ZamClassInfo* wanted = descriptor.getObjectClass();
    return wanted == nullptr || ZamClassInfo::isSubtypeOf(value.getObjectClass(), wanted);
  }
  if (from == to || to == ZamTypeCode::String || to == ZamTypeCode::Any) return true;
  if (isNumeric(to)) return isNumeric(from) || from == ZamTypeCode::String;
  if (isResourceOrCode(to) || to == ZamTypeCode::StringArray || to == ZamTypeCode::UIntArray)
    return from == ZamTypeCode::String;
  return false;
}

ZamValueInterface::~ZamValueInterface() {
  if (beingChanged == this) beingChanged = nullptr;
  if (typeCache.object == this) typeCache = TypeCache();
}

ZamValueInterface* ZamValueInterface::objectBeingChanged() { return beingChanged; }

const ZamPropertyTable<ZamValueInterface>& ZamValueInterface::rootProperties() {
  using O = ZamValueInterface;
  using V = ZamValue;
  static const ZamPropertyTable<ZamValueInterface> table{
      {"name", ZamTypeOf<ZamTypeCode::String>, [](O& o, V& v) { v = o.getName(); }, nullptr},
      // An object without a class record has no class name to give.
      {"className", ZamTypeOf<ZamTypeCode::String>,
       [](O& o, V& v) {
         if (o.getClassInfo() != nullptr) {
           v = o.getClassInfo()->getName();
           return;
         }
         ZamSetValueError(kZamValueNotReadable, 0);
         v.empty();
       },
       nullptr},
  };
  return table;
}

void ZamValueInterface::queryValue(ZamValue& value) {
  // Whatever is not a root property ends as an error: a method, an unknown name and an unreadable
  // attribute get different codes. The value comes back empty but keeps its name.
  if (rootProperties().query(*this, value)) return;
  ZamTypeCode type = getValueType(value.getName())->code();
  ZamSetValueError(type == ZamTypeCode::Method ? kZamValueMethodOrBadArgument
                   : type == ZamTypeCode::None ? kZamValueNoAccessor
                                               : kZamValueNotReadable,
                   0);
  value.empty();
}

void ZamValueInterface::queryValues(ZamValue* values, std::uint16_t count) {
  for (int i = 0; i < count; ++i) queryValue(values[i]);
}

int ZamValueInterface::beforeChangeValues() { return 1; }

void ZamValueInterface::afterChangeValues() {}

bool ZamValueInterface::changeValue(ZamValue& value) { return changeValues(&value, 1); }

bool ZamValueInterface::changeValues(ZamValue* values, std::uint16_t count) {
  // Saved because a change may set off changeValues on another object; it is put back at the end.
  ZamValueInterface* outer = beingChanged;
  beingChanged = this;
  beforeChangeValues();
  bool result = true;
  // A refused value does not end the batch: if the second of three fails, the third is still tried
  // and the result is false. If a change destroys this object, the destructor sets beingChanged to
  // null, and from then on no member may be touched.
  for (int i = 0; i < count && beingChanged == this; ++i)
    if (!applyValue(values[i])) result = false;
  if (beingChanged == this) afterChangeValues();
  beingChanged = outer;
  return result;
}

// The base writes nothing: it always returns false and only records why, judged by the accessor's
// type.
bool ZamValueInterface::applyValue(ZamValue& value) {
  ZamTypeCode type = getValueType(value.getName())->code();
  ZamSetValueError(type == ZamTypeCode::Method ? kZamValueNotAPlainValue
                   : type == ZamTypeCode::None ? kZamValueNoAccessor
                                               : kZamValueNotWritable,
                   0);
  return false;
}

bool ZamValueInterface::checkValue(ZamValue& value) {
  // The descriptor starts with just the name; getValueDescriptor fills in the type that the value
  // is measured against.
  ZamValue descriptor(value.getName());
  if (!getValueDescriptor(descriptor)) {
    ZamSetValueError(kZamValueNotAPlainValue, 0);
    return false;
  }
  if (descriptor.getTypeCode() != ZamTypeCode::Method) {
    if (!ZamValueConverts(value, descriptor)) {
      ZamSetValueError(kZamValueMethodOrBadArgument, 0);
      return false;
    }
    if (isNull(value)) {
      ZamSetValueError(kZamValueNull, 0);
      return false;
    }
    return true;
  }
  int expected = descriptor.getArgumentCount();
  if (value.getTypeCode() != ZamTypeCode::Method || value.getArgumentCount() != expected) {
    ZamSetValueError(kZamValueWrongArgumentCount, 0);
    return false;
  }
  // Starts at 1, so argument 0 is neither converted nor tested for null. With 3 arguments
  // expected, 1 and 2 are checked, and the index of the first bad one becomes the error detail.
  for (int i = 1; i < expected; ++i) {
    const ZamValue& argument = value.getArguments()[i];
    if (!ZamValueConverts(argument, descriptor.getArguments()[i])) {
      ZamSetValueError(kZamValueMethodOrBadArgument, i);
      return false;
    }
    if (isNull(argument)) {
      ZamSetValueError(kZamValueNull, i);
      return false;
    }
  }
  return true;
}

void ZamValueInterface::getAccessors(ZamAccessorList& accessors) {
  std::vector<ZamPropClassInfo*> chain;
  for (ZamClassInfo* record = getClassInfo(); record != nullptr; record = record->getSuperclass())
    if (auto* withProperties = dynamic_cast<ZamPropClassInfo*>(record)) chain.push_back(withProperties);
  // The chain was gathered from the object's class upwards, so walking it backwards calls the
  // initialisers of superclasses first. Records without properties were left out, and the root
  // properties come last.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if ((*it)->getAccessorInitializer()) (*it)->getAccessorInitializer()(accessors);
  rootProperties().addAccessors(accessors);
}

ZamValueTypeClass* ZamValueInterface::getValueType(ZamSymbol* symbol) {
  if (typeCache.object == this && typeCache.symbol == symbol && symbol != nullptr) return typeCache.type;
  ZamAccessorList accessors;
  getAccessors(accessors);
  for (int i = 0; i < accessors.count(); ++i) {
    // The first entry with this symbol wins, but one of type None is passed over, so a later entry
    // of the same name can still match. Only hits are cached; an unknown name walks the whole list
    // each time.
    if (accessors.names[i] != symbol || accessors.types[i]->code() == ZamTypeCode::None) continue;
    typeCache = TypeCache{this, symbol, accessors.types[i]};
    return accessors.types[i];
  }
  return ZamValueType(ZamTypeCode::None);
}

bool ZamValueInterface::getValueDescriptor(ZamValue& value) {
  // Looked up before the value is emptied; empty() keeps the name but drops the type and datum.
  ZamValueTypeClass* type = getValueType(value.getName());
  value.empty();
  if (type->code() == ZamTypeCode::Method)
    value.setMethod(0);
  else
    value.resetType(type);
  return type->code() != ZamTypeCode::None;
}

ZamClassInfo* ZamValueInterface::getClassInfo() { return nullptr; }
// Locking does nothing by default, so a value holding such an object does not keep it alive.
void ZamValueInterface::lock() {}
void ZamValueInterface::unLock() {}
const char* ZamValueInterface::getName() { return nullptr; }
