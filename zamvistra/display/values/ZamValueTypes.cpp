// The 24 value types and what each does with its datum.
#include "zamvistra/display/values/ZamValueTypeClass.h"

#include "zamvistra/display/internal/ZamResource.h"
#include "zamvistra/display/internal/ZamText.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/support/ZamPool.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueInterface.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Stores an empty text as none, so a null and "" become the same after a copy. The result is an
// own array that StringType::release gives back with delete[].
char* copyText(const char* text) { return text && *text ? ZamStrDup(text) : nullptr; }

// Reduces strcmp, which promises only a sign, to -1, 0 or 1.
int byteOrder(const char* a, const char* b) {
  int order = std::strcmp(a, b);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// The difference of two 32-bit numbers can need 33 bits. Clamping keeps its sign where a plain
// cast could flip it: 4294967295 - 0 becomes INT_MAX, not -1.
int clampToInt(long long difference) {
  return difference > INT_MAX ? INT_MAX : difference < INT_MIN ? INT_MIN : int(difference);
}

// Widening to long long lets one helper serve both "%lld" and "%llu"; a value in the 32-bit
// unsigned range stays non-negative. The next conversion overwrites the returned text.
char* printInto(const char* format, long long number) {
  std::snprintf(ZamValuePrintBuffer(), kZamValuePrintBufferSize, format, number);
  return ZamValuePrintBuffer();
}

// Gives None and Any an object of their own while every operation stays that of the base class.
class PlainType : public ZamValueTypeClass {
 public:
  using ZamValueTypeClass::ZamValueTypeClass;
};

class NullType : public ZamValueTypeClass {
 public:
  NullType() : ZamValueTypeClass("Null", ZamTypeCode::Null) {}
  // The type alone decides the text; the datum is not looked at.
  const char* toString(const ZamValue& value) override { return value.getType() == this ? "null" : nullptr; }
};

class IntType : public ZamValueTypeClass {
 public:
  IntType() : ZamValueTypeClass("Int", ZamTypeCode::Int) {}
  int hasTextForm() const override { return 1; }
  const char* toString(const ZamValue& v) override {
    return v.getType() == this ? printInto("%lld", datum(v).integer) : nullptr;
  }
  // The datum is overwritten whether or not parsing succeeds, so a caller that needs the old
  // number must keep it. An integer owns nothing, hence no release first.
  int fromString(ZamValue& v, const char* text, ZamDisplay*) override {
    std::int32_t number = 0;
    bool ok = ZamParseInt(text, &number);
    // Clears the whole word, since integer need not fill it and old bytes would otherwise stay
    // beside the new number.
    datum(v).raw = 0;
    datum(v).integer = number;
    return ok;
  }
  // Subtracts in 64 bits, so 2147483647 against -1 gives 2147483648, clamped to INT_MAX, instead
  // of overflowing.
  int compare(const ZamValue& a, const ZamValue& b) override {
    return clampToInt(static_cast<long long>(datum(a).integer) - datum(b).integer);
  }
};

class UIntType : public ZamValueTypeClass {
 public:
  UIntType() : ZamValueTypeClass("UInt", ZamTypeCode::UInt) {}
  int hasTextForm() const override { return 1; }
  const char* toString(const ZamValue& v) override {
    return v.getType() == this ? printInto("%llu", datum(v).unsignedInteger) : nullptr;
  }
  int fromString(ZamValue& v, const char* text, ZamDisplay*) override {
    std::uint32_t number = 0;
    bool ok = ZamParseUInt(text, &number);
    datum(v).raw = 0;
    datum(v).unsignedInteger = number;
    return ok;
  }
  // Widening before the subtraction keeps 3 against 5 at -2; in unsigned arithmetic it would wrap
  // to 4294967294.
  int compare(const ZamValue& a, const ZamValue& b) override {
    return clampToInt(static_cast<long long>(datum(a).unsignedInteger) - datum(b).unsignedInteger);
  }
};

// Each value owns its text, so copies never share a pointer and release can delete without asking
// who else uses it.
class StringType : public ZamValueTypeClass {
 public:
  StringType() : ZamValueTypeClass("String", ZamTypeCode::String) {}
  int hasTextForm() const override { return 1; }
  // Overwrites the datum of the target without releasing it, so the caller must have given up the
  // old text before.
  void copy(ZamValue& to, const ZamValue& from) override {
    datum(to).raw = 0;
    datum(to).text = copyText(datum(from).text);
  }
  void release(ZamValue& v) override {
    delete[] datum(v).text;
    // Leaves a null text behind, which makes a second release harmless.
    datum(v).raw = 0;
  }
  const char* toString(const ZamValue& v) override { return v.getType() == this ? datum(v).text : nullptr; }
  // A null text fails and leaves the value alone. An empty one succeeds but stores none, so
  // toString then gives null.
  int fromString(ZamValue& v, const char* text, ZamDisplay*) override {
    if (text == nullptr) return 0;
    // Copied before the release because text may be the very text this value holds.
    char* copy = copyText(text);
    release(v);
    datum(v).text = copy;
    return 1;
  }
  // A missing text sorts after any present one: none against "a" gives 1, "a" against none gives
  // -1, and two missing texts are equal by the pointer test.
  int compare(const ZamValue& a, const ZamValue& b) override {
    const char* left = datum(a).text;
    const char* right = datum(b).text;
    if (left == right) return 0;
    if (left == nullptr) return 1;
    if (right == nullptr) return -1;
    return byteOrder(left, right);
  }
};

class BooleanType : public ZamValueTypeClass {
 public:
  BooleanType() : ZamValueTypeClass("Boolean", ZamTypeCode::Boolean) {}
  int hasTextForm() const override { return 1; }
  const char* toString(const ZamValue& v) override {
    if (v.getType() != this) return nullptr;
    return datum(v).integer ? "true" : "false";
  }
  // Accepts the two words in any case, so "TRUE" stores 1. Another text fails with the datum
  // already cleared, and the value then prints as "false".
  int fromString(ZamValue& v, const char* text, ZamDisplay*) override {
    datum(v).raw = 0;
    if (ZamEqualIgnoringCase(text, "true"))
      datum(v).integer = 1;
    else if (!ZamEqualIgnoringCase(text, "false") || text == nullptr)
      return 0;
    return 1;
  }
  // Compares the whole word, which is why fromString clears raw before it stores 1: leftover bytes
  // would make two true values unequal. The result tells only equal from unequal.
  int compare(const ZamValue& a, const ZamValue& b) override { return datum(a).raw != datum(b).raw; }
};

// Colours, fonts, patterns, colour patterns and line styles of a display.
class ResourceType : public ZamValueTypeClass {
 public:
  using ZamValueTypeClass::ZamValueTypeClass;
  int hasTextForm() const override { return 1; }
  // Each value that holds a resource has a lock of its own, so the copy adds one to match the
  // unLock its release will do.
  void copy(ZamValue& to, const ZamValue& from) override {
    ZamValueTypeClass::copy(to, from);
    if (datum(to).resource) datum(to).resource->lock();
  }
  void release(ZamValue& v) override {
    if (datum(v).resource) datum(v).resource->unLock();
    datum(v).raw = 0;
  }
  const char* toString(const ZamValue& v) override {
    if (v.getType() != this || datum(v).resource == nullptr) return nullptr;
    // Goes through "%s" so that a percent sign in a name is not taken as a format. A name longer
    // than 1023 characters is cut.
    std::snprintf(ZamValuePrintBuffer(), kZamValuePrintBufferSize, "%s", datum(v).resource->getName());
    return ZamValuePrintBuffer();
  }
  // The type code picks the finder, so one class serves all the resource types. Every failure
  // returns before the release, and the value keeps its old resource.
  int fromString(ZamValue& v, const char* text, ZamDisplay* display) override {
    ZamResourceFinder finder = ZamGetResourceFinder(code());
    if (text == nullptr || display == nullptr || finder == nullptr) return 0;
    ZamResource* found = finder(display, text);
    if (found == nullptr) return 0;
    // Locked before the release: if the name finds the resource already held, releasing first
    // could drop its last lock.
    found->lock();
    release(v);
    datum(v).resource = found;
    return 1;
  }
  // Compares identity, not content: two separate resources with the same name are unequal.
  int compare(const ZamValue& a, const ZamValue& b) override { return datum(a).raw != datum(b).raw; }
};

// Fill style, fill rule, arc mode and direction codes.
class EnumType : public ZamValueTypeClass {
 public:
  using Namer = const char* (*)(int);
  using Reader = int (*)(const char*);
  // The namer and reader must belong to the same set of codes. zeroFails says whether a 0 from the
  // reader means failure or is an ordinary code.
  EnumType(const char* name, ZamTypeCode code, Namer namer, Reader reader, bool zeroFails)
      : ZamValueTypeClass(name, code), namer_(namer), reader_(reader), zeroFails_(zeroFails) {}
  int hasTextForm() const override { return 1; }
  int kindCode() const override { return 3; }
  const char* toString(const ZamValue& v) override { return v.getType() == this ? namer_(datum(v).integer) : nullptr; }
  int fromString(ZamValue& v, const char* text, ZamDisplay*) override {
    if (text == nullptr) return 0;
    datum(v).raw = 0;
    datum(v).integer = reader_(text);
    // Without zeroFails any non-null text reports success, even when the reader gives 0. With it,
    // a reader result of 0 returns 0, though the datum has been overwritten by then.
    return !(zeroFails_ && datum(v).integer == 0);
  }
  int compare(const ZamValue& a, const ZamValue& b) override { return datum(a).raw != datum(b).raw; }

 private:
  Namer namer_;
  Reader reader_;
  bool zeroFails_;
};

// Bitmaps and objects: shared objects with a value interface, locked while held.
class ObjectType : public ZamValueTypeClass {
 public:
  using ZamValueTypeClass::ZamValueTypeClass;
  // The base copy carries the second word along as well; only the lock has to be added for the new
  // holder.
  void copy(ZamValue& to, const ZamValue& from) override {
    ZamValueTypeClass::copy(to, from);
    if (datum(to).object) datum(to).object->lock();
  }
  // Empties both words before unLock, so that the value no longer points at the object should that
  // call end it or lead back here.
  void release(ZamValue& v) override {
    ZamValueInterface* object = datum(v).object;
    datum(v).raw = 0;
    secondWord(v) = 0;
    if (object) object->unLock();
  }
  const char* toString(const ZamValue& v) override {
    if (v.getType() != this) return nullptr;
    // An empty Object value still prints, as "0", while an empty Bitmap value has no text.
    if (datum(v).object == nullptr) return code() == ZamTypeCode::Object ? "0" : nullptr;
    // Hands out the pointer getName gives, without copying it into the shared print buffer.
    return datum(v).object->getName();
  }
  // Bitmaps are only equal or different. Objects also get an order, by the numeric value of the
  // datum, which has no meaning beyond keeping results consistent.
  int compare(const ZamValue& a, const ZamValue& b) override {
    if (code() == ZamTypeCode::Bitmap) return datum(a).raw != datum(b).raw;
    return datum(a).raw == datum(b).raw ? 0 : datum(a).raw < datum(b).raw ? -1 : 1;
  }
};

// Adds parsing by name to the locking of ObjectType; plain objects keep the base answers for
// hasTextForm and fromString.
class BitmapType : public ObjectType {
 public:
  BitmapType() : ObjectType("Bitmap", ZamTypeCode::Bitmap) {}
  int hasTextForm() const override { return 1; }
  int fromString(ZamValue& v, const char* text, ZamDisplay* display) override {
    ZamBitmapFinder finder = ZamGetBitmapFinder();
    if (text == nullptr || display == nullptr || finder == nullptr) return 0;
    ZamValueInterface* found = finder(display, text);
    if (found == nullptr) return 0;
    // Takes the new lock before giving up the old one, since both may be on the same bitmap.
    found->lock();
    release(v);
    datum(v).object = found;
    return 1;
  }
};

class RealType : public ZamValueTypeClass {
 public:
  // The digits serve twice: as the precision limit for printing and as the mark of the storage. 9
  // means the datum is in single, and any other count means it is in real. Changing 9 for Float
  // would therefore switch the member that is read.
  RealType(const char* name, ZamTypeCode code, int digits) : ZamValueTypeClass(name, code), digits_(digits) {}
  int hasTextForm() const override { return 1; }
  // Widening a float to double is exact, so printing and comparing can share one path.
  double get(const ZamValue& v) const { return digits_ == 9 ? datum(v).single : datum(v).real; }
  const char* toString(const ZamValue& v) override {
    if (v.getType() != this) return nullptr;
    ZamFormatReal(get(v), digits_, ZamValuePrintBuffer(), kZamValuePrintBufferSize);
    return ZamValuePrintBuffer();
  }
  int fromString(ZamValue& v, const char* text, ZamDisplay*) override {
    // A float fills only part of the word, so the rest is cleared first. The old number is lost
    // even if parsing then fails.
    datum(v).raw = 0;
    if (digits_ == 9) return ZamParseFloat(text, &datum(v).single);
    return ZamParseReal(text, &datum(v).real);
  }
  // Gives the difference cut to a whole number: 2.5 against 0.25 is 2.25 and returns 2.
  int compare(const ZamValue& a, const ZamValue& b) override {
    double difference = get(a) - get(b);
    if (difference == 0) return 0;
    // A NaN makes the values unequal, even to themselves. It must be caught here because
    // converting it to int below is undefined.
    if (std::isnan(difference)) return 1;
    double truncated = std::trunc(difference);
    // Values less than 1 apart would truncate to 0 and look equal. They return 1 whichever is
    // larger: 0.25 against 0.5 also gives 1, so the sign is no ordering here.
    if (truncated == 0) return 1;
    // Limits the number before the cast, since converting a double outside the int range is
    // undefined.
    return truncated > INT_MAX ? INT_MAX : truncated < INT_MIN ? INT_MIN : int(truncated);
  }

 private:
  int digits_;
};

// Each value owns a ZamTime on the heap; a null pointer stands for no time.
class TimeType : public ZamValueTypeClass {
 public:
  TimeType() : ZamValueTypeClass("Time", ZamTypeCode::Time) {}
  void copy(ZamValue& to, const ZamValue& from) override {
    datum(to).raw = 0;
    if (datum(from).time) datum(to).time = new ZamTime(*datum(from).time);
  }
  void release(ZamValue& v) override {
    delete datum(v).time;
    datum(v).raw = 0;
  }
  // Two missing times are equal and one missing gives 1. Otherwise the bytes are compared, so a
  // non-zero sign need not follow the order in time.
  int compare(const ZamValue& a, const ZamValue& b) override {
    const ZamTime* left = datum(a).time;
    const ZamTime* right = datum(b).time;
    if (left == nullptr || right == nullptr) return left != right;
    int order = std::memcmp(left, right, sizeof(ZamTime));
    return order < 0 ? -1 : order > 0 ? 1 : 0;
  }
};

class StringArrayType : public ZamValueTypeClass {
 public:
  StringArrayType() : ZamValueTypeClass("StringArray", ZamTypeCode::StringArray) {}
  int hasTextForm() const override { return 1; }
  void copy(ZamValue& to, const ZamValue& from) override {
    datum(to).raw = 0;
    const ZamStringArray* source = datum(from).strings;
    if (source == nullptr) return;
    // Allocates at least one slot so that an empty array still has an elements pointer. Empty
    // texts become null elements through copyText, which readers must expect.
    auto* copy = new ZamStringArray{new char*[source->count ? source->count : 1], source -> count};
    for (int i = 0; i < source->count; ++i) copy->elements[i] = copyText(source->elements[i]);
    datum(to).strings = copy;
  }
  // The elements and the record that holds them are separate allocations, so both must go.
  void release(ZamValue& v) override {
    if (ZamStringArray* array = datum(v).strings) {
      ZamFreeStringArray(array->elements, array->count);
      delete array;
    }
    datum(v).raw = 0;
  }
  const char* toString(const ZamValue& v) override;
  int fromString(ZamValue& v, const char* text, ZamDisplay*) override;
  // A null datum differs from an array of count 0, although both print as "". Arrays of different
  // length return the difference of the counts, 2 against 5 giving -3, before any element is read.
  int compare(const ZamValue& a, const ZamValue& b) override {
    const ZamStringArray* left = datum(a).strings;
    const ZamStringArray* right = datum(b).strings;
    if (left == nullptr || right == nullptr) return left != right;
    if (left->count != right->count) return left->count - right->count;
    for (int i = 0; i < left->count; ++i) {
      // A null element counts as an empty text, matching the way copyText stores one.
      const char* x = left->elements[i] ? left->elements[i] : "";
      const char* y = right->elements[i] ? right->elements[i] : "";
      if (int order = byteOrder(x, y)) return order;
    }
    return 0;
  }
};

class UIntArrayType : public ZamValueTypeClass {
 public:
  UIntArrayType() : ZamValueTypeClass("UIntArray", ZamTypeCode::UIntArray) {}
  int hasTextForm() const override { return 1; }
  void copy(ZamValue& to, const ZamValue& from) override {
    datum(to).raw = 0;
    const ZamUIntArray* source = datum(from).numbers;
    if (source == nullptr) return;
    // The copy gets its own numbers, with at least one slot allocated; for a count of 0 the memcpy
    // moves nothing.
    auto* copy = new ZamUIntArray{new std::uint32_t[source->count ? source->count : 1], source->count};
    std::memcpy(copy->elements, source->elements, source->count * sizeof(std::uint32_t));
    datum(to).numbers = copy;
  }
  void release(ZamValue& v) override {
    if (ZamUIntArray* array = datum(v).numbers) {
      delete[] array->elements;
      delete array;
    }
    datum(v).raw = 0;
  }
  const char* toString(const ZamValue& v) override;
  int fromString(ZamValue& v, const char* text, ZamDisplay*) override;
  // Follows the rules of StringArrayType: null handling first, then the counts, then the first
  // differing element, with its difference clamped to int.
  int compare(const ZamValue& a, const ZamValue& b) override {
    const ZamUIntArray* left = datum(a).numbers;
    const ZamUIntArray* right = datum(b).numbers;
    if (left == nullptr || right == nullptr) return left != right;
    if (left->count != right->count) return left->count - right->count;
    for (int i = 0; i < left->count; ++i)
      if (left->elements[i] != right->elements[i])
        return clampToInt(static_cast<long long>(left->elements[i]) - right->elements[i]);
    return 0;
  }
};

// The datum points to the arguments, and the second word packs their count in its low 16 bits
// together with flags such as kMethodOwnsArguments.
class MethodType : public ZamValueTypeClass {
 public:
  MethodType() : ZamValueTypeClass("Method", ZamTypeCode::Method) {}
  void copy(ZamValue& to, const ZamValue& from) override {
    datum(to).raw = 0;
    // Taken over whole, so the count and the flags survive even when there are no arguments to
    // copy.
    secondWord(to) = secondWord(from);
    std::uint16_t count = static_cast<std::uint16_t>(secondWord(from) & 0xFFFF);
    if (count == 0 || datum(from).arguments == nullptr) return;
    datum(to).arguments = new ZamValue[count];
    // Assigns value by value, since the arguments are ZamValue objects and a raw byte copy would
    // bypass their assignment.
    for (int i = 0; i < count; ++i) datum(to).arguments[i] = datum(from).arguments[i];
    secondWord(to) |= ZamValue::kMethodOwnsArguments;  // the copy owns its new arguments
  }
  void release(ZamValue& v) override {
    // The flag has to be read before the second word is cleared. Arguments not owned by this value
    // are merely forgotten.
    if (secondWord(v) & ZamValue::kMethodOwnsArguments) delete[] datum(v).arguments;
    datum(v).raw = 0;
    secondWord(v) = 0;
  }
  // A method value is never equal, not even to itself.
  int compare(const ZamValue&, const ZamValue&) override { return 1; }
};

}  // namespace

// Array text forms: elements joined with ","; a comma inside a text element
// is written "\,". The texts are built in the shared character pool.

const char* StringArrayType::toString(const ZamValue& v) {
  if (v.getType() != this) return nullptr;
  const ZamStringArray* array = datum(v).strings;
  int count = array ? array->count : 0;
  // Starts at 1 for the terminator, then adds each length, a separator and a backslash per comma.
  // For "a,b" and "c" that is 1 + 5 + 2 = 8, while the text a\,b,c needs 7 with its terminator;
  // the last element's separator goes unused.
  std::size_t size = 1;
  for (int i = 0; i < count; ++i) {
    const char* element = array->elements[i] ? array->elements[i] : "";
    size += std::strlen(element) + 1;
    for (const char* p = element; *p; ++p) size += *p == ',';
  }
  // Pool memory rather than the shared print buffer, so the text is not limited to 1024 bytes.
  char* text = ZamAllocChars(size);
  char* out = text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) *out++ = ',';
    for (const char* p = array->elements[i] ? array->elements[i] : ""; *p; ++p) {
      if (*p == ',') *out++ = '\\';
      *out++ = *p;
    }
  }
  *out = '\0';
  return text;
}

// Splits a text at each "," not preceded by a backslash (the backslash of
// "\," is dropped); an empty text has no element.
static std::vector<std::string> splitElements(const char* text) {
  std::vector<std::string> elements;
  if (*text == '\0') return elements;
  // The first element is opened before any character is read, and each comma opens another, so
  // "a," yields "a" and an empty element.
  elements.emplace_back();
  for (const char* p = text; *p; ++p) {
    // Only a backslash directly before a comma is an escape; before anything else it stays in the
    // element.
    if (*p == '\\' && p[1] == ',') {
      elements.back() += ',';
      ++p;
    } else if (*p == ',') {
      elements.emplace_back();
    } else {
      elements.back() += *p;
    }
  }
  return elements;
}

int StringArrayType::fromString(ZamValue& v, const char* text, ZamDisplay*) {
  if (text == nullptr) return 0;
  std::vector<std::string> elements = splitElements(text);
  // The count is kept in 16 bits, so 65536 elements would wrap to 0. Refusing here, before the
  // release, leaves the old array in place.
  if (elements.size() > 0xFFFF) return 0;
  std::vector<const char*> texts;
  // These pointers borrow from elements, which must stay alive and unchanged until the copies
  // below are made.
  for (const std::string& element : elements) texts.push_back(element.c_str());
  release(v);
  auto count = static_cast<std::uint16_t>(texts.size());
  // An empty text gives an array of count 0, not a null datum. "a,,b" gives count 3 with a null in
  // the middle, which prints as "a,,b" again.
  auto* array = new ZamStringArray{new char*[count ? count : 1], count};
  for (int i = 0; i < count; ++i) array->elements[i] = copyText(texts[i]);
  datum(v).strings = array;
  return 1;
}

const char* UIntArrayType::toString(const ZamValue& v) {
  if (v.getType() != this) return nullptr;
  const ZamUIntArray* array = datum(v).numbers;
  int count = array ? array->count : 0;
  // Eleven characters cover the ten digits of 4294967295 and a comma; the extra one is the
  // terminator.
  char* text = ZamAllocChars(static_cast<std::size_t>(count) * 11 + 1);
  char* out = text;
  *out = '\0';
  // Each sprintf starts on the terminator of the one before, because out advances by the
  // characters written. The last number gets no comma.
  for (int i = 0; i < count; ++i) out += std::sprintf(out, i + 1 < count ? "%u," : "%u", array->elements[i]);
  return text;
}

int UIntArrayType::fromString(ZamValue& v, const char* text, ZamDisplay*) {
  if (text == nullptr) return 0;
  std::vector<std::string> elements = splitElements(text);
  if (elements.size() > 0xFFFF) return 0;
  // All numbers are parsed into a side vector first, so "1,x" or "1,,2" fails with the old array
  // untouched.
  std::vector<std::uint32_t> numbers(elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i)
    if (!ZamParseUInt(elements[i].c_str(), &numbers[i])) return 0;
  release(v);
  auto count = static_cast<std::uint16_t>(numbers.size());
  auto* array = new ZamUIntArray{new std::uint32_t[count ? count : 1], count};
  // Skipped for an empty list, where data() may be null.
  if (count) std::memcpy(array->elements, numbers.data(), count * sizeof(std::uint32_t));
  datum(v).numbers = array;
  return 1;
}

// Fills the caller's table with one heap object per code. Nothing here deletes them, and earlier
// slot contents are overwritten.
void ZamMakeValueTypes(ZamValueTypeClass* slots[kZamTypeCount]) {
  // The slot comes from the type's own code, so the order of the calls does not affect where a
  // type lands; two types with the same code would share a slot and the later one would win.
  auto put = [&](ZamValueTypeClass* type) { slots[static_cast<int>(type->code())] = type; };
  put(new PlainType("None", ZamTypeCode::None));
  put(new NullType);
  put(new PlainType("Any", ZamTypeCode::Any));
  put(new IntType);
  put(new UIntType);
  put(new StringType);
  put(new BooleanType);
  put(new ResourceType("Color", ZamTypeCode::Color));
  put(new ResourceType("Font", ZamTypeCode::Font));
  put(new ResourceType("Pattern", ZamTypeCode::Pattern));
  put(new ResourceType("ColorPattern", ZamTypeCode::ColorPattern));
  put(new EnumType("FillStyle", ZamTypeCode::FillStyle, ZamFillStyleName, ZamFillStyleFromName, false));
  put(new ResourceType("LineStyle", ZamTypeCode::LineStyle));
  put(new EnumType("FillRule", ZamTypeCode::FillRule, ZamFillRuleName, ZamFillRuleFromName, false));
  put(new EnumType("ArcMode", ZamTypeCode::ArcMode, ZamArcModeName, ZamArcModeFromName, false));
  // The one enumerated type for which a reader result of 0 is a failure.
  put(new EnumType("Direction", ZamTypeCode::Direction, ZamDirectionName, ZamDirectionFromName, true));
  put(new BitmapType);
  // 9 and 17 significant digits are enough to read any float or double back exactly; 9 also
  // selects the float member in RealType.
  put(new RealType("Float", ZamTypeCode::Float, 9));
  put(new RealType("Double", ZamTypeCode::Double, 17));
  put(new TimeType);
  put(new StringArrayType);
  put(new UIntArrayType);
  put(new ObjectType("Object", ZamTypeCode::Object));
  put(new MethodType);
}
