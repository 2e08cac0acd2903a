// ChartPanel: the print command.
#include "GUI/ChartPanel.h"

#include "GUI/PrintChartPanel.h"

void ChartPanel::onPrint(ZamGraphic*) {
  PrintChartPanel page(getDisplay(), this);
  page.print();
}
