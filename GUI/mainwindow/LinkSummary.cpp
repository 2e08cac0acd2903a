/*
 * Works out the summary of a link as plain values, with no gadget involved. summarizeLink starts
 * from an empty summary and fills it through the method, IR5 and station helpers. Fields that a
 * branch does not set keep their defaults, so an empty label or index is a normal result. Today's
 * month comes in as an argument, so no clock is read here.
 */
#include "GUI/mainwindow/LinkSummary.h"

#include "model/DateText.h"
#include "model/Geodesy.h"
#include "model/IR5Table.h"
#include "model/Link.h"

#include <cmath>
#include <cstdio>

namespace {

std::string format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

void summarizeMethod(const Link& link, LinkSummary& summary) {
  summary.snrMethod = link.isSnrMethod();
  // The loss method stops here: bandwidth and power keep their empty labels and units, and zero
  // values.
  if (!summary.snrMethod) {
    summary.criterionLabel = "Affaiblissement :";
    summary.criterion = link.maxLoss();
    return;
  }
  summary.criterionLabel = "Signal/Bruit :";
  summary.criterion = link.requiredSnr();
  summary.bandwidthLabel = "Larg. Bande :";
  summary.bandwidthUnit = "Hz";
  summary.bandwidth = link.bandwidth();
  summary.powerLabel = "Puiss. Emission :";
  summary.powerUnit = "kW";
  summary.power = link.transmitter().power();
  summary.powerDecimals = powerDecimals(summary.power);
}

// The link's own index in green; else the table's record, in black when measured, and
// when predicted in blue while recent (less than two months old) and red once older.
void summarizeIr5(const Link& link, const IR5Table& table, int year, int month, LinkSummary& summary) {
  // -1 marks a link with no index of its own; any other value, 0 included, wins over the table.
  if (link.ir5() != -1) {
    summary.ir5 = std::to_string(link.ir5());
    summary.ir5Colour = "Forest Green";
    return;
  }
  const IR5Record* record = table.find(link.year(), link.month());
  if (record == nullptr) {
    summary.ir5Colour = "Black";
    return;
  }
  summary.ir5 = std::to_string(record->value());
  // Counting in whole months carries across years: January 2024 against November 2023 is 24289 -
  // 24287 = 2, so red for a prediction, while December 2023 gives 1, so blue. A record later than
  // today has a negative age and is blue too.
  const int age = (year * 12 + month) - (record->year() * 12 + record->month());
  if (!record->isPredicted())
    summary.ir5Colour = "Black";
  else
    summary.ir5Colour = age < 2 ? "Medium Slate Blue" : "red";
}

}  // namespace

StationSummary summarizeStation(const LinkStation& station, int unit) {
  StationSummary summary;
  summary.name = station.station().name().c_str();
  const double latitude = shownAngle(station.getLatitude(unit), unit, 2);
  const double longitude = shownAngle(station.getLongitude(unit), unit, 2);
  summary.latitude = std::fabs(latitude);
  summary.longitude = std::fabs(longitude);
  // The side comes from the signed angle, as the stored one has lost its sign: -3.5 gives 3.5 and
  // "Sud". Zero counts as north and east.
  summary.latitudeSide = latitude < 0 ? "Sud" : "Nord";
  summary.longitudeSide = longitude < 0 ? "Ouest" : "Est";
  return summary;
}

int powerDecimals(double power_kw) {
  // Tested from the largest down, each bound included: 1000 gives 0 decimals, 999 gives 1, 12.5
  // gives 2.
  if (power_kw >= 1000) return 0;
  if (power_kw >= 100) return 1;
  if (power_kw >= 10) return 2;
  return 3;
}

LinkSummary summarizeLink(const Link* link, int coordinateUnit, const IR5Table& ir5Table, int year, int month) {
  LinkSummary summary;
  if (link == nullptr) return summary;
  summary.hasLink = true;
  summary.name = link->displayName().c_str();
  summary.distance = format("%.0f km", link->getDistance());
  summary.azimuthE = format("%.1f deg", link->getAzimuth());
  summary.azimuthR = format("%.1f deg", link->getReverseAzimuth());
  summarizeMethod(*link, summary);
  summary.date = std::string(monthName(link->month())) + " " + std::to_string(link->year());
  summarizeIr5(*link, ir5Table, year, month, summary);
  summary.transmitter = summarizeStation(link->transmitter(), coordinateUnit);
  summary.receiver = summarizeStation(link->receiver(), coordinateUnit);
  // The width of 4 pads short values with a space: 7.5 becomes " 7.5", while 14.2 fills it.
  for (int i = 0; i < link->frequencyCount(); ++i)
    summary.frequencies.push_back(format("%4.1f", link->getFrequency(i)));
  return summary;
}
