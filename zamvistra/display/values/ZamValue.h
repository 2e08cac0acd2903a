// A typed value: accessor name, value type and datum. Values are how scripts,
// panel files and generic accessors read and write object attributes.
#pragma once

#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/values/ZamValueTypeClass.h"

#include <cstdint>

class ZamClassInfo;
class ZamSymbol;
struct ZamPoint;
struct ZamRect;

// The nine fields of a broken-down calendar time.
struct ZamTime {
  std::int32_t second, minute, hour, day, month, year, weekDay, yearDay, daylight;
};

struct ZamStringArray {
  char** elements;  // owned texts (none for an empty element)
  std::uint16_t count;
};

struct ZamUIntArray {
  std::uint32_t* elements;
  std::uint16_t count;
};

// The first datum word of a value. The whole word comes first, so that an
// empty value is zero in every member: a union initialised empty sets its
// first member only, and a narrower one would leave a pointer half set.
union ZamValueDatum {
  std::uintptr_t raw;
  std::int32_t integer;
  std::uint32_t unsignedInteger;
  float single;
  double real;
  char* text;
  ZamResource* resource;
  ZamValueInterface* object;
  ZamTime* time;
  ZamStringArray* strings;
  ZamUIntArray* numbers;
  ZamValue* arguments;
};

class ZamValue {
 public:
  static constexpr std::uint32_t kMethodOwnsArguments = 1u << 16;

  ZamValue();
  explicit ZamValue(const char* name);
  explicit ZamValue(ZamSymbol* name);
  ZamValue(const ZamValue& other);
  virtual ~ZamValue();

  ZamValue& operator=(const ZamValue& other);
  ZamValue& operator=(std::int32_t number);
  ZamValue& operator=(std::uint32_t number);
  ZamValue& operator=(float number);
  ZamValue& operator=(double number);
  ZamValue& operator=(const char* text);  // copied; none gives a String holding none
  ZamValue& operator=(bool flag);
  ZamValue& operator=(ZamFillStyle style);
  ZamValue& operator=(ZamFillRule rule);
  ZamValue& operator=(ZamArcMode mode);
  ZamValue& operator=(ZamDirection direction);
  ZamValue& operator=(const ZamPoint& point);  // a new point value object
  ZamValue& operator=(const ZamRect& rect);    // a new rectangle value object
  // Resources: the reference count goes up by 1 while the value holds one.
  void setResource(ZamTypeCode type, ZamResource* resource);
  void setColor(ZamResource* c) { setResource(ZamTypeCode::Color, c); }
  void setFont(ZamResource* f) { setResource(ZamTypeCode::Font, f); }
  void setPattern(ZamResource* p) { setResource(ZamTypeCode::Pattern, p); }
  void setColorPattern(ZamResource* p) { setResource(ZamTypeCode::ColorPattern, p); }
  void setLineStyle(ZamResource* s) { setResource(ZamTypeCode::LineStyle, s); }
  // Bitmaps and objects are locked through their value interface.
  void setBitmap(ZamValueInterface* bitmap);
  void setObject(ZamValueInterface* object, ZamClassInfo* classInfo = nullptr);
  void setTime(const ZamTime& time);
  void setStringArray(std::uint16_t count, const char* const* texts);
  void setUIntArray(std::uint16_t count, const std::uint32_t* numbers);
  // A Method value of count arguments, each empty; the value owns them.
  void setMethod(std::uint16_t count);

  // Releases the datum: type None, both words 0. The name stays.
  void empty();
  // Releases the datum and gives the value a type with a zero datum.
  void resetType(ZamValueTypeClass* type);

  // Conversions (see the table of the value types); no conversion reports an error.
  std::int32_t toInt() const;
  std::uint32_t toUInt() const;
  float toFloat() const;
  double toDouble() const;
  bool toBoolean() const;
  // The type's text form (shared buffers: copy what you keep).
  const char* toString() const;
  ZamResource* toColor(ZamDisplay* display) const { return toResource(ZamTypeCode::Color, display); }
  ZamResource* toFont(ZamDisplay* display) const { return toResource(ZamTypeCode::Font, display); }
  ZamResource* toPattern(ZamDisplay* display) const { return toResource(ZamTypeCode::Pattern, display); }
  ZamResource* toColorPattern(ZamDisplay* display) const { return toResource(ZamTypeCode::ColorPattern, display); }
  ZamResource* toLineStyle(ZamDisplay* display) const { return toResource(ZamTypeCode::LineStyle, display); }
  ZamValueInterface* toBitmap(ZamDisplay* display) const;
  int toFillStyle() const;
  int toArcMode() const;
  int toFillRule() const;
  int toDirection() const;
  // New arrays of new copies (free with ZamFreeStringArray / delete[]); count 0 and none otherwise.
  char** toStringArray(std::uint16_t* count) const;
  std::uint32_t* toUIntArray(std::uint16_t* count) const;

  // Parses a text into this value with its current type.
  int fromString(const char* text, ZamDisplay* display = nullptr) { return type_->fromString(*this, text, display); }
  int compare(const ZamValue& other) const { return type_ == other.type_ ? type_->compare(*this, other) : 1; }

  ZamValueTypeClass* getType() const { return type_; }
  ZamTypeCode getTypeCode() const { return type_->code(); }
  ZamSymbol* getName() const { return name_; }
  void setName(ZamSymbol* name) { name_ = name; }
  std::uintptr_t getRaw() const { return word_.raw; }

  // Typed reads of the datum, unconverted.
  const char* getString() const { return word_.text; }
  ZamResource* getResource() const { return word_.resource; }
  ZamValueInterface* getObject() const { return word_.object; }
  ZamClassInfo* getObjectClass() const { return reinterpret_cast<ZamClassInfo*>(second_); }
  const ZamTime* getTime() const { return word_.time; }
  const ZamStringArray* getStringArray() const { return word_.strings; }
  const ZamUIntArray* getUIntArray() const { return word_.numbers; }
  ZamValue* getArguments() const { return word_.arguments; }
  std::uint16_t getArgumentCount() const { return static_cast<std::uint16_t>(second_ & 0xFFFF); }
  bool ownsArguments() const { return (second_ & kMethodOwnsArguments) != 0; }

  // The process-wide empty value (type None, no name).
  static const ZamValue& emptyValue();

 private:
  friend class ZamValueTypeClass;

  ZamResource* toResource(ZamTypeCode type, ZamDisplay* display) const;
  void set(ZamTypeCode type);

  ZamValueTypeClass* type_;
  ZamSymbol* name_ = nullptr;

 private:
  ZamValueDatum word_{};
  // The second word: an Object's class record, or a Method's argument count
  // (low 16 bits) and ownership flag.
  std::uintptr_t second_ = 0;
};

void ZamFreeStringArray(char** elements, std::uint16_t count);
