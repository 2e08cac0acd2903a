/*
 * Checks the reading of monthly sunspot records, lines of seven fields separated by semicolons. A
 * text is read into a SunspotSeries, which is then asked for its first and last month and for
 * single values by month number. Short texts cover trimming and refusals, and the published file
 * covers a full record.
 */
#include "tools/SunspotSeries.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

TEST(SunspotSeriesTest, KeepsTheStretchOfValues) {
  std::istringstream in(
      "1749;01;1749.042;  -1.0; -1.0;   -1;1\n"
      "1749;02;1749.123;  12.5; -1.0;   -1;1\r\n"
      "1749;03;1749.204;  13.0; -1.0;   -1;1\n"
      "1749;04;1749.288;  -1.0; -1.0;   -1;0\n");
  SunspotSeries series;
  std::string error;
  ASSERT_TRUE(series.read(in, error)) << error;
  // The fourth field is the value, and -1 there means none. Such months are trimmed at both ends,
  // leaving February and March; the CRLF on one line does no harm.
  EXPECT_EQ(series.firstMonth(), monthNumber(1749, 2));
  EXPECT_EQ(series.lastMonth(), monthNumber(1749, 3));
  EXPECT_DOUBLE_EQ(series.valueAt(monthNumber(1749, 3)), 13.0);
  // A month outside the stretch gives -1, not an error.
  EXPECT_DOUBLE_EQ(series.valueAt(monthNumber(1749, 4)), -1.0);
}

TEST(SunspotSeriesTest, RefusesBadTexts) {
  struct Case {
    const char* name;
    const char* text;
  } const cases[] = {
      {"missing field", "1749;01;1749.042;  1.0; -1.0;1\n"},
      {"month 13", "1749;13;1749.042;  1.0; -1.0;   -1;1\n"},
      {"not a number", "1749;01;1749.042;  x; -1.0;   -1;1\n"},
      {"skipped month", "1749;01;1749.042; 1.0; -1.0; -1;1\n1749;03;1749.2; 1.0; -1.0; -1;1\n"},
      {"gap",
       "1749;01;1749.0; 1.0; -1;-1;1\n1749;02;1749.1; -1; -1;-1;1\n"
       "1749;03;1749.2; 1.0; -1;-1;1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.text);
    SunspotSeries series;
    std::string error;
    EXPECT_FALSE(series.read(in, error));
    // A missing value between two others is refused, although it is accepted at the ends.
    EXPECT_NE(error.find("line "), std::string::npos);
    // A refused text leaves no values behind, not even those from the good lines before the bad
    // one.
    EXPECT_TRUE(series.values().empty());
  }
}

TEST(SunspotSeriesTest, ReadsThePublishedFile) {
  std::ifstream in(HLV_SHARED_DATA_DIR "/silso/SN_ms_tot_V2.0.csv");
  ASSERT_TRUE(in.is_open());
  SunspotSeries series;
  std::string error;
  ASSERT_TRUE(series.read(in, error)) << error;
  EXPECT_EQ(series.firstMonth(), monthNumber(1749, 7));
  EXPECT_EQ(series.lastMonth(), monthNumber(2024, 7));
  EXPECT_DOUBLE_EQ(series.valueAt(monthNumber(2024, 7)), 154.9);
}

}  // namespace
