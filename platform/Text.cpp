/*
 * Converts between the program's 8-bit texts and UTF-8. characterOf and byteOf map single
 * characters through one table, so they stay each other's inverse; toUtf8 builds on the first and
 * appendUtf8, while the readers of UTF-8 rest on sequenceAt, which decides what is well formed.
 */
#include "platform/Text.h"

#include <cctype>

namespace plat {

namespace {

// The characters of the bytes 0x80 to 0x9F: Windows-1252's, and for the five bytes it
// leaves undefined the control characters of their own value.
constexpr char32_t kCharactersOf80To9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char32_t characterOf(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kCharactersOf80To9F[byte - 0x80] : byte;
}

std::optional<unsigned char> byteOf(char32_t character) {
  for (unsigned byte = 0x80; byte < 0xA0; ++byte)
    if (kCharactersOf80To9F[byte - 0x80] == character) return static_cast<unsigned char>(byte);
  // Characters 0x80 to 0x9F are left out because the table has already answered for them: U+0080
  // has no byte, as byte 0x80 is the euro sign.
  if (character < 0x100 && (character < 0x80 || character >= 0xA0)) return static_cast<unsigned char>(character);
  return std::nullopt;
}

std::string toUtf8(const std::string& text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (const char byte : text) appendUtf8(utf8, characterOf(static_cast<unsigned char>(byte)));
  return utf8;
}

// Every byte after the first carries six bits, the lowest last: 0xE9 becomes C3 A9.
void appendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

namespace {

// The length of the well-formed sequence at the position and its character,
// or 0 when there is none.
std::size_t sequenceAt(const std::string& text, std::size_t at, char32_t& character) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  // 0x80 to 0xBF only continue a sequence, C0 and C1 could only start overlong ones, and leads
  // above F4 would pass U+10FFFF.
  std::size_t length = lead < 0x80                    ? 1
                       : lead >= 0xC2 && lead <= 0xDF ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
  if (length == 0 || at + length > text.size()) return 0;
  // The mask drops the length bits of the lead. For E2 82 AC it leaves 2, and the loop then makes
  // 0x82 and 0x20AC.
  char32_t value = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(at + i) & 0x3F);
  }
  // The least character each length may spell, indexed by length; E0 80 80 gives 0, below 0x800,
  // and is refused as overlong.
  static const char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kLeast[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  character = value;
  return length;
}

}  // namespace

std::u32string decodeUtf8(const std::string& text) {
  std::u32string characters;
  for (std::size_t at = 0; at < text.size();) {
    char32_t character = 0;
    std::size_t length = sequenceAt(text, at, character);
    characters += length == 0 ? char32_t(0xFFFD) : character;
    // After a bad byte the reading moves on by one only, so a good character behind it is kept: E2
    // 82 41 gives two U+FFFD and then "A".
    at += length == 0 ? 1 : length;
  }
  return characters;
}

bool isUtf8(const std::string& bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    char32_t character = 0;
    const std::size_t length = sequenceAt(bytes, at, character);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::optional<std::string> fromUtf8(const std::string& utf8) {
  std::string text;
  for (const char32_t character : decodeUtf8(utf8)) {
    const std::optional<unsigned char> byte = byteOf(character);
    // Malformed input ends here too, since decodeUtf8 turns it into U+FFFD, which has no byte.
    if (!byte) return std::nullopt;
    text += char(*byte);
  }
  return text;
}

std::string fromUtf8Or(const std::string& utf8, char standIn) {
  std::string text;
  for (const char32_t character : decodeUtf8(utf8)) text += char(byteOf(character).value_or(standIn));
  return text;
}

std::size_t utf8ByteOrderMarkLength(const std::string& text) {
  const std::size_t length = sizeof kUtf8ByteOrderMark - 1;
  // A text shorter than the mark is compared with what it has, so it is unequal and gives 0.
  return text.compare(0, length, kUtf8ByteOrderMark) == 0 ? length : 0;
}

bool equalIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool isPrintableByte(int code) {
  if (code < 0x20 || code == 0x7F || code >= 0x100) return false;
  const char32_t character = characterOf(static_cast<unsigned char>(code));
  // The undefined bytes map to control characters of 0x80 to 0x9F and fail here, while byte 0x80
  // maps to 0x20AC and passes.
  return character < 0x80 || character >= 0xA0;
}

}  // namespace plat
