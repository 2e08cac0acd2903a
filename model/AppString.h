#pragma once
// The application's string: an owned run of 8-bit characters (Windows-1252) with its length. The buffer
// always ends with a NUL after the characters, so c_str() can be handed to C routines.

#include <cstdint>
#include <iosfwd>
#include <string>

class AppString {
 public:
  AppString() = default;
  // length copies of fill; a length of 0 or less gives the empty string.
  AppString(int32_t length, char fill);
  // A copy of text (none gives the empty string), without its trailing blanks and tabs
  // when trim is set.
  AppString(const char* text, bool trim = false);  // NOLINT: implicit by design
  AppString(const std::string& text);              // NOLINT: implicit by design

  AppString& operator=(const char* text);
  AppString operator+(const AppString& other) const;

  const char* c_str() const { return text_.c_str(); }
  const char* data() const { return text_.c_str(); }
  int32_t length() const { return static_cast<int32_t>(text_.size()); }
  bool empty() const { return text_.empty(); }
  const std::string& str() const { return text_; }

  // Byte-wise comparison (bytes as unsigned), the order of every keyed list.
  int compare(const AppString& other) const { return text_.compare(other.text_); }
  bool operator==(const AppString& other) const { return text_ == other.text_; }
  bool operator!=(const AppString& other) const { return text_ != other.text_; }
  bool operator<(const AppString& other) const { return text_ < other.text_; }

 private:
  std::string text_;
};

// The length of text without its trailing blanks and tabs (0 for none).
int32_t trimmedLength(const char* text);

std::ostream& operator<<(std::ostream& out, const AppString& text);
