#include "model/ReadingOrder.h"

#include <array>

namespace {

// What tells a letter from its base letter, in the order alike names take.
enum Mark : unsigned char { kNone = 1, kAcute, kGrave, kCircumflex, kRing, kDiaeresis, kTilde, kCedilla, kOther };

struct Weights {
  char base[3] = {};  // one letter, or two for a ligature
  unsigned char mark = kNone;
  unsigned char upper = 1;  // 1 lower case or no case, 2 upper case
};

struct Marked {
  const char* letters;  // lower case
  const char* bases;
  Mark mark;
};

// The marked lower-case letters of Latin-1 and Windows-1252.
const Marked kMarked[] = {
    {"\xE1\xE9\xED\xF3\xFA\xFD", "aeiouy", kAcute},
    {"\xE0\xE8\xEC\xF2\xF9", "aeiou", kGrave},
    {"\xE2\xEA\xEE\xF4\xFB", "aeiou", kCircumflex},
    {"\xE5", "a", kRing},
    {"\xE4\xEB\xEF\xF6\xFC\xFF", "aeiouy", kDiaeresis},
    {"\xE3\xF1\xF5", "ano", kTilde},
    {"\xE7", "c", kCedilla},
    {"\xF8\xF0\x9A\x9E\x83", "odszf", kOther},
};

struct Ligature {
  unsigned char letter;
  const char* bases;
};

const Ligature kLigatures[] = {{0xE6, "ae"}, {0x9C, "oe"}, {0xDF, "ss"}, {0xFE, "th"}};

// The upper case of a lower-case letter of the upper half, or 0 when it has none.
unsigned char upperOf(unsigned char lower) {
  switch (lower) {
    case 0x9A:
    case 0x9C:
    case 0x9E:
      return static_cast<unsigned char>(lower - 0x10);
    case 0xFF:
      return 0x9F;
    case 0xDF:
    case 0xF7:
      return 0;
    default:
      return lower >= 0xE0 ? static_cast<unsigned char>(lower - 0x20) : 0;
  }
}

void put(std::array<Weights, 256>& table, unsigned char lower, const char* bases, Mark mark) {
  Weights weights;
  weights.base[0] = bases[0];
  weights.base[1] = bases[1];
  weights.mark = mark;
  table[lower] = weights;
  if (const unsigned char upper = upperOf(lower)) {
    weights.upper = 2;
    table[upper] = weights;
  }
}

std::array<Weights, 256> makeTable() {
  std::array<Weights, 256> table;
  for (int byte = 1; byte < 256; ++byte) table[std::size_t(byte)].base[0] = char(byte);
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    Weights& upper = table[std::size_t(letter - 'a' + 'A')];
    upper.base[0] = letter;
    upper.upper = 2;
  }
  for (const Marked& marked : kMarked)
    for (int i = 0; marked.letters[i] != '\0'; ++i) {
      const char base[2] = {marked.bases[i], '\0'};
      put(table, static_cast<unsigned char>(marked.letters[i]), base, marked.mark);
    }
  for (const Ligature& ligature : kLigatures) put(table, ligature.letter, ligature.bases, kOther);
  return table;
}

const std::array<Weights, 256>& weightsTable() {
  static const std::array<Weights, 256> table = makeTable();
  return table;
}

}  // namespace

// The base letters, then the marks, then the cases, then the bytes, each run ended by a NUL
// below every weight: a name that begins another comes before it.
std::string readingKey(const std::string& name) {
  const std::array<Weights, 256>& table = weightsTable();
  std::string bases, marks, cases;
  for (char byte : name) {
    const Weights& weights = table[static_cast<unsigned char>(byte)];
    for (const char* base = weights.base; *base != '\0' && base < weights.base + 2; ++base) {
      bases += *base;
      marks += char(weights.mark);
      cases += char(weights.upper);
    }
  }
  std::string key;
  key.reserve(bases.size() * 3 + name.size() + 3);
  for (const std::string* run : {&bases, &marks, &cases}) {
    key += *run;
    key += '\0';
  }
  return key + name;
}

std::string readingKey(const std::string& name, const std::string& second) {
  return readingKey(name) + '\0' + readingKey(second);
}

bool readsBefore(const std::string& name, const std::string& other) { return readingKey(name) < readingKey(other); }
