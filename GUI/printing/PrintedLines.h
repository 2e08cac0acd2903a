#pragma once
// The lines both printed pages share: the month with its solar index, a station's name
// and position, and the moment of printing.

#include <string>

class IR5Table;
class Link;
class LinkStation;

// The solar index the link is calculated with: its own, or, when it has none, the IR5
// table's value for its year and month; -1 when neither gives one (the month was
// deleted from the table after the calculation).
int printedIr5(const Link& link, const IR5Table& table);

// "Date : <month name> <year>", the label, then the solar index ("inconnu" when there
// is none).
std::string dateIr5Line(const Link& link, const IR5Table& table, const char* ir5Label);

// The titles of the two ends.
extern const char kTransmitterTitle[];
extern const char kReceiverTitle[];

// "<title> : <name>  <country> (<latitude> ; <longitude>)", the angles signed, in the
// coordinate unit (1: degrees and minutes, other: decimal degrees), two decimals.
std::string stationLine(const char* title, const LinkStation& station, int coordinateUnit);

// "Imprim\xE9 le <date> \xE0 <time>".
std::string printDateLine(const std::string& date, const std::string& time);
// The same for now, from the local clock.
std::string printDateLine();
