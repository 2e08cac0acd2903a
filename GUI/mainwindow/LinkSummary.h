#pragma once
// What the main window shows of a link: every text, number and colour of its read-only
// summary, worked out apart from the gadgets that show them.

#include <string>
#include <vector>

class IR5Table;
class Link;
class LinkStation;

struct StationSummary {
  std::string name;
  double latitude = 0;             // absolute, in the coordinate unit as shown (shownAngle)
  double longitude = 0;            // absolute, in the coordinate unit as shown (shownAngle)
  const char* latitudeSide = "";   // "Nord" or "Sud"
  const char* longitudeSide = "";  // "Est" or "Ouest"
};

struct LinkSummary {
  bool hasLink = false;
  std::string name;
  std::string distance;  // "%.0f km"
  std::string azimuthE;  // of the receiver seen from the transmitter, "%.1f deg"
  std::string azimuthR;  // of the transmitter seen from the receiver
  // The method block: the signal-to-noise method shows bandwidth and power, the loss
  // method neither.
  bool snrMethod = false;
  const char* criterionLabel = "";  // "Affaiblissement :" or "Signal/Bruit :"
  int criterion = 0;                // dB
  const char* bandwidthLabel = "";
  const char* bandwidthUnit = "";
  int bandwidth = 0;  // Hz
  const char* powerLabel = "";
  const char* powerUnit = "";
  double power = 0;  // kW
  int powerDecimals = 0;
  std::string date;            // "<month name> <year>"
  std::string ir5;             // empty when the link has none and the table has no record
  const char* ir5Colour = "";  // a colour name of the display
  StationSummary transmitter;
  StationSummary receiver;
  std::vector<std::string> frequencies;  // "%4.1f" each, in the link's order
};

// The summary of a link (none: the empty summary), with the coordinates in the unit
// given (1 degrees and minutes, other decimal degrees); (year, month) is today, which
// ages the IR5 table's predictions.
LinkSummary summarizeLink(const Link* link, int coordinateUnit, const IR5Table& ir5Table, int year, int month);

// One end's name and position, the angles absolute in the unit given with their sides.
StationSummary summarizeStation(const LinkStation& station, int coordinateUnit);

// The decimals the transmitter power is shown with: fewer as it grows.
int powerDecimals(double power_kw);
