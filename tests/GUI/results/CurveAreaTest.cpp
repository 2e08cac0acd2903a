/*
 * Checks that placeCurveArea swaps a placeholder rectangle in a panel for a manager rectangle of
 * the same box, holding a background object in its own layer. The placeholder is found by name, so
 * it has to be added before the call.
 */
#include "GUI/results/CurveArea.h"

#include "GUI/results/CurveShapes.h"
#include "GUI/GuiDisplay.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamManagerRectangle.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/graphics/shapes/ZamRectangle.h"

#include <gtest/gtest.h>

TEST(CurveAreaTest, ThePlaceholderGivesWayToAManagerOverTheBackground) {
  GuiDisplay d;
  ZamGadgetContainer panel(d.display.get(), "panel", "", ZamRect{0, 0, 300, 200}, 0, false, 0);
  // With no placeholder in the panel there is nothing to replace, and the result is null.
  EXPECT_EQ(placeCurveArea(panel, nullptr), nullptr);
  panel.addObject("CurveMgrRectangle", new ZamRectangle(d.display.get(), ZamRect{10, 20, 120, 60}), false);
  ZamPalette* background = panel.getHolder()->getPalette();
  ZamManagerRectangle* area = placeCurveArea(panel, background);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(panel.getObject("CurveMgrRectangle"), nullptr);
  EXPECT_EQ(panel.getObject("CurveMgr"), area);
  ZamRect box;
  area->boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{10, 20, 120, 60}));
  ZamManager* manager = area->getManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->getNumLayers(), kCurveLayerCount);
  ZamGraphic* p0 = manager->getObject("P0Rect");
  ASSERT_NE(p0, nullptr);
  EXPECT_EQ(manager->getLayer(p0), kBackgroundLayer);
  EXPECT_EQ(p0->getPalette(), background);
  // The background is measured in the curves' own world, not in the 120 by 60 of the panel.
  p0->boundingBox(box, nullptr);
  EXPECT_EQ(box, kCurveWorld);
}
