#pragma once
// The IR5 table: the solar index of each month, observed or predicted, that a link takes
// when it does not give its own. Loaded from the text file "ir5" of the data directory
// at start-up, edited by the IR5 editor, which saves it whole.
//
// The file holds one month a line: year (width 4), month (width 2), IR5 (width 3) and
// "P" (predicted) or "O" (observed), separated by one blank; any kind other than "P"
// reads as observed. Lines starting with "#" are comments: those before the first month
// are the file's header, kept and written back by a save, whatever refused line stands
// among them (a comment longer than kMaxTextLineLength is refused, not kept); blank lines
// are skipped, and so are comments after the first month.

#include "model/IR5Record.h"
#include "platform/SystemPath.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class IR5Table {
 public:
  // Codes of load, save and add, shown by the catalogue error dialog.
  static constexpr int kCannotOpen = 50;
  static constexpr int kCannotRead = 51;
  static constexpr int kCannotCreateTemporary = 55;
  static constexpr int kCannotWriteTemporary = 56;
  static constexpr int kCannotReplace = 57;
  static constexpr int kAlreadyPresent = 59;
  // What lookup gives for a month without a record; the kernel input carries it as is.
  static constexpr uint16_t kNoValue = 65535;

  // Replaces the table by the months of the file; count receives the number of months
  // read, duplicates included (the first of two lines for one month stays). 0,
  // kCannotOpen (the table is then unchanged) or kCannotRead: a line that is not a month
  // (a field missing or malformed, a month outside 1..12, a year outside 0..9999 or an
  // IR5 outside 0..999, or a line longer than kMaxTextLineLength) is dropped, and the
  // lines after it are still read; badLine() then names the first one.
  int load(const plat::SystemPath& path, int& count);

  // Writes the header and every month in (year, month) order over the file at path, or
  // over the file it was loaded from when path is empty, through a temporary file that
  // replaces it only once complete. 0, kCannotCreateTemporary, kCannotWriteTemporary or
  // kCannotReplace; on failure the old file is untouched and errorNumber() tells why.
  int save(const plat::SystemPath& path = plat::SystemPath());

  // 0, or kAlreadyPresent when the month is present: nothing is inserted and the record
  // stays with the caller.
  int add(std::unique_ptr<IR5Record>&& record);
  int add(int32_t year, uint16_t month, uint16_t value, uint8_t predicted);

  const IR5Record* find(int32_t year, int month) const;
  // The IR5 of the month, or kNoValue.
  uint16_t lookup(int32_t year, int month) const;
  std::unique_ptr<IR5Record> remove(int32_t year, int month);
  void clear() { records_.clear(); }

  size_t count() const { return records_.size(); }
  const plat::SystemPath& fileName() const { return fileName_; }
  // The records in (year, month) order.
  std::vector<const IR5Record*> records() const;
  // The comment lines at the head of the file, each with its "#" and without line end.
  const std::vector<std::string>& header() const { return header_; }
  void setHeader(std::vector<std::string> lines) { header_ = std::move(lines); }
  // The first line (from 1) of fileName() that the last load dropped, 0 when none was.
  int badLine() const { return badLine_; }
  // The C library's error number of the last failed load or save.
  int errorNumber() const { return errorNumber_; }

 private:
  using Key = std::pair<int32_t, int>;

  void refuseLine(int number);

  std::map<Key, std::unique_ptr<IR5Record>> records_;
  std::vector<std::string> header_;
  plat::SystemPath fileName_;
  int errorNumber_ = 0;
  int badLine_ = 0;
};

// The name of the colour in which an entry is shown: "Forest Green" when the year or the
// month is 0 (no entry), "Black" for an observed value, and for a predicted one "red"
// once its month lies more than one month before the current month, else
// "Medium Slate Blue". The first form takes the current month from the local clock.
const char* ir5EntryColour(int year, int month, int predicted);
const char* ir5EntryColour(int year, int month, int predicted, int currentYear, int currentMonth);
