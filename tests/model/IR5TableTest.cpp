/*
 * Checks a table of monthly values, each marked as predicted or observed, and the text file that
 * keeps it. Months are added or loaded, listed in date order through monthsInOrder, then saved and
 * compared byte for byte. A damaged line is skipped and reported while the good lines around it
 * stay in the table. Failed saves must give a distinct code and leave the old file as it was. The
 * last test checks the colour chosen for an entry.
 */
#include "model/IR5Table.h"

#include "FileSizeLimit.h"
#include "model/TempDirFixture.h"
#include "model/TextLine.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Turns the table into strings such as "1999-3=87P", in the order of records(), so that one
// comparison covers order, values and kinds.
std::vector<std::string> monthsInOrder(const IR5Table& table) {
  std::vector<std::string> months;
  for (const IR5Record* record : table.records()) {
    months.push_back(std::to_string(record->year()) + "-" + std::to_string(record->month()) + "=" +
                     std::to_string(record->value()) + (record->isPredicted() ? "P" : "O"));
  }
  return months;
}

TEST(IR5TableTest, WritesFixedColumnsAndLoadsThemBack) {
  TempDir dir;
  const std::string path = dir.file("ir5");
  IR5Table table;
  table.setHeader({"# made by hand"});
  // Months are added out of order on purpose, since the saved file must have them sorted. The last
  // argument is the kind: 1 is written as P, 0 as O.
  ASSERT_EQ(table.add(2000, 1, 120, 0), 0);
  ASSERT_EQ(table.add(1999, 12, 5, 0), 0);
  ASSERT_EQ(table.add(1999, 3, 87, 1), 0);
  // Year and month alone make the key: another value and kind for March 1999 are refused, and the
  // file below still has 87 P.
  EXPECT_EQ(table.add(1999, 3, 90, 0), IR5Table::kAlreadyPresent);
  ASSERT_EQ(table.save(plat::SystemPath::fromText(path)), 0);
  EXPECT_EQ(TempDir::read(path),
            "# made by hand\r\n"
            "1999  3  87 P\r\n"
            "1999 12   5 O\r\n"
            "2000  1 120 O\r\n");

  IR5Table loaded;
  int count = -1;
  ASSERT_EQ(loaded.load(plat::SystemPath::fromText(path), count), 0);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(loaded.header(), std::vector<std::string>{"# made by hand"});
  EXPECT_EQ(monthsInOrder(loaded), (std::vector<std::string>{"1999-3=87P", "1999-12=5O", "2000-1=120O"}));
  EXPECT_EQ(loaded.lookup(1999, 12), 5);
  EXPECT_EQ(loaded.lookup(1999, 4), IR5Table::kNoValue);
  EXPECT_EQ(loaded.find(1999, 4), nullptr);

  // Edit and save over its own file; a second save is byte for byte the first.
  ASSERT_NE(loaded.remove(1999, 12), nullptr);
  ASSERT_EQ(loaded.add(1998, 6, 70, 0), 0);
  // Without an argument, save writes to the path the table was loaded from.
  ASSERT_EQ(loaded.save(), 0);
  const std::string firstSave = TempDir::read(path);
  IR5Table again;
  ASSERT_EQ(again.load(plat::SystemPath::fromText(path), count), 0);
  EXPECT_EQ(monthsInOrder(again), (std::vector<std::string>{"1998-6=70O", "1999-3=87P", "2000-1=120O"}));
  ASSERT_EQ(again.save(), 0);
  EXPECT_EQ(TempDir::read(path), firstSave);
  // Only the table's own file remains, so the saves left no temporary file behind.
  EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(IR5TableTest, ReadsFreelySpacedLinesAndAnyKind) {
  TempDir dir;
  // The kind may touch the value, as in "88X", and a letter other than P counts as observed.
  TempDir::write(dir.file("ir5"), "\n  1999 3 87 P  \n1999  4  88X\n\n1999 3 1 O\n");
  IR5Table table;
  int count = -1;
  ASSERT_EQ(table.load(plat::SystemPath::fromText(dir.file("ir5")), count), 0);
  EXPECT_EQ(count, 3);  // the second line for March 1999 is read and dropped
  EXPECT_EQ(monthsInOrder(table), (std::vector<std::string>{"1999-3=87P", "1999-4=88O"}));
}

TEST(IR5TableTest, DropsBadLinesAndKeepsReading) {
  // The numeric cases stand just outside the limits: month 13 or 0, value 1000, year -1 or 10000.
  // The others lack a field, have text after the kind, or hold something that is no number.
  const std::string badLines[] = {
      "1999 13  87 P",
      "1999  0  87 P",
      "1999  3 1000 P",
      "-1  3  87 P",
      "10000  3  87 P",
      "1999  3  87",
      "1999  3  87 P extra",
      "199x  3  87 P",
      "1999  3",
      "99999999999999999999 3 87 P",
      // Longer than a line may be: refused as damage, neither the end of the file nor a
      // month read from its first characters.
      "# " + std::string(kMaxTextLineLength, 'x'),
      "1999  2  87 P" + std::string(kMaxTextLineLength, ' '),
  };
  for (const std::string& bad : badLines) {
    // Cut to 20 characters because the last two cases are longer than kMaxTextLineLength.
    SCOPED_TRACE(bad.substr(0, 20));
    TempDir dir;
    TempDir::write(dir.file("ir5"), std::string("1999  1  80 O\r\n") + bad + "\r\n2001  2  90 P\r\n");
    IR5Table table;
    int count = -1;
    // kCannotRead does not mean an empty table here: the months before and after the bad line are
    // loaded and counted, and badLine() gives the line's place in the file, counted from 1.
    EXPECT_EQ(table.load(plat::SystemPath::fromText(dir.file("ir5")), count), IR5Table::kCannotRead);
    EXPECT_EQ(table.badLine(), 2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(monthsInOrder(table), (std::vector<std::string>{"1999-1=80O", "2001-2=90P"}));
  }
}

// The header is every comment before the first month, whatever refused line stands among
// them (a line too long, or one that is no month): a save writes it back whole, the refused
// line left out. A comment after the first month is no part of it.
TEST(IR5TableTest, TheHeaderIsEveryCommentBeforeTheFirstMonthAndASaveKeepsIt) {
  // The two characters of "# " put this line just over the limit, although it starts like a
  // comment.
  const std::string tooLong = "# " + std::string(kMaxTextLineLength, 'x') + "\r\n";
  struct Case {
    const char* name;
    std::string text;
    int code;
    int badLine;
    std::vector<std::string> header;
  } const cases[] = {
      {"a line too long among the comments",
       "# a\r\n" + tooLong + "# b\r\n1999  3  87 P\r\n",
       IR5Table::kCannotRead,
       2,
       {"# a", "# b"}},
      {"a line too long first, then a comment",
       tooLong + "# b\r\n1999  3  87 P\r\n",
       IR5Table::kCannotRead,
       1,
       {"# b"}},
      {"no month first, then a comment", "199x\r\n# b\r\n1999  3  87 P\r\n", IR5Table::kCannotRead, 1, {"# b"}},
      {"a comment after the first month", "# a\r\n1999  3  87 P\r\n# c\r\n", 0, 0, {"# a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.file("ir5");
    TempDir::write(path, c.text);
    IR5Table table;
    int count = -1;
    EXPECT_EQ(table.load(plat::SystemPath::fromText(path), count), c.code);
    EXPECT_EQ(table.badLine(), c.badLine);
    EXPECT_EQ(table.header(), c.header);
    // The path is remembered even when load returned kCannotRead, so this save goes over the
    // damaged file.
    ASSERT_EQ(table.save(), 0);
    std::string saved;
    // The expected file is the header followed by the one month; the refused line and the later
    // comment are gone after the save.
    for (const std::string& line : c.header) saved += line + "\r\n";
    EXPECT_EQ(TempDir::read(path), saved + "1999  3  87 P\r\n");
  }
}

TEST(IR5TableTest, OpenAndSaveFailuresGiveTheirCodesAndKeepTheOldFile) {
  TempDir dir;
  IR5Table table;
  int count = 0;
  EXPECT_EQ(table.load(plat::SystemPath::fromText(dir.file("absent")), count), IR5Table::kCannotOpen);
  EXPECT_EQ(table.errorNumber(), ENOENT);
  EXPECT_EQ(table.load(plat::SystemPath::fromText(dir.path()), count), IR5Table::kCannotOpen);  // a directory
  // Twelve months of 15 bytes make 180 bytes, enough to run over the size limit set further down.
  for (int month = 1; month <= 12; ++month) {
    ASSERT_EQ(table.add(2020, static_cast<uint16_t>(month), 10, 0), 0);
  }
  EXPECT_EQ(table.save(plat::SystemPath::fromText(dir.file("no-such-directory/ir5"))),
            IR5Table::kCannotCreateTemporary);
  // A directory that is not empty cannot be replaced by a file, so the save gets as far as its
  // last step and fails there.
  std::filesystem::create_directories(dir.file("ir5.d/inside"));
  EXPECT_EQ(table.save(plat::SystemPath::fromText(dir.file("ir5.d"))), IR5Table::kCannotReplace);

  const std::string path = dir.file("ir5");
  const std::string old = "1999  3  87 P\r\n";
  TempDir::write(path, old);
  {
    // The old file has 15 bytes, so the limit is 25 and writing stops inside the second month.
    FileSizeLimit limit(old.size() + 10);
    EXPECT_EQ(table.save(plat::SystemPath::fromText(path)), IR5Table::kCannotWriteTemporary);
  }
  EXPECT_EQ(table.errorNumber(), EFBIG);
  EXPECT_EQ(TempDir::read(path), old);
  // The two entries are ir5.d and ir5: the failed saves removed their temporary files.
  EXPECT_EQ(dir.entryCount(), 2u);
}

TEST(IR5TableTest, EntryColours) {
  // The reference month passed below is December 2026. A missing year or month comes first, then
  // observed values are black whatever their date. A predicted value is blue from one month before
  // the reference onwards, as 2026-11 is, and red when older, as 2026-10 is.
  struct Case {
    int year, month, predicted;
    const char* colour;
  } const cases[] = {
      {0, 5, 1, "Forest Green"},
      {2026, 0, 0, "Forest Green"},
      {2020, 5, 0, "Black"},
      {2026, 11, 1, "Medium Slate Blue"},
      {2027, 6, 1, "Medium Slate Blue"},
      {2026, 10, 1, "red"},
      {2025, 12, 1, "red"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
    EXPECT_STREQ(ir5EntryColour(c.year, c.month, c.predicted, 2026, 12), c.colour);
  }
}

}  // namespace
