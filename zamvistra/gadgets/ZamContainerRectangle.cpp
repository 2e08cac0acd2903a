/*
 * Shows the contents of a panel file inside a rectangle. The contents live in a container that
 * createView supplies; the file is read into it when ensureView finds it newly made, or when the
 * name changes later. Before that only the name is kept. Drawing into a port paints the
 * container's objects at the rectangle's place, or falls back to the base class while no container
 * exists.
 */
#include "zamvistra/gadgets/internal/ZamContainerRectangle.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamEventLoop.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <ostream>

namespace {

ZamGraphic* readContainerRectangle(ZamInputFile& input, ZamPalette* palette) {
  return new ZamContainerRectangle(input, palette);
}

}  // namespace

ZamContainerRectangle::ZamContainerRectangle(ZamInputFile& input, ZamPalette* palette)
    : ZamViewRectangle(input, palette) {
  input.readQuoted(fileName_);
}

ZamClassInfo* ZamContainerRectangle::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamContainerRectangle", ZamViewRectangle::classInfo(), nullptr, readContainerRectangle);
  return record;
}

ZamClassInfo* ZamContainerRectangle::getClassInfo() { return classInfo(); }

void ZamContainerRectangle::write(ZamOutputFile& output) const {
  ZamViewRectangle::write(output);
  output.stream() << ' ';
  output.writeQuoted(fileName_.c_str());
}

ZamView* ZamContainerRectangle::createView(ZamAbstractView* parent, const ZamRect& rect) {
  return new ZamContainer(parent, rect, true);
}

ZamContainer* ZamContainerRectangle::containerIfMade() const { return dynamic_cast<ZamContainer*>(viewIfMade()); }

ZamContainer* ZamContainerRectangle::getContainer() { return dynamic_cast<ZamContainer*>(getView()); }

void ZamContainerRectangle::ensureView(ZamAbstractPort* port, const ZamTransformer* transformer) {
  // Noted before the base call, so that the file is read only when the view has just been made and
  // not on each later call.
  bool had = viewIfMade() != nullptr;
  ZamViewRectangle::ensureView(port, transformer);
  ZamContainer* container = containerIfMade();
  if (!had && container != nullptr && !fileName_.empty()) container->readFile(fileName_.c_str());
}

void ZamContainerRectangle::setFileName(const char* name, bool redraw) {
  std::string wanted = name ? name : "";
  if (wanted == fileName_) return;
  fileName_ = wanted;
  ZamContainer* container = containerIfMade();
  // Storing the name is enough here, as ensureView reads the file once the container is made.
  if (container == nullptr) return;
  // The old objects go even when the new name is empty, which leaves an empty container.
  container->removeObjects(true, false);
  if (!fileName_.empty()) container->readFile(fileName_.c_str());
  auto* holder = getHolder() ? dynamic_cast<ZamContainer*>(getHolder()->getContainer()) : nullptr;
  // The rectangle is mapped by the transformer of the container that holds this object, or with
  // null where there is none.
  container->moveResize(mapped(holder ? holder->getTransformer() : nullptr));
  ZamDispatchPending();
  if (redraw) container->reDraw();
}

void ZamContainerRectangle::drawContents(ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip) {
  ZamContainer* container = containerIfMade();
  if (container == nullptr) {
    ZamViewRectangle::drawContents(port, rect, clip);
    return;
  }
  ZamColor* background = container->getBackground() ? container->getBackground() : getDisplay()->getDefaultBackground();
  // Without a clip the rectangle itself bounds the painting, so objects reaching past its edge are
  // cut off.
  ZamRegion area = clip ? *clip : ZamRegion(rect);
  fillContents(port, background, rect, area);
  ZamTransformer at = placedAt(container->getTransformer(), rect);
  container->drawInPort(port, &at, &area);
  ZamPalette* palette = getPalette();
  // The outline comes last so that the contents do not cover it. The clip is set on the palette
  // for this one call and then taken off again.
  palette->setClip(clip);
  port->drawRectangle(palette, rect);
  palette->resetClip();
}
