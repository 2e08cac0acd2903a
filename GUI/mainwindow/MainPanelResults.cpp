// MainPanel: the results window, made once, shown and hidden by the chart command, and
// given the current link whenever it changes or has been calculated.
#include "GUI/results/ChartPanel.h"
#include "GUI/mainwindow/MainPanel.h"
#include "platform/BoxRegion.h"
#include "platform/WindowSystem.h"
#include "zamvistra/display/resources/ZamStyleNames.h"

#include <algorithm>

namespace {

// Where a window of the width and height given stands beside the main window, its top
// level with the main window's, on whichever side the work area has room for it: the
// right first. Nothing when neither side has room.
bool besideMain(const plat::Box& main, const plat::Box& area, int width, int height, plat::Point& corner) {
  if (main.right + width <= area.right)
    corner.x = main.right;
  else if (main.left - width >= area.left)
    corner.x = main.left - width;
  else
    return false;
  corner.y = std::max(area.top, std::min(main.top, area.bottom - height));
  return true;
}

}  // namespace

void MainPanel::setUpResultsPanel() {
  resultsPanel_ = std::make_unique<ChartPanel>(getDisplay(), "resPanel", "R\xE9sultats");
  resultsPanel_->moveToScreen(ZamCenter, 0, 0, false);
}

void MainPanel::showResults() {
  if (resultsPanel_) resultsPanel_->setLink(link_.get());
}

// The results window that the main window covers is brought to the front; one in sight
// is put away.
void MainPanel::onShowChart(ZamGraphic*) {
  if (!resultsPanel_) return;
  if (resultsPanel_->isViewable()) {
    if (resultsUnderMain())
      resultsPanel_->raise();
    else
      resultsPanel_->hide();
    return;
  }
  placeResultsBesideCurves();
  resultsPanel_->show();
}

bool MainPanel::resultsUnderMain() const {
  plat::WindowSystem& windows = plat::windowSystem();
  const plat::WindowHandle main = getSystemView(), results = resultsPanel_->getSystemView();
  if (plat::intersection(windows.screenRect(main), windows.screenRect(results)).isEmpty()) return false;
  // Top first: the main window comes before the results window it covers.
  for (plat::WindowHandle window : windows.topLevelWindows()) {
    if (window == main) return true;
    if (window == results) return false;
  }
  return false;
}

// The results are read beside the curves they explain, not over them; on a screen too
// small for both the window stays centred.
void MainPanel::placeResultsBesideCurves() {
  plat::WindowSystem& windows = plat::windowSystem();
  const plat::Box main = windows.screenRect(getSystemView());
  const plat::Box results = windows.screenRect(resultsPanel_->getSystemView());
  plat::Point corner;
  if (!besideMain(main, windows.workArea(), results.right - results.left, results.bottom - results.top, corner)) return;
  windows.setWindowPos(resultsPanel_->getSystemView(), 0, corner.x, corner.y, 0, 0,
                       plat::kPosNoSize | plat::kPosNoZOrder | plat::kPosNoActivate);
}
