#pragma once
// Every text line of the printed summary page of a link, worked out apart from the
// page's labels: the conditions of the link, then both stations with their antennas.

#include <string>

class IR5Table;
class Link;
class LinkStation;

// One station's frame. The power belongs to the transmitter, the noise to the receiver;
// with the loss method every line but the first two is empty.
struct PrintedStation {
  std::string station;  // "Emetteur : ..." or "R\xE9" "cepteur : ..."
  std::string angle;    // the minimum elevation angle
  std::string powerOrNoise;
  std::string antenna;  // "Antenne :", the title of the three lines below
  std::string antennaType;
  std::string antennaName;
  std::string orientation;
};

struct SummaryPageText {
  std::string name;
  std::string dateIr5;
  std::string method;
  std::string distance;
  std::string groundWave;
  PrintedStation transmitter;
  PrintedStation receiver;
};

// The lines of the link, its angles in the coordinate unit (1: degrees and minutes,
// other: decimal degrees), its solar index its own or, without, the IR5 table's.
SummaryPageText summaryPageText(const Link& link, const IR5Table& table, int coordinateUnit);

// The antenna's three lines of a station of the signal-to-noise method.
void describeAntenna(const LinkStation& end, PrintedStation& printed);
