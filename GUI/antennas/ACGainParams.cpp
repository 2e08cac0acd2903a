/*
 * Adds a gain matrix below the ranges inherited from ACParams and keeps the two in step:
 * setEditable() and show() call the base first, then pass the same argument to the matrix.
 */
#include "GUI/antennas/ACGainParams.h"

#include "GUI/antennas/GainMatrixContainer.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

namespace {

constexpr std::int32_t kGapUnderRanges = 5;

}  // namespace

ACGainParams::ACGainParams(ZamAbstractView* parent, const ZamRect* rect, bool visible)
    : ACParams(parent, rect, visible) {
  // Stays all zero when there is no "EStep", which puts the matrix 5 below the top.
  ZamRect last{0, 0, 0, 0};
  if (ZamGraphic* step = getObject("EStep")) step->boundingBox(last, nullptr);
  const std::int32_t top = last.y + std::int32_t(last.height) + kGapUnderRanges;
  const ZamRect panel = boundingBox();
  // With "EStep" ending at 120, top is 125: a panel 300 high leaves 175. A panel of 125 or less
  // gives 1, as the unsigned subtraction would otherwise reach zero or wrap.
  const std::uint32_t height = std::int32_t(panel.height) > top ? panel.height - std::uint32_t(top) : 1;
  gains_ = new GainMatrixContainer(getDisplay(), ZamRect{0, top, panel.width, height});
  addObject("GainTabs", gains_, false);
  getHolder()->attach(gains_, ZamHorizontal, 0, 1, 0, 0, 1);
  getHolder()->attach(gains_, ZamVertical, 0, 1, 0, 0, 1);
  setFocus(gains_, false);
}

void ACGainParams::setFocusPredecessor(ZamGraphic* gadget) {
  if (gains_ != nullptr) gains_->setFocusPredecessor(gadget);
}

void ACGainParams::setEditable(bool editable) {
  ACParams::setEditable(editable);
  if (gains_ != nullptr) gains_->setEditable(editable);
}

void ACGainParams::show(MeasuredAntenna* antenna) {
  ACParams::show(antenna);
  if (gains_ != nullptr) gains_->fill(antenna);
}
