/*
 * Checks the helpers that write values to streams and read them back: quoted strings with escapes,
 * geometry, words, skips and numbered names. Most cases write and then read the same stream, so a
 * reader has to stop exactly where its value ends for the next read to work. Bad input shows up as
 * a warning or as a failed stream.
 */
#include "zamvistra/display/support/ZamStreamUtils.h"

#include "zamvistra/display/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(ZamStreamUtilsTest, QuotedStringsRoundTripWithTheirEscapes) {
  // The D\xE9 literals are split because a hex escape takes in every hex digit after it, and the
  // first letters of "cembre" are hex digits.
  struct Case {
    const char* text;
    const char* written;
  } cases[] = {
      {"say \"hi\" \\ now", "\"say \\\"hi\\\" \\\\ now\""},
      {"two\nlines\r", "\"two\\nlines\\r\""},
      {"", "\"\""},
      {"D\xE9"
       "cembre \\x",
       "\"D\xE9"
       "cembre \\\\x\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    std::ostringstream out;
    out << ZamQuotedString{c.text} << ' ';
    ZamWriteQuoted(out, c.text);
    EXPECT_EQ(out.str(), std::string(c.written) + " " + c.written);
    std::istringstream in(out.str());
    EXPECT_STREQ(ZamReadString(in), c.text);
    // The second read shows that the first one consumed its closing quote and nothing of the next
    // string.
    EXPECT_STREQ(ZamReadString(in), c.text);
  }
  std::ostringstream none;
  ZamWriteQuoted(none, nullptr);
  // Null is written like an empty text, so it can't be told from one when read back.
  EXPECT_EQ(none.str(), "\"\"");
}

TEST(ZamStreamUtilsTest, ReadsLooseEscapesAndANumberBeforeTheQuote) {
  // Whatever blanks and digits stand before the opening quote are passed over, here up to and
  // including 12.
  std::istringstream in("\t\r\n 12 \"a\\qb\"  \"c\"");
  EXPECT_STREQ(ZamReadString(in), "a\\qb");  // an unknown escape keeps its backslash
  EXPECT_STREQ(ZamReadString(in), "c");
}

TEST(ZamStreamUtilsTest, AMissingQuoteEndsTheReadWithoutHanging) {
  ErrorRecorder recorder;
  // The last quote is escaped, so it belongs to the text and the stream ends before the string
  // does.
  std::istringstream open("\"never closed \\\"");
  EXPECT_STREQ(ZamReadString(open), "never closed \"");
  EXPECT_EQ(recorder.lines, std::vector<std::string>{"W:Bad file near never closed \""});
  std::istringstream bare("word");
  EXPECT_STREQ(ZamReadString(bare), "");
  // With no opening quote the result is an empty text, so only the failed stream tells this from
  // "".
  EXPECT_TRUE(bare.fail());
}

TEST(ZamStreamUtilsTest, WritesAndReadsGeometry) {
  ZamTransformer t(0.1, 0, 0, 2.5, -3, 1e-7);
  std::ostringstream out;
  out << ZamPoint{-1, 2} << ZamSpace() << ZamRect{3, -4, 5, 6} << ZamSpace() << t;
  EXPECT_EQ(out.str(), "-1 2 3 -4 5 6 0.1 0 0 2.5 -3 1e-07");
  std::istringstream in(out.str());
  ZamPoint p;
  ZamRect r;
  ZamTransformer back;
  in >> p >> r >> back;
  ASSERT_TRUE(in);
  EXPECT_EQ(p, (ZamPoint{-1, 2}));
  EXPECT_EQ(r, (ZamRect{3, -4, 5, 6}));
  double v[6];
  back.getValues(v[0], v[1], v[2], v[3], v[4], v[5]);
  EXPECT_EQ(v[0], 0.1);
  EXPECT_EQ(v[5], 1e-7);
  // The third number is the width, and a negative one fails the stream.
  std::istringstream negative("0 0 -5 5");
  negative >> r;
  EXPECT_TRUE(negative.fail());
}

TEST(ZamStreamUtilsTest, ReadsWordsAndSkips) {
  std::istringstream in("//  ZamMessageDatabase 3.00 rest\nnext");
  char pair[3] = {};
  in.read(pair, 2);
  char word[8];
  // The length goes in as the buffer's size and comes out as the number of characters stored
  // without the NUL, 8 and then 7. It must be set again before the next call.
  int length = sizeof word;
  ZamReadWord(in, word, length);  // cut at the buffer's size
  EXPECT_STREQ(word, "ZamMess");
  EXPECT_EQ(length, 7);
  // The cut left the rest of the long word in the stream, and this skip passes over it with the
  // remainder of the line.
  ZamSkipTo(in, '\n');
  ZamSkipSpaces(in);
  length = sizeof word;
  ZamReadWord(in, word, length);
  EXPECT_STREQ(word, "next");
}

TEST(ZamStreamUtilsTest, MakesNumberedNames) {
  struct Case {
    const char* name;
    const char* made;
  } cases[] = {{"button12", "button13"}, {"label", "label1"}, {"x7", "x8"}, {"42", "43"}};
  for (const Case& c : cases) {
    // The caller owns the new text and frees it with delete[]. A number at the end goes up by one,
    // and a name without one gets 1.
    std::unique_ptr<char[]> made(ZamMakeNewName(c.name));
    EXPECT_STREQ(made.get(), c.made);
  }
  EXPECT_EQ(ZamMakeNewName(""), nullptr);
  EXPECT_EQ(ZamMakeNewName(nullptr), nullptr);
  std::ostringstream out;
  out << "abc";
  std::unique_ptr<char[]> copy(ZamStreamToString(out));
  EXPECT_STREQ(copy.get(), "abc");
  // 24 characters is the length of a ctime text without its line end.
  EXPECT_EQ(std::strlen(ZamGetDateString()), 24u);
}

}  // namespace

TEST(ZamStreamUtilsTest, SkippingBlanksStopsAtALineEndAndSkippingSpacesDoesNot) {
  struct Case {
    const char* text;
    int afterBlanks;  // the next character after each skip, EOF at the end
    int afterSpaces;
  };
  // A carriage return stops the blank skip just as a newline does: " \r\nx" stops at \r, while the
  // space skip runs on to x.
  const Case cases[] = {
      {" \t x", 'x', 'x'}, {"\n x", '\n', 'x'}, {" \r\nx", '\r', 'x'},
      {"x ", 'x', 'x'},    {" \t ", EOF, EOF},  {"", EOF, EOF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
    // Each skip gets its own stream, so both start at the first character.
    std::istringstream blanks(c.text), spaces(c.text);
    ZamSkipBlanks(blanks);
    ZamSkipSpaces(spaces);
    EXPECT_EQ(blanks.peek(), c.afterBlanks);
    EXPECT_EQ(spaces.peek(), c.afterSpaces);
  }
}
