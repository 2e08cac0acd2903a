/*
 * Shows a measured antenna by handing it to a ranges panel placed inside "ParamContainer". That
 * panel may be missing, so each use of params_ tests it first.
 */
#include "GUI/AntMesur.h"

#include "GUI/ACParams.h"
#include "model/MeasuredAntenna.h"
#include "zamvistra/display/ZamErrorHandler.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamGadgetContainerRectangle.h"

// Null when the area is null, is not a container rectangle or has no inner panel: each step passes
// the null on.
ACParams* placeRanges(ZamGraphic* area) {
  auto* rectangle = dynamic_cast<ZamGadgetContainerRectangle*>(area);
  ZamGadgetContainer* panel = rectangle != nullptr ? rectangle->getGadgetContainer() : nullptr;
  return panel != nullptr ? new ACParams(panel) : nullptr;
}

AntMesur::AntMesur(AntDB* catalogue, ZamAbstractView* parent, const ZamRect* rect, bool visible)
    : AntPanel(catalogue, parent, rect, visible) {
  setLabels("Constructeur :", "Nom :");
  params_ = placeRanges(getObject("ParamContainer"));
  fillTypes(nullptr);
}

void AntMesur::setFocusPredecessor(ZamGraphic* gadget) {
  if (params_ != nullptr) params_->setFocusPredecessor(gadget);
}

void AntMesur::showAntenna(Antenna* antenna) {
  auto* measured = dynamic_cast<MeasuredAntenna*>(antenna);
  // A null antenna is let through and reaches show() as null; an antenna of another kind leaves
  // the display as it was.
  if (antenna != nullptr && measured == nullptr) {
    ZamPrint("AntUITR : mauvais type d'antenne pour l'affichage");
    return;
  }
  if (params_ != nullptr) params_->show(measured);
}
