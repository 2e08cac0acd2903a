/*
 * Reads a JSON text by recursive descent into a tree of JsonValue objects. JsonParser moves one
 * position through the text and counts lines as it skips white space, so that errors and values
 * carry a line number. parseValue() chooses by the first character and calls itself for members
 * and items; document() starts it and refuses trailing text. The first error ends the parse with
 * an exception, so callers get a whole tree or none.
 */
#include "tools/JsonValue.h"

#include "tools/SourceError.h"
#include "tools/SourceText.h"

#include <cctype>

namespace kerneldata {

class JsonParser {
 public:
  // Only references to the name and text are kept, so both must outlive the parser.
  JsonParser(const std::string& name, const std::string& text) : name_(name), text_(text) {}

  JsonValue document() {
    skipSpace();
    JsonValue value = parseValue(0);
    skipSpace();
    if (pos_ != text_.size()) fail("text after the end of the document");
    return value;
  }

 private:
  // Bounds the recursion, so deeply nested input ends in an error instead of exhausting the stack.
  // The document itself is depth 0, and a value inside 65 containers is refused.
  static constexpr int kMaxDepth = 64;

  [[noreturn]] void fail(const std::string& what) const { throw SourceError(name_, line_, what); }

  void skipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
      if (text_[pos_] == '\n') ++line_;
      ++pos_;
    }
  }

  void expect(char c) {
    skipSpace();
    if (pos_ >= text_.size() || text_[pos_] != c) fail(std::string("'") + c + "' expected");
    ++pos_;
  }

  bool consumeWord(const char* word) {
    std::string w(word);
    if (text_.compare(pos_, w.size(), w) != 0) return false;
    pos_ += w.size();
    return true;
  }

  JsonValue parseValue(int depth) {
    if (depth > kMaxDepth) fail("values nested too deeply");
    skipSpace();
    if (pos_ >= text_.size()) fail("unexpected end of the document");
    JsonValue value;
    // Taken before the content is read, so a container reports the line it opens on, not the one
    // it closes on.
    value.line_ = line_;
    char c = text_[pos_];
    if (c == '{') {
      value.kind_ = JsonValue::Kind::Object;
      ++pos_;
      skipSpace();
      // An empty object is handled here because the loop requires a member name, which also makes
      // a comma before the closing brace an error.
      if (pos_ < text_.size() && text_[pos_] == '}') return ++pos_, value;
      for (;;) {
        skipSpace();
        if (pos_ >= text_.size() || text_[pos_] != '"') fail("member name expected");
        std::string key = parseString();
        expect(':');
        // A repeated name overwrites the earlier value, so the last one counts.
        value.members_[key] = parseValue(depth + 1);
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == ',') {
          ++pos_;
          continue;
        }
        expect('}');
        return value;
      }
    }
    if (c == '[') {
      value.kind_ = JsonValue::Kind::Array;
      ++pos_;
      skipSpace();
      if (pos_ < text_.size() && text_[pos_] == ']') return ++pos_, value;
      for (;;) {
        value.items_.push_back(parseValue(depth + 1));
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == ',') {
          ++pos_;
          continue;
        }
        expect(']');
        return value;
      }
    }
    if (c == '"') {
      value.kind_ = JsonValue::Kind::String;
      value.string_ = parseString();
      return value;
    }
    if (consumeWord("true")) {
      value.kind_ = JsonValue::Kind::Boolean;
      // A true value also reads as 1 through number(), while false keeps the default 0.
      value.number_ = 1;
      return value;
    }
    if (consumeWord("false")) {
      value.kind_ = JsonValue::Kind::Boolean;
      return value;
    }
    // A new value already has the kind Null, so nothing needs setting.
    if (consumeWord("null")) return value;
    // Collects the longest run of characters that can occur in a number and leaves it to parseReal
    // to judge whether they form one.
    size_t end = pos_;
    while (end < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[end])) ||
                                  std::string("+-.eE").find(text_[end]) != std::string::npos))
      ++end;
    if (!parseReal(text_.substr(pos_, end - pos_), value.number_)) fail("value expected");
    value.kind_ = JsonValue::Kind::Number;
    pos_ = end;
    return value;
  }

  // A string without decoding of escapes beyond the quote and backslash (names only).
  std::string parseString() {
    ++pos_;  // opening quote
    std::string out;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      if (text_[pos_] == '\n') fail("line end inside a string");
      if (text_[pos_] == '\\') {
        // Steps over the backslash so that the next character is taken literally: an escaped quote
        // does not end the string, and a backslash followed by n gives the letter n.
        if (++pos_ >= text_.size()) break;
      }
      out.push_back(text_[pos_++]);
    }
    if (pos_ >= text_.size()) fail("unterminated string");
    ++pos_;
    return out;
  }

  const std::string& name_;
  const std::string& text_;
  size_t pos_ = 0;
  int line_ = 1;
};

JsonValue JsonValue::parse(const std::string& name, const std::string& text) {
  return JsonParser(name, text).document();
}

// The pointer leads into this value's own map, so it is valid only while the value lives and is
// not changed.
const JsonValue* JsonValue::member(const std::string& key) const {
  auto found = members_.find(key);
  return found == members_.end() ? nullptr : &found->second;
}

}  // namespace kerneldata
