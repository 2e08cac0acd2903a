/*
 * Parses a monthly series and keeps the one unbroken stretch of months that hold values. load
 * fetches the bytes and hands them to read, which takes each line that is not blank through
 * parseRow and checks the sequence of months before it keeps a value. The members are set only
 * after the whole text has passed, so a failure leaves the earlier series in place.
 */
#include "tools/SunspotSeries.h"

#include "tools/SourceFile.h"

#include <cstdlib>
#include <istream>
#include <sstream>

namespace {

bool parseInt(const std::string& field, int& value) {
  const char* begin = field.c_str();
  char* end = nullptr;
  const long parsed = std::strtol(begin, &end, 10);
  while (*end == ' ') {
    ++end;
  }
  // An end equal to begin means no number was found. The bounds keep monthNumber far inside an
  // int: year 100000, month 12 gives 1200011.
  if (end == begin || *end != '\0' || parsed < -100000 || parsed > 100000) {
    return false;
  }
  value = static_cast<int>(parsed);
  return true;
}

// The C locale is in force in the build tools, so strtod reads a point as the separator.
bool parseReal(const std::string& field, double& value) {
  const char* begin = field.c_str();
  char* end = nullptr;
  value = std::strtod(begin, &end);
  while (*end == ' ') {
    ++end;
  }
  // A NaN differs from itself, so the last test refuses it.
  return end != begin && *end == '\0' && value == value;
}

std::vector<std::string> splitRecord(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  std::string field;
  // Nothing is produced after a closing ';': "a;b;" gives two fields, and parseRow wants exactly
  // seven.
  while (std::getline(in, field, ';')) {
    fields.push_back(field);
  }
  return fields;
}

struct Row {
  int month = 0;  // month number
  double value = -1.0;
};

bool parseRow(std::string line, Row& row) {
  if (!line.empty() && line.back() == '\r') {
    line.pop_back();
  }
  const std::vector<std::string> fields = splitRecord(line);
  int year = 0;
  int month = 0;
  if (fields.size() != 7 || !parseInt(fields[0], year) || !parseInt(fields[1], month) || month < 1 || month > 12 ||
      year < 0 || !parseReal(fields[3], row.value)) {
    return false;
  }
  row.month = monthNumber(year, month);
  return true;
}

}  // namespace

bool SunspotSeries::load(const std::string& path, std::string& error) {
  std::string bytes;
  if (!readSourceFile(path, bytes, error)) {
    return false;
  }
  std::istringstream in(bytes);
  return read(in, error);
}

bool SunspotSeries::read(std::istream& in, std::string& error) {
  std::vector<double> values;
  int first = -1;
  int previous = -1;
  int lineNumber = 0;
  bool stretchEnded = false;
  std::string line;
  while (std::getline(in, line)) {
    ++lineNumber;
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (line.empty() || line == "\r") {
      continue;
    }
    Row row;
    if (!parseRow(line, row)) {
      error = where + "not a line of year;month;date;value;deviation;count;marker";
      return false;
    }
    if (previous >= 0 && row.month != previous + 1) {
      error = where + "this month does not follow the month before";
      return false;
    }
    previous = row.month;
    if (row.value < 0.0) {
      // Months without a value may come before the first value or after the last. One that follows
      // a value closes the stretch, and any later value is then an error.
      stretchEnded = first >= 0;
      continue;
    }
    if (stretchEnded) {
      error = where + "a value after a month without one";
      return false;
    }
    if (first < 0) {
      first = row.month;
    }
    values.push_back(row.value);
  }
  values_ = std::move(values);
  firstMonth_ = first;
  return true;
}

double SunspotSeries::valueAt(int month) const {
  // With a stretch starting at month 24000, month 24002 reads index 2.
  const int index = month - firstMonth_;
  if (values_.empty() || index < 0 || index > lastIndex()) {
    return -1.0;
  }
  return values_[static_cast<size_t>(index)];
}
