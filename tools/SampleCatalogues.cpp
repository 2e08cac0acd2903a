/*
 * Turns parsed source lines into the station list, the ground-type text and the IR5 table. The two
 * functions that read source lines stop at the first bad one and name it in the error.
 */
#include "tools/SampleCatalogues.h"

#include "model/GroundType.h"
#include "model/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The build tools run in the C locale, where strtod reads a point as the separator.
bool parseNumber(const std::string& text, double& value) {
  const char* begin = text.c_str();
  char* end = nullptr;
  value = std::strtod(begin, &end);
  while (*end == ' ') {
    ++end;
  }
  // Trailing spaces are accepted, but an empty text, other trailing characters, infinities and NaN
  // are refused.
  return end != begin && *end == '\0' && std::isfinite(value);
}

std::string lineText(const SourceLine& line) { return "line " + std::to_string(line.lineNumber) + ": "; }

}  // namespace

bool makeStationList(const CatalogueSource& source, StationList& stations, std::string& error) {
  for (const SourceLine& line : source.lines()) {
    double latitude = 0.0;
    double longitude = 0.0;
    // The country, field 1, may be empty; the name may not.
    if (line.fields[0].empty() || !parseNumber(line.fields[2], latitude) || !parseNumber(line.fields[3], longitude) ||
        std::fabs(latitude) > 90.0 || std::fabs(longitude) > 180.0) {
      error = lineText(line) + "a name, a country, a latitude and a longitude expected";
      return false;
    }
    auto station = std::make_unique<StationListNode>(line.fields[0], line.fields[1], latitude, longitude, 0);
    // Stations added before a refused line stay in the list, so a caller must not use it after a
    // false return.
    if (stations.add(std::move(station)) != 0) {
      error = lineText(line) + "this station is already in the list";
      return false;
    }
  }
  return true;
}

bool makeGroundTypeText(const CatalogueSource& source, std::string& text, std::string& error) {
  // Collected apart, so that text is unchanged when a line is refused.
  std::string lines;
  for (const SourceLine& line : source.lines()) {
    double conductivity_s_per_m = 0.0;
    double permittivity = 0.0;
    const std::string& name = line.fields[2];
    if (!parseNumber(line.fields[0], conductivity_s_per_m) || !parseNumber(line.fields[1], permittivity) ||
        permittivity != std::floor(permittivity) || std::fabs(permittivity) > 99.0) {
      error = lineText(line) + "a conductivity, an integer permittivity and a name expected";
      return false;
    }
    char permittivityText[8];
    std::snprintf(permittivityText, sizeof permittivityText, "%2d", static_cast<int>(permittivity));
    const std::string fileLine = formatDouble(conductivity_s_per_m, 5, 7) + " " + permittivityText + " " + name;
    GroundType check;
    // The line is read back with the program's own parser to catch a cut name or lost digits. The
    // tolerance is relative: 0.005 may differ by 5e-9. Zero must come back exactly, and a negative
    // conductivity is refused because its tolerance is below zero.
    if (!check.readLine(fileLine) || check.name().str() != name ||
        std::fabs(check.conductivity() - conductivity_s_per_m) > 1e-6 * conductivity_s_per_m) {
      error = lineText(line) + "the program would not read this ground type back as given";
      return false;
    }
    lines += fileLine + "\r\n";
  }
  text = lines;
  return true;
}

void fillIr5Table(const Ir5Series& series, IR5Table& table) {
  // Cleared first, so rows already in the table do not mix with the series.
  table.clear();
  table.setHeader(series.headerLines());
  for (const Ir5Month& month : series.months()) {
    table.add(month.year, static_cast<uint16_t>(month.month), static_cast<uint16_t>(month.value),
              month.predicted ? 1 : 0);
  }
}
