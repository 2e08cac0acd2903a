// The 24 value types: singleton objects that copy, release, print, parse and
// compare the data of ZamValue records.
#pragma once

#include <cstdint>

class ZamDisplay;
class ZamResource;
class ZamValue;
class ZamValueInterface;
union ZamValueDatum;

// The types in the order of their creation.
enum class ZamTypeCode : std::uint8_t {
  None,
  Null,
  Any,
  Int,
  UInt,
  String,
  Boolean,
  Color,
  Font,
  Pattern,
  ColorPattern,
  FillStyle,
  LineStyle,
  FillRule,
  ArcMode,
  Direction,
  Bitmap,
  Float,
  Double,
  Time,
  StringArray,
  UIntArray,
  Object,
  Method,
};
constexpr int kZamTypeCount = 24;

class ZamValueTypeClass {
 public:
  ZamValueTypeClass(const char* name, ZamTypeCode code);
  virtual ~ZamValueTypeClass();
  ZamValueTypeClass(const ZamValueTypeClass&) = delete;
  ZamValueTypeClass& operator=(const ZamValueTypeClass&) = delete;

  // A new heap value of this type, named by the symbol of name, datum 0.
  virtual ZamValue* newValue(const char* name);
  // Puts a copy of from's datum into to (the default moves both words).
  virtual void copy(ZamValue& to, const ZamValue& from);
  virtual const char* getName() const { return name_; }
  // The text form; none when the value is not of this type.
  virtual const char* toString(const ZamValue& value);
  // Parses text into the value's datum; 1 on success, 0 on failure.
  virtual int fromString(ZamValue& value, const char* text, ZamDisplay* display);
  // Gives up the datum.
  virtual void release(ZamValue& value);
  virtual int hasTextForm() const { return 0; }
  // 3 for the enumerated types, 0 for all others.
  virtual int kindCode() const { return 0; }
  // 0 when equal, otherwise non-zero.
  virtual int compare(const ZamValue& a, const ZamValue& b);

  ZamTypeCode code() const { return code_; }

  // The type whose name equals name ignoring case, or none.
  static ZamValueTypeClass* find(const char* name);

 protected:
  // Access to a value's datum for the type implementations.
  static ZamValueDatum& datum(ZamValue& value);
  static const ZamValueDatum& datum(const ZamValue& value);
  static std::uintptr_t secondWord(const ZamValue& value);
  static std::uintptr_t& secondWord(ZamValue& value);
  static void setType(ZamValue& value, ZamValueTypeClass* type);

  const char* name_;
  ZamTypeCode code_;
};

// The process-wide slot of a type (the 24 types are made together on first use).
ZamValueTypeClass* ZamValueType(ZamTypeCode code);

// Display resources and bitmaps are looked up by name through finders that the
// display installs; without a finder a name is not found.
using ZamResourceFinder = ZamResource* (*)(ZamDisplay* display, const char* name);
using ZamBitmapFinder = ZamValueInterface* (*)(ZamDisplay* display, const char* name);
void ZamSetResourceFinder(ZamTypeCode type, ZamResourceFinder finder);
ZamResourceFinder ZamGetResourceFinder(ZamTypeCode type);
void ZamSetBitmapFinder(ZamBitmapFinder finder);
ZamBitmapFinder ZamGetBitmapFinder();

// The shared 1024-byte buffer of numeric and resource-name texts: valid until
// the next conversion.
char* ZamValuePrintBuffer();
constexpr int kZamValuePrintBufferSize = 1024;

// Numbers in text under the C numeric conventions, whatever the user's locale.
// A real is written in the "%g" form with as few significant digits (6 at
// least) as read it back exactly. Reading takes the longest leading number;
// false when there is none or it is out of range.
void ZamFormatReal(double number, int maxDigits, char* buffer, int size);
bool ZamParseReal(const char* text, double* number);
bool ZamParseFloat(const char* text, float* number);
// A leading decimal integer (blanks and a sign allowed before the digits);
// false when there are no digits or the number does not fit 32 bits.
bool ZamParseInt(const char* text, std::int32_t* number);
bool ZamParseUInt(const char* text, std::uint32_t* number);
