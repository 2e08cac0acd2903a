/*
 * Drives the ranges-and-gains panel of a measured antenna, first alone in a bare window, then as
 * an area of the custom antenna page. Handing an antenna to the panel refills the gain tabs, and
 * the editing switch set on the panel reaches both the tabs and the range fields. On the custom
 * page, the kind of the current antenna decides which area is in front.
 */
#include "GUI/antennas/ACGainParams.h"

#include "GUI/AntennaCatalogueFixture.h"
#include "GUI/antennas/AntPERSO.h"
#include "GUI/antennas/GainMatrix.h"
#include "GUI/antennas/GainMatrixContainer.h"
#include "GUI/GuiDisplay.h"
#include "GUI/antennas/ParamTable.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Host {
  Host() {
    window = std::make_unique<ZamGadgetContainer>(d.display.get(), "host", "", ZamRect{0, 0, 500, 400}, 0, true, 0);
  }
  // Declared before the window, so it is made first and destroyed last: the window is built on its
  // display.
  GuiDisplay d;
  std::unique_ptr<ZamGadgetContainer> window;
};

}  // namespace

TEST(ACGainParamsTest, TheTabsLieUnderTheRangesAndFollowTheAntennaAndTheEditingSwitch) {
  Host h;
  const ZamRect box{0, 0, 450, 270};
  auto* panel = new ACGainParams(h.window.get(), &box);
  GainMatrixContainer* tabs = panel->gains();
  ASSERT_NE(nullptr, tabs);
  ZamRect steps{0, 0, 0, 0}, notebook{0, 0, 0, 0};
  panel->getObject("EStep")->boundingBox(steps, nullptr);
  tabs->boundingBox(notebook, nullptr);
  EXPECT_EQ(steps.y + std::int32_t(steps.height) + 5, notebook.y);
  EXPECT_EQ(0, notebook.x);
  EXPECT_EQ(450u, notebook.width);

  MeasuredAntenna antenna = measuredAntenna("Maker", "m");  // 2 and 6 MHz
  panel->show(&antenna);
  // One tab for each of the antenna's two frequencies.
  EXPECT_EQ(2, tabs->getPageCount());
  EXPECT_EQ(&antenna, tabs->matrix()->antenna());
  EXPECT_FALSE(tabs->isEditable()) << "read-only until told";
  panel->setEditable(true);
  EXPECT_TRUE(tabs->isEditable());
  EXPECT_TRUE(panel->field("FMin")->isEditable());
  // With no antenna one page stays in the notebook; the count does not fall to 0.
  panel->show(nullptr);
  EXPECT_EQ(1, tabs->getPageCount());
}

TEST(ACGainParamsTest, TheCustomPageShowsAMeasuredAntennaWithItsTabsAndAnItuOneInItsTable) {
  Host h;
  AntennaCatalogue catalogue;
  ASSERT_TRUE(catalogue.add(measuredAntenna("Maker", "mesure")));
  ASSERT_TRUE(catalogue.add(uitrAntenna("Monopole", "m10", 10.0f)));
  auto* panel = new AntPERSO(catalogue.db.get(), h.window.get());
  ASSERT_NE(nullptr, panel->currentAntenna());
  // The kind the page opened on is shown again in round 0 and the other in round 1, so the second
  // round changes area whichever antenna the catalogue lists first.
  const bool measuredFirst = panel->currentAntenna()->isMeasured() != 0;
  for (int round = 0; round < 2; ++round) {
    const bool measured = (round == 0) == measuredFirst;
    SCOPED_TRACE(measured ? "measured" : "ITU-R");
    int code = 0;
    auto antenna = catalogue.db->getAntenna(measured ? "Maker" : "Monopole", measured ? "mesure" : "m10", code);
    ASSERT_EQ(0, code);
    panel->setCurrentAntenna(std::move(antenna));
    EXPECT_EQ(measured ? panel->measuredArea() : panel->uitrArea(), panel->shownArea());
    if (measured) {
      EXPECT_EQ(2, panel->params()->gains()->getPageCount());
    } else {
      EXPECT_EQ(3, panel->table()->rowCount());
    }
  }
}
