// MainPanel: the print command.
#include "GUI/MainPanel.h"

#include "GUI/PrintMainPanel.h"

void MainPanel::onPrint(ZamGraphic*) {
  PrintMainPanel page(getDisplay(), this);
  page.print();
}
