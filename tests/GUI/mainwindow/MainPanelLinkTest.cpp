// The main window with a link: its summary, its cross-hair and a calculation by the
// real kernel shown in its curves.
#include "GUI/results/CurveCursor.h"
#include "GUI/results/CurveShapes.h"
#include "GUI/mainwindow/MainPanel.h"
#include "GUI/results/Progress.h"

#include "GUI/DrawnPanel.h"
#include "GUI/ExampleLinks.h"
#include "GUI/MainWindow.h"
#include "model/Link.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamCursor.h"
#include "zamvistra/display/views/ZamModalScript.h"
#include "zamvistra/gadgets/ZamManagerRectangle.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/graphics/shapes/ZamLine.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

std::string text(const MainWindow& w, const char* name) {
  ZamGraphic* graphic = w.panel->getObject(name);
  if (auto* field = dynamic_cast<ZamTextField*>(graphic)) return field->getDisplayedLabel();
  if (auto* label = dynamic_cast<ZamMessageLabel*>(graphic)) return label->getLabel();
  return "(none)";
}

// Moves the pointer over the curve view, as the window system reports it.
void pointerAt(ZamView* view, int x, int y) {
  const ZamRect screen = view->globalBBox();
  plat::InputEvent move;
  move.kind = plat::InputEvent::kMouseMove;
  move.screen = plat::Point{screen.x + x, screen.y + y};
  plat::windowSystem().postInput(move);
  ZamDispatchPending();
}

}  // namespace

TEST(MainPanelLinkTest, BandwidthAndPowerBelongToTheSignalToNoiseMethodOnly) {
  MainWindow w;
  auto link = std::make_unique<Link>();
  link->setMethod(1);
  link->setBandwidth(3000);
  link->transmitter().setPower(999.9f);
  Link* shown = link.get();
  w.panel->setLink(std::move(link));
  ASSERT_NE(w.panel->getObject("BandWidth"), nullptr);
  ASSERT_NE(w.panel->getObject("PuissEmiss"), nullptr);
  EXPECT_EQ(text(w, "BandWidth"), "3000");
  EXPECT_EQ(text(w, "PuissEmiss"), "999.9");
  EXPECT_EQ(text(w, "AffSBLabel"), "Signal/Bruit :");
  EXPECT_EQ(text(w, "PuissUnit"), "kW");
  shown->setMethod(0);
  w.panel->refresh();
  EXPECT_EQ(w.panel->getObject("BandWidth"), nullptr);
  EXPECT_EQ(w.panel->getObject("PuissEmiss"), nullptr);
  EXPECT_EQ(text(w, "AffSBLabel"), "Affaiblissement :");
  EXPECT_EQ(text(w, "BandWidthLabel"), "");
  EXPECT_EQ(text(w, "PuissUnit"), "");
  shown->setMethod(1);
  shown->transmitter().setPower(9.5f);
  w.panel->refresh();
  ASSERT_NE(w.panel->getObject("PuissEmiss"), nullptr);
  EXPECT_EQ(text(w, "PuissEmiss"), "9.500");
  w.panel->setLink(nullptr);
  EXPECT_EQ(w.panel->getObject("PuissEmiss"), nullptr);
  EXPECT_EQ(text(w, "ScenarioName"), "");
}

// The bandwidth and the power, put back with a signal-to-noise link, are drawn whole at
// once: as a full redraw of the window would draw them.
TEST(MainPanelLinkTest, BandwidthAndPowerPutBackAreDrawnWhole) {
  MainWindow w;
  auto link = std::make_unique<Link>();
  link->setMethod(1);
  link->setBandwidth(5000);
  link->transmitter().setPower(250.0f);
  w.panel->setLink(std::move(link));
  for (const char* name : {"BandWidth", "PuissEmiss"}) {
    SCOPED_TRACE(name);
    ZamGraphic* field = w.panel->getObject(name);
    ASSERT_NE(field, nullptr);
    ZamRect box;
    field->boundingBox(box, w.panel->getTransformer());
    const std::vector<plat::ColorRef> shown = drawn::pixelsIn(w.panel, box);
    w.panel->reDrawObject(field);
    EXPECT_EQ(drawn::pixelsIn(w.panel, box), shown);
  }
}

TEST(MainPanelLinkTest, AnOpenedLinkFileFillsTheSummaryAndNamesTheWindow) {
  MainWindow w;
  ASSERT_TRUE(w.panel->openLinkFile(attenuationExampleText()));
  Link* link = w.panel->getLink();
  ASSERT_NE(link, nullptr);
  EXPECT_STREQ(w.panel->getTitle(), "Halvane - exemple-affaiblissement.lsn");
  EXPECT_FALSE(w.panel->isModified());
  EXPECT_EQ(text(w, "ScenarioName"), link->displayName().c_str());
  EXPECT_EQ(text(w, "Emetteur"), link->transmitter().station().name().c_str());
  EXPECT_EQ(text(w, "Recepteur"), link->receiver().station().name().c_str());
  const std::string distance = text(w, "Distance");
  EXPECT_EQ(distance.substr(distance.size() - 3), " km");
  EXPECT_EQ(w.object<ZamStringList>("Frequencies")->count(), link->frequencyCount());
  EXPECT_FALSE(w.panel->openLinkFile(w.directory.scratch.file("none.lsn")));
  EXPECT_EQ(w.panel->getLink(), link);
}

TEST(MainPanelLinkTest, TheCrossHairFollowsThePointerAndReadsTimeAndFrequency) {
  MainWindow w;
  ZamView* view = w.panel->curveRectangle()->viewIfMade();
  ASSERT_NE(view, nullptr);
  ZamManager* manager = w.panel->curveManager();
  const ZamRect box = view->boundingBox();
  struct Case {
    int x, y;
  };
  const Case cases[] = {{0, 0}, {40, 10}, {int(box.width) / 2, 100}, {int(box.width) - 1, int(box.height) - 1}};
  for (const Case& row : cases) {
    SCOPED_TRACE(std::to_string(row.x) + "," + std::to_string(row.y));
    pointerAt(view, row.x, row.y);
    const CursorReadout expected = cursorReadout(row.x, row.y, box.width, box.height);
    EXPECT_EQ(text(w, "HeureCurs"), expected.time);
    EXPECT_EQ(text(w, "FreqCurs"), expected.frequency);
    auto* across = dynamic_cast<ZamLine*>(manager->getObject("CurseurLineH"));
    auto* down = dynamic_cast<ZamLine*>(manager->getObject("CurseurLineV"));
    ASSERT_NE(across, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(across->from(), (ZamPoint{0, expected.world.y}));
    EXPECT_EQ(across->to(), (ZamPoint{1000, expected.world.y}));
    EXPECT_EQ(down->from(), (ZamPoint{expected.world.x, 0}));
    EXPECT_EQ(down->to(), (ZamPoint{expected.world.x, 600}));
  }
  // The far corner of the 318 x 360 view reads the end of the day and the bottom of the
  // scale, short of them by the time and the frequency of one pixel; the pointer itself is
  // hidden over the view.
  ASSERT_EQ(box.width, 318u);
  ASSERT_EQ(box.height, 360u);
  EXPECT_EQ(text(w, "HeureCurs"), "23h55");
  EXPECT_EQ(text(w, "FreqCurs"), "2.11 MHz");
  EXPECT_EQ(view->getCursor(), w.d.display->getCursor("none"));
}

// Once the link is closed or deleted, the empty chart keeps nothing of it: the read-outs
// read as the window first showed them, "0h00" and "0.0 MHz", and the lines lie along the
// top and left edges of the area again, where they stood before the pointer first came.
TEST(MainPanelLinkTest, AClosedLinkLeavesTheCursorAsTheWindowFirstShowedIt) {
  enum class Ending { closed, deleted };
  const struct {
    const char* name;
    Ending ending;
    int x, y;  // where the pointer went over the chart: a new place for each window
  } cases[] = {{"Fermer", Ending::closed, 100, 120}, {"Supprimer la liaison courante", Ending::deleted, 150, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MainWindow w;
    EXPECT_EQ(text(w, "HeureCurs"), "0h00");
    EXPECT_EQ(text(w, "FreqCurs"), "0.0 MHz");
    const std::string file = w.directory.scratch.file("copie.lsn");
    std::filesystem::copy_file(kAttenuationExampleLink, file);
    ASSERT_TRUE(w.panel->openLinkFile(file));
    ZamView* view = w.panel->curveRectangle()->viewIfMade();
    ASSERT_NE(view, nullptr);
    pointerAt(view, c.x, c.y);
    ASSERT_NE(text(w, "HeureCurs"), "0h00");
    if (c.ending == Ending::closed) {
      w.panel->onCloseScenario(nullptr);
    } else {
      ZamModalScript::pushApply();  // "Oui": delete it
      w.panel->onDeleteScenario(nullptr);
      EXPECT_FALSE(std::filesystem::exists(file));
    }
    ASSERT_EQ(w.panel->getLink(), nullptr);
    EXPECT_EQ(text(w, "HeureCurs"), "0h00");
    EXPECT_EQ(text(w, "FreqCurs"), "0.0 MHz");
    ZamManager* manager = w.panel->curveManager();
    auto* across = dynamic_cast<ZamLine*>(manager->getObject("CurseurLineH"));
    auto* down = dynamic_cast<ZamLine*>(manager->getObject("CurseurLineV"));
    ASSERT_NE(across, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(across->from(), (ZamPoint{0, 0}));
    EXPECT_EQ(across->to(), (ZamPoint{1000, 0}));
    EXPECT_EQ(down->from(), (ZamPoint{0, 0}));
    EXPECT_EQ(down->to(), (ZamPoint{0, 600}));
    // What the window shows is what it holds: no cross left drawn in the area.
    ZamRect area;
    w.panel->getObject("CurveMgr")->boundingBox(area, nullptr);
    EXPECT_TRUE(drawn::upToDate(w.panel, area));
    for (const char* label : {"HeureCurs", "FreqCurs"}) {
      ZamRect box;
      w.panel->getObject(label)->boundingBox(box, nullptr);
      EXPECT_TRUE(drawn::upToDate(w.panel, box)) << label;
    }
  }
}

TEST(MainPanelLinkTest, TheRealKernelCalculatesAnOpenedLinkWhoseCurvesThenShow) {
  MainWindow w;
  ASSERT_TRUE(w.panel->openLinkFile(attenuationExampleText()));
  ZamManager* manager = w.panel->curveManager();
  for (int layer = kFirstRowLayer; layer <= kLastRowLayer; ++layer) EXPECT_TRUE(manager->getObjects(layer).empty());
  pushKernelRun(w.d);
  // A point of the name field, far from the dialog centred over the window.
  ZamRect name;
  w.panel->getObject("ScenarioName")->boundingBox(name, nullptr);
  const plat::ColorRef field = w.at(name.x + 4, name.y + int(name.height) / 2);
  EXPECT_TRUE(w.panel->calculate());
  // The window keeps what the dialog did not cover.
  EXPECT_EQ(w.at(name.x + 4, name.y + int(name.height) / 2), field);
  EXPECT_EQ(GuiDisplay::openedTitles().back(), "Calcul en cours...");
  EXPECT_TRUE(w.panel->isModified());
  EXPECT_EQ(w.panel->getLink()->resultsValid(), 1);
  std::size_t shapes = 0;
  for (int layer = kFirstRowLayer; layer <= kLastRowLayer; ++layer) shapes += manager->getObjects(layer).size();
  EXPECT_GT(shapes, 0u);
  // The median band of some hour shows on the screen in its square's colour.
  ZamView* view = w.panel->curveRectangle()->viewIfMade();
  const ZamRect box = view->boundingBox();
  const plat::ColorRef background = plat::windowSystem().windowPixel(view->getSystemView(), 1, int(box.height) - 2);
  bool coloured = false;
  for (int x = 0; x < int(box.width) && !coloured; x += 4)
    for (int y = 0; y < int(box.height) && !coloured; y += 4)
      coloured = plat::windowSystem().windowPixel(view->getSystemView(), x, y) != background;
  EXPECT_TRUE(coloured);
}
