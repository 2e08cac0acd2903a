/*
 * Composes the text lines that the results page and the summary page have in common, out of a
 * link, one of its stations or the clock. dateIr5Line relies on printedIr5, whose negative result
 * it turns into a word.
 */
#include "GUI/printing/PrintedLines.h"

#include "GUI/common/MessageText.h"
#include "model/DateText.h"
#include "model/Geodesy.h"
#include "model/IR5Table.h"
#include "model/Link.h"

const char kTransmitterTitle[] = "Emetteur";
// The literal is split after the escape because a hex escape takes in every hex digit that follows
// it, and the c of "cepteur" is one.
const char kReceiverTitle[] =
    "R\xE9"
    "cepteur";

int printedIr5(const Link& link, const IR5Table& table) {
  if (link.ir5() != kNoLinkIr5) return link.ir5();
  const std::uint16_t value = table.lookup(link.year(), link.month());
  // The table's mark for a missing month becomes -1, so that callers need to test only the sign.
  return value == IR5Table::kNoValue ? -1 : value;
}

std::string dateIr5Line(const Link& link, const IR5Table& table, const char* ir5Label) {
  const int ir5 = printedIr5(link, table);
  return formatMessage("Date : %s %d", monthName(link.month()), int(link.year())) + ir5Label +
         (ir5 < 0 ? std::string("inconnu") : std::to_string(ir5));
}

std::string stationLine(const char* title, const LinkStation& station, int coordinateUnit) {
  const StationListNode& place = station.station();
  return formatMessage("%s : %s  %s (%.2f ; %.2f)", title, place.name().c_str(), place.country().c_str(),
                       shownAngle(station.getLatitude(coordinateUnit), coordinateUnit, 2),
                       shownAngle(station.getLongitude(coordinateUnit), coordinateUnit, 2));
}

std::string printDateLine(const std::string& date, const std::string& time) {
  return formatMessage("Imprim\xE9 le %s \xE0 %s", date.c_str(), time.c_str());
}

std::string printDateLine() { return printDateLine(currentDateText(), currentTimeText()); }
