/*
 * Reads the factor tables from one text and interpolates between their latitude rows. The
 * constructor skips lines until a title is recognised, then expects a fixed block of two heading
 * lines and nineteen rows, checking each number before it is stored. Because a repeated table is
 * refused, the final count proves that every combination of decile, season and activity is
 * present, so a constructed object has no gaps.
 */
#include "tools/DecileFactorTable.h"

#include "tools/SourceError.h"

#include <algorithm>
#include <cmath>

namespace kerneldata {

namespace {

struct TableKey {
  Decile decile;
  Season season;
  SolarActivity activity;
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A table title such as "a) foF2 variability: lower decile, winter, R12 < 50".
bool parseTitle(const std::string& line, TableKey& key) {
  // A line that lacks any of the parts is passed over as ordinary text, not reported; a table lost
  // that way shows up in the final count.
  if (!contains(line, "foF2 variability:")) return false;
  if (contains(line, "lower decile"))
    key.decile = Decile::Lower;
  else if (contains(line, "upper decile"))
    key.decile = Decile::Upper;
  else
    return false;
  if (contains(line, "winter"))
    key.season = Season::Winter;
  else if (contains(line, "equinox"))
    key.season = Season::Equinox;
  else if (contains(line, "summer"))
    key.season = Season::Summer;
  else
    return false;
  // The order of these tests does not matter, as none of the three texts occurs inside another.
  if (contains(line, "R12 < 50"))
    key.activity = SolarActivity::Low;
  else if (contains(line, "50 <= R12 <= 100"))
    key.activity = SolarActivity::Medium;
  else if (contains(line, "R12 > 100"))
    key.activity = SolarActivity::High;
  else
    return false;
  return true;
}

// "90" followed by the degree sign (0xB0 in Latin-1, or its UTF-8 form).
bool parseLatitudeField(const std::string& field, int& latitude) {
  size_t digits = 0;
  while (digits < field.size() && field[digits] >= '0' && field[digits] <= '9') ++digits;
  if (digits == 0 || digits > 2) return false;
  std::string sign = field.substr(digits);
  // The sign must be all that follows the digits, so a field such as "85" or "850" is refused.
  if (sign != "\xB0" && sign != "\xC2\xB0") return false;
  latitude = std::stoi(field.substr(0, digits));
  return true;
}

}  // namespace

DecileFactorTable DecileFactorTable::read(const std::string& path) { return DecileFactorTable(SourceText::read(path)); }

DecileFactorTable::DecileFactorTable(const SourceText& text) {
  bool seen[2][3][3] = {};
  int tables = 0;
  size_t i = 0;
  while (i < text.lineCount()) {
    TableKey key{};
    if (!parseTitle(text.line(i), key)) {
      ++i;
      continue;
    }
    bool& done = seen[static_cast<int>(key.decile)][static_cast<int>(key.season)][static_cast<int>(key.activity)];
    if (done) text.fail(i + 1, "table given twice");
    done = true;
    ++tables;
    size_t titleLine = i + 1;
    // The title and both heading lines take the indices i to i + 2, so this test makes the reads
    // below valid.
    if (i + 3 > text.lineCount()) text.fail(titleLine, "table ends after its title");
    // The "Lat." line and the line of hours 00..23.
    if (splitFields(text.line(i + 1)).empty() || splitFields(text.line(i + 1))[0] != "Lat.")
      text.fail(i + 2, "\"Lat.\" line expected");
    std::vector<std::string> hours = splitFields(text.line(i + 2));
    if (hours.size() != static_cast<size_t>(kHours)) text.fail(i + 3, "24 hours 00..23 expected");
    for (int h = 0; h < kHours; ++h) {
      double value = -1;
      // The hours must stand in order, because the factors are later stored by column position
      // alone.
      if (!parseReal(hours[h], value) || value != h) text.fail(i + 3, "24 hours 00..23 expected");
    }
    // i now stands on the first latitude row. The row loop advances it too, so the search for the
    // next title resumes right after the table.
    i += 3;
    for (int row = 0; row < kLatitudeRows; ++row, ++i) {
      // Here i equals the line count, which is also the 1-based number of the last line, the one
      // the message names.
      if (i >= text.lineCount()) text.fail(i, "table ends after " + std::to_string(row) + " latitude rows");
      std::vector<std::string> fields = splitFields(text.line(i));
      int latitude = -1;
      // Rows are stored by position as well, so each must carry its own latitude: row 3 has to
      // read 75 degrees.
      if (fields.empty() || !parseLatitudeField(fields[0], latitude) || latitude != 90 - 5 * row)
        text.fail(i + 1, "row for latitude " + std::to_string(90 - 5 * row) + " degrees expected");
      if (fields.size() != static_cast<size_t>(kHours + 1))
        text.fail(i + 1, "24 factors expected, found " + std::to_string(fields.size() - 1));
      for (int h = 0; h < kHours; ++h) {
        double value = 0;
        if (!parseReal(fields[h + 1], value) || value <= 0.0 || value > 5.0)
          text.fail(i + 1, "not a decile factor: \"" + fields[h + 1] + "\"");
        factors_[static_cast<int>(key.decile)][static_cast<int>(key.season)][static_cast<int>(key.activity)][row][h] =
            value;
      }
    }
  }
  // The 18 combinations are 2 deciles by 3 seasons by 3 activities.
  if (tables != 18) throw SourceError(text.name(), "holds " + std::to_string(tables) + " of the 18 decile tables");
}

double DecileFactorTable::factorAtLatitude(Decile decile, Season season, SolarActivity activity, double latitude_deg,
                                           int hour) const {
  // Both hemispheres share the rows: latitude -47 gives 43 / 5 = 8.6, so row 8 (50 degrees) weighs
  // 0.4 and row 9 (45 degrees) weighs 0.6.
  double fromPole = (90.0 - std::clamp(std::fabs(latitude_deg), 0.0, 90.0)) / 5.0;  // row index, real
  // Capped at the last row but one so that row + 1 exists. At the equator fromPole is 18, row is
  // 17 and fraction 1, which leaves the row for 0 degrees alone.
  int row = std::min(static_cast<int>(fromPole), kLatitudeRows - 2);
  double fraction = fromPole - row;
  return (1.0 - fraction) * factor(decile, season, activity, row, hour) +
         fraction * factor(decile, season, activity, row + 1, hour);
}

}  // namespace kerneldata
