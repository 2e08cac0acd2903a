/*
 * Checks that setting a value in an ini file changes that one entry and keeps the other bytes,
 * whatever line ends the file uses. A table gives the file before and after a write, and the
 * result is compared on disk and through getValue. Other tests read files with lone CR line ends
 * and make sure that a value, section or key that could not be read back is refused before the
 * file is touched.
 */
#include "model/IniFile.h"

#include "model/TempDirFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The new line takes the line end of the file: "\r" files get "\r", and a last CR LF cut to "\r"
// is completed first. A new key goes at the end of its section, before the next one, and a new
// section goes at the end of the file after a blank line.
struct WriteBackCase {
  const char* before;
  const char* section;
  const char* key;
  const char* after;  // the whole file once "couleurs=9" is written
};

// Files cut inside their last CR LF, ended by lone CRs, or without a last line end.
const WriteBackCase kWriteBacks[] = {
    {"[HLV]\r\nnoyau=/k/ombrel\r", "HLV", "couleurs", "[HLV]\r\nnoyau=/k/ombrel\r\ncouleurs=9\r\n"},
    {"[HLV]\rnoyau=/k/ombrel\r", "HLV", "couleurs", "[HLV]\rnoyau=/k/ombrel\rcouleurs=9\r"},
    {"[HLV]\rnoyau=/k/ombrel\r[Z]\rz=1\r", "HLV", "couleurs", "[HLV]\rnoyau=/k/ombrel\rcouleurs=9\r[Z]\rz=1\r"},
    {"[HLV]\rcouleurs=1\rnoyau=/k\r", "HLV", "couleurs", "[HLV]\rcouleurs=9\rnoyau=/k\r"},
    {"[HLV]\nnoyau=/k/ombrel", "HLV", "couleurs", "[HLV]\nnoyau=/k/ombrel\ncouleurs=9\n"},
    {"[HLV]\r\nnoyau=/k\r", "BRAK", "unite", "[HLV]\r\nnoyau=/k\r\n\r\n[BRAK]\r\nunite=9\r\n"},
    {"[HLV]\r\nnoyau=/k\r\r\n", "HLV", "couleurs", "[HLV]\r\nnoyau=/k\rcouleurs=9\r\n\r\n"},
    // Saved as UTF-8 with a byte-order mark: the first section is read, and the mark kept.
    {"\xEF\xBB\xBF[BRAK]\r\nunite=1\r\ndata=/d/T\xC3\xA9l\xC3\xA9\r\n[HLV]\r\nnoyau=/k\r\n", "BRAK", "unite",
     "\xEF\xBB\xBF[BRAK]\r\nunite=9\r\ndata=/d/T\xC3\xA9l\xC3\xA9\r\n[HLV]\r\nnoyau=/k\r\n"},
    {"\xEF\xBB\xBF", "HLV", "couleurs", "\xEF\xBB\xBF\n[HLV]\ncouleurs=9\n"},
};

TEST(IniFileTest, AValueWrittenReadsBackWithTheLinesAroundItKept) {
  TempDir dir;
  const std::string path = dir.file("brak.ini");
  for (const WriteBackCase& c : kWriteBacks) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.before)));
    TempDir::write(path, c.before);
    IniFile file(plat::SystemPath::fromText(path.c_str()));
    ASSERT_TRUE(file.setValue("9", c.section, c.key));
    EXPECT_EQ(TempDir::read(path), c.after);
    // A fresh object reads what is on disk; the next line asks the object that wrote, whose own
    // view must agree. "none" stands for a missing key.
    EXPECT_EQ(IniFile(plat::SystemPath::fromText(path.c_str())).getValue(c.section, c.key).value_or("none"), "9");
    EXPECT_EQ(file.getValue(c.section, c.key).value_or("none"), "9");
  }
}

TEST(IniFileTest, LinesEndedByALoneCrAreRead) {
  TempDir dir;
  const std::string path = dir.file("brak.ini");
  TempDir::write(path, "[BRAK]\runite=1\r[HLV]\rnoyau=/k/ombrel\r");
  IniFile file(plat::SystemPath::fromText(path.c_str()));
  EXPECT_EQ(file.getValue("BRAK", "unite").value_or("none"), "1");
  EXPECT_EQ(file.getValue("HLV", "noyau").value_or("none"), "/k/ombrel");
}

TEST(IniFileTest, AValueThatWouldNotReadBackIsRefusedAndTheFileKept) {
  TempDir dir;
  const std::string path = dir.file("brak.ini");
  const std::string before = "[HLV]\nnoyau=/k\n";
  TempDir::write(path, before);
  IniFile file(plat::SystemPath::fromText(path.c_str()));
  // Already as long as a whole line may be, so "k=" in front makes it two characters too long.
  const std::string longValue(IniFile::kMaxLineLength, 'x');
  const struct {
    const char* value;
    const char* section;
    const char* key;
  } refused[] = {
      {"a\rb", "HLV", "k"}, {"1", "H\nLV", "k"}, {"1", "HLV", ""},      {"1", "HLV", "a=b"},
      {"1", "HLV", "[k"},   {"1", "HLV", "k\r"}, {nullptr, "HLV", "k"}, {longValue.c_str(), "HLV", "k"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(::testing::PrintToString(c.key));
    EXPECT_FALSE(file.setValue(c.value, c.section, c.key));
    EXPECT_EQ(TempDir::read(path), before);
  }
  // With "k=" the line has exactly kMaxLineLength characters, the longest accepted.
  const std::string longest(IniFile::kMaxLineLength - 2, 'x');
  EXPECT_TRUE(file.setValue(longest.c_str(), "HLV", "k"));
  EXPECT_EQ(IniFile(plat::SystemPath::fromText(path.c_str())).getValue("HLV", "k").value_or("none"), longest);
}

}  // namespace
