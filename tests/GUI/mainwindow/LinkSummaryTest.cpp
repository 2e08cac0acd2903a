/*
 * Checks the texts, rounded numbers, side names and colours that summarizeLink derives from a
 * link, a coordinate unit, an IR5 table and a current month. Links come from stationsAt, a test
 * then sets the fields it is about, and the returned LinkSummary is compared with literals or with
 * the link's own getters. The current month is passed in rather than read from a clock, so colours
 * that depend on age come out the same on any day. Tests with many cases keep them in tables, and
 * SCOPED_TRACE names the row that failed.
 */
#include "GUI/mainwindow/LinkSummary.h"

#include "model/IR5Table.h"
#include "model/Link.h"

#include <gtest/gtest.h>

namespace {

// Today, as far as the IR5 table's predictions are concerned.
constexpr int kYear = 2026;
constexpr int kMonth = 6;

// Only the transmitter's position varies. The receiver stays at Dakar, whose negative longitude
// must read "Ouest" whatever the transmitter shows.
Link stationsAt(double latitude, double longitude) {
  Link link;
  link.transmitter().setStation(StationListNode(AppString("Paris"), AppString("France"), latitude, longitude, 0));
  link.receiver().setStation(StationListNode(AppString("Dakar"), AppString("Senegal"), 14.7, -17.4, 0));
  return link;
}

}  // namespace

TEST(LinkSummaryTest, WithoutALinkEverythingIsEmpty) {
  IR5Table table;
  const LinkSummary s = summarizeLink(nullptr, 0, table, kYear, kMonth);
  EXPECT_FALSE(s.hasLink);
  EXPECT_TRUE(s.name.empty());
  EXPECT_TRUE(s.distance.empty());
  EXPECT_TRUE(s.ir5.empty());
  EXPECT_TRUE(s.frequencies.empty());
}

// The number of decimals drops at 10, 100 and 1000 kW, and each bound belongs to the larger range:
// 9.999 keeps three decimals while 10 gets two.
TEST(LinkSummaryTest, ThePowerShowsFewerDecimalsAsItGrows) {
  struct Case {
    double power_kw;
    int decimals;
  };
  static const Case cases[] = {{9.5, 3},   {9.999, 3}, {10, 2},   {99.9, 2}, {100, 1},
                               {999.9, 1}, {1000, 0},  {5000, 0}, {0.001, 3}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.power_kw);
    EXPECT_EQ(powerDecimals(row.power_kw), row.decimals);
  }
}

// One link is summarized under both methods with nothing else changed, so every difference between
// the two summaries comes from setMethod. The loss and the required ratio have different values,
// 150 and -3, to show which one was taken as the criterion.
TEST(LinkSummaryTest, TheMethodDecidesBetweenLossAloneAndSignalToNoiseWithBandwidthAndPower) {
  IR5Table table;
  Link link = stationsAt(48.85, 2.35);
  link.setMaxLoss(150);
  link.setRequiredSnr(-3);
  link.setBandwidth(2700);
  link.transmitter().setPower(999.9f);
  link.setMethod(0);
  LinkSummary s = summarizeLink(&link, 0, table, kYear, kMonth);
  EXPECT_FALSE(s.snrMethod);
  EXPECT_STREQ(s.criterionLabel, "Affaiblissement :");
  EXPECT_EQ(s.criterion, 150);
  EXPECT_STREQ(s.bandwidthLabel, "");
  EXPECT_STREQ(s.bandwidthUnit, "");
  EXPECT_STREQ(s.powerLabel, "");
  EXPECT_STREQ(s.powerUnit, "");
  link.setMethod(1);
  s = summarizeLink(&link, 0, table, kYear, kMonth);
  EXPECT_TRUE(s.snrMethod);
  EXPECT_STREQ(s.criterionLabel, "Signal/Bruit :");
  EXPECT_EQ(s.criterion, -3);
  EXPECT_STREQ(s.bandwidthLabel, "Larg. Bande :");
  EXPECT_STREQ(s.bandwidthUnit, "Hz");
  EXPECT_EQ(s.bandwidth, 2700);
  EXPECT_STREQ(s.powerLabel, "Puiss. Emission :");
  EXPECT_STREQ(s.powerUnit, "kW");
  // The power was set as a float, so it is compared within a tolerance and not for equality with
  // the double 999.9.
  EXPECT_NEAR(s.power, 999.9, 1e-3);
  EXPECT_EQ(s.powerDecimals, 1);
}

// The sign of a coordinate moves into the side name and the number shown is its size: latitude
// -12.5 becomes 12.5 "Sud".
TEST(LinkSummaryTest, CoordinatesShowTheirSizeAndTheirSide) {
  struct Case {
    double latitude;
    double longitude;
    // 0 shows decimal degrees; 1 shows degrees with the minutes as the two decimals, so 45.5 reads
    // 45.30 because half a degree is 30 minutes.
    int unit;
    double shownLatitude;
    double shownLongitude;
    const char* latitudeSide;
    const char* longitudeSide;
  };
  static const Case cases[] = {
      {-12.5, 0, 0, 12.5, 0, "Sud", "Est"},
      {12.5, -0.25, 0, 12.5, 0.25, "Nord", "Ouest"},
      {0, 45, 0, 0, 45, "Nord", "Est"},
      {-12.5, -45.5, 1, 12.30, 45.30, "Sud", "Ouest"},
      // Minutes that round to 60 make the next degree.
      {48.9999, 1.993, 1, 49.00, 2.00, "Nord", "Est"},
      {-1.9925, -70.99966, 1, 2.00, 71.00, "Sud", "Ouest"},
      // Decimal degrees as the fields show them, to the hundredth.
      {48.9916, 1.993, 0, 48.99, 1.99, "Nord", "Est"},
      // A position that shows as zero is on the positive side, as the sheet shows it.
      {0, 0, 1, 0, 0, "Nord", "Est"},
      {-0.0001, -0.0001, 0, 0, 0, "Nord", "Est"},
      {-0.0001, -0.0001, 1, 0, 0, "Nord", "Est"},
  };
  IR5Table table;
  for (const Case& row : cases) {
    SCOPED_TRACE(std::to_string(row.latitude) + " " + std::to_string(row.longitude) + " unit " +
                 std::to_string(row.unit));
    Link link = stationsAt(row.latitude, row.longitude);
    const LinkSummary s = summarizeLink(&link, row.unit, table, kYear, kMonth);
    EXPECT_EQ(s.transmitter.name, "Paris");
    // The tolerance absorbs floating-point error but still catches a missing rounding: 48.9916
    // left as it is would miss 48.99 by 0.0016.
    EXPECT_NEAR(s.transmitter.latitude, row.shownLatitude, 1e-4);
    EXPECT_NEAR(s.transmitter.longitude, row.shownLongitude, 1e-4);
    EXPECT_STREQ(s.transmitter.latitudeSide, row.latitudeSide);
    EXPECT_STREQ(s.transmitter.longitudeSide, row.longitudeSide);
    EXPECT_EQ(s.receiver.name, "Dakar");
    EXPECT_STREQ(s.receiver.longitudeSide, "Ouest");
  }
}

TEST(LinkSummaryTest, TheIr5ComesFromTheLinkElseFromTheTableColouredByItsAge) {
  struct Case {
    const char* what;
    // -1 means the link carries no index of its own, which sends the lookup to the table.
    int linkIr5;
    int recordYear;  // 0: no record for the link's month
    int recordMonth;
    bool predicted;
    const char* shown;
    const char* colour;
  };
  // The link is for March 2026; today is June 2026.
  static const Case cases[] = {
      {"the link's own", 42, 2026, 3, true, "42", "Forest Green"},
      {"measured", -1, 2026, 3, false, "77", "Black"},
      {"predicted, three months old", -1, 2026, 3, true, "77", "red"},
      {"no record", -1, 0, 0, false, "", "Black"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    IR5Table table;
    // The table's 77 differs from the link's 42, so the text shown tells the source. In the first
    // row both exist for the same month and the link's value must win, with its own colour even
    // though the record is a prediction.
    if (row.recordYear != 0) table.add(row.recordYear, std::uint16_t(row.recordMonth), 77, row.predicted ? 1 : 0);
    Link link = stationsAt(48.85, 2.35);
    link.setYear(2026);
    link.setMonth(3);
    link.setIr5(row.linkIr5);
    const LinkSummary s = summarizeLink(&link, 0, table, kYear, kMonth);
    EXPECT_EQ(s.ir5, row.shown);
    EXPECT_STREQ(s.ir5Colour, row.colour);
  }
}

// Age is counted in whole months across years. December 2025 is 12 + 6 - 12 = 6 months old and
// red, though comparing month numbers alone would make it look later than June. Two months is
// already too old, and a month still to come counts as recent.
TEST(LinkSummaryTest, APredictionIsRecentWhileLessThanTwoMonthsOld) {
  struct Case {
    int year;
    int month;
    const char* colour;
  };
  // Today is June 2026.
  static const Case cases[] = {{2026, 4, "red"},
                               {2026, 5, "Medium Slate Blue"},
                               {2026, 6, "Medium Slate Blue"},
                               {2027, 1, "Medium Slate Blue"},
                               {2025, 12, "red"}};
  for (const Case& row : cases) {
    SCOPED_TRACE(std::to_string(row.year) + "/" + std::to_string(row.month));
    IR5Table table;
    // The record and the link share the same month, so the lookup finds it; the last argument, 1,
    // marks it as a prediction.
    table.add(row.year, std::uint16_t(row.month), 90, 1);
    Link link = stationsAt(48.85, 2.35);
    link.setYear(row.year);
    link.setMonth(row.month);
    link.setIr5(-1);
    EXPECT_STREQ(summarizeLink(&link, 0, table, kYear, kMonth).ir5Colour, row.colour);
  }
}

TEST(LinkSummaryTest, NameDistanceAzimuthsDateAndFrequencies) {
  IR5Table table;
  Link link = stationsAt(48.85, 2.35);
  link.setName(AppString("Essai"));
  link.setMonth(12);
  link.setYear(2025);
  link.setFrequencyCount(3);
  link.setFrequency(0, 3.5f);
  link.setFrequency(1, 14.2f);
  link.setFrequency(2, 28.0f);
  const LinkSummary s = summarizeLink(&link, 0, table, kYear, kMonth);
  EXPECT_EQ(s.name, "Essai");
  char expected[32];
  // The expected text is built from the link's own getter, so this checks the rounding and the
  // unit, not the distance calculation itself.
  std::snprintf(expected, sizeof expected, "%.0f km", link.getDistance());
  EXPECT_EQ(s.distance, expected);
  std::snprintf(expected, sizeof expected, "%.1f deg", link.getAzimuth());
  EXPECT_EQ(s.azimuthE, expected);
  std::snprintf(expected, sizeof expected, "%.1f deg", link.getReverseAzimuth());
  EXPECT_EQ(s.azimuthR, expected);
  // The literal is split because a hexadecimal escape takes every hex digit that follows: the "ce"
  // of "cembre" would be read as part of \xE9.
  EXPECT_EQ(s.date,
            "D\xE9"
            "cembre 2025");
  // Frequencies have one decimal and are padded to four characters, hence the space before 3.5.
  EXPECT_EQ(s.frequencies, (std::vector<std::string>{" 3.5", "14.2", "28.0"}));
}
