/*
 * Parses a soil line, the conductivity by column and the rest by scanning, and assigns the members
 * only once every check has passed.
 */
#include "model/GroundType.h"

#include "model/NumberText.h"

#include <cerrno>
#include <cstdlib>

namespace {

constexpr size_t kConductivityColumns = 7;

// A decimal number with an optional point and blanks around it, at least one digit.
bool isDecimalField(const std::string& field) {
  size_t i = field.find_first_not_of(' ');
  if (i == std::string::npos) {
    return false;
  }
  bool digits = false;
  bool point = false;
  for (; i < field.size() && field[i] != ' '; ++i) {
    if (field[i] >= '0' && field[i] <= '9') {
      digits = true;
    } else if (field[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  // The loop stopped at the first blank after the number, so "0.0 1" is refused for what follows
  // it.
  return digits && field.find_first_not_of(' ', i) == std::string::npos;
}

}  // namespace

std::unique_ptr<GroundType> GroundType::clone() const { return std::make_unique<GroundType>(*this); }

bool GroundType::readLine(const std::string& line) {
  // The length keeps the pointer set below inside the text; a NUL would end the C-string scan
  // early and silently shorten the name.
  if (line.size() <= kConductivityColumns + 1 || line.find('\0') != std::string::npos) {
    return false;
  }
  const std::string conductivityField = line.substr(0, kConductivityColumns);
  if (!isDecimalField(conductivityField)) {
    return false;
  }
  const double conductivity = parseDecimal(conductivityField.c_str());
  const char* text = line.c_str() + kConductivityColumns + 1;
  while (*text == ' ' || *text == '\t') {
    ++text;
  }
  // Demanding a digit here refuses the sign that strtol would accept.
  if (*text < '0' || *text > '9') {
    return false;
  }
  char* end = nullptr;
  errno = 0;
  const long permittivity = std::strtol(text, &end, 10);
  // errno reports a value too large for long; "15.5 x" fails because the scan stops at the point.
  if (errno != 0 || (*end != ' ' && *end != '\t')) {
    return false;  // no blank between the permittivity and the name
  }
  while (*end == ' ' || *end == '\t') {
    ++end;
  }
  std::string name(end);
  name = name.substr(0, kNameLength);
  // Trimmed after the cut, which can itself leave blanks at the end; for an empty name npos + 1
  // wraps to 0.
  name.erase(name.find_last_not_of(" \t") + 1);
  // The range is tested on the wide types, so the casts below cannot overflow.
  if (name.empty() || conductivity < kLowestConductivity_s_per_m || conductivity > kHighestConductivity_s_per_m ||
      permittivity < kLowestPermittivity || permittivity > kHighestPermittivity) {
    return false;
  }
  name_ = AppString(name);
  permittivity_ = static_cast<int32_t>(permittivity);
  conductivity_s_per_m_ = static_cast<float>(conductivity);
  return true;
}
