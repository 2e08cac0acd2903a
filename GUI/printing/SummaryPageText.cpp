/*
 * Turns a link into the texts of the summary page, without touching its labels. summaryPageText
 * first writes the lines that do not depend on the method, except for the requirement that
 * methodLine chooses. Only for a link that uses the signal-to-noise method does it go on to power,
 * noise and antennas, with describeAntenna called once for each station.
 */
#include "GUI/printing/SummaryPageText.h"

#include "GUI/common/MessageText.h"
#include "GUI/printing/PrintedLines.h"
#include "model/Geodesy.h"
#include "model/Link.h"

namespace {

// Indexed by the receiver's noise category; summaryPageText checks for 0 to 3 before it reads an
// entry.
const char* const kNoiseNames[] = {"Quartiers des Affaires", "Quartiers r\xE9sidentiels", "Zones rurales",
                                   "Zones rurales calme"};

// An azimuth (decimal degrees) in the coordinate unit, with the unit's text: a tenth of a
// degree as the main window shows it, or in degrees and minutes whole minutes, written as
// the positions of the page are (311.09 for 311 degrees 9 minutes).
std::string azimuthText(float degrees, int coordinateUnit) {
  if (coordinateUnit != 1) return formatMessage("%.1f deg, cent", double(degrees));
  // The minutes stand after the point: 311.15 decimal degrees are 311 and 0.15 * 60 = 9 minutes,
  // printed as 311.09.
  return formatMessage("%.2f deg, min", shownAngle(degToDegMin(degrees), coordinateUnit, 2));
}

std::string methodLine(const Link& link) {
  if (!link.isSnrMethod()) return formatMessage("Affaiblissement requis : %d dB", int(link.maxLoss()));
  return formatMessage("Signal/Bruit requis : %d dB       Largeur de bande : %d Hz", int(link.requiredSnr()),
                       int(link.bandwidth()));
}

std::string distanceLine(const Link& link, int coordinateUnit) {
  return formatMessage(
      "Distance : %.1f km     Azimut vu de l'\xE9metteur : %s     Azimut vu du r\xE9"
      "cepteur : %s",
      double(link.getDistance()), azimuthText(link.getAzimuth(), coordinateUnit).c_str(),
      azimuthText(link.getReverseAzimuth(), coordinateUnit).c_str());
}

std::string groundWaveLine(const Link& link) {
  // Zero means that the ground wave is left out, and the line then names no ground type or
  // constants.
  if (link.groundWave() == 0) return "Sans prise en compte de l'onde de sol";
  return formatMessage("Prise en compte de l'onde de sol, type de sol : %s (Cond. : %.5f ; Perm. : %d)",
                       link.groundTypeName().c_str(), double(link.groundConductivity()),
                       int(link.groundPermittivity()));
}

// Fills only the position and the lowest elevation angle, which are printed with either method.
// The power or noise and the antenna lines are left for summaryPageText to add.
PrintedStation stationLines(const char* title, const LinkStation& end, int coordinateUnit) {
  PrintedStation printed;
  printed.station = stationLine(title, end, coordinateUnit);
  printed.angle = formatMessage("Angle d'\xE9l\xE9vation minimal : %.1f deg", double(end.minElevation()));
  return printed;
}

}  // namespace

void describeAntenna(const LinkStation& end, PrintedStation& printed) {
  printed.antenna = "Antenne :";
  // With a constant gain the gain takes the line of the antenna's type. The name and orientation
  // are cleared, so that a PrintedStation filled before keeps no lines of another antenna.
  if (end.constantGain() != 0) {
    printed.antennaType = formatMessage("Antenne \xE0 gain constant (valeur du gain : %d dB)", int(end.gain()));
    printed.antennaName.clear();
    printed.orientation.clear();
    return;
  }
  printed.antennaType = formatMessage("Type : %s", end.antenna().type().c_str());
  printed.antennaName = formatMessage("Nom : %s", end.antenna().name().c_str());
  // An omnidirectional antenna keeps its type and name but has no direction, so the angle and its
  // code are not read.
  if (end.antenna().omni() != 0) {
    printed.orientation = "Antenne omnidirectionnelle";
    return;
  }
  // Even codes count the angle from the geographic north, odd ones from the link.
  const bool fromNorth = end.orientation() % 2 == 0;
  // The angle is printed as it is stored; the code only picks the words after it. An alpha of 45
  // with code 3 reads as 45.0 degrees from the direction of the link, with code 2 as 45.0 from the
  // north.
  printed.orientation =
      formatMessage("Orientation : %.1f degr\xE9(s) ", double(end.alpha())) +
      (fromNorth ? "par rapport au nord g\xE9ographique" : "par rapport \xE0 la direction de la liaison");
}

SummaryPageText summaryPageText(const Link& link, const IR5Table& table, int coordinateUnit) {
  SummaryPageText text;
  text.name = link.displayName().str();
  text.dateIr5 = dateIr5Line(link, table, "       Indice d'activit\xE9 solaire (IR5) : ");
  text.method = methodLine(link);
  text.distance = distanceLine(link, coordinateUnit);
  text.groundWave = groundWaveLine(link);
  text.transmitter = stationLines(kTransmitterTitle, link.transmitter(), coordinateUnit);
  text.receiver = stationLines(kReceiverTitle, link.receiver(), coordinateUnit);
  // With the other method the text is complete here: the stations go back with only their position
  // and elevation lines filled in.
  if (!link.isSnrMethod()) return text;
  text.transmitter.powerOrNoise = formatMessage("Puissance : %.3f kW", double(link.transmitter().power()));
  describeAntenna(link.transmitter(), text.transmitter);
  const int noise = link.receiver().noiseCategory();
  // A category outside 0 to 3 prints the title with nothing after it, as the table has no entry
  // for it.
  text.receiver.powerOrNoise = std::string("Type de bruit : ") + (noise >= 0 && noise <= 3 ? kNoiseNames[noise] : "");
  describeAntenna(link.receiver(), text.receiver);
  return text;
}
