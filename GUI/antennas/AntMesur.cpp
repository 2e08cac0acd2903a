/*
 * Builds the measured antennas' panel by putting a place for ranges and gains where the panel file
 * has its parameter container. Choices in the inherited lists end in showAntenna, which passes the
 * antenna to that inner panel.
 */
#include "GUI/antennas/AntMesur.h"

#include "GUI/antennas/ACGainParams.h"
#include "GUI/antennas/ACGainParamsArea.h"
#include "model/MeasuredAntenna.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

ACGainParamsArea* placeGainParams(ZamGadgetContainer* panel, const ZamRect& box, const char* name) {
  auto* area = new ACGainParamsArea(panel->getDisplay(), box);
  panel->addObject(name, area, false);
  panel->getHolder()->attach(area, ZamHorizontal, 0, 1, 0, 0, 1);
  panel->getHolder()->attach(area, ZamVertical, 0, 1, 0, 0, 1);
  return area;
}

AntMesur::AntMesur(AntDB* catalogue, ZamAbstractView* parent, const ZamRect* rect, bool visible)
    : AntPanel(catalogue, parent, rect, visible) {
  setLabels("Constructeur :", "Nom :");
  ZamRect box{0, 0, 0, 0};
  if (ZamGraphic* place = getObject("ParamContainer")) {
    // The box must be read before the place is deleted, as the new area takes over its position
    // and its name.
    place->boundingBox(box, nullptr);
    removeObject(place, false);
    delete place;
  }
  params_ = placeGainParams(this, box, "ParamContainer")->gainPanel();
  // Comes after params_ is set, because filling the lists already loads the first antenna and
  // calls showAntenna.
  fillTypes(nullptr);
}

void AntMesur::setFocusPredecessor(ZamGraphic* gadget) {
  if (params_ != nullptr) params_->setFocusPredecessor(gadget);
}

void AntMesur::showAntenna(Antenna* antenna) {
  auto* measured = dynamic_cast<MeasuredAntenna*>(antenna);
  if (antenna != nullptr && measured == nullptr) {
    ZamPrint("AntUITR : mauvais type d'antenne pour l'affichage");
    return;
  }
  if (params_ != nullptr) params_->show(measured);
}
