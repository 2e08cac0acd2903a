#pragma once
// A small JSON reader, enough for the GeoJSON masks: objects, arrays, strings, numbers,
// true, false and null. Errors are SourceErrors naming the file and line.

#include <map>
#include <string>
#include <vector>

namespace kerneldata {

class JsonValue {
 public:
  enum class Kind { Null, Boolean, Number, String, Array, Object };

  // Parses a whole document; name is used in messages.
  static JsonValue parse(const std::string& name, const std::string& text);

  Kind kind() const { return kind_; }
  int line() const { return line_; }
  double number() const { return number_; }
  const std::string& string() const { return string_; }
  const std::vector<JsonValue>& items() const { return items_; }
  // Member of an object, or nullptr when absent (or not an object).
  const JsonValue* member(const std::string& key) const;

 private:
  friend class JsonParser;
  Kind kind_ = Kind::Null;
  int line_ = 0;
  double number_ = 0;
  std::string string_;
  std::vector<JsonValue> items_;
  std::map<std::string, JsonValue> members_;
};

}  // namespace kerneldata
