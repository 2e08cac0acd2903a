/*
 * Keeps the months of the IR5 table in a map keyed by (year, month) and moves them between that
 * map and its text file. load passes each line through a chain of tests (too long, comment, blank,
 * month); parseRecord makes the record and add puts it in the map. save walks the same map, so the
 * file comes out in key order whatever order it was read in. The header lines, the file name and
 * the error fields are the state that load leaves for save and for the caller's messages.
 */
#include "model/IR5Table.h"

#include "model/ByteForm.h"
#include "model/DateText.h"
#include "model/TextLine.h"
#include "platform/SafeSave.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// The widths the file gives its fields bound what a line may hold.
constexpr long kLastYear = 9999;
// This limit also keeps a value read from the file apart from kNoValue (65535).
constexpr long kLastValue = 999;

void skipBlanks(const char*& p) {
  while (*p == ' ' || *p == '\t') {
    ++p;
  }
}

// Leaves p after the digits, ready for the next field. The first character must be a digit, so
// "-5" and "+5" are refused although strtol would take them.
bool readRecordField(const char*& p, long first, long last, long& value) {
  skipBlanks(p);
  if (*p < '0' || *p > '9') {
    return false;
  }
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an older error would refuse
  // a good number.
  errno = 0;
  value = std::strtol(p, &end, 10);
  p = end;
  return errno == 0 && value >= first && value <= last;
}

// One month from a line without its line end; none when the line is not one.
std::unique_ptr<IR5Record> parseRecord(const std::string& line) {
  const char* p = line.c_str();
  long year = 0;
  long month = 0;
  long value = 0;
  if (!readRecordField(p, 0, kLastYear, year) || !readRecordField(p, 1, 12, month) ||
      !readRecordField(p, 0, kLastValue, value)) {
    return nullptr;
  }
  skipBlanks(p);
  // The kind is one character: in "1995 7 42 PX" the X is left over and the line is refused.
  const char kind = *p;
  if (kind == '\0') {
    return nullptr;
  }
  ++p;
  skipBlanks(p);
  if (*p != '\0' || p != line.c_str() + line.size()) {
    return nullptr;  // more text, or a NUL inside the line
  }
  return std::make_unique<IR5Record>(static_cast<int32_t>(year), static_cast<uint16_t>(month),
                                     static_cast<uint16_t>(value), kind == 'P' ? 1 : 0);
}

// Blanks may stand before the "#"; a line of blanks alone is no comment.
bool isComment(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t");
  return first != std::string::npos && line[first] == '#';
}

// Lines end with CR LF, as the files have always been written.
std::string formatRecord(const IR5Record& record) {
  // The widths are minimums: July 1995, value 42, predicted gives "1995  7  42 P". Even the widest
  // field values stay well under 64 characters.
  char line[64];
  std::snprintf(line, sizeof line, "%4d %2u %3u %c\r\n", static_cast<int>(record.year()),
                static_cast<unsigned>(record.month()), static_cast<unsigned>(record.value()),
                record.isPredicted() ? 'P' : 'O');
  return line;
}

}  // namespace

int IR5Table::load(const plat::SystemPath& path, int& count) {
  // The file was written through a text stream: its CR LF pairs read as line ends.
  std::string text;
  badLine_ = 0;
  if (!readByteFormFile(path, text)) {
    // errno is kept at once, before another call can change it.
    errorNumber_ = errno;
    return kCannotOpen;
  }
  records_.clear();
  header_.clear();
  fileName_ = path;
  count = 0;
  std::istringstream in(text);
  TextLines lines(in);
  std::string line;
  while (lines.next(line)) {
    // Tested first, so that an overlong comment is refused too and never reaches the header.
    if (lines.tooLong()) {
      refuseLine(lines.number());
      continue;
    }
    if (isComment(line)) {
      // A refused line among them does not end the header: a save keeps every comment read.
      if (count == 0) {
        header_.push_back(line);
      }
      continue;
    }
    if (isBlankLine(line)) {
      continue;
    }
    std::unique_ptr<IR5Record> record = parseRecord(line);
    if (record == nullptr) {
      refuseLine(lines.number());
      continue;
    }
    // Counted before add, whose result is not used: two lines for one month give a count of 2 and
    // one record. A count above 0 also closes the header.
    ++count;
    add(std::move(record));
  }
  return badLine_ == 0 ? 0 : kCannotRead;
}

void IR5Table::refuseLine(int number) {
  if (badLine_ == 0) {
    badLine_ = number;
  }
}

int IR5Table::save(const plat::SystemPath& path) {
  std::string text;
  for (const std::string& line : header_) {
    text += line + "\r\n";
  }
  for (const auto& entry : records_) {
    text += formatRecord(*entry.second);
  }
  // Saving to another path leaves fileName_ alone, so a later save without a path still goes to
  // the loaded file.
  const int code = plat::saveResultCode(plat::saveFileSafely(path.empty() ? fileName_ : path, text),
                                        kCannotCreateTemporary, kCannotWriteTemporary, kCannotReplace);
  if (code != 0) {
    errorNumber_ = errno;
  }
  return code;
}

// The record must not be null. It is moved from only once the key is known to be new, which is
// what leaves a duplicate with the caller.
int IR5Table::add(std::unique_ptr<IR5Record>&& record) {
  const Key key(record->year(), record->month());
  if (records_.count(key) != 0) {
    return kAlreadyPresent;
  }
  records_.emplace(key, std::move(record));
  return 0;
}

int IR5Table::add(int32_t year, uint16_t month, uint16_t value, uint8_t predicted) {
  return add(std::make_unique<IR5Record>(year, month, value, predicted));
}

// The table keeps ownership; the pointer holds until the month is removed or the table is cleared,
// reloaded or destroyed.
const IR5Record* IR5Table::find(int32_t year, int month) const {
  const auto found = records_.find(Key(year, month));
  return found != records_.end() ? found->second.get() : nullptr;
}

uint16_t IR5Table::lookup(int32_t year, int month) const {
  const IR5Record* record = find(year, month);
  return record != nullptr ? record->value() : kNoValue;
}

std::unique_ptr<IR5Record> IR5Table::remove(int32_t year, int month) {
  const auto found = records_.find(Key(year, month));
  if (found == records_.end()) {
    return nullptr;
  }
  // Taken out before the erase, which would otherwise destroy the record with its entry.
  std::unique_ptr<IR5Record> record = std::move(found->second);
  records_.erase(found);
  return record;
}

std::vector<const IR5Record*> IR5Table::records() const {
  std::vector<const IR5Record*> list;
  list.reserve(records_.size());
  for (const auto& entry : records_) {
    list.push_back(entry.second.get());
  }
  return list;
}

const char* ir5EntryColour(int year, int month, int predicted) {
  int currentYear = 0;
  int currentMonth = 0;
  currentYearMonth(currentYear, currentMonth);
  return ir5EntryColour(year, month, predicted, currentYear, currentMonth);
}

const char* ir5EntryColour(int year, int month, int predicted, int currentYear, int currentMonth) {
  if (year == 0 || month == 0) {
    return "Forest Green";
  }
  if (predicted == 0) {
    return "Black";
  }
  // Counting in months crosses year ends: in January 2024, November 2023 gives 12 - 10 = 2, red,
  // and December 2023 gives 12 - 11 = 1, still blue. Future months give negative numbers and stay
  // blue.
  const long monthsBehind = (static_cast<long>(currentYear) - year) * 12 + (currentMonth - month);
  return monthsBehind < 2 ? "Medium Slate Blue" : "red";
}
