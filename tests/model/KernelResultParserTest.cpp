/*
 * Feeds kernel result texts to readResults and checks the tables and the valid flag it leaves in a
 * Link. The texts come either from a fixture file for one hour of a signal-to-noise link, or from
 * allHoursLossText, which prints every cell from a formula so that the expected value can be
 * recomputed. The link has to be set up first with the hour, method, reliability and frequency
 * count that match the text, since they decide which sections and columns are expected.
 */
#include "model/KernelResultParser.h"

#include "model/Link.h"
#include "model/LinkFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

namespace {

constexpr float kToleranceMhz = 1e-5f;

std::string fixture(const char* name) { return TempDir::read(std::string(HLV_TEST_DATA_DIR) + "/model/" + name); }

// The link that result-sb-hour5.txt answers.
Link hourFiveLink() {
  Link link = makeFilledLink();
  link.setHour(5);
  return link;
}

TEST(KernelResultParserTest, FillsTheTablesOfOneHourFromTheFixture) {
  Link link = hourFiveLink();
  std::istringstream in(fixture("result-sb-hour5.txt"));
  ASSERT_TRUE(readResults(in, link));
  // A good stream means that the parser stopped at its end mark without running into the end of
  // the text.
  EXPECT_TRUE(in.good());
  EXPECT_EQ(link.resultsValid(), 1);
  const LinkResults& r = link.results();
  // The fixture's numbers follow a formula in p and f, so a swapped row or column fails. For p = 2
  // and f = 1 the signal-to-noise ratio is 10 - 2 - 3 = 5 and the loss 120 + 2 + 1 = 123.
  for (int p = 0; p < kProbabilityCount; ++p) {
    SCOPED_TRACE(p);
    EXPECT_NEAR(r.luf[p][5][0], 3.10f + 0.25f * p, kToleranceMhz);
    EXPECT_NEAR(r.muf[p][5][0], 14.20f - 0.75f * p, kToleranceMhz);
    EXPECT_NEAR(r.lufElevation[p][5], 12.5f + p, kToleranceMhz);
    EXPECT_NEAR(r.mufElevation[p][5], 8.0f + p, kToleranceMhz);
    EXPECT_STREQ(r.lufPath[p][5], "1E     ");
    EXPECT_STREQ(r.mufPath[p][5], "2F2    ");
    EXPECT_EQ(r.luf[p][5][1], kNoFrequency_mhz);  // one hour: no four-minute steps
    for (int f = 0; f < 3; ++f) {
      SCOPED_TRACE(f);
      // This one cell carries the no-value numbers and is checked on its own below. Its path is
      // seven spaces as read from the text, not the empty string of a fresh link.
      if (p == 6 && f == 2) continue;
      EXPECT_NEAR(r.elevation[p][5][f], 10.0f + f + p / 10.0f, 1e-4f);
      EXPECT_NEAR(r.groupDelay[p][5][f], 14.123f + f, 1e-4f);
      EXPECT_EQ(r.snr[p][5][f], 10 - p - 3 * f);
      EXPECT_EQ(r.loss[p][5][f], 120 + p + f);
    }
  }
  EXPECT_STREQ(r.path[0][5][2], "1E1F2  ");
  EXPECT_EQ(r.elevation[6][5][2], -1.0f);
  EXPECT_EQ(r.groupDelay[6][5][2], -1.0f);
  EXPECT_EQ(r.snr[6][5][2], -99);
  EXPECT_EQ(r.loss[6][5][2], -1);
  EXPECT_STREQ(r.path[6][5][2], "       ");
  EXPECT_EQ(r.reliability[5][0], 87);
  EXPECT_EQ(r.reliability[5][1], 45);
  EXPECT_EQ(r.reliability[5][2], 0);
  // Other hours and slots hold no value, even after a link that had them.
  EXPECT_EQ(r.luf[0][4][0], kNoFrequency_mhz);
  EXPECT_EQ(r.loss[0][5][3], kNoLoss_db);
}

TEST(KernelResultParserTest, OtherHoursGoBackToNoValue) {
  Link link = hourFiveLink();
  // The link starts with every cell filled and flagged valid, so hour 6 can only show no value if
  // readResults resets the tables before it stores hour 5.
  fillResults(link.results());
  link.setResultsValid(1);
  std::istringstream in(fixture("result-sb-hour5.txt"));
  ASSERT_TRUE(readResults(in, link));
  EXPECT_EQ(link.results().muf[3][6][0], kNoFrequency_mhz);
  EXPECT_EQ(link.results().reliability[6][0], kNoReliability);
}

TEST(KernelResultParserTest, AcceptsLineFeedsWithoutCarriageReturns) {
  std::string text = fixture("result-sb-hour5.txt");
  for (size_t at; (at = text.find('\r')) != std::string::npos;) text.erase(at, 1);
  Link link = hourFiveLink();
  std::istringstream in(text);
  ASSERT_TRUE(readResults(in, link));
  EXPECT_EQ(link.results().loss[2][5][1], 123);
  EXPECT_STREQ(link.results().path[2][5][1], "2F2    ");
}

// A result text of a propagation-loss link over all hours, with 4-minute steps, in the
// kernel's columns: LUF = p + h/100 + m/10000, MUF = 20 + the same, loss 100 + f.
std::string allHoursLossText(int frequencyCount) {
  // After the #42 mark one header line comes before the rows.
  std::string text = "#40\r\n#41 conditions de propagation\r\n#42 MUF-LUF\r\nheader\r\n";
  char line[128];
  for (int p = 0; p < kProbabilityCount; ++p) {
    for (int h = 0; h < kHourCount; ++h) {
      for (int m = 0; m < kMinuteSteps; ++m) {
        // For p = 3, h = 11 and m = 7 this gives 3.1107, printed as 3.11 in the row that starts
        // with 60 11:28.
        const double luf = p + h / 100.0 + m / 10000.0;
        if (m == 0) {
          std::snprintf(line, sizeof line, "%2d %2d:00 %5.2f %-7s %4.1f %5.2f %-7s %4.1f\r\n", 30 + 10 * p, h, luf,
                        "1F2", 5.0, luf + 20, "3F2", 7.5);
        } else {
          // Only the full hour has paths and elevations. The 14 blanks replace one space, the path
          // of 7, a space, the elevation of 4 and a space, so the MUF stays in its column.
          std::snprintf(line, sizeof line, "%2d %2d:%02d %5.2f%14s%5.2f\r\n", 30 + 10 * p, h, 4 * m, luf, "", luf + 20);
        }
        text += line;
      }
    }
  }
  // Without frequencies the #43 section is left out altogether and #94 follows the MUF-LUF rows.
  if (frequencyCount > 0) {
    text += "#43 autres parametres calcules\r\nP  Heure Freq Elev TpsGrp AFF Trajet\r\n";
  }
  for (int p = 0; p < kProbabilityCount && frequencyCount > 0; ++p) {
    for (int h = 0; h < kHourCount; ++h) {
      for (int f = 0; f < frequencyCount; ++f) {
        std::snprintf(line, sizeof line, "%2d %2d:00 %4.1f %4.1f %6.3f %3d %-7s\r\n", 30 + 10 * p, h, 2.0 + f, 20.5,
                      15.25, 100 + f, "2E");
        text += line;
      }
    }
  }
  return text + "#94\r\n";
}

TEST(KernelResultParserTest, AllHoursWithTheirFourMinuteSteps) {
  // A new link computes loss over all 24 hours and asks for no reliability, so only the frequency
  // count has to be set to fit the text.
  Link link;
  link.setFrequencyCount(2);
  std::istringstream in(allHoursLossText(2));
  ASSERT_TRUE(readResults(in, link));
  EXPECT_EQ(link.resultsValid(), 1);
  const LinkResults& r = link.results();
  struct Cell {
    int p, h, m;
  };
  for (const Cell& c : {Cell{0, 0, 0}, Cell{0, 0, 14}, Cell{3, 11, 7}, Cell{6, 23, 14}}) {
    SCOPED_TRACE(testing::Message() << c.p << " " << c.h << " " << c.m);
    // Written with two decimals, the minutes' part (below 0.0015) rounds away.
    const float luf = static_cast<float>(c.p + c.h / 100.0);
    EXPECT_NEAR(r.luf[c.p][c.h][c.m], luf, kToleranceMhz);
    EXPECT_NEAR(r.muf[c.p][c.h][c.m], luf + 20, kToleranceMhz);
  }
  EXPECT_STREQ(r.mufPath[6][23], "3F2    ");
  EXPECT_EQ(r.mufElevation[6][23], 7.5f);
  // Without the S/N column the loss stands in columns 27-29 and the path from 31.
  EXPECT_EQ(r.loss[6][23][1], 101);
  EXPECT_EQ(r.snr[6][23][1], kNoSnr_db);
  EXPECT_STREQ(r.path[6][23][1], "2E     ");
  EXPECT_EQ(r.groupDelay[6][23][1], 15.25f);
}

TEST(KernelResultParserTest, IncompleteTextsAreNoResult) {
  const std::string whole = allHoursLossText(2);
  struct Case {
    const char* what;
    std::string text;
    int validBefore;
    bool parsed;
    int validAfter;
  };
  // The flag survives only when #42 never appears. The second text cut in #42 would lack minutes
  // 52 and 56 of the last hour, the one cut in #43 lacks the very last frequency row, and the
  // final case drops 7 characters: the row's line end, #94 and its own line end.
  const Case cases[] = {
      {"no #42 leaves the link as it was", "#40\r\n#41\r\n#94\r\n", 1, false, 1},
      {"empty text", "", 0, false, 0},
      {"cut in #42", whole.substr(0, whole.find("\r\n90 23:52")), 1, false, 0},
      {"cut in #43", whole.substr(0, whole.find("\r\n90 23:00  3.0")), 1, false, 0},
      {"last row without its line end", whole.substr(0, whole.size() - 7), 1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Link link;
    link.setFrequencyCount(2);
    fillResults(link.results());
    link.setResultsValid(c.validBefore);
    std::istringstream in(c.text);
    EXPECT_EQ(readResults(in, link), c.parsed);
    EXPECT_FALSE(in.good());
    EXPECT_EQ(link.resultsValid(), c.validAfter);
  }
}

TEST(KernelResultParserTest, LinkWithoutFrequenciesKeepsItsFlag) {
  for (int valid : {0, 1}) {
    SCOPED_TRACE(valid);
    Link link;
    link.setFrequencyCount(0);
    link.setResultsValid(valid);
    std::istringstream in(allHoursLossText(0));
    EXPECT_TRUE(readResults(in, link));
    // The flag keeps either value although the MUF-LUF tables are filled: 20 + 6 + 0.23 + 0.0014
    // is printed as 26.23.
    EXPECT_EQ(link.resultsValid(), valid);
    EXPECT_NEAR(link.results().muf[6][23][14], 26.23f, kToleranceMhz);
  }
}

TEST(KernelResultParserTest, ReliabilityIsReadOnlyWhenAsked) {
  std::string text = fixture("result-sb-hour5.txt");
  // The text loses everything from #44 on and gets a new end mark, so it is complete for a link
  // without reliability and too short for one that asks for it.
  text = text.substr(0, text.find("#44")) + "#94\r\n";
  Link link = hourFiveLink();
  link.setReliability(0);
  std::istringstream in(text);
  EXPECT_TRUE(readResults(in, link));
  EXPECT_EQ(link.resultsValid(), 1);
  EXPECT_EQ(link.results().reliability[5][0], kNoReliability);
  Link asking = hourFiveLink();
  std::istringstream again(text);
  EXPECT_FALSE(readResults(again, asking));
  EXPECT_EQ(asking.resultsValid(), 0);
}

}  // namespace
