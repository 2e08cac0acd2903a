#include "GUI/printing/PrintMainPanel.h"

#include "GUI/results/CurveShapes.h"
#include "GUI/MainWindow.h"
#include "zamvistra/display/PrintAnswer.h"
#include "model/Catalogues.h"
#include "model/IR5Table.h"
#include "model/Link.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/ZamManagerRectangle.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/graphics/manager/ZamManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

// A link of the loss method for all hours, calculated for March 2024 without a solar
// index of its own; row 0 (30 %) has a band from 5 to 15 MHz from 6:00 to 18:00, row 6
// (90 %) one from 41 MHz (the top edge) down to 1.5 MHz (the bottom edge) at noon.
std::unique_ptr<Link> bandLink() {
  auto link = std::make_unique<Link>();
  link->setName("Essai");
  link->setMonth(3);
  link->setYear(2024);
  link->setIr5(kNoLinkIr5);
  link->setHour(kAllHours);
  link->results().clear();
  for (int slot = 6 * kMinuteSteps; slot <= 18 * kMinuteSteps; ++slot) {
    link->results().luf[0][slot / kMinuteSteps][slot % kMinuteSteps] = 5;
    link->results().muf[0][slot / kMinuteSteps][slot % kMinuteSteps] = 15;
  }
  for (int step = 0; step < kMinuteSteps; ++step) {
    link->results().luf[6][12][step] = 1.5f;
    link->results().muf[6][12][step] = 41;
  }
  link->setResultsValid(1);
  return link;
}

std::string label(const ZamContainer& page, const char* name) {
  auto* message = dynamic_cast<ZamMessageLabel*>(page.getObject(name));
  return message != nullptr && message->getLabel() != nullptr ? message->getLabel() : "(none)";
}

// What the curve layers of a manager hold: per object its layer, bounding box in the
// drawing space and fill colour.
struct Shape {
  int layer;
  ZamRect box;
  ZamColor* colour;
};
std::vector<Shape> shapes(ZamManager* manager) {
  std::vector<Shape> found;
  for (int layer = kFirstRowLayer; layer <= kLastRowLayer; ++layer)
    for (ZamGraphic* object : manager->getObjects(layer)) {
      ZamRect box;
      object->boundingBox(box, nullptr);
      found.push_back({layer, box, object->getPalette()->foreground()});
    }
  return found;
}

// The main window's user palette: square i gets (10 i, 20 i, 30 i).
std::string userColours() {
  std::string colours;
  char digits[10];
  for (int i = 0; i < 8; ++i) {
    std::snprintf(digits, sizeof digits, "%03d%03d%03d", 10 * i, 20 * i, 30 * i);
    colours += digits;
  }
  return colours;
}

struct PrintMainPanelTest : ::testing::Test {
  void SetUp() override {
    currentIR5Database().clear();
    currentIR5Database().add(2024, 3, 118, 1);
  }
  void TearDown() override { currentIR5Database().clear(); }
  MainWindow w{"0", userColours()};
};

}  // namespace

TEST_F(PrintMainPanelTest, ThePageDescribesTheMainWindowsLink) {
  w.panel->setLink(bandLink());
  PrintMainPanel page(w.d.display.get(), w.panel);
  EXPECT_STREQ(page.getName(), "printWindows");
  EXPECT_EQ(page.getObject("CurveMgrRectangle"), nullptr);
  EXPECT_EQ(page.getObject("CurveMgr"), page.curveRectangle());
  EXPECT_EQ(page.pageWidth(), 731);
  EXPECT_EQ(page.pageHeight(), 819);
  EXPECT_EQ(label(page, "Nom"), "Essai");
  EXPECT_EQ(label(page, "DateIR5"), "Date : Mars 2024       Indice d'activit\xE9 solaire (IR5) : 118");
  EXPECT_EQ(label(page, "Methode"),
            "Affaiblissement requis : " + std::to_string(w.panel->getLink()->maxLoss()) + " dB");
  EXPECT_EQ(label(page, "PuissanceE"), "");
  EXPECT_EQ(label(page, "AntenneR"), "");
  EXPECT_EQ(label(page, "StationE").substr(0, 11), "Emetteur : ");
  EXPECT_EQ(label(page, "DatePrev").substr(0, 11), "Imprim\xE9 le ");
}

// The same shapes as the main window's, in the page's own colours whatever the user's
// palette.
TEST_F(PrintMainPanelTest, TheCurvesAreTheMainWindowsShapesInThePagesLegendColours) {
  w.panel->setLink(bandLink());
  PrintMainPanel page(w.d.display.get(), w.panel);
  ZamManager* manager = page.curveManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->getNumLayers(), kCurveLayerCount);
  EXPECT_TRUE(shapes(manager).empty());  // the curves are made only for printing
  page.makeCurves();
  const std::vector<Shape> printed = shapes(manager);
  const std::vector<Shape> onScreen = shapes(w.panel->curveManager());
  ASSERT_EQ(printed.size(), 2u);
  ASSERT_EQ(printed.size(), onScreen.size());
  const std::array<ZamPalette*, 8> legend = page.legendPalettes();
  for (std::size_t i = 0; i < printed.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(printed[i].layer, onScreen[i].layer);
    EXPECT_EQ(printed[i].box, onScreen[i].box);
    ZamColor* own = legend[std::size_t(printed[i].layer - 1)]->foreground();
    EXPECT_EQ(printed[i].colour, own);
    EXPECT_NE(printed[i].colour, onScreen[i].colour);
  }
  // Row 6 reaches the top and the bottom edges of the drawing space.
  EXPECT_EQ(printed[0].layer, kFirstRowLayer);
  EXPECT_EQ(printed[1].layer, kLastRowLayer);
  EXPECT_EQ(printed[1].box.y, 0);
  EXPECT_GE(printed[1].box.y + std::int32_t(printed[1].box.height), 599);
  // The page's legend keeps its panel file's colours: white below 30 %, the 16-bit
  // (50115, 0, 25957) above 90 %.
  ZamColor* low = manager->getObject("P0Rect")->getPalette()->foreground();
  EXPECT_EQ((std::array<int, 3>{low->red(), low->green(), low->blue()}), (std::array<int, 3>{65535, 65535, 65535}));
  ZamColor* high = legend[7]->foreground();
  EXPECT_EQ((std::array<int, 3>{high->red(), high->green(), high->blue()}), (std::array<int, 3>{50115, 0, 25957}));
  // Made again, the curves replace the old ones.
  page.makeCurves();
  EXPECT_EQ(shapes(manager).size(), 2u);
}

TEST_F(PrintMainPanelTest, ALinkWithoutResultsPrintsTheBackgroundOnly) {
  std::unique_ptr<Link> link = bandLink();
  link->setResultsValid(0);
  w.panel->setLink(std::move(link));
  PrintMainPanel page(w.d.display.get(), w.panel);
  page.makeCurves();
  EXPECT_TRUE(shapes(page.curveManager()).empty());
  EXPECT_NE(page.curveManager()->getObject("P0Rect"), nullptr);
}

TEST_F(PrintMainPanelTest, ThePrintCommandWritesOnePageOrNothingWhenCancelled) {
  w.panel->setLink(bandLink());
  const std::string file = w.directory.scratch.file("sommaire.pdf");
  {
    PrintAnswer cancel(file, plat::kOrientationPortrait, false);
    w.panel->onPrint(nullptr);
    EXPECT_EQ(cancel.calls, 1);
  }
  EXPECT_FALSE(std::filesystem::exists(file));
  PrintAnswer answer(file, plat::kOrientationPortrait, true);
  w.panel->onPrint(nullptr);
  EXPECT_EQ(PrintAnswer::pageCount(file), 1);
  EXPECT_FALSE(w.d.display->isDumping());
}
