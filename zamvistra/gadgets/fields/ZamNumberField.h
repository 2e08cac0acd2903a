// A text field holding a number, an integer or (in floating mode) a double:
// the value is formatted into the text with a decimal point, an optional
// thousands separator and a precision, typed characters that cannot belong
// to a number are refused, and Return parses the text, checks the bounds and
// either reformats it and validates or rings the bell. The value lives only
// in the text. A point or a comma typed where the field's decimal point is the
// other one is never dropped: it is the decimal point in floating mode, and it
// stays in an integer field's text, which its check then refuses. A paste goes
// in whole or not at all: one with a character the field would refuse typed is
// refused with the bell, the text unchanged. The check
// of a typed or pasted character starts from what the field kept of its text
// (ZamNumberTypingMemo), so that it costs the same whatever the length of the
// number, and a paste the length of the number and of the paste.
#pragma once

#include "zamvistra/gadgets/fields/ZamNumberTypingMemo.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include <limits>
#include <string>

template <class Object>
class ZamPropertyTable;

class ZamNumberField : public ZamTextField {
 public:
  static constexpr std::uint32_t kShowThousand = 1;
  static constexpr std::uint32_t kScientific = 2;
  static constexpr std::uint32_t kPadRight = 4;
  static constexpr std::uint32_t kShowPoint = 8;
  static constexpr std::uint32_t kFloatMode = 16;

  ZamNumberField(ZamDisplay* display, std::int32_t value, const ZamRect& rect, std::uint16_t thickness,
                 ZamPalette* palette = nullptr);
  ZamNumberField(ZamInputFile& input, ZamPalette* palette);
  ZamNumberField(const ZamNumberField& other) = default;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override { return new ZamNumberField(*this); }
  void write(ZamOutputFile& output) const override;
  const char* insertChar(char c) override;
  void validate() override;

  // False, and the text kept, for a value of the other mode or out of bounds.
  bool setIntValue(std::int32_t value, bool redraw = false);
  bool setFloatValue(double value, bool redraw = false);
  // 0 with error set when the text does not parse or lies out of bounds.
  std::int32_t getIntValue(bool& error) const;
  double getFloatValue(bool& error) const;
  // A digit is refused; the text is not reformatted.
  void setDecimalPoint(char c);
  void setThousandSeparator(char c);
  char getDecimalPoint() const { return decimalPoint_; }
  char getThousandSeparator() const { return thousandSeparator_; }
  // Whether a text being typed may still become a number.
  bool isAcceptableText(const char* text) const;

  bool isFloatMode() const { return (modeFlags_ & kFloatMode) != 0; }
  std::uint32_t getModeFlags() const { return modeFlags_; }
  std::uint16_t getPrecision() const { return precision_; }
  std::int32_t getMinInt() const { return minInt_; }
  std::int32_t getMaxInt() const { return maxInt_; }
  double getMinFloat() const { return minFloat_; }
  double getMaxFloat() const { return maxFloat_; }
  void setIntBounds(std::int32_t low, std::int32_t high) { minInt_ = low, maxInt_ = high; }
  void setFloatBounds(double low, double high) { minFloat_ = low, maxFloat_ = high; }

  // The texts of the formatting, without a field.
  static std::string formatInt(std::int32_t value, bool showThousand, char separator);
  std::string formatFloat(double value) const;

 protected:
  void insertPasted(const std::string& text) override;

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The field's properties, one row each.
  static const ZamPropertyTable<ZamNumberField>& propertyTable();
  bool hasMode(std::uint32_t bit) const { return (modeFlags_ & bit) != 0; }
  // Sets a mode of floats only; false in the integer mode.
  bool reformatFloat(std::uint32_t bit, bool on);
  void readNumberFields(ZamInputFile& input);
  // Parses the current value and sets it again after a change of format.
  void reformat(std::uint32_t bit, bool on);
  void switchMode(bool floatMode);
  // The check of whole texts, or (typing) of the texts typed into the field.
  ZamNumberScanner scanner(bool typing) const;
  // The character that goes into the text for a typed one.
  char typedAs(const ZamNumberScanner& check, char c) const;
  void insertTaken(int at, const std::string& taken);
  bool takesWhole(const std::string& text) const;
  template <typename Change>
  void keepingValue(Change change);

  char decimalPoint_ = '.';
  char thousandSeparator_ = ',';
  std::uint16_t precision_ = 6;
  std::uint32_t modeFlags_ = 0;
  double minFloat_ = std::numeric_limits<double>::lowest();
  double maxFloat_ = std::numeric_limits<double>::max();
  std::int32_t minInt_ = std::numeric_limits<std::int32_t>::min();
  std::int32_t maxInt_ = std::numeric_limits<std::int32_t>::max();
  ZamNumberTypingMemo typing_;
};
