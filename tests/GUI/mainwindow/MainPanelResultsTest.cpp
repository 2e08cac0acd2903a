// The main window's results window: made hidden with the window, shown and hidden by the
// chart command, given every link the window shows, and showing a calculation's results.
#include "GUI/results/ChartPanel.h"
#include "GUI/common/ComboBox.h"
#include "GUI/common/Matrix.h"

#include "GUI/DrawnPanel.h"
#include "GUI/ExampleLinks.h"
#include "GUI/MainWindow.h"
#include "GUI/TypedKeys.h"
#include "model/Link.h"
#include "platform/WindowIcon.h"
#include "platform/WindowSystem.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/gadgets/ZamSelector.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/graphics/charts/ZamChartData.h"
#include "zamvistra/graphics/charts/ZamStairChart.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

namespace {

// Whether some point of the results chart stands above its axis.
bool chartShowsSomething(ChartPanel* results) {
  ZamChartData* data = dynamic_cast<ZamStairChart*>(results->getObject("Histo"))->getData();
  for (std::uint32_t i = 0; i < data->getCount(); ++i)
    if (data->getPoint(i).y > 0) return true;
  return false;
}

}  // namespace

TEST(MainPanelResultsTest, TheChartCommandShowsAndHidesTheResultsWindow) {
  MainWindow w;
  ChartPanel* results = w.panel->resultsPanel();
  ASSERT_NE(results, nullptr);
  EXPECT_STREQ(results->getName(), "resPanel");
  EXPECT_STREQ(results->getTitle(), "R\xE9sultats");
  EXPECT_FALSE(results->isViewable());
  EXPECT_EQ(results->getLink(), nullptr);
  w.panel->onShowChart(nullptr);
  EXPECT_TRUE(results->isViewable());
  w.panel->onShowChart(nullptr);
  EXPECT_FALSE(results->isViewable());

  auto link = std::make_unique<Link>();
  Link* shown = link.get();
  w.panel->setLink(std::move(link));
  EXPECT_EQ(results->getLink(), shown);
  EXPECT_EQ(results->quantityBox()->getCount(), 3);
  w.panel->setLink(nullptr);
  EXPECT_EQ(results->getLink(), nullptr);
  EXPECT_EQ(results->quantityBox()->getCount(), 0);
}

// The results window has no owner and no icon of its own: it shows the program's, the one
// the main window sets, and so does a box it opens.
TEST(MainPanelResultsTest, TheResultsWindowAndItsBoxesShowTheProgramsIcon) {
  MainWindow w;
  plat::WindowSystem& ws = plat::windowSystem();
  const plat::WindowHandle results = w.panel->resultsPanel()->getSystemView();
  EXPECT_EQ(ws.owner(results), 0u);
  EXPECT_EQ(ws.icon(results), nullptr);
  ZamView box(w.d.display.get(), "box", "Box", ZamRect{0, 0, 60, 40}, 0, true, results);
  const plat::WindowIcon program = plat::desktopIcon(ws, w.panel->getSystemView());
  EXPECT_EQ(program.width, 16);
  EXPECT_EQ(program.height, 16);
  for (const plat::WindowHandle window : {results, box.getSystemView()}) {
    SCOPED_TRACE(window == results ? "the results window" : "its box");
    EXPECT_TRUE(plat::desktopIcon(ws, window) == program);
  }
}

TEST(MainPanelResultsTest, ACalculationShowsItsTableAndTheChartOfEveryQuantity) {
  MainWindow w;
  ASSERT_TRUE(w.panel->openLinkFile(signalNoiseExampleText()));
  ChartPanel* results = w.panel->resultsPanel();
  w.panel->getLink()->setResultsValid(0);
  w.panel->refresh();
  EXPECT_EQ(results->table()->getItem(2, 1)->getLabel(), std::string());
  pushKernelRun(w.d);
  ASSERT_TRUE(w.panel->calculate());
  w.panel->onShowChart(nullptr);
  ASSERT_EQ(results->getLink(), w.panel->getLink());
  // By frequency at noon, every quantity the link offers has something to show.
  auto* evolution = dynamic_cast<ZamSelector*>(results->getObject("Evolution"));
  ASSERT_NE(evolution, nullptr);
  evolution->setSelected(evolution->getObjects()[1]);
  results->onChangeEvolution(evolution);
  ZamSpinBox* hour = results->spinBox("FreqHour");
  for (int i = 0; i < 12; ++i) hour->increment();
  EXPECT_EQ(results->chosenHour(), 12);
  ComboBox* quantities = results->quantityBox();
  ASSERT_EQ(quantities->getCount(), kQuantityCount);
  for (std::uint16_t q = 0; q < quantities->getCount(); ++q) {
    SCOPED_TRACE(quantities->getLabel(q));
    static_cast<ZamTextField*>(quantities)->setLabel(quantities->getLabel(q), false);
    ZamGraphicHolder::callObjectCallback(ZamGraphicSymbols::get().genericCallback, quantities);
    EXPECT_EQ(results->quantityIndex(), q);
    EXPECT_TRUE(chartShowsSomething(results));
  }
  // The table has a row per frequency, and some loss in it.
  Matrix* table = results->table();
  EXPECT_EQ(table->rowCount(), w.panel->getLink()->frequencyCount() + 1);
  bool someLoss = false;
  for (std::uint16_t row = 1; row < table->rowCount(); ++row)
    someLoss = someLoss || std::string(table->getItem(2, row)->getLabel()) != "";
  EXPECT_TRUE(someLoss);
}

// The results window closed by its "Fermer" (Alt+F typed in it) hands the keyboard back
// to the main window: its accelerators work at once.
TEST(MainPanelResultsTest, AfterTheResultsWindowIsClosedTheMainWindowsKeysWork) {
  MainWindow w;
  ChartPanel* results = w.panel->resultsPanel();
  typed::type('H', {plat::kKeyControl});
  ASSERT_TRUE(results->isViewable());
  EXPECT_EQ(plat::windowSystem().activeWindow(), results->getSystemView());
  typed::type('F', {plat::kKeyMenu});
  EXPECT_FALSE(results->isViewable());
  EXPECT_EQ(plat::windowSystem().activeWindow(), w.panel->getSystemView());
  typed::type('H', {plat::kKeyControl});
  EXPECT_TRUE(results->isViewable());
}

// The same with "Fermer" clicked: the click gave the keyboard to a window inside the
// results window, which a hidden window cannot keep.
TEST(MainPanelResultsTest, AfterFermerIsClickedTheMainWindowsKeysWork) {
  MainWindow w;
  ChartPanel* results = w.panel->resultsPanel();
  typed::type('H', {plat::kKeyControl});
  ASSERT_TRUE(results->isViewable());
  ZamRect button;
  results->getObject("CloseBtn")->boundingBox(button, results->getTransformer());
  drawn::clickAt(results, button.x + std::int32_t(button.width / 2), button.y + std::int32_t(button.height / 2));
  ASSERT_FALSE(results->isViewable());
  EXPECT_FALSE(plat::windowSystem().isDescendant(results->getSystemView(), plat::windowSystem().focus()));
  typed::type('H', {plat::kKeyControl});
  EXPECT_TRUE(results->isViewable());
}

// The results window opens beside the main window, on the side where the screen has room
// for it (the right first), its top level with the main window's; on a screen without
// room on either side it stays centred where it was made.
TEST(MainPanelResultsTest, TheResultsWindowOpensBesideTheMainWindowWhenThereIsRoom) {
  MainWindow w;
  plat::WindowSystem& windows = plat::windowSystem();
  ChartPanel* results = w.panel->resultsPanel();
  const plat::Box own = windows.screenRect(results->getSystemView());
  const int width = own.right - own.left;
  const plat::Box main = windows.screenRect(w.panel->getSystemView());
  const int mainWidth = main.right - main.left;
  const int wide = mainWidth + width + 20;
  const struct {
    const char* side;
    int screenWidth;
    int mainLeft;
    int left;  // of the results window; -1: where it was
  } cases[] = {{"right", wide, 0, mainWidth},
               {"left", wide, wide - mainWidth, wide - mainWidth - width},
               {"none", mainWidth + width / 2, width / 4, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    plat::headlessBackend()->setScreenSize(c.screenWidth, 1024);
    windows.setWindowPos(w.panel->getSystemView(), 0, c.mainLeft, 40, 0, 0, plat::kPosNoSize | plat::kPosNoZOrder);
    windows.setWindowPos(results->getSystemView(), 0, own.left, own.top, 0, 0, plat::kPosNoSize | plat::kPosNoZOrder);
    w.panel->onShowChart(nullptr);
    ASSERT_TRUE(results->isViewable());
    const plat::Box shown = windows.screenRect(results->getSystemView());
    if (c.left >= 0) {
      EXPECT_EQ(shown.left, c.left);
      EXPECT_EQ(shown.top, 40);
    } else {
      EXPECT_EQ(shown.left, own.left);
      EXPECT_EQ(shown.top, own.top);
    }
    w.panel->onShowChart(nullptr);
  }
}

// The chart key in the main window brings forward the results window that the main window
// covers once clicked; beside the main window, in sight, the results window is put away.
TEST(MainPanelResultsTest, TheChartKeyBringsTheResultsWindowUnderTheMainWindowForward) {
  const struct {
    const char* where;
    int screenWidth;
    bool shownAfter;
  } cases[] = {{"over the main window", 1280, true}, {"beside it", 1800, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    MainWindow w;
    plat::headlessBackend()->setScreenSize(c.screenWidth, 1024);
    plat::WindowSystem& windows = plat::windowSystem();
    // The main window at the screen's left edge: a wide screen has room for the results
    // beside it, a narrow one leaves them over it.
    windows.setWindowPos(w.panel->getSystemView(), 0, 0, 40, 0, 0, plat::kPosNoSize | plat::kPosNoZOrder);
    ChartPanel* results = w.panel->resultsPanel();
    typed::type('H', {plat::kKeyControl});
    ASSERT_TRUE(results->isViewable());
    ASSERT_EQ(windows.topLevelWindows().front(), results->getSystemView());
    // A click on the main window's left margin, which the results window leaves free.
    const plat::Box main = windows.screenRect(w.panel->getSystemView());
    const plat::Box beside = windows.screenRect(results->getSystemView());
    ASSERT_LT(main.left + 3, beside.left);
    drawn::clickAt(w.panel, 3, 300);
    ASSERT_EQ(windows.topLevelWindows().front(), w.panel->getSystemView());
    typed::type('H', {plat::kKeyControl});
    EXPECT_EQ(results->isViewable(), c.shownAfter);
    if (c.shownAfter) {
      EXPECT_EQ(windows.topLevelWindows().front(), results->getSystemView());
      EXPECT_EQ(windows.activeWindow(), results->getSystemView());
    }
  }
}
