/*
 * Turns the text values of an ini file into the typed fields of one shared Settings object, which
 * the free functions below read and change. readSettings fills that object through load, where a
 * missing key falls back to a default. Changes are made in memory first, and writeSetting then
 * opens the file named by fileName again to store a single key. The angle unit is stored at once,
 * whereas palette changes only raise paletteModified until savePalette is called.
 */
#include "model/Settings.h"

#include "model/ToolkitHooks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

// Eight colours of nine digits each, three per component, with no separator: the third,
// "000167255", is red 0, green 167, blue 255. parseColours falls back on this text, so each of its
// components must be valid.
constexpr char kDefaultColours[] = "255255255000255255000167255152242000255255000255165000255000000195000101";
// The expert level's value has been written two ways in the settings files handed out:
// either one switches it on.
constexpr const char* kExpertValues[] = {"AjoutAnt", "DzxrrZou"};
constexpr int kColourCount = 8;
constexpr int kDigitsPerColour = 9;

std::string valueOr(const IniFile& file, const char* section, const char* key, const char* fallback) {
  std::optional<std::string> value = file.getValue(section, key);
  // The fallback stands in only for an absent key; a key that is present gives its value as it is.
  return value ? *value : fallback;
}

// A path key's value as the system path it names.
plat::SystemPath pathOr(const IniFile& file, const char* section, const char* key, const char* fallback) {
  return plat::SystemPath::fromStored(valueOr(file, section, key, fallback));
}

// A 3-digit component 0..255 at text[start], or -1 when it is not one.
int component(const std::string& text, size_t start) {
  // Tested first, so that a text cut short gives -1 instead of an index past its end.
  if (start + 3 > text.size()) {
    return -1;
  }
  int value = 0;
  for (size_t i = start; i < start + 3; ++i) {
    if (text[i] < '0' || text[i] > '9') {
      return -1;
    }
    value = value * 10 + (text[i] - '0');
  }
  return value <= 255 ? value : -1;
}

// Each colour of text that is three valid components; the others keep their default.
std::array<RgbColour, 8> parseColours(const std::string& text) {
  std::array<RgbColour, 8> colours{};
  const std::string defaults = kDefaultColours;
  for (int i = 0; i < kColourCount; ++i) {
    // Colour i starts at digit 9 * i, so a bad colour does not shift the ones after it.
    const size_t start = static_cast<size_t>(i * kDigitsPerColour);
    int red = component(text, start);
    int green = component(text, start + 3);
    int blue = component(text, start + 6);
    // One bad component replaces the whole colour: "000256255" has a green of 256, so red and blue
    // come from the default as well.
    if (red < 0 || green < 0 || blue < 0) {
      red = component(defaults, start);
      green = component(defaults, start + 3);
      blue = component(defaults, start + 6);
    }
    colours[static_cast<size_t>(i)] = RgbColour{red, green, blue};
  }
  return colours;
}

// Text that does not start with a number gives 0.
int parseUnit(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

void writeSetting(const char* value, const char* section, const char* key) {
  IniFile file(theSettings().fileName);
  file.setValue(value, section, key);
}

}  // namespace

int kernelTimeLimitOf(const IniFile& file) {
  const std::string text = valueOr(file, "HLV", "delaiNoyau", "");
  char* end = nullptr;
  const long seconds = std::strtol(text.c_str(), &end, 10);
  // The whole text must be the number: "3600s" stops strtol at the "s" and gives the default.
  const bool number = end != text.c_str() && *end == '\0';
  // The upper bound is 604800 seconds, seven days. An overflowing text makes strtol return its
  // largest or smallest long, which this range also turns into the default.
  return number && seconds > 0 && seconds <= 86400 * 7 ? int(seconds) : kDefaultKernelTimeLimit;
}

// Passing through load gives a new object its derived fields, such as kernelDirectory, in the same
// way as one filled from a file.
Settings::Settings() { load(IniFile(plat::SystemPath())); }

void Settings::load(const IniFile& file) {
  angleUnit = parseUnit(valueOr(file, "BRAK", "unite", "0"));
  dataDirectory = pathOr(file, "BRAK", "data", "/brak/data");
  helpDirectory = pathOr(file, "BRAK", "help", "/brak/Help");
  browser = pathOr(file, "BRAK", "browser", "");
  kernelPath = pathOr(file, "HLV", "noyau", "/brak/bin/ombrel");
  // Derived from kernelPath, so it must stay after the line that sets it.
  kernelDirectory = kernelPath.directory();
  linkDirectory = pathOr(file, "HLV", "liaisons", "/brak/liaisons");
  const std::string level = valueOr(file, "HLV", "level", "");
  // The match is exact, case included.
  expert = std::find(std::begin(kExpertValues), std::end(kExpertValues), level) != std::end(kExpertValues);
  kernelTimeLimit = kernelTimeLimitOf(file);
  colours = parseColours(valueOr(file, "HLV", "couleurs", kDefaultColours));
  // The colours now come from the file, so nothing is left to save; unsaved palette changes are
  // dropped.
  paletteModified = false;
}

Settings& theSettings() {
  // Built on the first call. The constructor runs load, so load and its helpers must not call
  // theSettings(), which would re-enter this initialisation.
  static Settings settings;
  return settings;
}

bool readSettings(const plat::SystemPath& fileName) {
  IniFile file(fileName);
  if (!file.loaded()) {
    toolkitPrint("Le fichier d'initialisation 'brak.ini' est introuvable");
    // The exit hook may return, hence the explicit false; the settings then keep the values they
    // had.
    toolkitExit(1);
    return false;
  }
  // load does not touch fileName, so it is set here for later write-backs to reach the file that
  // was read.
  theSettings().fileName = fileName;
  theSettings().load(file);
  return true;
}

const plat::SystemPath& dataDirectory() { return theSettings().dataDirectory; }
const plat::SystemPath& kernelPath() { return theSettings().kernelPath; }
const plat::SystemPath& kernelDirectory() { return theSettings().kernelDirectory; }
const plat::SystemPath& helpDirectory() { return theSettings().helpDirectory; }
const plat::SystemPath& linkDirectory() { return theSettings().linkDirectory; }
int coordinateUnit() { return theSettings().angleUnit; }
int expertLevel() { return theSettings().expert ? 1 : 0; }

const char* angleUnitText() { return theSettings().angleUnit == 1 ? "deg, min" : "deg, cent"; }

void saveAngleUnit(int unit) {
  // The unit is stored unchecked; angleUnitText treats any value but 1 as hundredths.
  theSettings().angleUnit = unit;
  writeSetting(std::to_string(unit).c_str(), "BRAK", "unite");
}

RgbColour paletteColour(int index) {
  const auto& colours = theSettings().colours;
  return index >= 0 && index < kColourCount ? colours[static_cast<size_t>(index)] : colours[0];
}

void setPaletteColour(int index, int red, int green, int blue) {
  if (index < 0 || index >= kColourCount) {
    return;
  }
  // Components are clamped rather than refused: 300 becomes 255 and -5 becomes 0.
  theSettings().colours[static_cast<size_t>(index)] =
      RgbColour{std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255)};
  theSettings().paletteModified = true;
}

void resetPalette() {
  theSettings().colours = parseColours(kDefaultColours);
  // Marked even when the colours were already the defaults, so the next savePalette writes them
  // out.
  theSettings().paletteModified = true;
}

void savePalette() {
  if (!theSettings().paletteModified) {
    return;
  }
  writeSetting(paletteText(theSettings().colours).c_str(), "HLV", "couleurs");
  theSettings().paletteModified = false;
}

std::string paletteText(const std::array<RgbColour, 8>& colours) {
  std::string text;
  for (const RgbColour& colour : colours) {
    char digits[40];
    // Clamping keeps each number at three digits, on which parseColours depends to find the
    // colours by position. The fields of Settings are public and may hold values that did not pass
    // through setPaletteColour.
    std::snprintf(digits, sizeof digits, "%03d%03d%03d", std::clamp(colour.red, 0, 255),
                  std::clamp(colour.green, 0, 255), std::clamp(colour.blue, 0, 255));
    text += digits;
  }
  return text;
}
