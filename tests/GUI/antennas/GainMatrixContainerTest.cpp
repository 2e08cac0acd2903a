/*
 * Checks the notebook that shows a measured antenna one frequency per page, with a single gain
 * table shared by the pages. Each test builds a Tabs, fills it from an antenna the test holds,
 * then selects pages and reads labels, cells or the antenna itself. Changing page is the critical
 * step: when editable, the table's gains go back under the frequency being left before those of
 * the new one are shown. Sample gains encode their place as 100 times the frequency index plus 10
 * times the azimuth index plus the elevation index, so 122 is frequency 1, azimuth 2, elevation 2.
 */
#include "GUI/antennas/GainMatrixContainer.h"

#include "GUI/AntennaCatalogueFixture.h"
#include "GUI/antennas/GainMatrix.h"
#include "GUI/GuiDisplay.h"
#include "model/MeasuredAntenna.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/gadgets/notebook/ZamNotebookPage.h"
#include "zamvistra/menus/matrix/ZamFloatMatrixItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Frequencies 2, 8 and 14 MHz.
MeasuredAntenna threeFrequencies() { return indexedDiagram(14.0f, 6.0f); }

// Members are destroyed in reverse order, so the window goes before the display it was created on.
struct Tabs {
  Tabs() {
    window = std::make_unique<ZamGadgetContainer>(d.display.get(), "host", "", ZamRect{0, 0, 500, 300}, 0, true, 0);
    tabs = new GainMatrixContainer(d.display.get(), ZamRect{0, 0, 500, 300});
    window->addObject("GainTabs", tabs, false);
  }
  std::vector<std::string> labels() const {
    std::vector<std::string> shown;
    for (std::uint16_t i = 0; i < tabs->getPageCount(); ++i) shown.push_back(tabs->getPage(i)->getLabel());
    return shown;
  }
  // The gain of the bottom-left cell: the first azimuth at the lowest elevation.
  float firstGain() const {
    // Row 0 and column 0 hold headings and elevations rise towards the top, so the lowest one is
    // on the last row. A cell that is missing or holds no float answers -1, which none of the
    // expected gains equals.
    GainMatrix* m = tabs->matrix();
    auto* cell = dynamic_cast<ZamFloatMatrixItem*>(m->getItem(1, std::uint16_t(m->rowCount() - 1)));
    return cell != nullptr ? cell->getValue() : -1.0f;
  }
  GuiDisplay d;
  std::unique_ptr<ZamGadgetContainer> window;
  GainMatrixContainer* tabs = nullptr;
};

}  // namespace

TEST(GainMatrixContainerTest, APagePerFrequencyLabelledInFiveCharacters) {
  Tabs t;
  EXPECT_EQ(std::vector<std::string>{""}, t.labels()) << "a new notebook has one page without label";
  MeasuredAntenna antenna = threeFrequencies();
  t.tabs->fill(&antenna);
  EXPECT_EQ((std::vector<std::string>{"  2.0 MHz", "  8.0 MHz", " 14.0 MHz"}), t.labels());
  EXPECT_EQ(0, t.tabs->getSelectedPageIndex());
  // The selected tab's label moves right by two pixels: the margin keeps it off the tab's edge.
  const ZamFont* font = t.tabs->getPalette()->font();
  for (std::uint16_t i = 0; i < t.tabs->getPageCount(); ++i) {
    std::uint32_t width = 0, height = 0;
    t.tabs->getPage(i)->tabSize(width, height);
    EXPECT_GE(std::int64_t(width), std::int64_t(font->stringWidth(t.tabs->getPage(i)->shownLabel().c_str())) + 8);
  }
  // Leaves the last page in front, so that emptying the notebook also has to bring the selection
  // back to 0.
  t.tabs->setSelected(2, false);
  t.tabs->fill(nullptr);
  EXPECT_EQ(std::vector<std::string>{""}, t.labels());
  EXPECT_EQ(0, t.tabs->getSelectedPageIndex());
}

TEST(GainMatrixContainerTest, ThePageInFrontShowsTheGainsOfItsFrequencyInTheOneTable) {
  Tabs t;
  MeasuredAntenna antenna = threeFrequencies();
  t.tabs->fill(&antenna);
  const struct {
    std::uint16_t page;
    float gain;
  } steps[] = {{2, 200.0f}, {1, 100.0f}, {0, 0.0f}, {2, 200.0f}};
  // The walk starts away from page 0, which fill selects, and ends on page 2 again, so a page seen
  // before must show its own gains once more.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.page);
    t.tabs->setSelected(step.page, false);
    EXPECT_EQ(step.page, t.tabs->matrix()->freqIndex());
    EXPECT_FLOAT_EQ(step.gain, t.firstGain());
    auto* view = dynamic_cast<ZamGadgetContainer*>(t.tabs->getPage(step.page)->peekView());
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(t.tabs->matrix(), view->getObject("CONST"));
  }
}

TEST(GainMatrixContainerTest, GainsTypedOnAPageGoBackToTheAntennaOnlyWhenEditable) {
  for (bool editable : {true, false}) {
    SCOPED_TRACE(editable ? "editable" : "read-only");
    Tabs t;
    MeasuredAntenna antenna = threeFrequencies();
    t.tabs->setEditable(editable);
    t.tabs->fill(&antenna);
    EXPECT_EQ(editable, t.tabs->matrix()->getAllowEdition());
    t.tabs->setSelected(1, false);
    GainMatrix* m = t.tabs->matrix();
    // setValue changes the cell without going through the text field, so it works on the read-only
    // table too; there the page change must drop the -42 and leave 100 in the antenna.
    static_cast<ZamFloatMatrixItem*>(m->getItem(1, std::uint16_t(m->rowCount() - 1)))->setValue(-42.0f);
    // A gain still being typed (azimuth 10, elevation 20) goes with its own frequency.
    if (editable) {
      ASSERT_TRUE(m->editCell(3, 1));
      m->getTextField()->setLabel("-7");
    }
    t.tabs->setSelected(2, false);
    EXPECT_EQ(nullptr, m->getTextField());
    EXPECT_FLOAT_EQ(editable ? -42.0f : 100.0f, antenna.gain(1, 0, 0));
    EXPECT_FLOAT_EQ(editable ? -7.0f : 122.0f, antenna.gain(1, 2, 2));
    // Gains stored under the page being entered, instead of the one being left, would overwrite
    // these two.
    EXPECT_FLOAT_EQ(200.0f, antenna.gain(2, 0, 0));
    EXPECT_FLOAT_EQ(222.0f, antenna.gain(2, 2, 2));
  }
}

TEST(GainMatrixContainerTest, FewerFrequenciesDropTheirPagesWithTheTableSafe) {
  Tabs t;
  MeasuredAntenna antenna = threeFrequencies();
  t.tabs->fill(&antenna);
  t.tabs->setSelected(2, false);
  MeasuredAntenna one;
  // One frequency and one elevation: page 2, which is in front with the table in it, ceases to
  // exist, and the table must live on in page 0 with a heading row and one row of gains.
  one.setRanges(5.0f, 5.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f);
  t.tabs->fill(&one);
  EXPECT_EQ(std::vector<std::string>{"  5.0 MHz"}, t.labels());
  EXPECT_EQ(2, t.tabs->matrix()->rowCount());
  t.window.reset();  // the table goes with its notebook, once
}
