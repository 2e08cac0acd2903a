#include "GUI/mainwindow/MainPanel.h"

#include "GUI/DrawnPanel.h"
#include "GUI/MainWindow.h"
#include "model/Link.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/gadgets/ZamManagerRectangle.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/ZamToolTip.h"
#include "zamvistra/graphics/ZamCallback.h"
#include "zamvistra/graphics/charts/ZamRectangularScale.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/menus/ZamMenuBar.h"
#include "zamvistra/menus/ZamPopupMenu.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

struct LinkButton {
  const char* name;
  const char* enabled;
  const char* disabled;
};
const LinkButton kLinkButtons[] = {{"SaveScenarioBtn", "Save.bmp", "SaveDisabled.bmp"},
                                   {"EditScenarioBtn", "Edit.bmp", "EditDisabled.bmp"},
                                   {"CalculateBtn", "Go.bmp", "GoDisabled.bmp"},
                                   {"ShowChartBtn", "Chart.bmp", "ChartDisabled.bmp"},
                                   {"PrintBtn", "Print.bmp", "PrintDisabled.bmp"}};
const char* const kLinkEntries[] = {"^Fermer",
                                    "^Enregistrer la liaison",
                                    "Enregistrer la liaison ^sous...",
                                    "S^upprimer la liaison courante",
                                    "^Imprimer",
                                    "^Modifier",
                                    "^Calculer"};
const char* const kAlwaysEntries[] = {
    "^Tableau et Graphique", "^Nouvelle Liaison...", "^Ouvrir une liaison...", "^Quitter", "Antennes", "Aide"};

void forEachItem(const ZamAbstractMenu* menu, const std::function<void(ZamMenuItem*)>& visit) {
  for (std::uint16_t i = 0; i < menu->getItemsCount(); ++i) {
    ZamMenuItem* item = menu->getItem(i);
    visit(item);
    if (ZamPopupMenu* sub = item->getSubMenu()) forEachItem(sub, visit);
  }
}

ZamMenuItem* entry(const MainWindow& w, const std::string& label) {
  ZamMenuItem* found = nullptr;
  forEachItem(w.object<ZamMenuBar>("MenuBar"), [&](ZamMenuItem* item) {
    if (item->getLabel() != nullptr && label == item->getLabel()) found = item;
  });
  return found;
}

void expectLinkCommands(const MainWindow& w, bool enabled) {
  for (const LinkButton& row : kLinkButtons) {
    SCOPED_TRACE(row.name);
    auto* button = w.object<ZamButton>(row.name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->isSensitive(), enabled);
    ASSERT_NE(button->getBitmap(), nullptr);
    EXPECT_STREQ(button->getBitmap()->getName(), enabled ? row.enabled : row.disabled);
  }
  for (const char* label : kLinkEntries) {
    SCOPED_TRACE(label);
    ASSERT_NE(entry(w, label), nullptr);
    EXPECT_EQ(entry(w, label)->isSensitive(), enabled);
  }
  for (const char* label : kAlwaysEntries) {
    SCOPED_TRACE(label);
    ASSERT_NE(entry(w, label), nullptr);
    EXPECT_TRUE(entry(w, label)->isSensitive());
  }
}

plat::ColorRef rgb(int red, int green, int blue) { return plat::ColorRef(red | green << 8 | blue << 16); }

}  // namespace

TEST(MainPanelTest, RightAfterStartThereIsNoLinkAndTheCommandsOnALinkAreDisabled) {
  MainWindow w;
  ASSERT_NE(w.panel, nullptr);
  EXPECT_EQ(w.panel->getLink(), nullptr);
  EXPECT_FALSE(w.panel->isModified());
  EXPECT_STREQ(w.panel->getTitle(), "Halvane");
  expectLinkCommands(w, false);
}

TEST(MainPanelTest, ALinkEnablesTheCommandsOnItAndClosingItDisablesThemAgain) {
  MainWindow w;
  w.panel->setLink(std::make_unique<Link>());
  expectLinkCommands(w, true);
  w.panel->setLink(nullptr);
  expectLinkCommands(w, false);
}

TEST(MainPanelTest, TheCoordinateUnitSettingChecksItsMenuEntry) {
  struct Case {
    const char* unit;
    bool minutes;
  };
  static const Case cases[] = {{"1", true}, {"0", false}, {"2", false}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.unit);
    MainWindow w(row.unit);
    EXPECT_EQ(entry(w, "Degr\xE9s, minutes")->isChecked(), row.minutes);
    EXPECT_EQ(entry(w, "Degr\xE9s, centi\xE8mes")->isChecked(), !row.minutes);
  }
}

TEST(MainPanelTest, TheLegendSquaresAndTheCurveBackgroundShowTheSavedPalette) {
  // Eight colours of three 3-digit channels each; square i gets (10 i, 20 i, 30 i).
  std::string colours;
  char digits[10];
  for (int i = 0; i < 8; ++i) {
    std::snprintf(digits, sizeof digits, "%03d%03d%03d", 10 * i, 20 * i, 30 * i);
    colours += digits;
  }
  MainWindow w("0", colours);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    ZamGraphic* square = w.panel->getObject(("P" + std::to_string(i)).c_str());
    ASSERT_NE(square, nullptr);
    ZamRect box;
    square->boundingBox(box, nullptr);
    EXPECT_EQ(w.at(box.x + std::int32_t(box.width) / 2, box.y + std::int32_t(box.height) / 2),
              rgb(10 * i, 20 * i, 30 * i));
  }
  ZamRect area;
  w.panel->curveRectangle()->boundingBox(area, nullptr);
  EXPECT_EQ(w.at(area.x + 40, area.y + 40), rgb(0, 0, 0));
}

TEST(MainPanelTest, TheCurveAreaIsAManagerOfTenLayersWithTheBackgroundAndTheCursorLines) {
  MainWindow w;
  EXPECT_EQ(w.panel->getObject("CurveMgrRectangle"), nullptr);
  auto* rectangle = w.object<ZamManagerRectangle>("CurveMgr");
  ASSERT_NE(rectangle, nullptr);
  ZamManager* manager = rectangle->getManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->getNumLayers(), 10);
  ASSERT_NE(rectangle->viewIfMade(), nullptr);
  EXPECT_TRUE(manager->isDoubleBuffering(rectangle->viewIfMade()));
  ASSERT_NE(manager->getObject("P0Rect"), nullptr);
  EXPECT_EQ(manager->getLayer(manager->getObject("P0Rect")), 1);
  for (const char* line : {"CurseurLineH", "CurseurLineV"}) {
    SCOPED_TRACE(line);
    ASSERT_NE(manager->getObject(line), nullptr);
    EXPECT_EQ(manager->getLayer(manager->getObject(line)), 9);
  }
}

TEST(MainPanelTest, EveryToolbarButtonCarriesItsToolTip) {
  static const std::map<std::string, std::string> tips = {{"New.bmp", "Nouvelle liaison (Ctrl+N)"},
                                                          {"Open.bmp", "Ouvrir une liaison (Ctrl+O)"},
                                                          {"SaveDisabled.bmp", "Enregistrer la liaison (Ctrl+S)"},
                                                          {"EditDisabled.bmp", "Editer la liaison (pas \xE0 pas)"},
                                                          {"GoDisabled.bmp", "Calculer (Ctrl+G)"},
                                                          {"ChartDisabled.bmp", "Tableau et graphique (Ctrl+H)"},
                                                          {"Antenne.bmp", "Editer les antennes (Ctrl+A)"},
                                                          {"Station.bmp", "Editer les stations (Ctrl+T)"},
                                                          {"IR5.bmp", "Editer les indices solaires IR5 (Ctrl+I)"},
                                                          {"PrintDisabled.bmp", "Imprimer (Ctrl+P)"},
                                                          {"Help.bmp", "Aide (F1)"}};
  MainWindow w;
  std::size_t buttons = 0;
  for (ZamGraphic* graphic : w.panel->getObjects()) {
    auto* button = dynamic_cast<ZamButton*>(graphic);
    if (button == nullptr || button->getBitmap() == nullptr) continue;
    const std::string bitmap = button->getBitmap()->getName();
    SCOPED_TRACE(bitmap);
    auto* tip = dynamic_cast<ZamToolTip*>(button->getNamedProperty(ZamGadgetSymbols::get().toolTip));
    ASSERT_NE(tip, nullptr);
    ASSERT_EQ(tips.count(bitmap), 1u);
    EXPECT_EQ(tip->getText(), tips.at(bitmap));
    ++buttons;
  }
  EXPECT_EQ(buttons, tips.size());
}

TEST(MainPanelTest, EveryMenuEntryNamesABoundHandler) {
  MainWindow w;
  int named = 0;
  forEachItem(w.object<ZamMenuBar>("MenuBar"), [&](ZamMenuItem* item) {
    if (item->getCallbackName() == nullptr) return;
    SCOPED_TRACE(item->getCallbackName()->getName());
    EXPECT_NE(w.panel->getHolder()->getCallback(item->getCallbackName()->getName()), nullptr);
    ++named;
  });
  // Every entry of the five menus but the submenu's title.
  EXPECT_EQ(named, 25);
}

namespace {

ZamRect boxOf(const MainWindow& w, const char* name) {
  ZamRect box;
  if (ZamGraphic* object = w.panel->getObject(name)) object->boundingBox(box, nullptr);
  return box;
}

ZamRect moved(ZamRect box, std::int32_t dx, std::int32_t dy, std::int32_t dw, std::int32_t dh) {
  return ZamRect{box.x + dx, box.y + dy, std::uint32_t(std::int32_t(box.width) + dw),
                 std::uint32_t(std::int32_t(box.height) + dh)};
}

}  // namespace

// Made larger than its least size, the window gives the room to the curve area and its
// scales; the legend and the frequency list keep to the right edge, the cursor read-out to
// the bottom, the summary on the left stays; the curves fill the larger area. Made small
// again, everything is back where it was.
TEST(MainPanelTest, TheCurveAreaAndTheLegendFollowTheWindowsSize) {
  MainWindow w;
  ASSERT_EQ(w.panel->width(), 784u);
  ASSERT_EQ(w.panel->height(), 529u);
  const char* const names[] = {"CurveMgr",  "HeureCurs", "MatrixSelector", "P0",      "P7",
                               "FreqFrame", "NameFrame", "RFrame",         "Distance"};
  std::map<std::string, ZamRect> before;
  for (const char* name : names) before[name] = boxOf(w, name);
  constexpr std::int32_t dw = 200, dh = 120;
  w.panel->resize(784 + dw, 529 + dh);
  ZamDispatchPending();
  const std::map<std::string, ZamRect> expected = {{"CurveMgr", moved(before["CurveMgr"], 0, 0, dw, dh)},
                                                   {"HeureCurs", moved(before["HeureCurs"], 0, dh, 0, 0)},
                                                   {"MatrixSelector", moved(before["MatrixSelector"], dw, 0, 0, 0)},
                                                   {"P0", moved(before["P0"], dw, 0, 0, 0)},
                                                   {"P7", moved(before["P7"], dw, 0, 0, 0)},
                                                   {"FreqFrame", moved(before["FreqFrame"], dw, 0, 0, dh)},
                                                   {"NameFrame", before["NameFrame"]},
                                                   {"RFrame", before["RFrame"]},
                                                   {"Distance", before["Distance"]}};
  for (const auto& [name, box] : expected) {
    SCOPED_TRACE(name);
    EXPECT_EQ(boxOf(w, name.c_str()), box);
  }
  // The scales run along the larger area's sides; the list of frequencies fills its frame
  // to whole rows.
  const ZamRect hours = boxOf(w, "HourScale"), frequencies = boxOf(w, "FreqScale"), curves = boxOf(w, "CurveMgr");
  EXPECT_GE(hours.right(), curves.right());
  EXPECT_GT(hours.y, curves.bottom() - 5);
  EXPECT_GE(frequencies.bottom(), curves.bottom());
  const ZamRect list = boxOf(w, "Frequencies"), frame = boxOf(w, "FreqFrame");
  EXPECT_GT(list.x, frame.x);
  EXPECT_GT(list.bottom(), frame.bottom() - 40);
  EXPECT_LT(list.bottom(), frame.bottom());
  // The background of the curves reaches the far corner of the larger area.
  const ZamRect area = boxOf(w, "CurveMgr");
  ZamRect square = boxOf(w, "P0");
  EXPECT_EQ(w.at(area.x + std::int32_t(area.width) - 3, area.y + std::int32_t(area.height) - 3),
            w.at(square.x + std::int32_t(square.width) / 2, square.y + std::int32_t(square.height) / 2));
  w.panel->resize(784, 529);
  ZamDispatchPending();
  for (const char* name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(boxOf(w, name), before[name]);
  }
}

namespace {

// The first and the last place along a line of the panel where ink shows: the line runs
// across a scale's major ticks, beyond the reach of its shorter minor ticks and short of
// its labels, from one pixel before the curve area's side to one pixel after it.
struct Ends {
  std::int32_t first = -1, last = -1;
};
Ends inkAlong(const MainWindow& w, bool across, std::int32_t at, std::int64_t from, std::int64_t to) {
  Ends ends;
  for (std::int64_t i = from - 1; i <= to; ++i) {
    const ZamRect pixel = across ? ZamRect{std::int32_t(i), at, 1, 1} : ZamRect{at, std::int32_t(i), 1, 1};
    if (drawn::inkIn(w.panel, pixel) == 0) continue;
    if (ends.first < 0) ends.first = std::int32_t(i);
    ends.last = std::int32_t(i);
  }
  return ends;
}

std::string cursorText(const MainWindow& w, const char* name) { return w.object<ZamMessageLabel>(name)->getLabel(); }

// The read-out of a click on a point of the panel, in minutes of the day and in MHz.
std::pair<int, double> readoutAt(const MainWindow& w, std::int32_t x, std::int32_t y) {
  drawn::clickAt(w.panel, x, y);
  unsigned hours = 0, minutes = 0;
  double frequency_mhz = 0;
  EXPECT_EQ(std::sscanf(cursorText(w, "HeureCurs").c_str(), "%uh%u", &hours, &minutes), 2);
  EXPECT_EQ(std::sscanf(cursorText(w, "FreqCurs").c_str(), "%lf", &frequency_mhz), 1);
  return {int(hours * 60 + minutes), frequency_mhz};
}

}  // namespace

// Whatever size the window manager gives the window, one side changed alone or both, and
// after any sequence of sizes, the end ticks of each scale lie on the curve area's sides, so that a click on a tick reads
// the tick's value: "0" reads 0h00 and "40" 40 MHz at the area's first pixels, "24" and
// "2" read the end of the day and 2 MHz give or take the time and the frequency of one
// pixel at its last. Back at its first size, the window shows its scales as it did.
TEST(MainPanelTest, TheScalesEndTicksLieOnTheCurveAreasSidesAtEverySize) {
  MainWindow w;
  auto* hours = w.object<ZamRectangularScale>("HourScale");
  auto* frequencies = w.object<ZamRectangularScale>("FreqScale");
  ASSERT_NE(hours, nullptr);
  ASSERT_NE(frequencies, nullptr);
  const ZamRect first = w.panel->globalBBox();
  struct Step {
    const char* name;
    std::uint32_t width, height;  // of the window's inside
  };
  const Step steps[] = {{"first", first.width, first.height},
                        {"enlarged", 1000, 700},
                        {"taller only, as a drag of the bottom edge", 1000, 900},
                        {"narrower only, as a drag of the right edge", 850, 900},
                        {"maximized", 1280, 1000},
                        {"restored", first.width, first.height},
                        {"a pixel larger", 785, 530},
                        {"enlarged by odd sizes", 1001, 699},
                        {"maximized again", 1280, 1000},
                        {"restored again", first.width, first.height}};
  ZamPoint hoursAt, frequenciesAt;
  const std::uint32_t hoursSize = hours->getOrigin(hoursAt), frequenciesSize = frequencies->getOrigin(frequenciesAt);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // The window manager gives the window its new size where it stands.
    plat::windowSystem().followScreenGeometry(
        w.panel->getSystemView(),
        plat::Box{first.x, first.y, first.x + std::int32_t(step.width), first.y + std::int32_t(step.height)});
    ZamDispatchPending();
    const ZamRect area = boxOf(w, "CurveMgr");
    const ZamView* view = w.panel->curveRectangle()->viewIfMade();
    ASSERT_EQ(view->width(), area.width);
    ZamPoint origin;
    hours->getOrigin(origin);
    const Ends hourTicks = inkAlong(w, true, origin.y + 3, area.x, area.right());
    frequencies->getOrigin(origin);
    const Ends frequencyTicks = inkAlong(w, false, origin.x - 3, area.y, area.bottom());
    EXPECT_EQ(hourTicks.first, area.x);
    EXPECT_NEAR(hourTicks.last, area.right() - 1, 1);
    EXPECT_EQ(frequencyTicks.first, area.y);
    EXPECT_NEAR(frequencyTicks.last, area.bottom() - 1, 1);
    // The read-out at the ticks, the last ones taken at the area's last pixels.
    const std::int32_t lastColumn = std::min<std::int32_t>(hourTicks.last, std::int32_t(area.right() - 1));
    const std::int32_t lastRow = std::min<std::int32_t>(frequencyTicks.last, std::int32_t(area.bottom() - 1));
    const std::int32_t middleX = area.x + std::int32_t(area.width / 2),
                       middleY = area.y + std::int32_t(area.height / 2);
    const double pixelMinutes = 1440.0 / area.width, pixel_mhz = 38.0 / area.height;
    EXPECT_EQ(readoutAt(w, hourTicks.first, middleY).first, 0);
    EXPECT_EQ(cursorText(w, "HeureCurs"), " 0h00");
    EXPECT_LE(1440 - readoutAt(w, lastColumn, middleY).first, pixelMinutes + 1);
    EXPECT_DOUBLE_EQ(readoutAt(w, middleX, frequencyTicks.first).second, 40.0);
    EXPECT_LE(readoutAt(w, middleX, lastRow).second - 2.0, pixel_mhz + 0.01);
    // The scales are drawn where they now are, nothing left where they were.
    EXPECT_TRUE(drawn::upToDate(w.panel, ZamRect{0, area.y, std::uint32_t(area.x), area.height + 40}));
    EXPECT_TRUE(drawn::upToDate(w.panel, ZamRect{area.x - 20, std::int32_t(area.bottom()), area.width + 40, 40}));
  }
  ZamPoint origin;
  EXPECT_EQ(hours->getOrigin(origin), hoursSize);
  EXPECT_EQ(origin, hoursAt);
  EXPECT_EQ(frequencies->getOrigin(origin), frequenciesSize);
  EXPECT_EQ(origin, frequenciesAt);
}
