#include "kernel/text/InputText.h"

#include "NonRegularFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace kernel {
namespace {

TEST(InputTextTest, RealFieldsReadAsTheirLayoutSays) {
  struct Case {
    const char* field;
    int decimals;
    bool good;
    double value;
  };
  const Case cases[] = {
      {"  25", 1, true, 2.5},
      {"2.5 ", 1, true, 2.5},
      {"   2", 1, true, 0.2},
      {"    ", 1, true, 0.0},
      {" -1.5", 1, true, -1.5},
      {"1.0E1", 1, true, 10.0},
      {"1.0+1", 1, true, 10.0},
      {"15e1", 1, true, 15.0},
      {"0.00500", 5, true, 0.005},
      {"5 00", 2, true, 5.0},
      {"1x", 1, false, 0},
      {" . ", 1, false, 0},
      {"+", 1, false, 0},
      {"1.0E", 1, false, 0},
      {"1e999", 1, false, 0},
      {"1.2.3", 1, false, 0},
      {"2.5E-1", 1, true, 0.25},
      {"1.5D2", 1, true, 150.0},
      // Wider than the room a field has on the stack: read the same from a longer store.
      {"000000000000000000000000000000000000000000000000000000000000000000000000012.5", 1, true, 12.5},
      {"0000000000000000000000000000000000000000000000000000000000000000000000000125", 1, true, 12.5},
      {"  0000000000000000000000000000000000000000000000000000000000000000000000000125x", 1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    double value = -7.0;
    EXPECT_EQ(parseRealField(c.field, c.decimals, value), c.good);
    if (c.good) {
      EXPECT_NEAR(value, c.value, 1e-12);
    }
  }
}

// A field with its point is the correctly rounded double of its digits, the value strtod gives,
// to the last bit; a mantissa beyond the range of a double is refused, one below it is tiny.
TEST(InputTextTest, RealFieldsRoundAsStrtodDoes) {
  std::mt19937_64 hasard(53);
  for (int i = 0; i < 20000; ++i) {
    std::string field;
    const int whole = 1 + static_cast<int>(hasard() % 9);
    const int fraction = static_cast<int>(hasard() % 9);
    for (int k = 0; k < whole; ++k) field += static_cast<char>('0' + hasard() % 10);
    field += '.';
    for (int k = 0; k < fraction; ++k) field += static_cast<char>('0' + hasard() % 10);
    SCOPED_TRACE(field);
    double value = -7.0;
    ASSERT_TRUE(parseRealField(field, 2, value));
    EXPECT_EQ(value, std::strtod(field.c_str(), nullptr));
  }
  double value = -7.0;
  EXPECT_FALSE(parseRealField(std::string(400, '9') + ".", 0, value));
  ASSERT_TRUE(parseRealField("0." + std::string(400, '0') + "1", 0, value));
  EXPECT_EQ(value, 0.0);
}

TEST(InputTextTest, IntegerFieldsReadAsTheirLayoutSays) {
  struct Case {
    const char* field;
    bool good;
    int value;
  };
  const Case cases[] = {
      {" 12", true, 12},
      {"1 2", true, 12},
      {"   ", true, 0},
      {"-12", true, -12},
      {"+7", true, 7},
      {"1.", false, 0},
      {"- 1", true, -1},
      {"a", false, 0},
      {"99999999999", false, 0},
      {"-", false, 0},
      {"                                                                       42", true, 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    int value = -7;
    EXPECT_EQ(parseIntegerField(c.field, value), c.good);
    if (c.good) {
      EXPECT_EQ(value, c.value);
    }
  }
}

TEST(InputTextTest, LinesCountFromOneAndShortLinesArePadded) {
  std::istringstream in("#10\r\nAB\n");
  InputText text(in, "stdin");
  ASSERT_TRUE(text.next());
  EXPECT_EQ(text.lineNumber(), 1);
  EXPECT_EQ(text.text(1, 3), "#10");
  ASSERT_TRUE(text.next());
  EXPECT_EQ(text.text(1, 4), "AB  ");
  EXPECT_EQ(text.text(9, 2), "  ");
  EXPECT_FALSE(text.next());
  EXPECT_EQ(text.lineNumber(), 3);
}

TEST(InputTextTest, OverLongLinesKeepTheirFirstColumnsAndTheNextLineFollows) {
  std::istringstream in(std::string(1000000, 'a') + "\r\nX\r\n");
  InputText text(in, "stdin");
  ASSERT_TRUE(text.next());
  EXPECT_EQ(text.whole(), std::string(255, 'a'));
  ASSERT_TRUE(text.next());
  EXPECT_EQ(text.line(), "X");
  EXPECT_EQ(text.lineNumber(), 2);
}

TEST(InputTextTest, ATextPastItsSizeLimitEndsThere) {
  // "ab\ncd\n" is 6 bytes: a limit of 6 reads both lines, a limit of 5 stops in the second.
  for (std::size_t limit : {std::size_t{6}, std::size_t{5}}) {
    SCOPED_TRACE(limit);
    std::istringstream in("ab\ncd\n");
    InputText text(in, "t", limit);
    EXPECT_TRUE(text.next());
    EXPECT_EQ(text.next(), limit == 6);
    EXPECT_EQ(text.tooLong(), limit == 5);
    EXPECT_FALSE(text.next());
  }
}

// Only a regular file opens: a named pipe is refused at once instead of holding the kernel
// until a writer comes, and a socket, a device or a directory before anything is read.
TEST(InputTextTest, OnlyARegularFileOpensAsAnInputFile) {
  std::string dir = ::testing::TempDir() + "input-kinds-XXXXXX";
  ASSERT_NE(::mkdtemp(dir.data()), nullptr);
  for (const SpecialKindCase& c : kSpecialKinds) {
    SCOPED_TRACE(c.name);
    PlantedSpecialFile planted(c.kind, dir + "/input.txt");
    ASSERT_TRUE(planted.made());
    plat::InputFile file;
    errno = 0;
    EXPECT_FALSE(openInputFile(file, planted.path()));
    EXPECT_EQ(errno, c.error);
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(planted.readerWaited());
  }
  plat::InputFile file;
  EXPECT_FALSE(openInputFile(file, dir + "/no-such-input.txt"));
  EXPECT_EQ(errno, ENOENT);
  ::rmdir(dir.c_str());
}

// A stream that fails on a read (a directory opened by another means, a failing disk)
// throws from its buffer: the text ends there.
TEST(InputTextTest, AReadErrorIsAnEnd) {
  const std::string dir = ::testing::TempDir();
  std::ifstream opened(dir, std::ios::binary);
  InputText text(opened, dir);
  EXPECT_FALSE(text.next());
}

}  // namespace
}  // namespace kernel
