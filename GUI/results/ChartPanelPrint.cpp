// ChartPanel: the print command.
#include "GUI/results/ChartPanel.h"

#include "GUI/printing/PrintChartPanel.h"

void ChartPanel::onPrint(ZamGraphic*) {
  PrintChartPanel page(getDisplay(), this);
  page.print();
}
