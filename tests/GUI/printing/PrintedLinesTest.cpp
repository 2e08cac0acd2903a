/*
 * Checks the lines of text a printed page shows for a link: the date with its solar index, a
 * station with its position, and the time of printing. Apart from the line for the current time,
 * each result is compared whole, in Latin-1 bytes, so a changed space, sign or rounding fails. The
 * index cases look up a table filled in the test itself.
 */
#include "GUI/printing/PrintedLines.h"

#include "model/IR5Table.h"
#include "model/Link.h"

#include <gtest/gtest.h>

namespace {

Link marchLink(int ir5) {
  Link link;
  link.setMonth(3);
  link.setYear(2024);
  link.setIr5(ir5);
  return link;
}

}  // namespace

// Without an index of its own the link prints the catalogue's for its month; a month
// the catalogue no longer holds prints as unknown rather than as a number.
TEST(PrintedLinesTest, TheSolarIndexIsTheLinksOwnOrTheCataloguesForItsMonth) {
  IR5Table table;
  ASSERT_EQ(table.add(2024, 3, 118, 1), 0);
  ASSERT_EQ(table.add(2024, 4, 7, 1), 0);
  struct Case {
    const char* name;
    int linkIr5;
    int month;
    int printed;
    const char* shown;
  };
  // An own index of 0 counts as an index, so kNoLinkIr5 alone sends the lookup to the table. May
  // has no entry there: the number is -1 and the line says "inconnu".
  static const Case cases[] = {
      {"own", 42, 3, 42, "42"},
      {"own zero", 0, 3, 0, "0"},
      {"catalogue", kNoLinkIr5, 3, 118, "118"},
      {"catalogue, next month", kNoLinkIr5, 4, 7, "7"},
      {"neither", kNoLinkIr5, 5, -1, "inconnu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Link link = marchLink(c.linkIr5);
    link.setMonth(c.month);
    EXPECT_EQ(printedIr5(link, table), c.printed);
    EXPECT_EQ(dateIr5Line(link, table, " / IR5 : "), std::string("Date : ") +
                                                         (c.month == 3   ? "Mars"
                                                          : c.month == 4 ? "Avril"
                                                                         : "Mai") +
                                                         " 2024 / IR5 : " + c.shown);
  }
}

TEST(PrintedLinesTest, AStationPrintsItsNameCountryAndSignedAnglesInTheUnit) {
  Link link;
  link.receiver().setStation(StationListNode("Dakar", "Senegal", -14.5, -17.25, 0));
  // The literal is split because a hex escape takes every hex digit after it: unsplit, the "ce"
  // would join \xE9.
  EXPECT_EQ(stationLine("R\xE9"
                        "cepteur",
                        link.receiver(), 0),
            "R\xE9"
            "cepteur : Dakar  Senegal (-14.50 ; -17.25)");
  // Unit 1 puts minutes after the point: 0.5 degree is 30 minutes, 0.25 is 15.
  EXPECT_EQ(stationLine("R\xE9"
                        "cepteur",
                        link.receiver(), 1),
            "R\xE9"
            "cepteur : Dakar  Senegal (-14.30 ; -17.15)");
  // Minutes that round to 60 make the next degree.
  link.receiver().setStation(StationListNode("Issoudun", "France", 46.9999, 1.993, 0));
  // 0.9999 x 60 = 59.994 and 0.993 x 60 = 59.58 both round to 60, which carries.
  EXPECT_EQ(stationLine("R\xE9"
                        "cepteur",
                        link.receiver(), 1),
            "R\xE9"
            "cepteur : Issoudun  France (47.00 ; 2.00)");
  // Below zero the carry moves away from zero: -1.9925 gives -2.00. The empty country keeps the
  // spaces around it, three in a row.
  link.receiver().setStation(StationListNode("Ouest", "", -1.9925, -70.99966, 0));
  EXPECT_EQ(stationLine("R\xE9"
                        "cepteur",
                        link.receiver(), 1),
            "R\xE9"
            "cepteur : Ouest   (-2.00 ; -71.00)");
  // A position that shows as zero has no sign, in either unit.
  link.receiver().setStation(StationListNode("Null Island", "", -0.0001, -0.0001, 0));
  for (const int unit : {0, 1}) {
    SCOPED_TRACE(unit);
    EXPECT_EQ(stationLine("R\xE9"
                          "cepteur",
                          link.receiver(), unit),
              "R\xE9"
              "cepteur : Null Island   (0.00 ; 0.00)");
  }
}

TEST(PrintedLinesTest, ThePrintDateNamesDayAndTime) {
  EXPECT_EQ(printDateLine("05/03/2024", "09:07"), "Imprim\xE9 le 05/03/2024 \xE0 09:07");
  // The clock decides these digits, so only the length and the fixed start can be compared.
  const std::string now = printDateLine();
  ASSERT_EQ(now.size(), std::string("Imprim\xE9 le dd/mm/yyyy \xE0 hh:mm").size());
  EXPECT_EQ(now.substr(0, 11), "Imprim\xE9 le ");
}
