// Codes and names of the fill styles, fill rules, arc modes and directions
// used in panel files and scripts.
#pragma once

#include <cstdint>

enum ZamFillStyle : std::int32_t { ZamFillPattern = 0, ZamFillMaskPattern = 1, ZamFillColorPattern = 2 };
enum ZamArcMode : std::int32_t { ZamArcPie = 0, ZamArcChord = 1 };
enum ZamFillRule : std::int32_t { ZamEvenOddRule = 0, ZamWindingRule = 1 };
enum ZamDirection : std::int32_t {
  ZamLeft = 1,
  ZamRight = 2,
  ZamTop = 4,
  ZamBottom = 8,
  ZamTopLeft = 5,
  ZamTopRight = 6,
  ZamBottomLeft = 9,
  ZamBottomRight = 10,
  ZamCenter = 16,
  ZamHorizontal = 32,
  ZamVertical = 64,
};

// The value of a name: a leading "Zam" is skipped when the name is longer
// than 3 characters, letter case is ignored, an unknown name gives 0.
int ZamFillStyleFromName(const char* name);
int ZamArcModeFromName(const char* name);
int ZamFillRuleFromName(const char* name);
// The name of a value, or none outside the table.
const char* ZamFillStyleName(int value);
const char* ZamArcModeName(int value);
const char* ZamFillRuleName(int value);

// Directions: the printed name ("badPosition" for a code outside the table)
// and the code of a keyword (ignoring case; 0 for no keyword).
const char* ZamDirectionName(int code);
int ZamDirectionFromName(const char* name);
