#include "GUI/antennas/AntUITR.h"

#include "GUI/antennas/ParamTable.h"
#include "GUI/common/FillArea.h"
#include "model/UitrAntenna.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamGadgetContainerRectangle.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

ParamTable* placeParamTable(ZamGraphic* area, bool extended) {
  auto* rectangle = dynamic_cast<ZamGadgetContainerRectangle*>(area);
  ZamGadgetContainer* panel = rectangle != nullptr ? rectangle->getGadgetContainer() : nullptr;
  if (panel == nullptr) return nullptr;
  ZamRect box;
  rectangle->boundingBox(box, nullptr);
  const ZamRect place{0, 0, box.width, box.height};
  auto* table = new ParamTable(panel->getDisplay(), place, extended);
  // The scroll bars stand outside the cells: the whole takes the place, not the cells alone.
  table->reshape(place);
  panel->addObject("UITR", table, false);
  // The table fills its area whatever the area's size: a larger editor shows more of it.
  fillArea(table);
  return table;
}

AntUITR::AntUITR(AntDB* catalogue, ZamAbstractView* parent, const ZamRect* rect, bool visible)
    : AntPanel(catalogue, parent, rect, visible) {
  setLabels("Type UIT-R:", "Nom UIT-R:");
  table_ = placeParamTable(getObject("ParamContainer"), false);
  fillTypes(nullptr);
}

void AntUITR::showAntenna(Antenna* antenna) {
  auto* uitr = dynamic_cast<UitrAntenna*>(antenna);
  if (antenna != nullptr && (uitr == nullptr || antenna->isMeasured())) {
    ZamPrint("AntUITR : mauvais type d'antenne pour affichage");
    return;
  }
  if (table_ != nullptr) table_->fill(uitr);
}
