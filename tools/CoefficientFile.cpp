/*
 * Parses a title line and a run of named arrays, then hands the arrays out by name and shape. The
 * constructor does all the parsing in one pass: a header line opens an array, the values after it
 * go to the array opened last, and that array must be full before the next header or the end of
 * the text. After that, array only searches what was kept, and at turns Fortran indices into an
 * offset in the flat list of values.
 */
#include "tools/CoefficientFile.h"

#include "tools/SourceError.h"

#include <cctype>

namespace kerneldata {

namespace {

// "name(d1,d2,...)" with a letter first; false for a line of values.
bool parseArrayHeader(const std::string& line, std::string& name, std::vector<int>& dimensions) {
  std::vector<std::string> fields = splitFields(line);
  if (fields.size() != 1 || !std::isalpha(static_cast<unsigned char>(fields[0][0]))) return false;
  const std::string& field = fields[0];
  size_t open = field.find('(');
  if (open == std::string::npos || field.back() != ')') return false;
  name = field.substr(0, open);
  dimensions.clear();
  // The added comma ends the last number like the others: "f(13,76)" leaves "13,76,", from which
  // the loop takes 13 and 76. For "f()" the loop meets an empty number, and the line is not a
  // header.
  std::string inside = field.substr(open + 1, field.size() - open - 2) + ",";
  size_t start = 0;
  for (size_t comma = inside.find(','); comma != std::string::npos; comma = inside.find(',', start)) {
    std::string number = inside.substr(start, comma - start);
    // At most six digits, so that std::stoi below cannot overflow.
    if (number.empty() || number.size() > 6) return false;
    for (char c : number)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    int size = std::stoi(number);
    if (size < 1) return false;
    dimensions.push_back(size);
    start = comma + 1;
  }
  return !dimensions.empty() && dimensions.size() <= 4;
}

size_t elementCount(const std::vector<int>& dimensions) {
  size_t count = 1;
  for (int size : dimensions) count *= static_cast<size_t>(size);
  return count;
}

std::string describe(const std::string& name, const std::vector<int>& dimensions) {
  std::string text = name + "(";
  for (size_t i = 0; i < dimensions.size(); ++i) text += (i ? "," : "") + std::to_string(dimensions[i]);
  return text + ")";
}

}  // namespace

// The stride of an axis is the product of the sizes before it: with dimensions (3,4), index (2,3)
// gives 1 * 1 + 2 * 3 = offset 7. Callers keep each index between 1 and the size of its axis,
// since values.at checks only the combined offset.
double CoefficientArray::at(std::initializer_list<int> index) const {
  size_t offset = 0;
  size_t stride = 1;
  size_t axis = 0;
  for (int i : index) {
    offset += static_cast<size_t>(i - 1) * stride;
    stride *= static_cast<size_t>(dimensions[axis++]);
  }
  return values.at(offset);
}

CoefficientFile CoefficientFile::read(const std::string& path) { return CoefficientFile(SourceText::read(path)); }

CoefficientFile::CoefficientFile(const SourceText& text) : name_(text.name()) {
  size_t count = text.lineCount();
  // A DOS end-of-file byte may close the file: on a line of its own or after the last value.
  std::vector<std::string> lines;
  for (size_t i = 0; i < count; ++i) lines.push_back(text.line(i));
  // Lines are dropped from the end only, so lines[i] is still line i + 1 of the text, as the
  // messages below assume.
  while (!lines.empty()) {
    std::string& last = lines.back();
    while (!last.empty() && (last.back() == '\x1A' || std::isspace(static_cast<unsigned char>(last.back()))))
      last.pop_back();
    if (!last.empty()) break;
    lines.pop_back();
  }
  if (lines.empty()) throw SourceError(name_, "is empty");

  std::vector<std::string> title = splitFields(lines[0]);
  double month = 0;
  // The size is tested first because the subscripts after it need three fields. A month such as
  // 3.5 is within the range but differs from its truncated value 3, and is refused.
  if (title.size() < 3 || title[0] != "month" || title[1] != "=" || !parseReal(title[2], month) || month < 1 ||
      month > 12 || month != static_cast<int>(month))
    text.fail(1, "title line \"month = m ...\" expected");
  month_ = static_cast<int>(month);

  CoefficientArray* current = nullptr;
  for (size_t i = 1; i < lines.size(); ++i) {
    std::string name;
    std::vector<int> dimensions;
    if (parseArrayHeader(lines[i], name, dimensions)) {
      if (current && current->values.size() != elementCount(current->dimensions))
        text.fail(i + 1, "array " + describe(current->name, current->dimensions) + " ends after " +
                             std::to_string(current->values.size()) + " values");
      arrays_.push_back(CoefficientArray{name, dimensions, {}, static_cast<int>(i + 1)});
      // Taken anew after each push_back, which may move the arrays already stored. The pointer
      // then holds while values are added, as arrays_ does not grow in between.
      current = &arrays_.back();
      current->values.reserve(elementCount(dimensions));
      continue;
    }
    std::vector<std::string> fields = splitFields(lines[i]);
    if (fields.empty()) continue;
    if (!current) text.fail(i + 1, "values before the first array name");
    for (const std::string& field : fields) {
      double value = 0;
      if (!parseReal(field, value)) text.fail(i + 1, "not a number: \"" + field + "\"");
      // Tested before the value is added, so a surplus value is reported at the line it stands on.
      if (current->values.size() == elementCount(current->dimensions))
        text.fail(i + 1, "more values than array " + describe(current->name, current->dimensions) + " holds");
      current->values.push_back(value);
    }
  }
  if (current && current->values.size() != elementCount(current->dimensions))
    text.fail(lines.size(), "file ends inside array " + describe(current->name, current->dimensions) + " after " +
                                std::to_string(current->values.size()) + " values");
}

const CoefficientArray& CoefficientFile::array(const std::string& arrayName, const std::vector<int>& dimensions) const {
  for (const CoefficientArray& candidate : arrays_) {
    // The first array of the wanted name decides: if its dimensions differ the search ends with an
    // error, and a later array of the same name is not tried.
    if (candidate.name != arrayName) continue;
    if (candidate.dimensions != dimensions)
      throw SourceError(name_, candidate.line,
                        "array " + describe(candidate.name, candidate.dimensions) + " found where " +
                            describe(arrayName, dimensions) + " was expected");
    return candidate;
  }
  throw SourceError(name_, "array " + describe(arrayName, dimensions) + " is missing");
}

}  // namespace kerneldata
