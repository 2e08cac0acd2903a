#include "zamvistra/gadgets/ZamContainerRectangle.h"

#include "zamvistra/display/ZamAbstractPort.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamEventLoop.h"
#include "zamvistra/display/ZamPalette.h"
#include "zamvistra/display/ZamRegion.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/ZamInputFile.h"
#include "zamvistra/graphics/ZamOutputFile.h"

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
  static ZamGraphicClassInfo* record = new ZamGraphicClassInfo("ZamContainerRectangle", ZamViewRectangle::classInfo(),
                                                               nullptr, readContainerRectangle);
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
  if (container == nullptr) return;
  container->removeObjects(true, false);
  if (!fileName_.empty()) container->readFile(fileName_.c_str());
  auto* holder = getHolder() ? dynamic_cast<ZamContainer*>(getHolder()->getContainer()) : nullptr;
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
  ZamDisplay* display = getDisplay();
  ZamColor* background = container->getBackground() ? container->getBackground() : display->getDefaultBackground();
  ZamPalette* fill =
      display->getPalette(background, background, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  fill->lock();
  {
    ZamRegion area = clip ? *clip : ZamRegion(rect);
    fill->setClip(&area);
    port->fillRectangle(fill, rect);
    fill->resetClip();
    ZamTransformer at(1, 0, 0, 1, float(rect.x), float(rect.y));
    if (const ZamTransformer* own = container->getTransformer()) {
      ZamTransformer composed(*own);
      composed.compose(at);
      at = composed;
    }
    container->drawInPort(port, &at, &area);
  }
  fill->unLock();
  ZamPalette* palette = getPalette();
  palette->setClip(clip);
  port->drawRectangle(palette, rect);
  palette->resetClip();
}
