#include "GUI/antennas/AntPERSO.h"

#include "GUI/AntennaCatalogueFixture.h"
#include "GUI/GuiDisplay.h"
#include "GUI/antennas/ACGainParams.h"
#include "GUI/antennas/GainMatrixContainer.h"
#include "GUI/antennas/ParamTable.h"
#include "platform/WindowSystem.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamGadgetContainerRectangle.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The areas the user can see.
namespace Area {
constexpr const char* kNone = "none";
constexpr const char* kUitr = "the ITU-R table";
constexpr const char* kMeasured = "the measured fields";
constexpr const char* kBoth = "both";
}  // namespace Area

// One antenna of the custom catalogue, shown after one of the other kind (or on an empty
// catalogue): the area the user sees and what it shows.
struct ShownCase {
  const char* name;
  int32_t category;  // 0: the catalogue holds nothing
  std::string visible;
  const char* value;  // the ITU-R height, or the measured antenna's highest frequency
  int tabs;           // the measured antenna's frequency tabs
};

const ShownCase kShownCases[] = {
    {"custom ITU-R", kAntennaUitr | kAntennaCustom, Area::kUitr, "2.5", 0},
    {"ITU-R", kAntennaUitr, Area::kUitr, "2.5", 0},
    {"custom measured", kAntennaMeasured | kAntennaCustom, Area::kMeasured, "6", 2},
    {"measured", kAntennaMeasured, Area::kMeasured, "6", 2},
    {"none", 0, Area::kNone, "", 0},
};

// The page as the antenna editor makes it: created hidden in its window, then shown as
// its tab is chosen.
struct CustomPage {
  CustomPage() {
    window = std::make_unique<ZamGadgetContainer>(d.display.get(), "host", "", ZamRect{0, 0, 500, 400}, 0, true, 0);
  }
  AntPERSO& open() {
    panel = new AntPERSO(catalogue.db.get(), window.get(), nullptr, false);
    panel->show();
    ZamView::showPendingViews();
    return *panel;
  }
  bool seen(ZamGraphic* area) const {
    auto* rectangle = dynamic_cast<ZamGadgetContainerRectangle*>(area);
    ZamView* view = rectangle != nullptr ? rectangle->viewIfMade() : nullptr;
    return view != nullptr && plat::windowSystem().isVisible(view->getSystemView());
  }
  std::string visible() const {
    const bool uitr = seen(panel->uitrArea()), measured = seen(panel->measuredArea());
    if (uitr && measured) return Area::kBoth;
    return uitr ? Area::kUitr : measured ? Area::kMeasured : Area::kNone;
  }
  std::string height() const {
    ZamAbstractMatrixItem* item = panel->table()->getItem(ParamTable::kValue, 1);
    return item != nullptr && item->getLabel() != nullptr ? item->getLabel() : "";
  }
  GuiDisplay d;
  AntennaCatalogue catalogue;
  std::unique_ptr<ZamGadgetContainer> window;
  AntPERSO* panel = nullptr;
};

}  // namespace

TEST(AntPERSOTest, ThePageShowsEachKindOfAntennaInItsOwnAreaAndOnlyThatOne) {
  for (const ShownCase& shownCase : kShownCases) {
    SCOPED_TRACE(shownCase.name);
    CustomPage page;
    const bool measured = (shownCase.category & kAntennaMeasured) != 0;
    if (shownCase.category != 0) {
      // The other kind comes first in the catalogue's order, so the page opens on it.
      if (measured)
        ASSERT_TRUE(page.catalogue.add(uitrAntenna("A", "other", 10.0f)));
      else
        ASSERT_TRUE(page.catalogue.add(measuredAntenna("A", "other")));
      MeasuredAntenna gains = measuredAntenna("Mine", "shown");
      UitrAntenna params = uitrAntenna("Mine", "shown", 2.5f);
      Antenna& antenna = measured ? static_cast<Antenna&>(gains) : params;
      antenna.setCategory(shownCase.category);
      ASSERT_TRUE(measured ? page.catalogue.add(gains) : page.catalogue.add(params));
    }
    AntPERSO& panel = page.open();
    if (shownCase.category != 0) {
      EXPECT_EQ(measured ? Area::kUitr : Area::kMeasured, page.visible()) << "the page opens on the other kind";
      int code = 0;
      panel.setCurrentAntenna(page.catalogue.db->getAntenna("Mine", "shown", code));
      ASSERT_EQ(0, code);
    }
    EXPECT_EQ(shownCase.visible, page.visible());
    if (shownCase.visible == Area::kUitr) {
      EXPECT_EQ(shownCase.value, page.height());
    } else if (shownCase.visible == Area::kMeasured) {
      EXPECT_STREQ(shownCase.value, panel.params()->field("FMax")->getLabel());
      EXPECT_EQ(shownCase.tabs, panel.params()->gains()->getPageCount());
    }
    panel.hide();
    panel.show();
    EXPECT_EQ(shownCase.visible, page.visible()) << "after the page was hidden and shown again";
  }
}
