/*
 * Checks that reading a stored result is bounded by the tables and by the link's own frequency
 * list, and that a missing value is told from a real one. storedResult answers whether it read and
 * gives the value through its last argument.
 */
#include "GUI/results/ResultValues.h"

#include "GUI/ResultsLink.h"

#include <cstring>

TEST(ResultValuesTest, ReadsStayInsideTheTablesAndTheFrequencyList) {
  auto link = resultsLink(kMethodSnr, true, kAllHours, {5.0f, 10.0f});
  LinkResults& r = link->results();
  r.loss[6][23][1] = 77;
  r.reliability[23][1] = 42;
  struct Case {
    const char* what;
    int quantity, p, h, f;
    bool read;
    float value;
  };
  const Case cases[] = {
      {"the last of every index", kLossQuantity, 6, 23, 1, true, 77},
      {"a probability past the list", kLossQuantity, 7, 23, 1, false, 0},
      {"a probability before it", kLossQuantity, -1, 23, 1, false, 0},
      {"hour 24", kLossQuantity, 6, 24, 1, false, 0},
      {"a frequency past the link's list", kLossQuantity, 6, 23, 2, false, 0},
      {"no frequency", kLossQuantity, 6, 23, -1, false, 0},
      {"the reliability, whatever the probability", kReliabilityQuantity, 7, 23, 1, true, 42},
      {"the reliability at hour 24", kReliabilityQuantity, 0, 24, 1, false, 0},
      {"no quantity", kQuantityCount, 0, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A refused read is judged by its answer alone; what it leaves in value is not tested.
    float value = 0;
    EXPECT_EQ(storedResult(*link, c.quantity, c.p, c.h, c.f, value), c.read);
    if (c.read) {
      EXPECT_EQ(value, c.value);
    }
  }
}

TEST(ResultValuesTest, EachQuantityHasItsOwnNoValueMarker) {
  struct Case {
    int quantity;
    float marker, value;
  };
  // The marker is one exact value, not a sign: a group delay of -2 is a result although -1 is
  // none, and an S/N of -98 counts where -99 does not.
  const Case cases[] = {{kLossQuantity, -1, 0},
                        {kElevationQuantity, -1, 0},
                        {kGroupDelayQuantity, -1, -2},
                        {kSnrQuantity, -99, -98},
                        {kReliabilityQuantity, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quantity);
    EXPECT_TRUE(isNoResult(c.quantity, c.marker));
    EXPECT_FALSE(isNoResult(c.quantity, c.value));
  }
}

TEST(ResultValuesTest, APathNameEndsWithinItsSlot) {
  auto link = resultsLink(kMethodLoss, false, kAllHours, {5.0f});
  // The copy stops at kPathTextSize bytes and so leaves out the literal's closing null; the read
  // must end by the slot's size.
  std::memcpy(link->results().path[0][3][0], "ABCDEFGH", kPathTextSize);  // no end in the slot
  EXPECT_EQ(storedPath(*link, 0, 3, 0), "ABCDEFGH");
  setPathText(link->results().path[0][3][0], "1E", 2);
  EXPECT_EQ(storedPath(*link, 0, 3, 0), "1E");
  EXPECT_EQ(storedPath(*link, 0, 3, 1), "");
  EXPECT_EQ(storedPath(*link, 0, 24, 0), "");
}
