/*
 * Builds and joins the application's strings, taking a null pointer as empty text.
 */
#include "model/AppString.h"

#include <cstring>
#include <ostream>

// A negative length must be caught before the cast, which would turn -1 into a huge count.
AppString::AppString(int32_t length, char fill) : text_(length > 0 ? static_cast<size_t>(length) : 0, fill) {}

AppString::AppString(const char* text, bool trim) {
  if (text == nullptr) {
    return;
  }
  size_t length = trim ? static_cast<size_t>(trimmedLength(text)) : std::strlen(text);
  text_.assign(text, length);
}

AppString::AppString(const std::string& text) : text_(text) {}

AppString& AppString::operator=(const char* text) {
  text_ = text != nullptr ? text : "";
  return *this;
}

AppString AppString::operator+(const AppString& other) const { return AppString(text_ + other.text_); }

int32_t trimmedLength(const char* text) {
  if (text == nullptr) {
    return 0;
  }
  size_t length = std::strlen(text);
  // Only the end is trimmed: " a \t" gives 2, keeping the leading blank.
  while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\t')) {
    --length;
  }
  return static_cast<int32_t>(length);
}

// Writing by length also outputs any NUL inside the text.
std::ostream& operator<<(std::ostream& out, const AppString& text) { return out.write(text.c_str(), text.length()); }
