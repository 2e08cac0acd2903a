// Conversions of a value to the other types.
#include "zamvistra/display/values/ZamValue.h"

#include "zamvistra/display/internal/ZamResource.h"
#include "zamvistra/display/internal/ZamText.h"

#include <climits>
#include <cmath>
#include <cstring>

namespace {

// Truncates towards zero and clamps, because casting an out-of-range double or a NaN to an integer
// is undefined. So -1.9 gives -1, 3e9 gives 2147483647 and NaN gives 0.
std::int32_t truncateToInt(double number) {
  if (std::isnan(number)) return 0;
  if (number >= 2147483647.0) return INT32_MAX;
  if (number <= -2147483648.0) return INT32_MIN;
  return static_cast<std::int32_t>(number);
}

}  // namespace

std::int32_t ZamValue::toInt() const {
  switch (getTypeCode()) {
    case ZamTypeCode::Int:
    case ZamTypeCode::UInt:
    case ZamTypeCode::Boolean:
      // The three types share the same 32 bits, so a UInt of 4294967295 reads as -1 here; toUInt
      // turns it back into 4294967295.
      return word_.integer;
    case ZamTypeCode::String: {
      std::int32_t number = 0;
      // A text that ZamParseInt refuses counts as 0, so the result alone does not tell "0" from
      // "abc".
      return ZamParseInt(word_.text, &number) ? number : 0;
    }
    case ZamTypeCode::Float:
      return truncateToInt(word_.single);
    case ZamTypeCode::Double:
      return truncateToInt(word_.real);
    default:
      return 0;
  }
}

std::uint32_t ZamValue::toUInt() const { return static_cast<std::uint32_t>(toInt()); }

double ZamValue::toDouble() const {
  switch (getTypeCode()) {
    case ZamTypeCode::Double:
      return word_.real;
    case ZamTypeCode::Float:
      return word_.single;
    case ZamTypeCode::Int:
      return word_.integer;
    case ZamTypeCode::UInt:
    case ZamTypeCode::Boolean:
      // Read unsigned, so that a UInt above 2147483647 stays positive, unlike in toInt.
      return word_.unsignedInteger;
    case ZamTypeCode::String: {
      double number = 0;
      return ZamParseReal(word_.text, &number) ? number : 0;
    }
    default:
      return 0;
  }
}

float ZamValue::toFloat() const {
  if (getTypeCode() == ZamTypeCode::String) {
    float number = 0;
    return ZamParseFloat(word_.text, &number) ? number : 0;
  }
  return static_cast<float>(toDouble());
}

bool ZamValue::toBoolean() const {
  switch (getTypeCode()) {
    case ZamTypeCode::Boolean:
    case ZamTypeCode::Int:
    case ZamTypeCode::UInt:
      return word_.integer != 0;
    case ZamTypeCode::Float:
      return word_.single != 0.0f;
    case ZamTypeCode::Double:
      return word_.real != 0.0;
    case ZamTypeCode::String:
      // Only the word "true", in whatever case, counts as true: the text "1" gives false although
      // the Int 1 gives true.
      return ZamEqualIgnoringCase(word_.text, "true");
    default:
      return false;
  }
}

const char* ZamValue::toString() const { return type_->toString(*this); }

// A held resource is given out only for the display it belongs to. A text is looked up by the
// finder registered for the wanted type, and without such a finder the answer is none. The value
// takes no lock on the result for the caller.
ZamResource* ZamValue::toResource(ZamTypeCode type, ZamDisplay* display) const {
  if (getTypeCode() == type)
    return word_.resource && word_.resource->getDisplay() == display ? word_.resource : nullptr;
  if (getTypeCode() != ZamTypeCode::String || word_.text == nullptr || display == nullptr) return nullptr;
  ZamResourceFinder finder = ZamGetResourceFinder(type);
  return finder ? finder(display, word_.text) : nullptr;
}

ZamValueInterface* ZamValue::toBitmap(ZamDisplay* display) const {
  // Unlike a resource, a held bitmap is returned without comparing displays.
  if (getTypeCode() == ZamTypeCode::Bitmap) return word_.object;
  if (getTypeCode() != ZamTypeCode::String || word_.text == nullptr || display == nullptr) return nullptr;
  ZamBitmapFinder finder = ZamGetBitmapFinder();
  return finder ? finder(display, word_.text) : nullptr;
}

// Shared by the four enumeration getters: a value of the wanted type gives its stored code, a
// non-null text goes through fromName, and anything else gives 0.
static int codeHeldOrNamed(const ZamValue& value, ZamTypeCode type, int (*fromName)(const char*)) {
  if (value.getTypeCode() == type) return static_cast<int>(value.getRaw() & 0xFFFFFFFF);
  if (value.getTypeCode() == ZamTypeCode::String && value.getString() != nullptr) return fromName(value.getString());
  return 0;
}

int ZamValue::toFillStyle() const { return codeHeldOrNamed(*this, ZamTypeCode::FillStyle, ZamFillStyleFromName); }
int ZamValue::toArcMode() const { return codeHeldOrNamed(*this, ZamTypeCode::ArcMode, ZamArcModeFromName); }
int ZamValue::toFillRule() const { return codeHeldOrNamed(*this, ZamTypeCode::FillRule, ZamFillRuleFromName); }
int ZamValue::toDirection() const { return codeHeldOrNamed(*this, ZamTypeCode::Direction, ZamDirectionFromName); }

char** ZamValue::toStringArray(std::uint16_t* count) const {
  // Holds the array parsed from a text. Its destructor releases that array on return, which is why
  // the result is built from copies in both cases.
  ZamValue parsed;
  const ZamStringArray* array = nullptr;
  if (getTypeCode() == ZamTypeCode::StringArray) {
    array = word_.strings;
  } else if (getTypeCode() == ZamTypeCode::String && word_.text != nullptr) {
    // Only the type is set: the datum is still zero, and fromString parses according to the
    // current type.
    parsed.type_ = ZamValueType(ZamTypeCode::StringArray);
    if (parsed.fromString(word_.text)) array = parsed.word_.strings;
  }
  if (count) *count = array ? array->count : 0;
  if (array == nullptr) return nullptr;
  // At least one slot is allocated, so an empty array gives a non-null result with count 0, while
  // a failed conversion gives none with count 0.
  auto** copy = new char*[array->count ? array->count : 1];
  for (int i = 0; i < array->count; ++i) {
    // A missing element becomes an empty text, so the caller finds no null among the first count
    // entries.
    const char* element = array->elements[i] ? array->elements[i] : "";
    copy[i] = new char[std::strlen(element) + 1];
    std::strcpy(copy[i], element);
  }
  return copy;
}

std::uint32_t* ZamValue::toUIntArray(std::uint16_t* count) const {
  ZamValue parsed;
  const ZamUIntArray* array = nullptr;
  if (getTypeCode() == ZamTypeCode::UIntArray) {
    array = word_.numbers;
  } else if (getTypeCode() == ZamTypeCode::String && word_.text != nullptr) {
    parsed.type_ = ZamValueType(ZamTypeCode::UIntArray);
    if (parsed.fromString(word_.text)) array = parsed.word_.numbers;
  }
  if (count) *count = array ? array->count : 0;
  if (array == nullptr) return nullptr;
  auto* copy = new std::uint32_t[array->count ? array->count : 1];
  std::memcpy(copy, array->elements, array->count * sizeof(std::uint32_t));
  return copy;
}
