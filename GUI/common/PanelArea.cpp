/*
 * Supplies a panel as the view of a rectangle gadget, through a caller's function.
 */
#include "GUI/common/PanelArea.h"

#include "zamvistra/gadgets/ZamGadgetContainer.h"

#include <utility>

PanelArea::PanelArea(ZamDisplay* display, const ZamRect& rect, PanelMaker maker)
    : ZamGadgetContainerRectangle(display, rect), maker_(std::move(maker)) {}

ZamView* PanelArea::createView(ZamAbstractView* parent, const ZamRect& rect) {
  const ZamRect box = rect;
  // Without a maker, the base class creates its own view.
  return maker_ ? maker_(parent, box) : ZamGadgetContainerRectangle::createView(parent, box);
}

ZamGadgetContainer* PanelArea::panel() { return getGadgetContainer(); }
