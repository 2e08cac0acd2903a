#include "GUI/antennas/AntPERSO.h"

#include "GUI/antennas/ACGainParams.h"
#include "GUI/antennas/ACGainParamsArea.h"
#include "GUI/antennas/AntMesur.h"
#include "GUI/antennas/AntUITR.h"
#include "GUI/antennas/ParamTable.h"
#include "model/MeasuredAntenna.h"
#include "model/UitrAntenna.h"
#include "zamvistra/gadgets/ZamGadgetContainerRectangle.h"

AntPERSO::AntPERSO(AntDB* catalogue, ZamAbstractView* parent, const ZamRect* rect, bool visible)
    : AntPanel(catalogue, parent, rect, visible) {
  setLabels("Type :", "Nom :");
  uitrArea_ = getObject("ParamContainer");
  if (uitrArea_ != nullptr) {
    getHolder()->setObjectName(uitrArea_, "UITR_Cont");
    table_ = placeParamTable(uitrArea_, false);
    ZamRect box;
    uitrArea_->boundingBox(box, nullptr);
    auto* measured = placeGainParams(this, box, "Mesur_Cont");
    measuredArea_ = measured;
    params_ = measured->gainPanel();
    showArea(nullptr);
  }
  fillTypes(nullptr);
}

// Each area is a window of its own over the same place: the one not shown is hidden with
// its window, which its holder's visibility alone leaves on the screen above the other.
void AntPERSO::showArea(ZamGraphic* area) {
  for (ZamGraphic* each : {uitrArea_, measuredArea_}) {
    auto* place = dynamic_cast<ZamGadgetContainerRectangle*>(each);
    if (place == nullptr) continue;
    if (place != area) place->hideView();
    setVisible(place, place == area, true);
    if (place == area) place->showView();
  }
  shown_ = area;
}

void AntPERSO::showAntenna(Antenna* antenna) {
  auto* measured = dynamic_cast<MeasuredAntenna*>(antenna);
  // The gain tabs let go of a measured antenna no longer shown.
  if (measured == nullptr && params_ != nullptr) params_->show(nullptr);
  if (antenna == nullptr) {
    showArea(nullptr);
    return;
  }
  if (measured != nullptr) {
    showArea(measuredArea_);
    if (params_ != nullptr) params_->show(measured);
    return;
  }
  showArea(uitrArea_);
  if (table_ != nullptr) table_->fill(dynamic_cast<UitrAntenna*>(antenna));
}
