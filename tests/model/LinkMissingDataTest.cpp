/*
 * Checks missingDataText, which turns the bit mask of missing link data into one line of text per
 * bit.
 */
#include "model/LinkMissingData.h"

#include "model/Link.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

TEST(LinkMissingDataTest, NothingMissingGivesNoLine) { EXPECT_EQ(missingDataText(0), ""); }

TEST(LinkMissingDataTest, LinesInTheWindowsOrder) {
  // The lines follow a fixed order, not that of the operands.
  EXPECT_EQ(missingDataText(kMissingIr5 | kMissingReceiverAntenna | kMissingTransmitterGround),
            "V\xE9rifier les indices IR5\nV\xE9rifier le type de sol de l'\xE9metteur\n"
            "V\xE9rifier l'antenne de r\xE9"
            "ception\n");
}

TEST(LinkMissingDataTest, EveryBitHasItsOwnLine) {
  const int bits[] = {kMissingTransmitterStation, kMissingReceiverStation,    kMissingIr5,
                      kMissingGroundType,         kMissingTransmitterAntenna, kMissingReceiverAntenna,
                      kMissingTransmitterGround,  kMissingReceiverGround};
  std::string all;
  for (int bit : bits) {
    const std::string line = missingDataText(bit);
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << bit;
    // A line already found in the text so far would mean two bits share a message.
    EXPECT_EQ(all.find(line), std::string::npos) << bit;
    all += line;
  }
  // 255 sets all eight bits at once. Only the sizes are compared, because bits is not in the order
  // in which the lines are shown.
  EXPECT_EQ(missingDataText(255).size(), all.size());
}
