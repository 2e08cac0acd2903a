// Both printed pages of a link calculated by the real kernel, written to PDF files and
// turned back into pixels: one A4 page each, the page scaled to the paper's width and
// centred down it, its texts and its curves or chart inside it. The texts are text in
// the file, and its only picture is the maker's logo.
#include "GUI/results/ChartPanel.h"
#include "GUI/mainwindow/MainPanel.h"
#include "GUI/common/Matrix.h"

#include "GUI/ExampleLinks.h"
#include "GUI/KernelRun.h"
#include "GUI/MainWindow.h"
#include "platform/PdfPixels.h"
#include "model/Link.h"
#include "zamvistra/display/PrintAnswer.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

#include <gtest/gtest.h>

#include <sstream>

#include <cstdlib>
#include <cstdio>

namespace {

struct Box {
  int left, top, right, bottom;  // pixels of the paper, right and bottom excluded
  bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The paper's part inside its 10 mm margins (38 pixels at 96 per inch).
constexpr int kMargin = 38;
const Box kInsideMargins{kMargin, kMargin, 794 - kMargin, 1123 - kMargin};

// A panel rectangle on the paper, the page scaled by s and moved right by x0 and down by y0.
Box onPaper(int x, int y, int width, int height, double s, int x0, int y0) {
  return Box{int(x * s) + x0, int(y * s) + y0, int((x + width) * s + 1) + x0, int((y + height) * s) + y0 + 1};
}

bool isInk(std::uint32_t rgb) { return (rgb >> 16 & 0xFF) < 96 && (rgb >> 8 & 0xFF) < 96 && (rgb & 0xFF) < 96; }

int inkIn(const PdfPixels& paper, const Box& box) {
  int ink = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) ink += isInk(paper.at(x, y)) ? 1 : 0;
  return ink;
}

// Pixels not of the paper's white inside the box.
int markedIn(const PdfPixels& paper, const Box& box) {
  int marked = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) marked += paper.at(x, y) != 0xFFFFFF ? 1 : 0;
  return marked;
}

// Pixels not of the paper's white outside the box.
int markedOutside(const PdfPixels& paper, const Box& box) {
  int marked = 0;
  for (int y = 0; y < paper.height; ++y)
    for (int x = 0; x < paper.width; ++x)
      if (!box.holds(x, y) && paper.at(x, y) != 0xFFFFFF) ++marked;
  return marked;
}

struct PrintedPagesTest : ::testing::Test {
  void SetUp() override {
    if (!PdfPixels::available()) GTEST_FAIL() << "poppler-utils (pdftoppm, pdftotext, pdfimages) are not installed";
    ASSERT_TRUE(w.panel->openLinkFile(signalNoiseExampleText()));
    pushKernelRun(w.d);
    w.panel->onCalculate(nullptr);
    ASSERT_EQ(w.panel->getLink()->resultsValid(), 1);
  }
  PdfPixels print(const char* name, const std::function<void()>& command) {
    file = w.directory.scratch.file(std::string(name) + ".pdf");
    PrintAnswer answer(file, plat::kOrientationPortrait, true);
    command();
    EXPECT_EQ(PrintAnswer::pageCount(file), 1);
    PdfPixels paper;
    EXPECT_TRUE(paper.render(file, w.directory.scratch.file(name)));
    if (const char* keep = std::getenv("HLV_PRINTED_PAGES")) {
      const std::string copy =
          std::string("pdftoppm -r 96 -png -singlefile '") + file + "' '" + keep + "/" + name + "'";
      EXPECT_EQ(std::system(copy.c_str()), 0);
    }
    return paper;
  }
  // The printed text holds each text, and none of the pictures comes near the size of
  // the paper.
  void expectTexts(const std::vector<std::string>& texts) const {
    const std::string text = PdfPixels::textOf(file);
    for (const std::string& expected : texts) EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
  void expectOnlyTheLogo(int logoWidth, int logoHeight) const {
    const std::vector<PdfPixels::Picture> pictures = PdfPixels::picturesOf(file);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].width, logoWidth);
    EXPECT_EQ(pictures[0].height, logoHeight);
  }
  MainWindow w;
  std::string file;
};

// The lines of a text.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Whether a line holds the words in their order.
bool holdsInOrder(const std::string& line, const std::vector<std::string>& words) {
  std::size_t at = 0;
  for (const std::string& word : words) {
    at = line.find(word, at);
    if (at == std::string::npos) return false;
    at += word.size();
  }
  return true;
}

}  // namespace

// Pixels of exactly that colour inside the box and outside the others.
struct ColourCount {
  int inside = 0;
  int elsewhere = 0;
};
ColourCount colourCount(const PdfPixels& paper, std::uint32_t rgb, const Box& box, const Box& other) {
  ColourCount count;
  for (int y = 0; y < paper.height; ++y)
    for (int x = 0; x < paper.width; ++x) {
      if (paper.at(x, y) != rgb) continue;
      if (box.holds(x, y))
        ++count.inside;
      else if (!other.holds(x, y))
        ++count.elsewhere;
    }
  return count;
}

// The page (731 x 819) fills the width inside the margins (s = 718 / 731), 38 pixels from
// the left and 159 down; nothing is marked in the margins.
TEST_F(PrintedPagesTest, TheSummaryPageCarriesTheLinkAndItsCurves) {
  const PdfPixels paper = print("sommaire", [this] { w.panel->onPrint(nullptr); });
  ASSERT_EQ(paper.width, 794);
  ASSERT_EQ(paper.height, 1123);
  const double s = 718.0 / 731;
  const int x0 = kMargin;
  const int y0 = 159;
  EXPECT_EQ(markedOutside(paper, onPaper(0, 0, 731, 819, s, x0, y0)), 0);
  EXPECT_EQ(markedOutside(paper, kInsideMargins), 0);
  struct Text {
    const char* name;
    int x, y, width, height;
  };
  static const Text texts[] = {{"Nom", 17, 6, 696, 30},
                               {"DateIR5", 20, 430, 690, 20},
                               {"StationE", 20, 548, 440, 20},
                               {"AntenneTypeR", 350, 690, 365, 20},
                               {"DatePrev", 8, 776, 400, 20}};
  for (const Text& text : texts) {
    SCOPED_TRACE(text.name);
    EXPECT_GT(inkIn(paper, onPaper(text.x, text.y, text.width, text.height, s, x0, y0)), 50);
  }
  // The receiver's orientation line, longer than the antenna column, is whole: it
  // starts left of the column.
  EXPECT_GT(inkIn(paper, onPaper(320, 734, 30, 20, s, x0, y0)), 10);
  // The curves' colours of the page's legend (cyan below 40 %, the 16-bit (50115, 0,
  // 25957) from 90 %) inside the curve area, and elsewhere only in the legend squares.
  const Box curves = onPaper(36, 63, 474, 292, s, x0, y0);
  const Box legend = onPaper(613, 115, 48, 170, s, x0, y0);
  const ColourCount low = colourCount(paper, 0x00FFFF, curves, legend);
  EXPECT_GT(low.inside, 1000);
  EXPECT_EQ(low.elsewhere, 0);
  const ColourCount high = colourCount(paper, 0xC30065, curves, legend);
  EXPECT_GT(high.inside, 100);
  EXPECT_EQ(high.elsewhere, 0);
  // The maker's logo under the legend covers its place.
  EXPECT_GT(markedIn(paper, onPaper(589, 300, 80, 80, s, x0, y0)), 80 * 80 * 9 / 10);
  expectTexts({w.panel->getLink()->displayName().str(), "Fr\xE9quence (MHz)", "Heure (TU)",
               "L\xE9gende des probabilit\xE9s", "Caract\xE9ristiques de la liaison", "R\xE9\x63\x65pteur : Libreville",
               "Emetteur : Issoudun", "Signal/Bruit requis : 20 dB", "Azimut vu de l'\xE9metteur",
               "par rapport \xE0 la direction de la liaison", "Imprim\xE9 le "});
  expectOnlyTheLogo(96, 96);
}

// The page (744 x 728) fills the width inside the margins (s = 718 / 744), 38 pixels from
// the left and 210 down; nothing is marked in the margins.
TEST_F(PrintedPagesTest, TheResultsPageCarriesTheTableAndTheChart) {
  const PdfPixels paper = print("resultats", [this] { w.panel->resultsPanel()->onPrint(nullptr); });
  ASSERT_EQ(paper.width, 794);
  ASSERT_EQ(paper.height, 1123);
  const double s = 718.0 / 744;
  const int x0 = kMargin;
  const int y0 = 210;
  EXPECT_EQ(markedOutside(paper, onPaper(0, 0, 744, 728, s, x0, y0)), 0);
  EXPECT_EQ(markedOutside(paper, kInsideMargins), 0);
  struct Part {
    const char* name;
    int x, y, width, height, ink;
  };
  static const Part parts[] = {{"Nom", 24, 10, 696, 30, 50},        {"Conditions", 24, 44, 696, 22, 50},
                               {"Parametre", 380, 79, 352, 22, 50}, {"DateIR5", 24, 618, 520, 20, 50},
                               {"DatePrev", 12, 702, 400, 20, 50},  {"Matrix", 12, 79, 355, 510, 100},
                               {"Histo", 422, 130, 302, 400, 2000}};
  for (const Part& part : parts) {
    SCOPED_TRACE(part.name);
    EXPECT_GT(inkIn(paper, onPaper(part.x, part.y, part.width, part.height, s, x0, y0)), part.ink);
  }
  // The maker's logo beside the link's frame covers its place.
  EXPECT_GT(markedIn(paper, onPaper(564, 620, 120, 40, s, x0, y0)), 120 * 40 * 9 / 10);
  expectTexts({w.panel->getLink()->displayName().str(), "Evolution temporelle \xE0 ", "Affaiblissement (dB)",
               "Caract\xE9ristiques principales de la liaison",
               "Indice solaire (IR5) : ", "R\xE9\x63\x65pteur : Libreville", "Imprim\xE9 le "});
  expectOnlyTheLogo(168, 52);
  // Each row of the window's table is a line of the printed text, its values in order.
  const Matrix* table = w.panel->resultsPanel()->table();
  ASSERT_NE(table, nullptr);
  const std::vector<std::string> lines = linesOf(PdfPixels::textOf(file));
  int valued = 0;
  for (std::uint16_t row = 0; row < table->rowCount(); ++row) {
    std::vector<std::string> cells;
    for (std::uint16_t column = 0; column < table->columnCount(); ++column) {
      const ZamAbstractMatrixItem* item = table->getItem(column, row);
      const std::string label = item != nullptr && item->getLabel() != nullptr ? item->getLabel() : "";
      if (label.find_first_not_of(' ') != std::string::npos) cells.push_back(label);
    }
    valued += cells.size() > 3 ? 1 : 0;
    SCOPED_TRACE(cells.empty() ? std::string("(empty row)") : cells[0]);
    bool found = false;
    for (const std::string& line : lines) found = found || holdsInOrder(line, cells);
    EXPECT_TRUE(found);
  }
  EXPECT_GE(valued, 3);
}
