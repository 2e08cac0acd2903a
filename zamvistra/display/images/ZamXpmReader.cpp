/*
 * Turns X pixmap text into an indexed image by taking its quoted strings in order instead of
 * parsing the C around them. afterMarker recognises the format and gives the starting point;
 * QuotedStrings then hands ZamDecodeXpm the values, the colour entries and the rows, so the calls
 * to next() must follow that order. A colour entry is split by readPairs and resolved by colorOf,
 * and its place in the file becomes its pixel index. Errors in the values or colours end the
 * decoding before the image is touched; faulty rows do not.
 */
#include "zamvistra/display/images/ZamXpmReader.h"

#include <cctype>
#include <cstdint>
#include <map>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace {

constexpr long kMaxCharsPerPixel = 8;
const char* const kKeys[] = {"s", "m", "g4", "g", "c"};

bool isKey(const std::string& word) {
  for (const char* key : kKeys)
    if (word == key) return true;
  return false;
}

bool sameLetters(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return i == a.size() && !b[i];
}

// Where the quoted strings start, or npos when the data is no pixmap.
std::size_t afterMarker(const std::string& bytes) {
  if (!bytes.empty() && bytes[0] == '!') {
    std::size_t end = bytes.find('\n');
    if (end == std::string::npos) end = bytes.size();
    return bytes.substr(0, end).find("XPM") == std::string::npos ? std::string::npos : end;
  }
  std::size_t open = bytes.find("/*");
  if (open == std::string::npos) return std::string::npos;
  std::size_t close = bytes.find("*/", open + 2);
  if (close == std::string::npos) return std::string::npos;
  return bytes.substr(open, close - open).find("XPM") == std::string::npos ? std::string::npos : close + 2;
}

// Hands out the quoted strings one by one, stepping over C comments.
class QuotedStrings {
 public:
  QuotedStrings(const std::string& bytes, std::size_t start) : bytes_(bytes), position_(start) {}

  // A comment mark inside a string stays text, because the search for the closing quote passes
  // over it; a quote inside a comment is skipped with the comment. An unclosed string ends the
  // sequence and leaves text as it was.
  bool next(std::string& text) {
    while (position_ < bytes_.size()) {
      if (bytes_.compare(position_, 2, "/*") == 0) {
        std::size_t close = bytes_.find("*/", position_ + 2);
        position_ = close == std::string::npos ? bytes_.size() : close + 2;
      } else if (bytes_[position_] == '"') {
        std::size_t close = bytes_.find('"', position_ + 1);
        if (close == std::string::npos) break;
        text = bytes_.substr(position_ + 1, close - position_ - 1);
        position_ = close + 1;
        return true;
      } else {
        ++position_;
      }
    }
    position_ = bytes_.size();
    return false;
  }

 private:
  const std::string& bytes_;
  std::size_t position_;
};

bool readHeader(const std::string& text, long values[4]) {
  std::istringstream in(text);
  for (int i = 0; i < 4; ++i) {
    std::string word;
    // Nine digits at most keep std::stol within a 32-bit long. Signs are refused like other
    // non-digits, and words after the fourth number are ignored.
    if (!(in >> word) || word.size() > 9 || word.find_first_not_of("0123456789") != std::string::npos) return false;
    values[i] = std::stol(word);
  }
  return true;
}

// Key and value pairs of one colour string; false for a word where a key
// belongs or a key without value.
bool readPairs(const std::string& text, std::map<std::string, std::string>& pairs) {
  std::istringstream in(text);
  std::string word, key;
  while (in >> word) {
    // A key word straight after a key is that key's value: "s c c red" gives s the value "c" and c
    // the value "red". Further words are joined with a space, so "c light blue" gives "light
    // blue".
    if (isKey(word) && (key.empty() || !pairs[key].empty())) {
      key = word;
      pairs[key];
    } else if (key.empty()) {
      return false;
    } else {
      std::string& value = pairs[key];
      value += value.empty() ? word : " " + word;
    }
  }
  if (pairs.empty()) return false;
  for (const auto& pair : pairs)
    if (pair.second.empty()) return false;
  return true;
}

bool resolve(const std::string& value, ZamImageColor& color, const ZamXpmOptions& options) {
  if (ZamParseHexColor(value, color)) return true;
  return options.lookUpName && value[0] != '#' && options.lookUpName(value, color, options.argument);
}

// The first value that resolves wins, not the first present: an "s" name that cannot be resolved
// falls through to "c". With the monochrome option "m" is tried before both.
ZamImageColor colorOf(const std::map<std::string, std::string>& pairs, const ZamXpmOptions& options) {
  std::vector<const char*> order = {"s", "c"};
  if (options.monochrome) order.insert(order.begin(), "m");
  ZamImageColor color;
  for (const char* key : order) {
    auto found = pairs.find(key);
    if (found != pairs.end() && resolve(found->second, color, options)) return color;
  }
  return options.foreground;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

}  // namespace

bool ZamParseHexColor(const std::string& text, ZamImageColor& color) {
  if (text.size() < 4 || text[0] != '#' || (text.size() - 1) % 3 != 0 || text.size() > 13) return false;
  // From 1 to 4 digits per component. "#fff" gives 15 * 17 = 255 each; "#123456789" has 3 digits
  // each, so red is 0x123 >> 4 = 0x12.
  std::size_t digits = (text.size() - 1) / 3;
  std::uint8_t component[3];
  for (std::size_t c = 0; c < 3; ++c) {
    unsigned value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
      int digit = hexValue(text[1 + c * digits + i]);
      if (digit < 0) return false;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    // One digit stands for itself repeated; longer values keep their high byte.
    component[c] = static_cast<std::uint8_t>(digits == 1 ? value * 17 : value >> (4 * (digits - 2)));
  }
  color = {component[0], component[1], component[2]};
  return true;
}

ZamDecodeResult ZamDecodeXpm(const std::string& bytes, ZamImage& image, ZamImageReport& report,
                             const ZamXpmOptions& options) {
  std::size_t start = afterMarker(bytes);
  if (start == std::string::npos) return ZamDecodeResult::NotThisFormat;
  QuotedStrings strings(bytes, start);
  std::string text;
  long header[4];
  // At least one colour is required, as pixels left unset refer to index 0 and the mask looks that
  // index up in noneEntry.
  if (!strings.next(text) || !readHeader(text, header) || !ZamImage::sizeAllowed(header[0], header[1]) ||
      header[2] < 1 || header[3] < 1 || header[3] > kMaxCharsPerPixel) {
    report.error("&ZamRACBXPMBadHeaderError");
    return ZamDecodeResult::Failed;
  }
  const std::size_t charsPerPixel = static_cast<std::size_t>(header[3]);
  std::vector<ZamImageColor> colors;
  std::unordered_map<std::string, std::uint32_t> indexOf;
  std::int32_t transparent = -1;
  std::vector<bool> noneEntry;
  for (long i = 0; i < header[2]; ++i) {
    std::map<std::string, std::string> pairs;
    // The length test must precede substr, which throws when its start lies past the end.
    if (!strings.next(text) || text.size() < charsPerPixel || !readPairs(text.substr(charsPerPixel), pairs)) {
      report.error("&ZamRACBXPMBadColDescError");
      return ZamDecodeResult::Failed;
    }
    bool none = false;
    for (const auto& pair : pairs) none = none || sameLetters(pair.second, "none");
    // Only the first none entry becomes the transparent index; noneEntry remembers every one, so
    // the mask covers pixels of later none entries too.
    if (none && transparent < 0) transparent = static_cast<std::int32_t>(colors.size());
    noneEntry.push_back(none);
    // emplace keeps the first entry when pixel characters repeat; the later one still takes a
    // place in colors, which keeps it aligned with noneEntry.
    indexOf.emplace(text.substr(0, charsPerPixel), static_cast<std::uint32_t>(colors.size()));
    colors.push_back(none ? ZamImageColor{} : colorOf(pairs, options));
  }

  image.allocate(ZamImage::Kind::Indexed, header[0], header[1]);
  image.colors = colors;
  image.transparentIndex = transparent;
  // A row ends at its last whole pixel: with 2 characters per pixel, a string of 5 gives two
  // pixels.
  for (int y = 0; y < image.height() && strings.next(text); ++y)
    for (int x = 0; x < image.width() && (static_cast<std::size_t>(x) + 1) * charsPerPixel <= text.size(); ++x) {
      auto found = indexOf.find(text.substr(static_cast<std::size_t>(x) * charsPerPixel, charsPerPixel));
      if (found != indexOf.end()) image.setPixel(x, y, found->second);
    }
  if (transparent >= 0) {
    image.mask.resize(image.pixels().size());
    for (std::size_t i = 0; i < image.mask.size(); ++i) image.mask[i] = noneEntry[image.pixels()[i]];
  }
  return ZamDecodeResult::Decoded;
}
