// MainPanel: the antenna catalogue editor, opened modally over the window on the
// catalogues loaded at start-up. The editor writes each change as it is made.
#include "GUI/antennas/AntenneEditor.h"
#include "GUI/mainwindow/MainPanel.h"
#include "zamvistra/display/resources/ZamStyleNames.h"

void MainPanel::onEditAnt(ZamGraphic*) {
  AntenneEditor editor(AntenneEditor::kEditMode, getDisplay(), "antEditor", "Editeur d'antennes", nullptr, 0,
                       getSystemView());
  editor.moveToView(this, ZamCenter, 0, 0, true);
  editor.get();
}
