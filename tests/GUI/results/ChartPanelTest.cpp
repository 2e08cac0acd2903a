#include "GUI/results/ChartPanel.h"

#include "GUI/common/ComboBox.h"
#include "GUI/DrawnPanel.h"
#include "GUI/FileText.h"
#include "GUI/GuiDisplay.h"
#include "GUI/common/Matrix.h"
#include "GUI/LeastSize.h"
#include "GUI/ResultsLink.h"
#include "model/KernelAnswer.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/ZamSelector.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/graphics/shapes/ZamLabel.h"
#include "zamvistra/graphics/charts/ZamChartData.h"
#include "zamvistra/graphics/charts/ZamRectangularScale.h"
#include "zamvistra/graphics/charts/ZamStairChart.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

#include <memory>
#include <string>
#include <vector>

namespace {

struct Panel {
  explicit Panel(std::unique_ptr<Link> shown = nullptr) : link(std::move(shown)) {
    panel = std::make_unique<ChartPanel>(d.display.get());
    if (link) panel->setLink(link.get());
  }
  template <typename T>
  T* object(const char* name) const {
    return dynamic_cast<T*>(panel->getObject(name));
  }
  std::string label(const char* name) const {
    auto* message = object<ZamMessageLabel>(name);
    return message != nullptr ? message->getLabel() : "(none)";
  }
  // The labels a spin box offers, and the text its field shows.
  std::vector<std::string> offered(const char* name) const {
    ZamSpinBox* spin = panel->spinBox(name);
    ZamGraphic* field = spin->getObject(0);
    std::vector<std::string> labels;
    // The labels are read by stepping through them from the first.
    const std::uint16_t count = spin->getLabelsCount(field);
    for (std::uint16_t i = 0; i < count; ++i) {
      spin->selectLabel(field, i, false);
      labels.push_back(spin->getLabel(field));
    }
    if (count > 0) spin->selectLabel(field, 0, false);
    return labels;
  }
  std::string shown(const char* name) const {
    ZamSpinBox* spin = panel->spinBox(name);
    return spin->getLabel(spin->getObject(0));
  }
  std::vector<std::string> quantities() const {
    std::vector<std::string> entries;
    for (std::uint16_t i = 0; i < panel->quantityBox()->getCount(); ++i)
      entries.push_back(panel->quantityBox()->getLabel(i));
    return entries;
  }
  void chooseQuantity(const char* name) {
    static_cast<ZamTextField*>(panel->quantityBox())->setLabel(name, false);
    ZamGraphicHolder::callObjectCallback(ZamGraphicSymbols::get().genericCallback, panel->quantityBox());
  }
  void chooseMode(int mode) {
    auto* evolution = object<ZamSelector>("Evolution");
    evolution->setSelected(evolution->getObjects()[std::size_t(mode)]);
    panel->onChangeEvolution(evolution);
  }
  std::string cell(int column, int row) const {
    ZamAbstractMatrixItem* item = panel->table()->getItem(std::uint16_t(column), std::uint16_t(row));
    return item != nullptr && item->getLabel() != nullptr ? item->getLabel() : "(none)";
  }
  std::vector<std::string> row(int r) const {
    std::vector<std::string> texts;
    for (int c = 0; c < panel->table()->columnCount(); ++c) texts.push_back(cell(c, r));
    return texts;
  }
  std::vector<float> chartHeights() const {
    ZamChartData* data = object<ZamStairChart>("Histo")->getData();
    std::vector<float> ys;
    for (std::uint32_t i = 0; i < data->getCount(); ++i) ys.push_back(data->getPoint(i).y);
    return ys;
  }
  void show() {
    panel->show();
    ZamView::showPendingViews();
    ZamDispatchPending();
  }
  void click(int x, int y) { drawn::clickAt(panel.get(), x, y); }
  plat::ColorRef at(int x, int y) const {
    ZamDispatchPending();
    return plat::windowSystem().windowPixel(panel->getSystemView(), x, y);
  }
  plat::ColorRef rgbOf(const char* colour) const {
    ZamColor* c = d.display->getColor(colour);
    return plat::rgb(c->red() >> 8, c->green() >> 8, c->blue() >> 8);
  }

  GuiDisplay d;
  std::unique_ptr<Link> link;
  std::unique_ptr<ChartPanel> panel;
};

// A link of the signal-to-noise method with reliability, all hours, two frequencies,
// and a loss at 30 % of 90 dB at 5 MHz and 115 dB at 10 MHz.
std::unique_ptr<Link> lossesAtEveryProbabilityLink() {
  auto link = resultsLink(kMethodSnr, true, kAllHours, {5.0f, 10.0f});
  LinkResults& r = link->results();
  for (int p = 0; p < kProbabilityCount; ++p)
    for (int h = 0; h < kHourCount; ++h) {
      r.loss[p][h][0] = std::int16_t(90 + p);
      r.loss[p][h][1] = std::int16_t(115 + p);
      r.elevation[p][h][1] = 45.0f;
      r.reliability[h][1] = 60;
    }
  return link;
}

// A signal-to-noise link at noon answered by a stored output of the kernel, read as the
// program reads it.
std::unique_ptr<Link> answeredLink(const char* output, bool reliability, std::initializer_list<float> mhz) {
  auto link = resultsLink(kMethodSnr, reliability, 12, mhz, false);
  const KernelAnswer answer = readKernelOutput(fileText(output), 0, *link);
  EXPECT_EQ(answer.result, Computation::done) << answer.message;
  return link;
}

}  // namespace

TEST(ChartPanelTest, TheQuantitiesOfferedFollowTheMethodAndTheReliability) {
  struct Case {
    const char* what;
    int method;
    bool reliability;
    std::vector<std::string> entries;
  };
  const std::vector<std::string> three = {"Affaiblissement", "El\xE9vation", "Temps de groupe"};
  const Case cases[] = {
      {"loss", kMethodLoss, false, three},
      {"loss, reliability asked", kMethodLoss, true, three},
      {"signal to noise", kMethodSnr, false, {three[0], three[1], three[2], "Signal sur bruit"}},
      {"signal to noise, reliability",
       kMethodSnr,
       true,
       {three[0], three[1], three[2], "Signal sur bruit", "Fiabilit\xE9"}},
  };
  Panel p;
  EXPECT_TRUE(p.quantities().empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto link = resultsLink(c.method, c.reliability, kAllHours, {10.0f});
    p.panel->setLink(link.get());
    EXPECT_EQ(p.quantities(), c.entries);
    EXPECT_EQ(p.panel->quantityIndex(), 0);
    p.panel->setLink(nullptr);
    EXPECT_TRUE(p.quantities().empty());
  }
}

TEST(ChartPanelTest, TheProbabilitiesReadBackAndTheirArrowsMakeTheTableAgain) {
  Panel p(lossesAtEveryProbabilityLink());
  EXPECT_EQ(p.offered("Proba"), (std::vector<std::string>{"30 ", "40 ", "50 ", "60 ", "70 ", "80 ", "90 "}));
  EXPECT_EQ(p.panel->probabilityIndex(), 0);
  // Column 2 is the loss, row 1 hour 0; the frequency shown is the first.
  EXPECT_EQ(p.cell(2, 1), "90");
  ZamSpinBox* proba = p.panel->spinBox("Proba");
  for (int i = 1; i < kOfferedProbabilityCount; ++i) {
    proba->increment();
    EXPECT_EQ(p.panel->probabilityIndex(), i);
    EXPECT_EQ(p.cell(2, 1), std::to_string(90 + i));
  }
  proba->decrement();
  EXPECT_EQ(p.cell(2, 1), "95");
  p.panel->spinBox("FreqHour")->increment();
  EXPECT_EQ(p.shown("FreqHour"), "10.0 MHz");
  EXPECT_EQ(p.cell(2, 1), "120");
  EXPECT_EQ(p.chartHeights()[0], 80.0f);
  // A text that is none of the probabilities reads none.
  static_cast<ZamTextField*>(proba->getObject(0))->setLabel("55", false);
  EXPECT_EQ(p.panel->probabilityIndex(), kOfferedProbabilityCount);
}

TEST(ChartPanelTest, TheModeListsTheHoursOrTheFrequencies) {
  Panel p(resultsLink(kMethodLoss, false, 7, {5.0f, 10.0f}));
  EXPECT_EQ(p.panel->getMode(), kByHour);
  EXPECT_EQ(p.label("FreqHourLabel"), "Fr\xE9quence :");
  EXPECT_EQ(p.offered("FreqHour"), (std::vector<std::string>{"5.0 MHz", "10.0 MHz"}));
  EXPECT_EQ(p.panel->table()->rowCount(), 2);
  p.panel->spinBox("FreqHour")->increment();
  EXPECT_EQ(p.panel->frequencyIndex(), 1);

  p.chooseMode(kByFrequency);
  EXPECT_EQ(p.panel->getMode(), kByFrequency);
  EXPECT_EQ(p.label("FreqHourLabel"), "Heure :");
  EXPECT_EQ(p.offered("FreqHour"), std::vector<std::string>{"7:00"});
  EXPECT_EQ(p.panel->chosenHour(), 7);
  EXPECT_EQ(p.panel->table()->rowCount(), 3);
  EXPECT_EQ(p.label("HLabel"), "Fr\xE9quence (MHz)");

  p.chooseMode(kByHour);
  EXPECT_EQ(p.shown("FreqHour"), "5.0 MHz");
  EXPECT_EQ(p.panel->frequencyIndex(), 0);
  EXPECT_EQ(p.label("HLabel"), "Heure");
}

TEST(ChartPanelTest, TheChartTakesTheQuantityItsAxesAndTheChartBox) {
  Panel p(lossesAtEveryProbabilityLink());
  auto* chart = p.object<ZamStairChart>("Histo");
  auto* vertical = p.object<ZamRectangularScale>("VScale");
  auto* horizontal = p.object<ZamRectangularScale>("HScale");
  const ZamRect box = p.panel->chartBox();
  EXPECT_EQ(box, (ZamRect{422, 92, 302, 239}));
  EXPECT_EQ(p.label("VLabel"), "Affaiblissement (dB)");
  EXPECT_EQ(vertical->getMin(), 40.0f);
  EXPECT_EQ(vertical->getMax(), 140.0f);
  EXPECT_EQ(vertical->getSteps(), 6);
  EXPECT_EQ(horizontal->getSteps(), 5);
  EXPECT_STREQ(horizontal->getFormat(), "%.0f:00");
  EXPECT_EQ(horizontal->getMax(), 24.0f);
  EXPECT_EQ(chart->getOriginX(), 422);
  EXPECT_EQ(chart->getOriginY(), 331);
  EXPECT_FLOAT_EQ(chart->getScaleX(), 302.0f / 24);
  EXPECT_FLOAT_EQ(chart->getScaleY(), 239.0f / 100);
  EXPECT_EQ(p.chartHeights().size(), 25u);
  EXPECT_EQ(p.chartHeights()[23], 50.0f);
  EXPECT_EQ(p.chartHeights()[24], 0.0f);

  p.chooseQuantity("Fiabilit\xE9");
  EXPECT_EQ(p.panel->quantityIndex(), kReliabilityQuantity);
  EXPECT_EQ(p.label("VLabel"), "Fiabilit\xE9 (%)");
  EXPECT_EQ(p.chartHeights()[5], 0.0f) << "no reliability at 5 MHz";

  p.chooseMode(kByFrequency);
  p.chooseQuantity("El\xE9vation");
  EXPECT_EQ(p.label("VLabel"), "El\xE9vation (deg)");
  EXPECT_EQ(vertical->getMax(), 90.0f);
  EXPECT_EQ(vertical->getSubSteps(), 3);
  EXPECT_EQ(horizontal->getMax(), 40.0f);
  EXPECT_STREQ(horizontal->getFormat(), "%.1f");
  EXPECT_EQ(horizontal->getSubSteps(), 5);
  EXPECT_FLOAT_EQ(chart->getScaleX(), 302.0f / 160);
  EXPECT_FLOAT_EQ(chart->getScaleY(), 239.0f / 90);
  const std::vector<float> heights = p.chartHeights();
  ASSERT_EQ(heights.size(), 161u);
  EXPECT_EQ(heights[38], 45.0f);
  EXPECT_EQ(heights[41], 45.0f);
  EXPECT_EQ(heights[42], 0.0f);
}

TEST(ChartPanelTest, AShownLinkPaintsItsTableAndItsChart) {
  Panel p(lossesAtEveryProbabilityLink());
  p.show();
  ASSERT_TRUE(p.panel->isViewable());
  const ZamRect box = p.panel->chartBox();
  const plat::ColorRef bar = p.rgbOf("black");
  const plat::ColorRef background = p.rgbOf("gray");
  // 90 dB is half the loss axis: the bars stand half the box high, every hour.
  const int bottom = box.y + int(box.height);
  for (int hour : {0, 11, 23}) {
    SCOPED_TRACE(testing::Message() << "hour " << hour);
    const int x = box.x + int(double(box.width) * (hour + 0.5) / 24);
    EXPECT_EQ(p.at(x, bottom - 5), bar);
    EXPECT_EQ(p.at(x, bottom - int(box.height) / 2 + 5), bar);
    EXPECT_EQ(p.at(x, bottom - int(box.height) / 2 - 5), background);
  }
  // The table: header cells on wheat, value cells on white.
  ZamRect table;
  p.panel->table()->boundingBox(table, nullptr);
  EXPECT_EQ(p.at(table.x + 10, table.y + 12), p.rgbOf("wheat"));
  EXPECT_EQ(p.at(table.x + 48 + 4, table.y + 22 + 12), p.rgbOf("white"));

  // Another quantity: the bars change to the reliability of 5 MHz, none.
  p.chooseQuantity("Fiabilit\xE9");
  const int x = box.x + int(box.width) / 2;
  EXPECT_EQ(p.at(x, bottom - 5), background);
}

TEST(ChartPanelTest, AChartRedrawPaintsTheChartsRegionOnly) {
  Panel p(lossesAtEveryProbabilityLink());
  p.show();
  auto* close = p.object<ZamButton>("CloseBtn");
  ZamDisplay* display = p.d.display.get();
  ZamPalette* red = display->getPalette(display->getColor("red"), display->getColor("red"), nullptr, nullptr, nullptr,
                                        nullptr, 0, 0, 0, 0);
  ZamPort* port = close->getPort();
  ASSERT_NE(port, nullptr);
  // One mark inside the chart's region (above the bars), one outside it (on the table).
  port->fillRectangle(red, ZamRect{600, 100, 4, 4});
  port->fillRectangle(red, ZamRect{200, 200, 4, 4});
  ASSERT_EQ(p.at(601, 101), p.rgbOf("red"));
  p.panel->redrawChart();
  EXPECT_NE(p.at(601, 101), p.rgbOf("red"));
  EXPECT_EQ(p.at(201, 201), p.rgbOf("red"));
}

TEST(ChartPanelTest, TheTableAndItsScrollBarsKeepToTheirPlace) {
  // The place the panel file keeps for the table, within the frame and above the buttons.
  const ZamRect place{12, 90, 358, 274};
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "a link of 24 rows" : "no link");
    Panel p(shown ? lossesAtEveryProbabilityLink() : nullptr);
    ZamRect box;
    p.panel->table()->boundingBox(box, nullptr);
    EXPECT_EQ(box, place);
  }
}

TEST(ChartPanelTest, ClosingOnlyHidesTheWindow) {
  Panel p(lossesAtEveryProbabilityLink());
  p.show();
  p.panel->close();
  EXPECT_FALSE(p.panel->isViewable());
  EXPECT_EQ(p.panel->getLink(), p.link.get());
  p.show();
  p.panel->onClose(nullptr);
  EXPECT_FALSE(p.panel->isViewable());
}

TEST(ChartPanelTest, ClicksChooseTheModeAndTheArrowsShowTheirChoice) {
  Panel p(lossesAtEveryProbabilityLink());
  p.show();
  ZamRect spin;
  p.panel->spinBox("FreqHour")->boundingBox(spin, nullptr);
  // The field's pixels, to see it drawn again.
  auto field = [&] {
    std::vector<plat::ColorRef> pixels;
    for (int y = spin.y + 3; y < spin.y + int(spin.height) - 3; ++y)
      for (int x = spin.x + 3; x < spin.x + int(spin.width) - 20; ++x) pixels.push_back(p.at(x, y));
    return pixels;
  };
  const std::vector<plat::ColorRef> first = field();
  // The upper arrow at the field's right: 10 MHz, a loss of 115 dB, bars three quarters high.
  p.click(spin.x + int(spin.width) - 8, spin.y + 5);
  EXPECT_EQ(p.shown("FreqHour"), "10.0 MHz");
  EXPECT_NE(field(), first);
  const ZamRect box = p.panel->chartBox();
  EXPECT_EQ(p.at(box.x + int(box.width) / 2, box.y + int(box.height) * 4 / 10), p.rgbOf("black"));
  // The second toggle of the mode.
  p.click(170, 39);
  EXPECT_EQ(p.panel->getMode(), kByFrequency);
  EXPECT_EQ(p.label("FreqHourLabel"), "Heure :");
}

TEST(ChartPanelTest, TheWindowIsNeverSmallerThanItsPanel) {
  Panel p;
  expectKeepsPanelSize(*p.panel, 757, 405);
}

// Where no mode reaches the ratio asked for, the kernel writes no values (its no-value
// markers and a blank path), and the table shows none; where it writes a mode that stays
// under the ratio, the table shows that mode's values, so that the user sees how far off
// the link is.
TEST(ChartPanelTest, TheTableShowsWhatTheKernelWroteForModesUnderTheRequiredRatio) {
  const std::string noPath(7, ' ');
  {
    Panel none(answeredLink(HLV_TEST_DATA_DIR "/model/output-sb-closed.txt", true,
                            {3.0f, 5.0f, 7.0f, 9.0f, 11.0f, 13.0f, 15.0f, 17.0f, 19.0f, 21.0f, 25.0f, 28.0f}));
    ASSERT_EQ(none.link->resultsValid(), 1);
    none.chooseMode(kByFrequency);
    ASSERT_EQ(none.panel->table()->rowCount(), 13);
    ZamSpinBox* proba = none.panel->spinBox("Proba");
    for (int p = 0; p < kOfferedProbabilityCount; ++p) {
      SCOPED_TRACE(testing::Message() << kOfferedProbabilities[p] << " %");
      ASSERT_EQ(none.panel->probabilityIndex(), p);
      EXPECT_EQ(none.row(0),
                (std::vector<std::string>{"Fr\xE9q.", "S/B", "Aff", "El\xE9v.", "Trajet", "Tps Grp", "Fiab."}));
      EXPECT_EQ(none.row(1), (std::vector<std::string>{"3.0 MHz", "", "", "", noPath, "", ""}));
      EXPECT_EQ(none.row(12), (std::vector<std::string>{"28.0 MHz", "", "", "", noPath, "", ""}));
      proba->increment();
    }
  }
  Panel under(answeredLink(HLV_TEST_DATA_DIR "/model/output-sb-under.txt", false, {5.0f, 10.0f, 15.0f}));
  ASSERT_EQ(under.link->resultsValid(), 1);
  under.chooseMode(kByFrequency);
  ZamSpinBox* proba = under.panel->spinBox("Proba");
  for (int p = 0; p < kOfferedProbabilityCount - 2; ++p) proba->increment();
  ASSERT_EQ(under.panel->probabilityIndex(), 5);
  EXPECT_EQ(under.row(3), (std::vector<std::string>{"15.0 MHz", "12", "111", "12.5", "2F     ", "15.5"}));
  proba->increment();
  ASSERT_EQ(under.panel->probabilityIndex(), 6);
  EXPECT_EQ(under.row(1), (std::vector<std::string>{"5.0 MHz", "", "", "", noPath, ""}));
  EXPECT_EQ(under.row(3), (std::vector<std::string>{"15.0 MHz", "9", "113", "12.5", "2F     ", "15.6"}));
}

// A table scrolled down the hours comes back to the same rows while they still fill it,
// and to its first row when the list it now shows is shorter (eight frequencies, all in
// sight): no row is left above it out of the reach of a scroll bar it no longer has.
TEST(ChartPanelTest, AScrolledTableKeepsItsRowsOnlyWhileTheyFillIt) {
  Panel p(resultsLink(kMethodSnr, false, kAllHours, {3.5f, 5.0f, 6.5f, 7.3f, 8.0f, 9.5f, 11.0f, 12.5f}));
  p.show();
  Matrix* table = p.panel->table();
  table->scrollTo(0, 10);
  ASSERT_EQ(table->getFirstRow(), 10);
  p.panel->spinBox("Proba")->increment();
  EXPECT_EQ(table->getFirstRow(), 10);
  p.chooseMode(kByFrequency);
  ASSERT_EQ(table->rowCount(), 9);
  EXPECT_EQ(table->getFirstRow(), 1);
  p.chooseMode(kByHour);
  EXPECT_EQ(table->getFirstRow(), 1);
}

// The maker's notice stays at the bottom right beside "Imprimer" when the window is made
// larger, instead of floating where the smaller window had its bottom.
TEST(ChartPanelTest, TheNoticeKeepsToTheBottomRightCornerWhenTheWindowGrows) {
  Panel p(lossesAtEveryProbabilityLink());
  p.show();
  ZamGraphic* notice = nullptr;
  for (ZamGraphic* object : p.panel->getObjects())
    if (dynamic_cast<ZamLabel*>(object) != nullptr) notice = object;
  ASSERT_NE(notice, nullptr);
  ZamRect box;
  notice->boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{380, 382, 193, 13}));
  p.panel->resize(757 + 200, 405 + 100);
  ZamDispatchPending();
  notice->boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{580, 482, 193, 13}));
  ZamRect print;
  p.panel->getObject("PrintBtn")->boundingBox(print, nullptr);
  EXPECT_EQ(print, (ZamRect{800, 478, 74, 23}));
}
