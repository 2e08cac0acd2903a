#pragma once
// The settings of the windowed program, read once at start-up from "brak.ini" in the
// working directory, and the two settings it writes back: the angle unit and the eight
// chart colours.
//
// The file is a text of the program (Windows-1252) but for the values of its path keys
// ("data", "help", "browser", "noyau", "liaisons"), which are system paths: a value that
// is UTF-8 (written by the build or by a Linux editor) names the path it spells, byte for
// byte, and any other value is an older file's Windows-1252 text, which names its UTF-8
// form (SystemPath::fromStored). A write-back replaces only the line of its own key and
// keeps every other line, path values included, byte for byte.

#include "model/IniFile.h"

#include <array>
#include <string>

// How long a calculation may run before the kernel is ended, in seconds: key "delaiNoyau"
// of section "HLV"; a missing, non-numeric or non-positive value gives the default (an
// hour, far beyond a month of any link).
constexpr int kDefaultKernelTimeLimit = 3600;
int kernelTimeLimitOf(const IniFile& file);

struct RgbColour {
  int red;
  int green;
  int blue;
};

class Settings {
 public:
  Settings();

  // Fills every setting from file; a missing key takes its default.
  void load(const IniFile& file);

  plat::SystemPath fileName = plat::SystemPath::fromText("brak.ini");  // the file the write-backs go to
  int angleUnit = 0;                                                   // 1 = degrees and minutes, other = hundredths
  plat::SystemPath dataDirectory;
  plat::SystemPath helpDirectory;
  plat::SystemPath browser;  // a path, or a name looked up in PATH
  plat::SystemPath kernelPath;
  plat::SystemPath kernelDirectory;
  plat::SystemPath linkDirectory;
  bool expert = false;
  int kernelTimeLimit = kDefaultKernelTimeLimit;  // seconds
  std::array<RgbColour, 8> colours{};
  bool paletteModified = false;
};

// The one settings object of the run.
Settings& theSettings();

// Reads fileName into theSettings(). When the file cannot be read, prints the missing
// file message and ends the program through the toolkit hooks; returns false if the
// exit hook returns.
bool readSettings(const plat::SystemPath& fileName = plat::SystemPath::fromText("brak.ini"));

const plat::SystemPath& dataDirectory();
const plat::SystemPath& kernelPath();
const plat::SystemPath& kernelDirectory();
const plat::SystemPath& helpDirectory();
const plat::SystemPath& linkDirectory();
int coordinateUnit();
int expertLevel();

// "deg, min" when the angle unit is 1, else "deg, cent".
const char* angleUnitText();

// Makes unit the current angle unit and writes it as "unite" in section "BRAK".
void saveAngleUnit(int unit);

// The chart colour of index 0..7 (the first colour for other indexes).
RgbColour paletteColour(int index);
// Sets colour index 0..7 (other indexes are ignored) and marks the palette modified.
void setPaletteColour(int index, int red, int green, int blue);
// Restores the default colours and marks the palette modified.
void resetPalette();
// Writes "couleurs" in section "HLV" when the palette is modified.
void savePalette();

// The "couleurs" text of a palette: three 3-digit numbers per colour.
std::string paletteText(const std::array<RgbColour, 8>& colours);
