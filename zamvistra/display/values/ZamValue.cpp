/*
 * Holds the assignment and ownership side of a typed value. Every assignment goes through empty(),
 * which lets the current type release its datum, then sets the new type and stores the new datum.
 * What a value takes in is therefore copied or locked first, in case it belongs to the datum about
 * to go. Composite data are duplicated through the copy of their type object, so the ownership
 * rules sit there and not in this code.
 */
#include "zamvistra/display/values/ZamValue.h"

#include "zamvistra/display/internal/ZamResource.h"
#include "zamvistra/display/values/ZamPointValue.h"
#include "zamvistra/display/values/ZamRectValue.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValueInterface.h"

#include <cstring>

ZamValue::ZamValue() : type_(ZamValueType(ZamTypeCode::None)) {}

ZamValue::ZamValue(const char* name)
    : type_(ZamValueType(ZamTypeCode::None)), name_(name ? ZamGetSymbol(name, 1) : nullptr) {}

ZamValue::ZamValue(ZamSymbol* name) : type_(ZamValueType(ZamTypeCode::None)), name_(name) {}

// type_ must be valid before the assignment runs, because operator= starts with empty(), which
// calls release through it.
ZamValue::ZamValue(const ZamValue& other) : type_(ZamValueType(ZamTypeCode::None)) { *this = other; }

ZamValue::~ZamValue() { type_->release(*this); }

// Allocated once and not deleted, so it can still be used while other static objects are being
// destroyed.
const ZamValue& ZamValue::emptyValue() {
  static const ZamValue* empty = new ZamValue;
  return *empty;
}

void ZamValue::empty() {
  // The release comes first: it needs the type and datum that the next lines wipe.
  type_->release(*this);
  type_ = ZamValueType(ZamTypeCode::None);
  word_.raw = 0;
  second_ = 0;
}

void ZamValue::resetType(ZamValueTypeClass* type) {
  empty();
  type_ = type ? type : ZamValueType(ZamTypeCode::None);
}

// Zeroes both words, so a caller stores its datum after this call and takes whatever it needs from
// the old one before it.
void ZamValue::set(ZamTypeCode type) {
  empty();
  type_ = ZamValueType(type);
}

ZamValue& ZamValue::operator=(const ZamValue& other) {
  // Without this test empty() would release the datum that is about to be copied.
  if (&other == this) return *this;
  empty();
  name_ = other.name_;
  // The copy runs on an emptied target and through the source's type; the target takes that type
  // only once its datum is in place.
  other.type_->copy(*this, other);
  type_ = other.type_;
  return *this;
}

ZamValue& ZamValue::operator=(std::int32_t number) {
  set(ZamTypeCode::Int);
  word_.integer = number;
  return *this;
}

ZamValue& ZamValue::operator=(std::uint32_t number) {
  set(ZamTypeCode::UInt);
  word_.unsignedInteger = number;
  return *this;
}

ZamValue& ZamValue::operator=(float number) {
  set(ZamTypeCode::Float);
  word_.single = number;
  return *this;
}

ZamValue& ZamValue::operator=(double number) {
  set(ZamTypeCode::Double);
  word_.real = number;
  return *this;
}

ZamValue& ZamValue::operator=(const char* text) {
  char* copy = nullptr;
  if (text != nullptr) {
    // Copied before set() releases the old datum, since text may be this value's own string.
    copy = new char[std::strlen(text) + 1];
    std::strcpy(copy, text);
  }
  set(ZamTypeCode::String);
  word_.text = copy;
  return *this;
}

ZamValue& ZamValue::operator=(bool flag) {
  set(ZamTypeCode::Boolean);
  word_.integer = flag ? 1 : 0;
  return *this;
}

ZamValue& ZamValue::operator=(ZamFillStyle style) {
  set(ZamTypeCode::FillStyle);
  word_.integer = style;
  return *this;
}

ZamValue& ZamValue::operator=(ZamFillRule rule) {
  set(ZamTypeCode::FillRule);
  word_.integer = rule;
  return *this;
}

ZamValue& ZamValue::operator=(ZamArcMode mode) {
  set(ZamTypeCode::ArcMode);
  word_.integer = mode;
  return *this;
}

ZamValue& ZamValue::operator=(ZamDirection direction) {
  set(ZamTypeCode::Direction);
  word_.integer = direction;
  return *this;
}

ZamValue& ZamValue::operator=(const ZamPoint& point) {
  auto* object = new ZamPointValue(point);
  // The class record is stored beside the object so that ZamValueConverts can later test the value
  // against a wanted class.
  setObject(object, object->getClassInfo());
  return *this;
}

ZamValue& ZamValue::operator=(const ZamRect& rect) {
  auto* object = new ZamRectValue(rect);
  setObject(object, object->getClassInfo());
  return *this;
}

void ZamValue::setResource(ZamTypeCode type, ZamResource* resource) {
  if (resource) resource->lock();  // before the release: it may be the one held
  set(type);
  word_.resource = resource;
}

void ZamValue::setBitmap(ZamValueInterface* bitmap) {
  if (bitmap) bitmap->lock();
  set(ZamTypeCode::Bitmap);
  word_.object = bitmap;
}

void ZamValue::setObject(ZamValueInterface* object, ZamClassInfo* classInfo) {
  if (object) object->lock();
  set(ZamTypeCode::Object);
  word_.object = object;
  second_ = reinterpret_cast<std::uintptr_t>(classInfo);
}

void ZamValue::setTime(const ZamTime& time) {
  auto* copy = new ZamTime(time);
  set(ZamTypeCode::Time);
  word_.time = copy;
}

void ZamValue::setStringArray(std::uint16_t count, const char* const* texts) {
  if (texts == nullptr) count = 0;
  // A temporary value borrows the caller's array, so that the type's own copy can do the
  // duplication.
  ZamValue source;
  ZamStringArray array{const_cast<char**>(texts), count};
  source.type_ = ZamValueType(ZamTypeCode::StringArray);
  source.word_.strings = &array;
  set(ZamTypeCode::StringArray);
  type_->copy(*this, source);
  source.word_.raw = 0;  // the caller's texts are not released
  // Turned back to None before the destructor runs, which would otherwise release through the
  // StringArray type.
  source.type_ = ZamValueType(ZamTypeCode::None);
}

void ZamValue::setUIntArray(std::uint16_t count, const std::uint32_t* numbers) {
  if (numbers == nullptr) count = 0;
  ZamValue source;
  ZamUIntArray array{const_cast<std::uint32_t*>(numbers), count};
  source.type_ = ZamValueType(ZamTypeCode::UIntArray);
  source.word_.numbers = &array;
  set(ZamTypeCode::UIntArray);
  type_->copy(*this, source);
  source.word_.raw = 0;
  source.type_ = ZamValueType(ZamTypeCode::None);
}

void ZamValue::setMethod(std::uint16_t count) {
  set(ZamTypeCode::Method);
  word_.arguments = count ? new ZamValue[count] : nullptr;
  // The count sits in the low 16 bits and the flag in bit 16: 3 arguments give 0x10003. With count
  // 0 the flag is still set, but there is no array.
  second_ = count | kMethodOwnsArguments;
}

void ZamFreeStringArray(char** elements, std::uint16_t count) {
  if (elements == nullptr) return;
  for (int i = 0; i < count; ++i) delete[] elements[i];
  delete[] elements;
}
