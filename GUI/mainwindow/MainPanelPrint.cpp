// MainPanel: the print command.
#include "GUI/mainwindow/MainPanel.h"

#include "GUI/printing/PrintMainPanel.h"

void MainPanel::onPrint(ZamGraphic*) {
  PrintMainPanel page(getDisplay(), this);
  page.print();
}
