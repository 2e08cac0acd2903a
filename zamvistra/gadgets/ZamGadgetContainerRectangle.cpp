/*
 * Ties the rectangle to its class record, through which it is read from a file, and makes a gadget
 * container as its view.
 */
#include "zamvistra/gadgets/ZamGadgetContainerRectangle.h"

#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"

namespace {

ZamGraphic* readGadgetContainerRectangle(ZamInputFile& input, ZamPalette* palette) {
  return new ZamGadgetContainerRectangle(input, palette);
}

}  // namespace

ZamClassInfo* ZamGadgetContainerRectangle::classInfo() {
  // Made once, at the first call, with the base class's record as its parent.
  static ZamGraphicClassInfo* record = new ZamGraphicClassInfo(
      "ZamGadgetContainerRectangle", ZamContainerRectangle::classInfo(), nullptr, readGadgetContainerRectangle);
  return record;
}

ZamClassInfo* ZamGadgetContainerRectangle::getClassInfo() { return classInfo(); }

ZamView* ZamGadgetContainerRectangle::createView(ZamAbstractView* parent, const ZamRect& rect) {
  return new ZamGadgetContainer(parent, rect, true);
}

ZamGadgetContainer* ZamGadgetContainerRectangle::getGadgetContainer() {
  // Null when the view is none or is no gadget container.
  return dynamic_cast<ZamGadgetContainer*>(getView());
}
