#include "GUI/printing/PagePrinter.h"

#include "GUI/GuiDisplay.h"
#include "platform/PdfPixels.h"
#include "zamvistra/display/PrintAnswer.h"
#include "platform/ScratchDirectory.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(PagePrinterTest, ThePageFillsTheNarrowerSideAndIsCentredAcrossTheOther) {
  struct Case {
    const char* name;
    int paperWidth, paperHeight, pageWidth, pageHeight;
    float scale;
    int x, y;
  };
  static const Case cases[] = {
      // The results page and the summary page on A4 (96 units per inch), both ways up.
      {"results, portrait", 794, 1123, 744, 728, 794.0f / 744, 0, 173},
      {"summary, portrait", 794, 1123, 731, 819, 794.0f / 731, 0, 116},
      {"results, landscape", 1123, 794, 744, 728, 794.0f / 728, 155, 0},
      {"summary, landscape", 1123, 794, 731, 819, 794.0f / 819, 207, 0},
      // Offsets are truncated; equal ratios fill the height with no offset.
      {"wider than the paper", 200, 100, 110, 50, 200.0f / 110, 0, 4},
      {"taller than the paper", 200, 100, 90, 50, 2, 10, 0},
      {"same proportions", 200, 100, 100, 50, 2, 0, 0},
      {"one unit short", 200, 100, 100, 49, 2, 0, 1},
      {"no page", 794, 1123, 0, 728, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PageFit fit = fitPageOnPaper(c.paperWidth, c.paperHeight, c.pageWidth, c.pageHeight);
    EXPECT_FLOAT_EQ(fit.scale, c.scale);
    EXPECT_EQ(fit.x, c.x);
    EXPECT_EQ(fit.y, c.y);
  }
}

// A panel of a black square drawn on the paper: the page in memory has it at its
// place scaled and centred, and the file gets one page.
TEST(PagePrinterTest, APageGoesToTheChosenFileAndACancelledChoicePrintsNothing) {
  GuiDisplay d;
  ScratchDirectory dir;
  const std::string file = dir.path() + "/page.pdf";
  ZamGadgetContainer panel(d.display.get(), "page", "", ZamRect{0, 0, 200, 100}, 0, false, 0);
  ZamPalette* black =
      d.display->getPalette(nullptr, d.display->getColor("black"), nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  panel.addObject(new ZamFilledRectangle(d.display.get(), ZamRect{100, 40, 100, 20}, black), false);
  const ZamRect extent{0, 0, 200, 100};
  int prepared = 0;
  const auto prepare = [&] {
    ++prepared;
    EXPECT_TRUE(d.display->isDumping());
  };
  {
    PrintAnswer cancel(file, plat::kOrientationPortrait, false);
    EXPECT_FALSE(printPage(panel, nullptr, extent, prepare));
    EXPECT_EQ(cancel.calls, 1);
  }
  EXPECT_EQ(prepared, 0);
  EXPECT_FALSE(std::filesystem::exists(file));
  {
    PrintAnswer unwritable(dir.path() + "/no/such/page.pdf", plat::kOrientationPortrait, true);
    EXPECT_FALSE(printPage(panel, nullptr, extent, prepare));
  }
  EXPECT_EQ(prepared, 0);
  PrintAnswer answer(file, plat::kOrientationPortrait, true);
  EXPECT_TRUE(printPage(panel, nullptr, extent, prepare));
  EXPECT_EQ(prepared, 1);
  EXPECT_FALSE(d.display->isDumping());
  EXPECT_EQ(PrintAnswer::pageCount(file), 1);
  if (!PdfPixels::available()) GTEST_SKIP() << "pdftoppm is not installed (Debian package poppler-utils)";
  // On A4 portrait (794 x 1123) less its 38-unit margins (718 x 1047) the page is 3.59
  // times larger, 38 from the left and 382 from the top: the square covers 397..756
  // across and 526..597 down, the right margin stays blank.
  PdfPixels paper;
  ASSERT_TRUE(paper.render(file, dir.path() + "/page"));
  EXPECT_EQ(paper.width, 794);
  EXPECT_EQ(paper.height, 1123);
  struct Probe {
    int x, y;
    std::uint32_t rgb;
  };
  static const Probe probes[] = {{600, 561, 0x000000}, {420, 530, 0x000000}, {750, 593, 0x000000},
                                 {380, 561, 0xFFFFFF}, {600, 515, 0xFFFFFF}, {600, 608, 0xFFFFFF},
                                 {770, 561, 0xFFFFFF}, {600, 300, 0xFFFFFF}, {600, 900, 0xFFFFFF}};
  for (const Probe& p : probes) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    EXPECT_EQ(paper.at(p.x, p.y), p.rgb);
  }
}
