// MainPanel: the colours of the probability legend. Back to the default palette, or one
// square changed in the colour chooser; the curves already drawn take the new colours
// without being rebuilt, and the settings keep the palette for the next run.
#include "GUI/common/AntQuestionDialog.h"
#include "GUI/results/CurveShapes.h"
#include "GUI/mainwindow/MainPanel.h"
#include "model/Settings.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/menus/choosers/ZamColorChooser.h"

#include <string>

namespace {

constexpr int kLegendSquares = 8;

std::string squareName(int index) { return "P" + std::to_string(index); }

}  // namespace

void MainPanel::onChangePalette(ZamGraphic*) {
  if (!AntQuestionDialog::ask(this,
                              "Etes-vous s\xFBr de vouloir r\xE9tablir  la palette de couleurs par d\xE9"
                              "faut.\nLa palette actuelle sera effac\xE9"
                              "e.",
                              "Revenir \xE0 la palette par d\xE9"
                              "faut ?"))
    return;
  resetPalette();
  setUpLegendColours();
  for (int i = 0; i < kLegendSquares; ++i)
    if (ZamGraphic* square = getObject(squareName(i).c_str())) reDrawObject(square);
  for (int i = 1; i < kLegendSquares; ++i) recolourCurves(i);
  if (ZamManager* manager = curveManager()) manager->reDraw();
}

// Square 0 is the colour of the area's background; square i, of the band of curve row
// i - 1 (layer i + 1).
void MainPanel::changeLegendColour(int index) {
  ZamGraphic* square = getObject(squareName(index).c_str());
  if (square == nullptr) return;
  ZamColorChooser chooser(getDisplay(), getSystemView());
  chooser.setTitle("Changement de couleur");
  if (ZamPalette* palette = square->getPalette()) chooser.setColor(palette->background());
  chooser.moveToView(this, ZamCenter, 0, 0, true);
  ZamColor* colour = chooser.get();
  if (colour != nullptr) {
    square->setForeground(colour);
    square->setBackground(colour);
  }
  reDrawObject(square);
  // A cancelled chooser changes nothing.
  if (colour == nullptr) return;
  setPaletteColour(index, colour->red() / 256, colour->green() / 256, colour->blue() / 256);
  ZamManager* manager = curveManager();
  if (manager == nullptr) return;
  if (index == 0) {
    if (ZamGraphic* background = manager->getObject("P0Rect")) background->setPalette(legendPalette(0));
  } else {
    recolourCurves(index);
  }
  manager->reDraw();
}

void MainPanel::recolourCurves(int index) {
  ZamManager* manager = curveManager();
  if (manager == nullptr) return;
  for (ZamGraphic* shape : manager->getObjects(kFirstRowLayer + index - 1)) shape->setPalette(legendPalette(index));
}
