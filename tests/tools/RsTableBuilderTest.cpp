/*
 * Checks how a text of decile factor tables is parsed and turned into twelve monthly kernel
 * tables. A helper writes the whole input text from a function of table, row and hour, so a test
 * can pick factors whose results are easy to work out by hand. That text goes through SourceText
 * into DecileFactorTable, and buildRsTables makes the months from it. Another test damages the
 * same text to see the parser refuse it, and the last one reads the real data file. The latitude
 * and season helpers are checked on their own.
 */
#include "tools/RsTableBuilder.h"

#include "tools/SourceError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <memory>
#include <sstream>

namespace kerneldata {
namespace {

// 18 tables in the file's order; every factor of a table is `value(table, row, hour)`.
template <typename Value>
std::string decileText(Value value) {
  const char* seasons[] = {"winter", "equinox", "summer"};
  const char* activities[] = {"R12 < 50", "50 <= R12 <= 100", "R12 > 100"};
  std::ostringstream text;
  text << "\xEF\xBB\xBFITU-R P.1239-2\nTABLE 2 and TABLE 3\n";
  int table = 0;
  for (const char* decile : {"lower", "upper"}) {
    for (int s = 0; s < 3; ++s) {
      // The activity class changes fastest, then the season, then the decile, so tables 0 to 8 are
      // lower and 9 to 17 upper. Table 5, for example, is lower decile, equinox, R12 > 100.
      for (int a = 0; a < 3; ++a, ++table) {
        text << "a) foF2 variability: " << decile << " decile, " << seasons[s] << ", " << activities[a] << "\n";
        text << "Lat.      Local time (h)\n      ";
        for (int h = 0; h < 24; ++h) text << " " << std::setw(2) << std::setfill('0') << h;
        // Unlike the width, the fill character stays set on the stream, so it has to be put back.
        text << "\n" << std::setfill(' ');
        for (int row = 0; row < 19; ++row) {
          // Rows run from 90 degrees down to 0 in steps of 5. The degree sign is one Latin-1 byte,
          // although the text opens with a UTF-8 byte order mark.
          text << 90 - 5 * row << "\xB0";
          for (int h = 0; h < 24; ++h) text << "  " << std::fixed << std::setprecision(2) << value(table, row, h);
          text << "\n";
        }
        // The blank line closes a table; the truncation check below finds the end of the first
        // table by it.
        text << "\n";
      }
    }
  }
  return text.str();
}

TEST(RsTableBuilderTest, DipClassesSitAtTheDipoleLatitudes) {
  const double expected[] = {0.0, 15.0, 33.0, 51.2, 63.8, 71.6};
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(dipoleLatitudeForModifiedDip_deg(0.5 * k), expected[k], 0.1);
    // The sign of the dip is dropped: both hemispheres give the same positive latitude.
    EXPECT_NEAR(dipoleLatitudeForModifiedDip_deg(-0.5 * k), expected[k], 0.1);
  }
}

TEST(RsTableBuilderTest, SeasonsFollowTheHemisphere) {
  // The flag is true for the northern hemisphere. Equinox months do not depend on it, while winter
  // and summer swap.
  EXPECT_EQ(seasonOfMonth(1, true), Season::Winter);
  EXPECT_EQ(seasonOfMonth(1, false), Season::Summer);
  EXPECT_EQ(seasonOfMonth(7, true), Season::Summer);
  EXPECT_EQ(seasonOfMonth(7, false), Season::Winter);
  EXPECT_EQ(seasonOfMonth(4, true), Season::Equinox);
  EXPECT_EQ(seasonOfMonth(9, false), Season::Equinox);
  EXPECT_EQ(seasonOfMonth(11, true), Season::Winter);
}

TEST(RsTableBuilderTest, RatiosComeFromTheDecilesByTheKernelsNormalLaw) {
  // Lower deciles 0.80, upper deciles 1.40 everywhere: constant in R, so both indices agree.
  DecileFactorTable factors(
      SourceText("deciles.txt", decileText([](int table, int, int) { return table < 9 ? 0.80 : 1.40; })));
  auto tables = std::make_unique<std::array<kernel::tableRS, 12>>(buildRsTables(factors));
  const kernel::tableRS& march = (*tables)[2];
  EXPECT_EQ(march.mois, 3);
  // In the last index 0 and 1 are the lower decile, 2 and 3 the upper one. A lower factor goes in
  // directly as a percentage, but an upper one is first brought from the 90% point of the normal
  // law (1.2816) to the 70% point (0.5244).
  EXPECT_EQ(march.valeur[3][10][0], 80.0);
  EXPECT_EQ(march.valeur[3][10][1], 80.0);
  // 1 + 0.40 x 0.5244 / 1.2816 = 1.1637 -> 116
  EXPECT_EQ(march.valeur[3][10][2], 116.0);
  EXPECT_EQ(march.valeur[3][10][3], 116.0);
}

TEST(RsTableBuilderTest, SolarIndexLineAndHemisphereSeason) {
  // Lower decile = 0.70 + 0.05 x activity class + 0.01 x season index (0 winter, 2 summer),
  // hour-independent; upper decile constant.
  DecileFactorTable factors(SourceText("deciles.txt", decileText([](int table, int, int) {
                                         if (table >= 9) return 1.30;
                                         // Only lower tables, 0 to 8, get this far, so the
                                         // quotient is the season index itself.
                                         int season = table / 3, activity = table % 3;
                                         return 0.70 + 0.05 * activity + 0.01 * season;
                                       })));
  auto tables = std::make_unique<std::array<kernel::tableRS, 12>>(buildRsTables(factors));
  const kernel::tableRS& january = (*tables)[0];
  // The line through (25, a), (75, a + 0.05), (150, a + 0.10): slope 0.1 / 125 x (75 - ...)
  // evaluated at 0 and 200 gives about a - 0.023 and a + 0.141.
  double slope = (-58.333 * 0.0 + -8.333 * 0.05 + 66.667 * 0.10) / (58.333 * 58.333 + 8.333 * 8.333 + 66.667 * 66.667);
  // These are the means of the offsets 0, 0.05, 0.10 and of the indices 25, 75, 150. With the
  // slope of 6.25 / 7916.7, about 0.00079, northern January comes to 68 at index 0 and 84 at 200,
  // and the southern class to 86 at 200.
  double meanY = 0.05, meanX = 250.0 / 3.0;
  // Class 10 (mu 2.5) is northern: winter in January (season 0); class 1 southern: summer.
  EXPECT_EQ(january.valeur[9][0][0], std::round(100 * (0.70 + meanY + slope * (0 - meanX))));
  EXPECT_EQ(january.valeur[9][0][1], std::round(100 * (0.70 + meanY + slope * (200 - meanX))));
  EXPECT_EQ(january.valeur[0][0][1], std::round(100 * (0.72 + meanY + slope * (200 - meanX))));
}

TEST(RsTableBuilderTest, MalformedTablesNameTheLine) {
  auto good = [](int, int, int) { return 0.9; };
  std::string text = decileText(good);
  struct Case {
    const char* name;
    std::string from, to;
    const char* message;
  };
  const Case cases[] = {
      {"wrong latitude", "\n85\xB0", "\n86\xB0", "latitude 85"},
      {"not a factor", "  0.90\n", "  x.90\n", "not a decile factor"},
      {"missing hour line", " 00 01", " 01 01", "24 hours"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string broken = text;
    // Only the first match is changed. The factor pattern ends in a newline, so it hits the last
    // hour of a row.
    broken.replace(broken.find(c.from), c.from.size(), c.to);
    try {
      DecileFactorTable factors(SourceText("deciles.txt", broken));
      ADD_FAILURE() << "no error";
    } catch (const SourceError& error) {
      EXPECT_GT(error.line(), 0);
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
  // A file cut after the first table lacks the other 17.
  size_t firstTableEnd = text.find("\n\n", text.find("a) foF2"));
  // The cut keeps the newline of the last row but not the blank line after it.
  EXPECT_THROW(DecileFactorTable(SourceText("deciles.txt", text.substr(0, firstTableEnd + 1))), SourceError);
}

TEST(RsTableBuilderTest, ReadsThePublicTable) {
  DecileFactorTable factors =
      DecileFactorTable::read(std::string(HLV_SHARED_DATA_DIR) + "/itu-r-hf/P1239-3 Decile Factors.txt");
  EXPECT_DOUBLE_EQ(factors.factor(Decile::Lower, Season::Winter, SolarActivity::Low, 0, 0), 0.67);
  EXPECT_DOUBLE_EQ(factors.factor(Decile::Lower, Season::Winter, SolarActivity::Low, 1, 3), 0.66);
  // 87.5 lies halfway between the rows for 90 and 85 degrees, so this value has to be
  // interpolated.
  EXPECT_DOUBLE_EQ(factors.factorAtLatitude(Decile::Lower, Season::Winter, SolarActivity::Low, 87.5, 0), 0.655);
  for (int row = 0; row < 19; ++row)
    EXPECT_GT(factors.factor(Decile::Upper, Season::Summer, SolarActivity::High, row, 12), 1.0) << row;
}

}  // namespace
}  // namespace kerneldata
