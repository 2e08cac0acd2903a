// MainPanel: the station and IR5 catalogue editors, each opened modally over the window
// on the catalogue loaded at start-up. The editors write their files themselves.
#include "GUI/catalogues/CatalogueSheet.h"
#include "GUI/catalogues/EditIR5Dlg.h"
#include "GUI/catalogues/EditStationDlg.h"
#include "GUI/mainwindow/MainPanel.h"
#include "model/Catalogues.h"
#include "zamvistra/display/resources/ZamStyleNames.h"

namespace {

template <typename Editor>
void runEditor(Editor& editor, ZamView* window) {
  editor.moveToView(window, ZamCenter, 0, 0, true);
  editor.get();
}

}  // namespace

void MainPanel::onEditStation(ZamGraphic*) {
  if (!fitsInSheet(this, currentStationList().count())) return;
  EditStationDlg editor(currentStationList(), getDisplay(), "stEditor", "Editeur de stations", nullptr,
                        getSystemView());
  runEditor(editor, this);
}

void MainPanel::onEditIR5(ZamGraphic*) {
  if (!fitsInSheet(this, currentIR5Database().count())) return;
  EditIR5Dlg editor(currentIR5Database(), getDisplay(), "ir5Editor", "Editeur d'indices solaires IR5", nullptr,
                    getSystemView());
  runEditor(editor, this);
}
