/*
 * Fills a real Matrix through fillResultsTable and reads its cells back as texts and palettes, so
 * the checks bear on what the table shows. Each test builds a link with resultsLink, picks a
 * ResultsChoice by hour or by frequency, fills the grid and compares. Row 0 holds the headers and
 * column 0 the hour or frequency, so slot n of a full list is in row n + 1. Most tests refill one
 * grid several times, and a cell kept from an earlier filling would then show. Accented texts are
 * expected as single bytes, \xE9 being the e with an acute accent.
 */
#include "GUI/results/ResultsTable.h"

#include "GUI/GuiDisplay.h"
#include "GUI/common/Matrix.h"
#include "GUI/ResultsLink.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/menus/matrix/ZamFilledFloatMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFilledIntMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFilledLabelMatrixItem.h"

#include <memory>
#include <string>
#include <vector>

namespace {

struct ResultsGrid {
  ResultsGrid() {
    matrix = std::make_unique<Matrix>(d.display.get(), ZamRect{0, 0, 358, 274}, 6, 1, 48, 22, 2, true, true);
  }
  void fill(const Link& link, const ResultsChoice& choice) {
    fillResultsTable(*matrix, link, choice, matrix->getPalette());
  }
  // An absent item, an item without a label and an empty label give three different texts, so a
  // check against "" passes only when the cell exists and its label is empty.
  std::string text(int column, int row) const {
    ZamAbstractMatrixItem* item = matrix->getItem(std::uint16_t(column), std::uint16_t(row));
    if (item == nullptr) return "(none)";
    const char* label = item->getLabel();
    return label != nullptr ? label : "(no text)";
  }
  std::vector<std::string> row(int r) const {
    std::vector<std::string> texts;
    for (int c = 0; c < matrix->columnCount(); ++c) texts.push_back(text(c, r));
    return texts;
  }
  // A dynamic_cast of a null item gives null, so an absent cell ends in the same nullptr as an
  // item of another type.
  const ZamPalette* palette(int column, int row) const {
    ZamAbstractMatrixItem* item = matrix->getItem(std::uint16_t(column), std::uint16_t(row));
    if (auto* label = dynamic_cast<ZamFilledLabelMatrixItem*>(item)) return label->fill().palette();
    if (auto* number = dynamic_cast<ZamFilledIntMatrixItem*>(item)) return number->fill().palette();
    if (auto* number = dynamic_cast<ZamFilledFloatMatrixItem*>(item)) return number->fill().palette();
    return nullptr;
  }
  ZamColor* colour(const char* name) const { return d.display->getColor(name); }

  // Declared before the matrix, which is given a pointer to its display: members are destroyed in
  // reverse order, so the matrix goes first.
  GuiDisplay d;
  std::unique_ptr<Matrix> matrix;
};

// By frequency the rows run over the frequencies, so none is chosen (-1) and the hour picks the
// values; by hour it is the reverse, and the hour is left at 0.
ResultsChoice byFrequency(int p, int hour) { return ResultsChoice{kByFrequency, p, hour, -1}; }
ResultsChoice byHour(int p, int frequency) { return ResultsChoice{kByHour, p, 0, frequency}; }

}  // namespace

TEST(ResultsTableTest, TheColumnsFollowTheMethodAndTheReliability) {
  struct Case {
    const char* what;
    int method;
    bool reliability;
    std::vector<std::string> headers;
  };
  // A hex escape takes in every hex digit that follows it. It ends here because v is none; a
  // letter from a to f would need the string split after \xE9.
  const Case cases[] = {
      {"loss", kMethodLoss, false, {"Heure", "Aff", "El\xE9v.", "Trajet", "Tps Grp"}},
      {"loss, reliability asked (it is computed with the other method only)",
       kMethodLoss,
       true,
       {"Heure", "Aff", "El\xE9v.", "Trajet", "Tps Grp"}},
      {"signal to noise", kMethodSnr, false, {"Heure", "S/B", "Aff", "El\xE9v.", "Trajet", "Tps Grp"}},
      {"signal to noise, reliability",
       kMethodSnr,
       true,
       {"Heure", "S/B", "Aff", "El\xE9v.", "Trajet", "Tps Grp", "Fiab."}},
  };
  // One grid serves every case, so its columns must go from 5 to 6 to 7 between fillings.
  ResultsGrid t;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto link = resultsLink(c.method, c.reliability, kAllHours, {10.0f});
    t.fill(*link, byHour(0, 0));
    EXPECT_EQ(t.matrix->columnCount(), c.headers.size());
    EXPECT_EQ(t.row(0), c.headers);
  }
}

TEST(ResultsTableTest, RowsAreTheLinksHoursOrItsFrequencies) {
  ResultsGrid t;
  auto all = resultsLink(kMethodLoss, false, kAllHours, {});
  all->setFrequencyCount(kFrequencySlots);
  // Slot f holds 2 + f MHz, so row 39 shows slot 38, 2 + 38 = 40.0 MHz, and the header brings the
  // rows to 40.
  for (int f = 0; f < kFrequencySlots; ++f) all->setFrequency(f, 2.0f + float(f));
  t.fill(*all, byFrequency(0, 0));
  EXPECT_EQ(t.matrix->rowCount(), 40);
  EXPECT_EQ(t.text(0, 0), "Fr\xE9q.");
  EXPECT_EQ(t.text(0, 1), "2.0 MHz");
  EXPECT_EQ(t.text(0, 39), "40.0 MHz");
  EXPECT_EQ(t.palette(0, 39)->background(), t.colour("wheat"));

  t.fill(*all, byHour(0, 0));
  // The header and 24 hours: the matrix has to shrink from the 40 rows of the filling before.
  EXPECT_EQ(t.matrix->rowCount(), 25);
  EXPECT_EQ(t.text(0, 0), "Heure");
  EXPECT_EQ(t.text(0, 1), "0:00");
  EXPECT_EQ(t.text(0, 24), "23:00");

  // A link computed for one hour has a single row by hour, below the header, whatever its number
  // of frequencies.
  auto single = resultsLink(kMethodLoss, false, 23, {0.0f, 7.5f});
  t.fill(*single, byHour(0, 0));
  EXPECT_EQ(t.matrix->rowCount(), 2);
  EXPECT_EQ(t.text(0, 1), "23:00");
  t.fill(*single, byFrequency(0, 23));
  // The zero frequency keeps its row, with an empty text, so that 7.5 MHz stays in the row of its
  // own slot.
  EXPECT_EQ(t.matrix->rowCount(), 3);
  EXPECT_EQ(t.text(0, 1), "") << "a frequency of 0 is no frequency";
  EXPECT_EQ(t.text(0, 2), "7.5 MHz");
}

TEST(ResultsTableTest, EachCellShowsItsValueOrNothingForItsMarker) {
  ResultsGrid t;
  auto link = resultsLink(kMethodSnr, true, kAllHours, {5.0f, 10.0f});
  LinkResults& r = link->results();
  const int p = 2, h = 7;
  // Frequency 0 holds every marker, frequency 1 values just beside them.
  r.snr[p][h][0] = kNoSnr_db;
  r.snr[p][h][1] = -98;
  r.loss[p][h][0] = kNoLoss_db;
  // A loss of 0 is a value and must read "0", not an empty cell.
  r.loss[p][h][1] = 0;
  r.elevation[p][h][0] = kNoElevation_deg;
  // Cells show one decimal: 12.34 reads 12.3, and the group delay of -0.96 below rounds to -1.0.
  r.elevation[p][h][1] = 12.34f;
  r.groupDelay[p][h][0] = kNoGroupDelay;
  r.groupDelay[p][h][1] = -0.96f;
  // Reliability is indexed by hour and frequency only, with no probability.
  r.reliability[h][0] = kNoReliability;
  r.reliability[h][1] = 1;
  setPathText(r.path[p][h][1], "2F2", 3);
  t.fill(*link, byFrequency(p, h));
  EXPECT_EQ(t.row(1), (std::vector<std::string>{"5.0 MHz", "", "", "", "", "", ""}));
  // The cells follow the headers: S/B -98, Aff 0, elevation 12.3, path 2F2, group delay -1.0,
  // reliability 1.
  EXPECT_EQ(t.row(2), (std::vector<std::string>{"10.0 MHz", "-98", "0", "12.3", "2F2", "-1.0", "1"}));

  // Another probability reads its own tables, but the same reliability.
  t.fill(*link, byFrequency(p + 1, h));
  EXPECT_EQ(t.row(2), (std::vector<std::string>{"10.0 MHz", "", "", "", "", "", "1"}));
  // By hour, the row of hour h.
  t.fill(*link, byHour(p, 1));
  EXPECT_EQ(t.row(h + 1), (std::vector<std::string>{"7:00", "-98", "0", "12.3", "2F2", "-1.0", "1"}));
}

TEST(ResultsTableTest, WithoutValidResultsOrAChoiceTheValueCellsAreEmpty) {
  ResultsGrid t;
  auto link = resultsLink(kMethodSnr, true, 5, {10.0f});
  LinkResults& r = link->results();
  // Every probability gets the value, so an index past the list that was brought back into it
  // would show 120 and fail its case.
  for (int p = 0; p < kProbabilityCount; ++p) r.loss[p][5][0] = 120;
  t.fill(*link, byHour(0, 0));
  // Proves that the cell does fill for a good choice; without it the empty cells expected below
  // would prove nothing.
  ASSERT_EQ(t.text(2, 1), "120");
  struct Case {
    const char* what;
    bool valid;
    ResultsChoice choice;
  };
  const Case cases[] = {
      {"results not valid", false, byHour(0, 0)},           {"no frequency chosen", true, byHour(0, -1)},
      {"a frequency past the list", true, byHour(0, 1)},    {"a probability past the list", true, byHour(7, 0)},
      {"an hour before the day", true, byFrequency(0, -1)}, {"an hour past the day", true, byFrequency(0, 24)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    link->setResultsValid(c.valid ? 1 : 0);
    // With valid results this puts 120 back in the cell, so the next filling must clear it and not
    // merely leave it alone.
    t.fill(*link, byHour(0, 0));
    t.fill(*link, c.choice);
    // The headers still follow the mode and the method when there is no value to show.
    EXPECT_EQ(t.text(0, 0), c.choice.mode == kByHour ? "Heure" : "Fr\xE9q.");
    EXPECT_EQ(t.text(2, 0), "Aff");
    EXPECT_EQ(t.text(2, 1), "");
    EXPECT_EQ(t.text(1, 1), "");
    EXPECT_EQ(t.text(4, 1), "");
  }
}

TEST(ResultsTableTest, HeadersValuesAndReliabilityHaveTheirColours) {
  ResultsGrid t;
  auto link = resultsLink(kMethodSnr, true, kAllHours, {10.0f});
  // The one value this test writes, in cell 2, 1; the other value cells listed below must have
  // their colours without it.
  link->results().loss[0][0][0] = 100;
  t.fill(*link, byHour(0, 0));
  struct Case {
    int column, row;
    const char* foreground;
    const char* background;
  };
  // The header row and the first column are black on wheat, values medium blue on white, and the
  // reliability column black on white.
  const Case cases[] = {
      {0, 0, "black", "wheat"},       {3, 0, "black", "wheat"},       {0, 5, "black", "wheat"},
      {2, 1, "medium blue", "white"}, {1, 1, "medium blue", "white"}, {4, 9, "medium blue", "white"},
      {6, 1, "black", "white"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.column << ", " << c.row);
    const ZamPalette* palette = t.palette(c.column, c.row);
    ASSERT_NE(palette, nullptr);
    // Colours and fonts are compared as pointers, which relies on the display giving the same
    // object for the same name.
    EXPECT_EQ(palette->foreground(), t.colour(c.foreground));
    EXPECT_EQ(palette->background(), t.colour(c.background));
    EXPECT_EQ(palette->font(), t.d.display->getFont("normal"));
  }
}
