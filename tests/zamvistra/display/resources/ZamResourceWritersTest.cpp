/*
 * Checks the text written for colours, patterns and whole palettes. A named colour is written in
 * quotes, an unnamed one as its three components, and a null one under a default name, so callers
 * may write a null colour.
 */
#include "zamvistra/display/resources/ZamResourceWriters.h"

#include "zamvistra/display/DrawingDisplay.h"
#include "zamvistra/display/ErrorRecorder.h"
#include "zamvistra/display/resources/ZamColorPattern.h"
#include "zamvistra/display/resources/ZamPattern.h"
#include "zamvistra/display/resources/ZamStyleNames.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(ZamResourceWritersTest, ColoursAreWrittenByNameOrByComponents) {
  DrawingDisplay d;
  ZamDisplay& display = d.display;
  struct Case {
    ZamColor* color;
    const char* written;
  } cases[] = {
      {display.getColor("black"), "\"black\""},
      {display.getColorByRGB(4112, 8224, 16448), "4112 8224 16448"},
      {nullptr, "\"defaultFg\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    std::ostringstream out;
    out << c.color;
    EXPECT_EQ(out.str(), c.written);
  }
}

TEST(ZamResourceWritersTest, AnUnnamedPatternIsWrittenAsNonameWithAWarning) {
  DrawingDisplay d;
  ErrorRecorder errors;
  // Rows of two bytes.
  const std::uint8_t bits[16] = {0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0};
  // Eight rows of two bytes give the 16 bytes of the array, though a row of 8 pixels would fit in
  // one.
  auto* unnamed = new ZamPattern(&d.display, 8, 8, bits);
  unnamed->lock();
  std::ostringstream out;
  out << d.display.getPattern("solid") << ' ' << unnamed;
  EXPECT_EQ(out.str(), "solid noname");
  // One line only: "solid" has a name and gives no warning. The check comes before the palette is
  // written, because that writes the unnamed pattern again.
  EXPECT_EQ(errors.lines, std::vector<std::string>{"W:<<(ZamPattern*): Pattern has no name. Using 'noname'"});
  ZamPalette* palette = d.display.getPalette(d.display.getColor("white"), d.display.getColor("red"), unnamed, nullptr,
                                             nullptr, nullptr, 2, ZamFillPattern, 1, 0);
  std::ostringstream line;
  ZamWritePaletteResources(line, palette);
  // The call passes null for three arguments, yet the line has a word in every place, such as
  // "solid".
  EXPECT_EQ(line.str(), "\"white\" \"red\" \"default\" \"StockedDefaultGui\" 0 noname solid 2 0 1\n");
  unnamed->unLock();
}

}  // namespace
