// MainPanel: the antenna catalogue editor, opened modally over the window on the
// catalogues loaded at start-up. The editor writes each change as it is made.
#include "GUI/AntenneEditor.h"
#include "GUI/MainPanel.h"

namespace {

constexpr int kCentred = 16;

}  // namespace

void MainPanel::onEditAnt(ZamGraphic*) {
  AntenneEditor editor(AntenneEditor::kEditMode, getDisplay(), "antEditor", "Editeur d'antennes", nullptr, 0,
                       getSystemView());
  editor.moveToView(this, kCentred, 0, 0, true);
  editor.get();
}
