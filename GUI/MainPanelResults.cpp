// MainPanel: the results window, made once, shown and hidden by the chart command, and
// given the current link whenever it changes or has been calculated.
#include "GUI/ChartPanel.h"
#include "GUI/MainPanel.h"

namespace {

constexpr int kCentred = 16;

}  // namespace

void MainPanel::setUpResultsPanel() {
  resultsPanel_ = std::make_unique<ChartPanel>(getDisplay(), "resPanel", "R\xE9sultats");
  resultsPanel_->moveToScreen(kCentred, 0, 0, false);
}

void MainPanel::showResults() {
  if (resultsPanel_) resultsPanel_->setLink(link_.get());
}

void MainPanel::onShowChart(ZamGraphic*) {
  if (!resultsPanel_) return;
  if (resultsPanel_->isViewable())
    resultsPanel_->hide();
  else
    resultsPanel_->show();
}
