/*
 * Checks a gadget that shows the objects of a second manager inside a panel, through a view of its
 * own. Ownership is the main concern: the second argument of setManager says whether the rectangle
 * owns the manager, and the view leaves the old manager for the new one. The tests on files and
 * printing use writeBoxFile, which saves a manager holding one red box for the rectangle to read
 * back.
 */
#include "zamvistra/gadgets/ZamManagerRectangle.h"

#include "GadgetPanel.h"
#include "platform/Image.h"
#include "platform/ScratchDirectory.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/graphics/manager/ZamManagerView.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <fstream>
#include <sstream>

namespace {

// A manager file of one red box named "box", written by a manager.
std::string writeBoxFile(ScratchDirectory& dir, ZamDisplay* display) {
  // The box covers 4 to 13 in both directions, and the pixel checks of the printing test depend on
  // that place and on the red.
  ZamManager source(display);
  ZamPalette* red = display->getPalette(display->getColor("red"), display->getColor("red"), nullptr, nullptr, nullptr,
                                        nullptr, 0, 0, 0, 0);
  source.addObject("box", new ZamFilledRectangle(display, ZamRect{4, 4, 10, 10}, red), false, 0);
  std::ostringstream text;
  source.save(text);
  dir.write("boxes.zam", text.str());
  return dir.path() + "/boxes.zam";
}

}  // namespace

TEST(ZamManagerRectangleTest, TheViewJoinsTheManagerAndFollowsAManagerChange) {
  GadgetPanel p;
  auto* rectangle = new ZamManagerRectangle(p.display.get(), ZamRect{10, 10, 80, 60});
  p.panel->addObject("Courbes", rectangle, false);
  ZamManager* own = rectangle->getManager();
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(rectangle->ownsManager());
  ZamView* view = rectangle->getView();
  ASSERT_NE(view, nullptr);
  EXPECT_NE(own->getView(view), nullptr);
  // The view's background, and what the manager erases with, follow the rectangle's.
  ZamColor* blue = p.display->getColor("blue");
  rectangle->setBackground(blue);
  EXPECT_EQ(view->getBackground(), blue);
  EXPECT_EQ(own->getView(view)->getPalette()->background(), blue);
  // A borrowed manager takes the view; the owned one goes.
  ZamManager borrowed(p.display.get());
  rectangle->setManager(&borrowed, false);
  EXPECT_EQ(rectangle->getManager(), &borrowed);
  EXPECT_NE(borrowed.getView(view), nullptr);
  // Giving it up leaves the borrowed manager alive without the view.
  rectangle->setManager(new ZamManager(p.display.get()), true);
  EXPECT_EQ(borrowed.getView(view), nullptr);
  EXPECT_NE(rectangle->getManager()->getView(view), nullptr);
  // Deleting the rectangle deletes its view: the manager kept no record of it.
  ASSERT_TRUE(p.panel->removeObject(rectangle, false));
  // Out of the panel, the rectangle takes the borrowed manager again: that one outlives the delete
  // below, so it can still be asked which views it has. The delete must come before the test ends,
  // as the borrowed manager is a local.
  rectangle->setManager(&borrowed, false);
  delete rectangle;
  EXPECT_TRUE(borrowed.getViews().empty());
}

// A copy follows its source's ownership: from an owning rectangle it gets a separate manager that
// also holds one object, from a borrowing one it gets the same manager without owning it.
TEST(ZamManagerRectangleTest, FilesAreReadIntoTheManagerAndCopiesOwnOrShare) {
  ScratchDirectory dir;
  GadgetPanel p;
  std::string path = writeBoxFile(dir, p.display.get());
  ZamManagerRectangle rectangle(p.display.get(), ZamRect{0, 0, 50, 50});
  rectangle.readFile(path.c_str(), false);
  ASSERT_NE(rectangle.getFileName(), nullptr);
  EXPECT_EQ(rectangle.getManager()->getCardinal(), 1u);
  {
    ZamManagerRectangle copy(rectangle);
    EXPECT_NE(copy.getManager(), rectangle.getManager());
    EXPECT_TRUE(copy.ownsManager());
    EXPECT_EQ(copy.getManager()->getCardinal(), 1u);
  }
  ZamManager shared(p.display.get());
  ZamManagerRectangle borrower(p.display.get(), ZamRect{0, 0, 50, 50});
  borrower.setManager(&shared, false);
  {
    ZamManagerRectangle copy(borrower);
    EXPECT_EQ(copy.getManager(), &shared);
    EXPECT_FALSE(copy.ownsManager());
  }
  // Reading again replaces the objects; no name empties the manager.
  rectangle.readFile(path.c_str(), false);
  // The count tells replacing from adding: had the old box stayed, the second reading would give
  // 2.
  EXPECT_EQ(rectangle.getManager()->getCardinal(), 1u);
  rectangle.readFile("", false);
  EXPECT_EQ(rectangle.getFileName(), nullptr);
  EXPECT_EQ(rectangle.getManager()->getCardinal(), 0u);
}

// The entry gives the rectangle 12 40 150 60 and a name but no manager, so the reading itself has
// to provide an owned one without reporting an error.
TEST(ZamManagerRectangleTest, APanelFileEntryMakesARectangleWithItsOwnManager) {
  GadgetPanel p;
  std::istringstream in(
      "// Zam Version: 3.0\n// Creator class: ZamGadgetManagerOutput\nZamObjects 1\n"
      "{ 0 0 ZamManagerRectangle 12 40 150 60 } 32 \"Courbes\"\n0\nEOF\n");
  ASSERT_TRUE(p.panel->read(in));
  EXPECT_TRUE(p.errors.lines.empty());
  auto* rectangle = dynamic_cast<ZamManagerRectangle*>(p.panel->getObject("Courbes"));
  ASSERT_NE(rectangle, nullptr);
  EXPECT_NE(rectangle->getManager(), nullptr);
  EXPECT_TRUE(rectangle->ownsManager());
}

// The rectangle draws to screen, but between initDump and endDump the result must arrive on page.
// The box, at 4 to 13 in the view, is shifted by (20, 30) to x 24 to 33 and y 34 to 43. So (28,
// 38) is red, (16, 38) lies left of the whole rectangle, and (40, 60) is inside the rectangle but
// off the box.
TEST(ZamManagerRectangleTest, PrintingDrawsTheManagersObjectsWhereTheRectangleIs) {
  ScratchDirectory dir;
  GadgetPanel p;
  std::string path = writeBoxFile(dir, p.display.get());
  auto* rectangle = new ZamManagerRectangle(p.display.get(), ZamRect{20, 30, 60, 40});
  p.panel->addObject("Courbes", rectangle, false);
  ASSERT_NE(rectangle->getView(), nullptr);
  rectangle->readFile(path.c_str(), false);
  ZamBitmap page(p.display.get(), 120, 100, 24);
  ZamBitmap screen(p.display.get(), 120, 100, 24);
  ASSERT_EQ(p.display->initDump(&page), 1);
  rectangle->draw(&screen, nullptr, nullptr);
  p.display->endDump();
  // The box at (4, 4) of the view lands at (24, 34) of the page.
  EXPECT_EQ(page.image()->getPixel(28, 38), plat::rgb(255, 0, 0));
  EXPECT_NE(page.image()->getPixel(16, 38), plat::rgb(255, 0, 0));
  EXPECT_NE(page.image()->getPixel(40, 60), plat::rgb(255, 0, 0));
}
