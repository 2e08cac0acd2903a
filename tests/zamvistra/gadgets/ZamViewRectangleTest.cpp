/*
 * Covers a gadget that reserves a rectangle in a panel and keeps a view of its own there. The view
 * is made late, when the gadget is added to a panel or next drawn in it. Drawing into a bitmap
 * makes none and gives an outline with the class name instead. viewIfMade() reports the view
 * without making one, which is how the tests tell these cases apart. The container kind holds an
 * inner panel that can be filled from a file named in the gadget's entry.
 */
#include "zamvistra/gadgets/internal/ZamViewRectangle.h"

#include "GadgetBoard.h"
#include "GadgetPanel.h"
#include "platform/ScratchDirectory.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamGadgetContainerRectangle.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <sstream>

namespace {

const char* const kInnerPanel =
    "// Zam Version: 3.0\n// Creator class: ZamGadgetManagerOutput\nZamObjects 1\n"
    "{ 0 0 ZamButton 5 5 60 20 F1 2 16 Y \"Dedans\" } 32 \"Inside\"\n0\nEOF\n";

}  // namespace

TEST(ZamViewRectangleTest, AGadgetContainerRectangleMakesItsPanelWhenAdded) {
  GadgetPanel p;
  auto* rectangle = new ZamGadgetContainerRectangle(p.display.get(), ZamRect{12, 40, 150, 60});
  EXPECT_EQ(rectangle->viewIfMade(), nullptr);
  p.panel->addObject("ParamContainer", rectangle, false);
  ZamGadgetContainer* inner = rectangle->getGadgetContainer();
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(rectangle->viewIfMade(), inner);
  // The inner panel takes part in the traversal through its parent.
  auto* outer = new ZamButton(p.display.get(), "Dehors", ZamRect{10, 5, 60, 20}, 2);
  p.panel->addObject("Outside", outer, false);
  auto* button = new ZamButton(p.display.get(), "Dedans", ZamRect{5, 5, 60, 20}, 2);
  inner->addObject("Inside", button, false);
  // The focus sits on the inner panel's one button, so Tab finds nothing further inside and passes
  // on to the outer button.
  inner->setFocus(button);
  ZamEvent tab;
  tab.type = ZamKeyDown;
  tab.detail = ZamKeyTab;
  EXPECT_TRUE(inner->takeInput(tab));
  EXPECT_EQ(p.panel->getFocus(), outer);
  // Removing and deleting the rectangle deletes its panel.
  ASSERT_TRUE(p.panel->removeObject(rectangle, false));
  delete rectangle;
}

TEST(ZamViewRectangleTest, AViewDestroyedFirstIsMadeAgainOnTheNextDrawing) {
  GadgetPanel p;
  auto* rectangle = new ZamViewRectangle(p.display.get(), ZamRect{10, 10, 50, 40});
  p.panel->addObject(rectangle, false);
  ZamView* view = rectangle->getView();
  ASSERT_NE(view, nullptr);
  // The view is deleted without telling the rectangle. The rectangle must drop its pointer by
  // itself, or the redraw would work on a dead view.
  delete view;
  EXPECT_EQ(rectangle->viewIfMade(), nullptr);
  p.panel->reDraw();
  EXPECT_NE(rectangle->viewIfMade(), nullptr);
  rectangle->hideView();
  EXPECT_FALSE(rectangle->viewIfMade()->isVisible());
  rectangle->showView();
  EXPECT_TRUE(rectangle->viewIfMade()->isVisible());
}

TEST(ZamViewRectangleTest, FileNamesAreLoadedOnceAndWritten) {
  ScratchDirectory dir;
  dir.write("inner.zam", kInnerPanel);
  std::string path = dir.path() + "/inner.zam";
  GadgetPanel p;
  std::string entry = "12 74 450 270 \"" + path + "\"";
  std::istringstream in(
      "// Zam Version: 3.0\n// Creator class: ZamGadgetManagerOutput\nZamObjects 1\n"
      "{ 0 0 ZamGadgetContainerRectangle " +
      entry + " } 32 \"ParamContainer\"\n0\nEOF\n");
  ASSERT_TRUE(p.panel->read(in));
  EXPECT_TRUE(p.errors.lines.empty());
  auto* rectangle = dynamic_cast<ZamGadgetContainerRectangle*>(p.panel->getObject("ParamContainer"));
  ASSERT_NE(rectangle, nullptr);
  ZamGadgetContainer* inner = rectangle->getGadgetContainer();
  ASSERT_NE(inner, nullptr);
  ASSERT_EQ(inner->getObjects().size(), 1u);
  // Kept to detect a reload, which would build the button anew.
  ZamGraphic* first = inner->getObject("Inside");
  // The same name again: no reload.
  rectangle->setFileName(path.c_str(), false);
  EXPECT_EQ(inner->getObject("Inside"), first);
  // An empty name empties the container but keeps it. The earlier name no longer counts as loaded
  // either, so the same path is read again below.
  rectangle->setFileName("", false);
  EXPECT_TRUE(inner->getObjects().empty());
  rectangle->setFileName(path.c_str(), false);
  EXPECT_EQ(inner->getObjects().size(), 1u);
  std::ostringstream out;
  ZamOutputFile output(out, nullptr);
  rectangle->write(output);
  EXPECT_EQ(out.str(), entry);
  ZamGadgetContainerRectangle none(p.display.get(), ZamRect{1, 2, 3, 4});
  std::ostringstream empty;
  ZamOutputFile emptyOutput(empty, nullptr);
  none.write(emptyOutput);
  EXPECT_EQ(empty.str(), "1 2 3 4 \"\"");
}

TEST(ZamViewRectangleTest, InABitmapTheOutlineAndClassNameAreDrawn) {
  GadgetBoard b;
  ZamPalette* red = b.palette("white", "red");
  // A small font keeps the class name narrower than the 96 pixels searched below, so that its
  // centring can be measured.
  ZamFont* small = b.display.getFont("%helvetica-8");
  ASSERT_NE(small, nullptr);
  ZamPalette* font =
      b.display.getPalette(red->background(), red->foreground(), nullptr, nullptr, small, nullptr, 0, 0, 0, 0);
  ZamViewRectangle rectangle(&b.display, ZamRect{10, 10, 100, 40}, font);
  rectangle.draw(b.bitmap, nullptr, nullptr);
  EXPECT_EQ(rectangle.viewIfMade(), nullptr);
  plat::ColorRef ink = GadgetBoard::rgbOf(b.display.getColor("red"));
  EXPECT_EQ(b.at(10, 10), ink);
  // The last pixel inside is at 10 + 100 - 1 = 109 and 10 + 40 - 1 = 49.
  EXPECT_EQ(b.at(109, 49), ink);
  // The class name, centred: ink near the middle, none near the sides.
  ZamRect text;
  // The scan starts two pixels inside the box to leave out the outline. The rectangle grows to
  // enclose each pixel that is not white.
  for (int y = 12; y < 48; ++y)
    for (int x = 12; x < 108; ++x)
      if (b.at(x, y) != plat::rgb(255, 255, 255)) text.add(ZamRect{x, y, 1, 1});
  ASSERT_FALSE(text.isEmpty());
  int middle = text.x + int(text.width / 2);
  EXPECT_LT(text.width, 96u);
  // The middle of the box is 10 + 100 / 2 = 60; the label may be off by two pixels.
  EXPECT_NEAR(middle, 60, 2);
  red->unLock();
}
