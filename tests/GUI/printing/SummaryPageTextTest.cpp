/*
 * Compares the strings summaryPageText makes for a printed page with the exact French text
 * expected. Each test starts from the link built by snrLink, changes only the settings it is
 * about, and passes it with an IR5 table and a coordinate unit. The accented letters are written
 * as single-byte hex escapes, so a comparison fails if the text comes in another encoding.
 */
#include "GUI/printing/SummaryPageText.h"

#include "GUI/common/MessageText.h"
#include "model/IR5Table.h"
#include "model/Link.h"

#include <gtest/gtest.h>

namespace {

// A link of the signal-to-noise method between two named stations, its antennas of the
// catalogue oriented from the north.
Link snrLink() {
  Link link;
  link.setName("Essai");
  link.setMethod(kMethodSnr);
  link.setRequiredSnr(-3);
  link.setBandwidth(2700);
  link.setMonth(3);
  link.setYear(2024);
  // With no index of its own the link leaves the text to find one in the IR5 table by month and
  // year.
  link.setIr5(kNoLinkIr5);
  link.transmitter().setStation(StationListNode("Paris", "France", 0, 0, 0));
  link.receiver().setStation(StationListNode("Dakar", "Senegal", 1, 1, 0));
  // 3.25 is exact in binary, so one decimal is a tie: the expected text is 3.2, rounded to the
  // even digit, not 3.3.
  link.transmitter().setMinElevation(3.25f);
  link.transmitter().setPower(1.5f);
  link.receiver().setNoiseCategory(2);
  for (LinkStation* end : {&link.transmitter(), &link.receiver()}) {
    end->setConstantGain(0);
    end->setAntenna(Antenna(0, "Dip\xF4le", "D10", 0));
    end->setOrientation(0);
    // This angle is the 30.0 in the orientation lines below; the antenna cases change the
    // orientation code but not the angle.
    end->setAlpha(30.0f);
  }
  return link;
}

}  // namespace

TEST(SummaryPageTextTest, ALinkOfTheLossMethodPrintsNoPowerNoiseNorAntenna) {
  IR5Table table;
  Link link = snrLink();
  link.setMethod(kMethodLoss);
  link.setMaxLoss(150);
  const SummaryPageText text = summaryPageText(link, table, 0);
  EXPECT_EQ(text.method, "Affaiblissement requis : 150 dB");
  // Station and minimal elevation stay for both ends; the link still has its power, noise and
  // antennas set, so the empty lines come from the method alone.
  for (const PrintedStation* end : {&text.transmitter, &text.receiver}) {
    EXPECT_FALSE(end->station.empty());
    EXPECT_FALSE(end->angle.empty());
    for (const std::string* line :
         {&end->powerOrNoise, &end->antenna, &end->antennaType, &end->antennaName, &end->orientation})
      EXPECT_EQ(*line, "");
  }
}

TEST(SummaryPageTextTest, TheConditionsOfTheLinkAreItsOwnOrTheCatalogues) {
  IR5Table table;
  // The entry must match the March 2024 of snrLink, or the index of 118 expected below would not
  // be found.
  ASSERT_EQ(table.add(2024, 3, 118, 1), 0);
  Link link = snrLink();
  SummaryPageText text = summaryPageText(link, table, 0);
  EXPECT_EQ(text.name, "Essai");
  EXPECT_EQ(text.dateIr5, "Date : Mars 2024       Indice d'activit\xE9 solaire (IR5) : 118");
  EXPECT_EQ(text.method, "Signal/Bruit requis : -3 dB       Largeur de bande : 2700 Hz");
  EXPECT_EQ(text.groundWave, "Sans prise en compte de l'onde de sol");
  EXPECT_EQ(text.transmitter.station, "Emetteur : Paris  France (0.00 ; 0.00)");
  EXPECT_EQ(text.transmitter.angle, "Angle d'\xE9l\xE9vation minimal : 3.2 deg");
  EXPECT_EQ(text.transmitter.powerOrNoise, "Puissance : 1.500 kW");
  // The literal is cut after \xE9 because a hex escape takes every hex digit that follows: the c
  // and e of "cepteur" would otherwise become part of it.
  EXPECT_EQ(text.receiver.station,
            "R\xE9"
            "cepteur : Dakar  Senegal (1.00 ; 1.00)");
  EXPECT_EQ(text.receiver.powerOrNoise, "Type de bruit : Zones rurales");
  // The table still holds 118 for this month, so reading 64 shows that the link's own index comes
  // first.
  link.setIr5(64);
  link.setGroundWave(1);
  link.setGroundTypeName("Mer");
  link.setGroundConductivity(5.0f);
  link.setGroundPermittivity(80);
  text = summaryPageText(link, table, 0);
  EXPECT_EQ(text.dateIr5, "Date : Mars 2024       Indice d'activit\xE9 solaire (IR5) : 64");
  EXPECT_EQ(text.groundWave, "Prise en compte de l'onde de sol, type de sol : Mer (Cond. : 5.00000 ; Perm. : 80)");
}

// From (0, 0) the receiver at (1, 1) lies at 44.9956 degrees (44 deg 59.7 min), and the
// transmitter seen from there at 225.0044 (225 deg 0.3 min): in degrees and minutes, whole
// minutes as the positions print them, 60 of them carried into the degree.
TEST(SummaryPageTextTest, TheAzimuthsFollowTheCoordinateUnit) {
  IR5Table table;
  const Link link = snrLink();
  // The distance is taken from the link itself, so these checks pin its format and the azimuths
  // but not the computed length.
  const std::string distance = formatMessage("Distance : %.1f km     ", double(link.getDistance()));
  EXPECT_EQ(summaryPageText(link, table, 0).distance,
            distance +
                "Azimut vu de l'\xE9metteur : 45.0 deg, cent     Azimut vu du r\xE9"
                "cepteur : 225.0 deg, cent");
  // Without the carry, 59.7 minutes rounded to 60 would print as 44.60 instead of 45.00.
  EXPECT_EQ(summaryPageText(link, table, 1).distance,
            distance +
                "Azimut vu de l'\xE9metteur : 45.00 deg, min     Azimut vu du r\xE9"
                "cepteur : 225.00 deg, min");
  // Unit 2 gives the same line as unit 0, in hundredths of a degree.
  EXPECT_EQ(summaryPageText(link, table, 2).distance, summaryPageText(link, table, 0).distance);
}

TEST(SummaryPageTextTest, TheAntennaLinesFollowItsKindAndOrientation) {
  struct Case {
    const char* name;
    int constantGain, gain, omni, orientation;
    const char* type;
    const char* antennaName;
    const char* orientationLine;
  };
  // The rows fix an order of precedence. The constant gain flag wins over everything, even at 0 dB
  // or with the omnidirectional flag set; then the omnidirectional flag hides the orientation
  // code; only then does the code count, 0 and 2 meaning from the north, 1 and 3 from the
  // direction of the link.
  static const Case cases[] = {
      {"constant gain of 0 dB", 1, 0, 0, 0, "Antenne \xE0 gain constant (valeur du gain : 0 dB)", "", ""},
      {"constant gain", 1, 6, 1, 1, "Antenne \xE0 gain constant (valeur du gain : 6 dB)", "", ""},
      {"omnidirectional", 0, 0, 1, 1, "Type : Dip\xF4le", "Nom : D10", "Antenne omnidirectionnelle"},
      {"code 0", 0, 0, 0, 0, "Type : Dip\xF4le", "Nom : D10",
       "Orientation : 30.0 degr\xE9(s) par rapport au nord g\xE9ographique"},
      {"code 1", 0, 0, 0, 1, "Type : Dip\xF4le", "Nom : D10",
       "Orientation : 30.0 degr\xE9(s) par rapport \xE0 la direction de la liaison"},
      {"code 2", 0, 0, 0, 2, "Type : Dip\xF4le", "Nom : D10",
       "Orientation : 30.0 degr\xE9(s) par rapport au nord g\xE9ographique"},
      {"code 3", 0, 0, 0, 3, "Type : Dip\xF4le", "Nom : D10",
       "Orientation : 30.0 degr\xE9(s) par rapport \xE0 la direction de la liaison"},
  };
  IR5Table table;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new link for each case keeps the settings of one row out of the next.
    Link link = snrLink();
    for (LinkStation* end : {&link.transmitter(), &link.receiver()}) {
      end->setConstantGain(c.constantGain);
      end->setGain(c.gain);
      end->setAntenna(Antenna(0, "Dip\xF4le", "D10", c.omni));
      end->setOrientation(c.orientation);
    }
    const SummaryPageText text = summaryPageText(link, table, 0);
    for (const PrintedStation* end : {&text.transmitter, &text.receiver}) {
      EXPECT_EQ(end->antenna, "Antenne :");
      EXPECT_EQ(end->antennaType, c.type);
      EXPECT_EQ(end->antennaName, c.antennaName);
      EXPECT_EQ(end->orientation, c.orientationLine);
    }
  }
}
