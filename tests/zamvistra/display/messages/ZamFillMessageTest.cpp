/*
 * Checks that filling a message replaces only "%s", in order, and copies all other text unchanged,
 * so a message is not treated as a printf format.
 */
#include "zamvistra/display/internal/ZamFillMessage.h"

#include <gtest/gtest.h>

namespace {

TEST(ZamFillMessageTest, EachTextConversionTakesTheNextArgumentAndNothingElseIsAFormat) {
  struct Case {
    const char* text;
    std::string expected;
  } const cases[] = {
      {"Couldn't open %s", "Couldn't open a.gif"},
      {"%s: %s.", "a.gif: b."},
      {"%s %s %s", "a.gif b %s"},  // past the last argument
      {"100%% %d %n %", "100%% %d %n %"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ZamFillMessage(c.text, {"a.gif", "b"}), c.expected);
  }
  // A null text gives an empty result, and a null argument uses up its "%s" but adds nothing.
  EXPECT_EQ(ZamFillMessage(nullptr, {"a"}), "");
  EXPECT_EQ(ZamFillMessage("x%sy", {nullptr}), "xy");
}

}  // namespace
