#include "zamvistra/gadgets/fields/ZamNumberField.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamLocale.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <sstream>
#include <typeinfo>

namespace {

ZamGraphic* readNumberField(ZamInputFile& input, ZamPalette* palette) { return new ZamNumberField(input, palette); }

// Puts separators between the groups of three digits of text[from, to).
std::string grouped(const std::string& text, std::size_t from, std::size_t to, char separator) {
  std::string result = text.substr(0, from);
  for (std::size_t i = from; i < to; ++i) {
    result += text[i];
    std::size_t left = to - i - 1;
    if (left > 0 && left % 3 == 0) result += separator;
  }
  return result + text.substr(to);
}

std::string token(char c) {
  if (c == 0) return "__";
  if (c == ' ') return "_?";
  return std::string(1, c);
}

char fromToken(const std::string& word) {
  if (word == "__") return 0;
  if (word.compare(0, 2, "_?") == 0) return ' ';
  return word.empty() ? 0 : word[0];
}

std::string doubleText(double value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

// The whole text is one number (leading white space allowed).
bool readLong(const std::string& text, long long& value) {
  errno = 0;
  char* end = nullptr;
  value = std::strtoll(text.c_str(), &end, 10);
  return errno == 0 && end != text.c_str() && *end == 0;
}

bool readDouble(const std::string& text, double& value) {
  ZamSetCLocale(true);
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  bool ok = end != text.c_str() && *end == 0;
  ZamSetCLocale(false);
  return ok && std::isfinite(value);
}

}  // namespace

ZamNumberField::ZamNumberField(ZamDisplay* display, std::int32_t value, const ZamRect& rect, std::uint16_t thickness,
                               ZamPalette* palette)
    : ZamTextField(display, "", rect, thickness, palette) {
  setIntValue(value, false);
}

ZamNumberField::ZamNumberField(ZamInputFile& input, ZamPalette* palette) : ZamTextField(input, palette) {
  readNumberFields(input);
}

void ZamNumberField::readNumberFields(ZamInputFile& input) {
  std::string point, separator, low, high;
  std::uint32_t precision = 0, mode = 0;
  if (!input.readStringOrWord(point, 16) || !input.readStringOrWord(separator, 16) || !input.readUInt(precision) ||
      !input.readUInt(mode) || !input.readStringOrWord(low, 64) || !input.readStringOrWord(high, 64))
    return;
  setDecimalPoint(fromToken(point));
  setThousandSeparator(fromToken(separator));
  precision_ = std::uint16_t(std::min<std::uint32_t>(precision, 64));
  modeFlags_ = mode & 31;
  if (isFloatMode()) {
    double a = 0, b = 0;
    // The bounds written for the largest doubles come back a little inside.
    if (readDouble(low, a)) minFloat_ = a;
    if (readDouble(high, b)) maxFloat_ = b;
  } else {
    long long a = 0, b = 0;
    if (readLong(low, a) && a >= minInt_ && a <= maxInt_) minInt_ = std::int32_t(a);
    if (readLong(high, b) && b >= minInt_ && b <= std::numeric_limits<std::int32_t>::max()) maxInt_ = std::int32_t(b);
  }
}

ZamClassInfo* ZamNumberField::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamNumberField", ZamTextField::classInfo(), addOwnAccessors, readNumberField);
  return record;
}

ZamClassInfo* ZamNumberField::getClassInfo() { return classInfo(); }

void ZamNumberField::write(ZamOutputFile& output) const {
  ZamTextField::write(output);
  std::ostream& out = output.stream();
  out << ' ' << token(decimalPoint_) << ' ' << token(thousandSeparator_) << ' ' << precision_ << ' ' << modeFlags_;
  if (isFloatMode())
    out << ' ' << doubleText(minFloat_) << ' ' << doubleText(maxFloat_);
  else
    out << ' ' << minInt_ << ' ' << maxInt_;
}

void ZamNumberField::setDecimalPoint(char c) {
  if (!std::isdigit(static_cast<unsigned char>(c))) decimalPoint_ = c;
}

void ZamNumberField::setThousandSeparator(char c) {
  if (!std::isdigit(static_cast<unsigned char>(c))) thousandSeparator_ = c;
}

std::string ZamNumberField::formatInt(std::int32_t value, bool showThousand, char separator) {
  std::string text = std::to_string(value);
  if (!showThousand) return text;
  return grouped(text, value < 0 ? 1 : 0, text.size(), separator);
}

std::string ZamNumberField::formatFloat(double value) const {
  char buffer[400];
  ZamSetCLocale(true);
  std::snprintf(buffer, sizeof buffer, hasMode(kScientific) ? "%.*e" : "%.*f", int(precision_), value);
  ZamSetCLocale(false);
  std::string text(buffer);
  std::size_t point = text.find('.');
  if (point != std::string::npos) text[point] = decimalPoint_;
  if (hasMode(kShowThousand) && thousandSeparator_ != decimalPoint_) {
    std::size_t end = point != std::string::npos ? point : text.find('e');
    if (end == std::string::npos) end = text.size();
    std::size_t before = text.size();
    text = grouped(text, text[0] == '-' ? 1 : 0, end, thousandSeparator_);
    if (point != std::string::npos) point += text.size() - before;
  }
  if (point == std::string::npos || hasMode(kPadRight)) return text;
  std::size_t exponent = text.find('e', point);
  std::size_t fractionEnd = exponent == std::string::npos ? text.size() : exponent;
  std::size_t cut = fractionEnd;
  while (cut > point + 1 && text[cut - 1] == '0') --cut;
  if (cut == point + 1 && !hasMode(kShowPoint)) cut = point;
  return text.erase(cut, fractionEnd - cut);
}

bool ZamNumberField::setIntValue(std::int32_t value, bool redraw) {
  if (isFloatMode() || value < minInt_ || value > maxInt_) return false;
  setLabel(formatInt(value, hasMode(kShowThousand), thousandSeparator_).c_str(), redraw);
  return true;
}

bool ZamNumberField::setFloatValue(double value, bool redraw) {
  // Not a number lies within no bounds.
  if (!isFloatMode() || !(value >= minFloat_ && value <= maxFloat_)) return false;
  setLabel(formatFloat(value).c_str(), redraw);
  return true;
}

std::int32_t ZamNumberField::getIntValue(bool& error) const {
  error = true;
  std::string text = getLabel();
  if (isFloatMode() || text.empty()) return 0;
  if (hasMode(kShowThousand)) text.erase(std::remove(text.begin(), text.end(), thousandSeparator_), text.end());
  long long value = 0;
  if (!readLong(text, value) || value < minInt_ || value > maxInt_) return 0;
  error = false;
  return std::int32_t(value);
}

double ZamNumberField::getFloatValue(bool& error) const {
  error = true;
  std::string text = getLabel();
  if (!isFloatMode() || text.empty()) return 0.0;
  if (hasMode(kShowThousand) && thousandSeparator_ != decimalPoint_)
    text.erase(std::remove(text.begin(), text.end(), thousandSeparator_), text.end());
  if (decimalPoint_ != '.') std::replace(text.begin(), text.end(), decimalPoint_, '.');
  double value = 0.0;
  if (!readDouble(text, value) || value < minFloat_ || value > maxFloat_) return 0.0;
  error = false;
  return value;
}

ZamNumberScanner ZamNumberField::scanner(bool typing) const {
  ZamNumberScanner::Format format;
  format.decimalPoint = decimalPoint_;
  format.thousandSeparator = thousandSeparator_;
  format.precision = precision_;
  format.floatMode = isFloatMode();
  format.showThousand = hasMode(kShowThousand);
  format.scientific = hasMode(kScientific);
  format.skipStrayMarks = typing && !isFloatMode();
  return ZamNumberScanner(format);
}

bool ZamNumberField::isAcceptableText(const char* text) const {
  return text != nullptr && scanner(false).accepts(text);
}

// Dropping a decimal mark would make another number of what the user typed ("2,5" read
// as 25): in floating mode the other mark stands for the field's decimal point; in
// integer mode it stays in the text, which then reads as no integer, so that the
// field's check refuses it with its message instead of taking 25 (the typing check
// passes over such marks).
char ZamNumberField::typedAs(const ZamNumberScanner& check, char c) const {
  return isFloatMode() && check.isStrayMark(c) ? decimalPoint_ : c;
}

// The characters taken go in at `at`, where the memo followed the text; it
// follows it on when the text changed in place and nothing else changed it.
void ZamNumberField::insertTaken(int at, const std::string& taken) {
  std::uint64_t revision = labelRevision();
  bool inPlace = replace(at, at, taken.data(), int(taken.size()));
  int cursor = at + int(taken.size());
  setCursorPosition(cursor);
  // The change callbacks may have changed the text again.
  if (inPlace && labelRevision() == revision + 1 && getCursorPosition() == cursor)
    typing_.inserted(labelRevision(), taken.size());
  else
    typing_.forget();
}

const char* ZamNumberField::insertChar(char c) {
  deleteSelection();
  if (getMaxChar() >= 0 && getLength() >= getMaxChar()) return getLabel();
  int at = getCursorPosition() < 0 ? getLength() : getCursorPosition();
  const ZamNumberScanner check = scanner(true);
  c = typedAs(check, c);
  const std::string& text = labelText();
  // The cursor counts the characters shown, which a label shown translated may outnumber.
  std::size_t where = std::min(std::size_t(at), text.size());
  typing_.follow(check, text, labelRevision(), where);
  if (!typing_.accepts(check, text, c)) {
    ZamBell();
    return getLabel();
  }
  typing_.take();
  insertTaken(at, std::string(1, c));
  return getLabel();
}

// Whether the field takes every character of a paste, each as insertChar takes it typed at
// the cursor (over the selection) after those before it. Checked on a copy of the text, so
// that a paste refused leaves the field as it was, selection and all.
bool ZamNumberField::takesWhole(const std::string& text) const {
  std::string rest = labelText();
  std::size_t at = std::min(std::size_t(getCursorPosition() < 0 ? getLength() : getCursorPosition()), rest.size());
  if (selectedCount() > 0) {
    at = std::min(std::size_t(getSelectionStart()), rest.size());
    rest.erase(at, std::size_t(selectedCount()));
  }
  const ZamNumberScanner check = scanner(true);
  ZamNumberTypingMemo trial;
  trial.follow(check, rest, 0, at);
  for (char c : text) {
    if (!trial.accepts(check, rest, typedAs(check, c))) return false;
    trial.take();
  }
  return true;
}

// A paste goes in whole or not at all: one the field cannot take whole ("1e3" where no
// exponent is taken, "0x1A", "12abc") is refused with the bell and the field left as it was,
// rather than read as the other number its accepted characters make ("13", "1", "12"). The
// blanks around a number copied from a table or a sentence are no part of it.
// The characters go in at once: a paste costs the length of the text and of the paste, not
// their product. Where a hook is redirected (by an interactor, or by a subclass taking
// insertChar or insertString) or the text cannot be edited in place, they go in one by one.
void ZamNumberField::insertPasted(const std::string& pasted) {
  const std::size_t first = pasted.find_first_not_of(" \t");
  const std::string text =
      first == std::string::npos ? "" : pasted.substr(first, pasted.find_last_not_of(" \t") + 1 - first);
  if (text.empty() || !takesWhole(text)) {
    ZamBell();
    return;
  }
  if (!hooksAreOwn() || typeid(*this) != typeid(ZamNumberField)) return ZamTextField::insertPasted(text);
  deleteSelection();
  int at = getCursorPosition() < 0 ? getLength() : getCursorPosition();
  bool fits = getMaxChar() < 0 || std::size_t(getLength()) + text.size() <= std::size_t(getMaxChar());
  if (!fits || !canEditInPlace(0, text.size())) return ZamTextField::insertPasted(text);
  const ZamNumberScanner check = scanner(true);
  typing_.follow(check, labelText(), labelRevision(), std::size_t(at));
  // Each is taken, as the check above found: the memo follows them in.
  std::string taken;
  for (char c : text) {
    c = typedAs(check, c);
    if (!typing_.accepts(check, labelText(), c)) break;
    typing_.take();
    taken += c;
  }
  if (!taken.empty()) insertTaken(at, taken);
}

void ZamNumberField::validate() {
  bool error = false;
  if (isFloatMode()) {
    double value = getFloatValue(error);
    if (!error) setFloatValue(value, false);
  } else {
    std::int32_t value = getIntValue(error);
    if (!error) setIntValue(value, false);
  }
  if (error) {
    ZamBell();
    return;
  }
  ZamTextField::validate();
}
