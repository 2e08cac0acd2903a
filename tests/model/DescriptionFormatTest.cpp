#include "model/DescriptionFormat.h"

#include "NumericLocales.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::optional<double> slots(int slot) {
  switch (slot) {
    case 1:
      return 12.75;
    case 2:
      return 0.0;
    case 3:
      return -3.9;
    default:
      return std::nullopt;
  }
}

struct Case {
  const char* templateText;
  const char* expected;
};

// The template comes from a catalogue file: whatever it holds, only these conversions are
// ever performed, and nothing reads a missing argument.
const Case kCases[] = {
    {"h=%.1f m", "h=12.8 m"},
    {"%d/%s/%d", "12/centre/-3"},
    {"%5.2f|%-4d|%+d", "12.75|0   |-3"},
    {"%e", "1.275000e+01"},
    {"%g %g", "12.75 0"},
    {"100%% %d", "100% 12"},
    {"%n %n %n", "12.750000 0.000000 -3.900000"},  // never a write through printf
    {"%s %s %s %s", "extr\xE9mit\xE9s centre extr\xE9mit\xE9s ?"},
    {"%x", "12.750000"},
    {"%99999999d", "                                                              12"},
    {"%.99999f", "12.75000000000000000000"},
    {"%#d", "12"},
    {"fin %", "fin %"},
    {"%5", "%5"},
    {"", ""},
};

TEST(DescriptionFormatTest, KnowsOnlyItsOwnConversions) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.templateText);
    EXPECT_EQ(formatDescription(c.templateText, slots), c.expected);
  }
}

// A description names an antenna in the catalogues and in the kernel's input: its reals
// are written with a point, and their widths as printf gives them, in any locale.
TEST(DescriptionFormatTest, RealsTakeAPointWhateverTheLocale) {
  const Case cases[] = {
      {"h=%.1f m", "h=12.8 m"}, {"%7.2f|", "  12.75|"}, {"%-7.1f|", "12.8   |"}, {"%07.1f|", "00012.8|"},
      {"%+08.2f", "+0012.75"},  {"% 7.1f", "   12.8"},  {"%e", "1.275000e+01"},  {"%10.3G|", "      12.8|"},
  };
  inEachNumericLocale([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.templateText);
      EXPECT_EQ(formatDescription(c.templateText, slots), c.expected);
    }
  });
}

TEST(DescriptionFormatTest, CutsLongDescriptions) {
  const std::string longTemplate(300, 'x');
  EXPECT_EQ(formatDescription(longTemplate, slots).size(), kMaxDescriptionLength);
  const std::string wideConversion = std::string(200, 'x') + "%60d";
  EXPECT_EQ(formatDescription(wideConversion, slots).size(), kMaxDescriptionLength);
}

}  // namespace
