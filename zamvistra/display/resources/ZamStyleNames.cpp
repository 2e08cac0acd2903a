/*
 * Translates between names and integer codes by searching small tables in order, the first match
 * winning. Fill styles, arc modes and fill rules share one pair of templates. Directions have
 * their own pair, which skips no "Zam" prefix, prints only the leading rows of its table and never
 * returns null.
 */
#include "zamvistra/display/resources/ZamStyleNames.h"

#include "zamvistra/display/internal/ZamText.h"

#include <cstring>
#include <string>

namespace {

struct NamedCode {
  const char* name;
  int code;
};

const NamedCode kFillStyles[] = {{"FillPattern", 0}, {"FillMaskPattern", 1}, {"FillColorPattern", 2}};
const NamedCode kArcModes[] = {{"ArcPie", 0}, {"ArcChord", 1}};
const NamedCode kFillRules[] = {{"EvenOddRule", 0}, {"WindingRule", 1}};

// Printed names first, then the keywords also read.
const NamedCode kDirections[] = {
    {"left", 1},
    {"right", 2},
    {"top", 4},
    {"bottom", 8},
    {"topLeft", 5},
    {"topRight", 6},
    {"bottomLeft", 9},
    {"bottomRight", 10},
    {"center", 16},
    {"horizontal", 32},
    {"vertical", 64},
    {"horizontalcenter", 32},
    {"verticalcenter", 64},
};
// Must equal the number of rows before the keywords that are only read; a new printed direction
// goes before them and raises this count.
constexpr int kPrintedDirections = 11;

template <size_t N>
int codeNamed(const NamedCode (&table)[N], const char* name) {
  if (name == nullptr) return 0;
  // "ZamArcChord" is looked up as "ArcChord" and gives 1. The length test keeps "Zam" alone from
  // becoming an empty name.
  if (std::strlen(name) > 3 && ZamEqualIgnoringCase(std::string(name, 3).c_str(), "Zam")) name += 3;
  for (const NamedCode& entry : table)
    if (ZamEqualIgnoringCase(entry.name, name)) return entry.code;
  // 0 is also the code of the first row in each table used here, so an unknown name reads as that
  // default and cannot be told from it.
  return 0;
}

template <size_t N>
const char* nameOf(const NamedCode (&table)[N], int code) {
  for (const NamedCode& entry : table)
    if (entry.code == code) return entry.name;
  // Callers must be ready for null before printing the result.
  return nullptr;
}

}  // namespace

int ZamFillStyleFromName(const char* name) { return codeNamed(kFillStyles, name); }
int ZamArcModeFromName(const char* name) { return codeNamed(kArcModes, name); }
int ZamFillRuleFromName(const char* name) { return codeNamed(kFillRules, name); }
const char* ZamFillStyleName(int value) { return nameOf(kFillStyles, value); }
const char* ZamArcModeName(int value) { return nameOf(kArcModes, value); }
const char* ZamFillRuleName(int value) { return nameOf(kFillRules, value); }

const char* ZamDirectionName(int code) {
  // The whole code must match: 5 gives "topLeft", while 3 (left and right together) gives
  // "badPosition".
  for (int i = 0; i < kPrintedDirections; ++i)
    if (kDirections[i].code == code) return kDirections[i].name;
  return "badPosition";
}

int ZamDirectionFromName(const char* name) {
  if (name == nullptr) return 0;
  for (const NamedCode& entry : kDirections)
    if (ZamEqualIgnoringCase(entry.name, name)) return entry.code;
  // No direction has code 0, so here it does mark an unknown keyword.
  return 0;
}
