/*
 * Draws and saves a cell whose content is a live gadget. The gadget is checked against the gadget
 * class when it is given, and is then owned and replaced through the graphic item this class
 * builds on. Drawing first puts the gadget in the matrix's holder and moves it onto the cell, so
 * its own box follows the cell; the focus highlight comes last, over the drawn gadget.
 */
#include "zamvistra/menus/matrix/ZamGadgetMatrixItem.h"

#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include <ostream>

ZamGadgetMatrixItem::ZamGadgetMatrixItem(ZamGraphic* gadget) : ZamGraphicMatrixItem(gadget) {
  if (!isGadget(gadget)) ZamWarning("ZamGadgetMatrixItem::ZamGadgetMatrixItem: not an ZamGadget");
}

// The focus state is left at its defaults: a copy does not start out holding the focus of the item
// it came from.
ZamGadgetMatrixItem::ZamGadgetMatrixItem(const ZamGadgetMatrixItem& other)
    : ZamGraphicMatrixItem(other), interactive_(other.interactive_) {}

ZamClassInfo* ZamGadgetMatrixItem::classInfo() {
  static ZamPropClassInfo* record =
      new ZamPropClassInfo("ZamGadgetMatrixItem", ZamGraphicMatrixItem::classInfo(), addAccessors);
  return record;
}

// Null counts as no gadget, so the constructor warns about it and setGadget refuses it.
bool ZamGadgetMatrixItem::isGadget(ZamGraphic* graphic) {
  return graphic != nullptr && graphic->getClassInfo()->isSubtypeOf(ZamGadget::classInfo());
}

void ZamGadgetMatrixItem::setGadget(ZamGraphic* gadget) {
  if (!isGadget(gadget)) {
    ZamError("ZamGadgetMatrixItem::setGadget: not an ZamGadget");
    return;
  }
  setGraphic(gadget);
}

void ZamGadgetMatrixItem::draw(ZamMatrix* matrix, std::uint16_t, std::uint16_t, ZamAbstractPort* port,
                               const ZamRect& rect, const ZamRegion* clip) {
  ZamGraphic* gadget = getGraphic();
  if (gadget == nullptr) return;
  if (gadget->getHolder() != matrix->getHolder()) gadget->setHolder(matrix->getHolder());
  // The gadget's own box is in the holder's coordinates, the cell's in the view's.
  const ZamTransformer* view = matrix->getTransformer();
  ZamRect placed, target = rect;
  // The cell is taken back through the view, so that both boxes are compared in holder
  // coordinates.
  if (view != nullptr) view->inverse(target);
  gadget->boundingBox(placed, nullptr);
  // The fit changes the gadget itself, so a later draw at the same place finds equal boxes and
  // skips it. An empty cell has no area to fit to.
  if (placed != target && !target.isEmpty()) {
    ZamTransformer fit;
    ZamFitTransformer(placed, target, fit);
    gadget->applyTransform(fit);
  }
  ZamRegion region(rect);
  // The caller's clip is cut down to the cell, so the gadget cannot paint over its neighbours.
  if (clip != nullptr) {
    region = *clip;
    region.intersection(rect);
  }
  gadget->draw(port, view, &region);
  if (matrix->getFocusedItem() == this && hasFocus_) {
    ZamMatrixAreas areas;
    matrix->computeAreas(areas, view);
    // The highlight is clipped to the scrolled area rather than the cell, so it may reach past the
    // cell's edges.
    ZamRegion visible(areas.scrolled);
    gadget->drawHighlight(port, nullptr, view, &visible);
  }
}

void ZamGadgetMatrixItem::write(ZamOutputFile& output) const {
  ZamGraphicMatrixItem::write(output);
  ZamGraphic* gadget = getGraphic();
  const ZamGraphicSymbols& s = ZamGraphicSymbols::get();
  std::ostream& out = output.stream();
  // Each callback name is optional and led by its own letter, C or S; the interactive flag always
  // ends the record.
  if (gadget != nullptr) {
    if (ZamSymbol* name = gadget->getCallbackName(s.genericCallback)) {
      out << " C ";
      ZamWriteQuoted(out, name->getName());
    }
    if (ZamSymbol* name = gadget->getCallbackName(s.secondaryCallback)) {
      out << " S ";
      ZamWriteQuoted(out, name->getName());
    }
  }
  out << ' ' << (interactive_ ? 1 : 0);
}
