/*
 * Swaps a panel's placeholder for a manager rectangle of the same box and gives its manager the
 * background that the curves are drawn over.
 */
#include "GUI/results/CurveArea.h"

#include "GUI/results/CurveShapes.h"
#include "zamvistra/gadgets/ZamManagerRectangle.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

ZamManagerRectangle* placeCurveArea(ZamContainer& panel, ZamPalette* background) {
  ZamGraphic* place = panel.getObject("CurveMgrRectangle");
  if (place == nullptr) return nullptr;
  ZamRect box;
  place->boundingBox(box, nullptr);
  ZamDisplay* display = panel.getDisplay();
  auto* area = new ZamManagerRectangle(display, box);
  auto* manager = new ZamManager(display, kCurveLayerCount, true, 30, 30);
  area->setManager(manager, true);
  // The box was read beforehand, because the placeholder is deleted as soon as the new area stands
  // in its position.
  panel.replace(place, area, false);
  delete place;
  panel.getHolder()->setObjectName(area, "CurveMgr");
  // Double buffering is set per view, so it has to wait until the area has one.
  if (ZamView* view = area->getView()) manager->setDoubleBuffering(view, true);
  manager->addObject("P0Rect", new ZamFilledRectangle(display, kCurveWorld, background), false, kBackgroundLayer);
  return area;
}
