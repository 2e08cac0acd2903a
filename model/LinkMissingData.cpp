/*
 * Turns the bit mask of Link::validate into French lines for the user, by one pass over a fixed
 * table.
 */
#include "model/LinkMissingData.h"

#include "model/Link.h"

namespace {

struct MissingLine {
  int bit;
  const char* text;
};

// Table order is output order, not bit order: bit 64 comes before bit 32. Literals are split
// before "c", a hex digit that would otherwise join the escape.
const MissingLine kMissingLines[] = {
    {kMissingTransmitterStation, "V\xE9rifier la station d'\xE9mission\n"},
    {kMissingReceiverStation,
     "V\xE9rifier la station de r\xE9"
     "ception\n"},
    {kMissingIr5, "V\xE9rifier les indices IR5\n"},
    {kMissingGroundType, "V\xE9rifier le type de sol pour l'onde de sol\n"},
    {kMissingTransmitterAntenna, "V\xE9rifier l'antenne d'\xE9mission\n"},
    {kMissingTransmitterGround, "V\xE9rifier le type de sol de l'\xE9metteur\n"},
    {kMissingReceiverAntenna,
     "V\xE9rifier l'antenne de r\xE9"
     "ception\n"},
    {kMissingReceiverGround,
     "V\xE9rifier le type de sol du r\xE9"
     "cepteur\n"},
};

}  // namespace

std::string missingDataText(int missing) {
  std::string text;
  for (const MissingLine& line : kMissingLines)
    if ((missing & line.bit) != 0) text += line.text;
  return text;
}
