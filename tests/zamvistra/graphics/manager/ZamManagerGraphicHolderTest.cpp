/*
 * Checks that the holder a manager hands out answers for that manager and its view, and that
 * changes made through it reach the manager's objects and the screen. The holder is fetched from
 * the manager and not deleted here. The second test takes one box through its whole life, each
 * step starting from where the last one left it.
 */
#include "zamvistra/graphics/internal/ZamManagerGraphicHolder.h"

#include "zamvistra/graphics/ManagerBoard.h"

#include <string>
#include <vector>

namespace {

ZamRect boxOf(const ZamGraphic* g) {
  ZamRect r;
  g->boundingBox(r, nullptr);
  return r;
}

TEST(ZamManagerGraphicHolderTest, TheHolderSpeaksForTheManagerAndItsFirstView) {
  ManagerBoard b;
  ZamGraphicHolder* h = b.manager->getHolder();
  EXPECT_FALSE(h->isContainerHolder());
  EXPECT_EQ(h->getManager(), b.manager.get());
  EXPECT_EQ(h->getContainer(), nullptr);
  EXPECT_EQ(h->getDisplay(), b.display.get());
  EXPECT_EQ(h->getView(), b.view.get());
  ZamRect global;
  h->getGlobalBBox(global);
  EXPECT_EQ(global, b.view->globalBBox());
  // Nothing has the focus and none is allowed, so a null result from getFocus is normal here.
  EXPECT_FALSE(h->isFocusAllowed());
  EXPECT_EQ(h->getFocus(), nullptr);
}

TEST(ZamManagerGraphicHolderTest, ObjectsGoThroughTheManager) {
  ManagerBoard b;
  ZamGraphicHolder* h = b.manager->getHolder();
  ZamGraphic* object = b.box(ZamRect{10, 10, 20, 20});
  h->addObject("Box", object, true);
  EXPECT_TRUE(b.manager->isManaged(object));
  EXPECT_EQ(h->getObject("Box"), object);
  EXPECT_EQ(h->getObjects(), std::vector<ZamGraphic*>{object});
  EXPECT_TRUE(b.inked(15, 15));
  // A move is the translation from the box's corner to the point.
  h->moveObject(object, ZamPoint{50, 40}, true);
  EXPECT_EQ(boxOf(object), (ZamRect{50, 40, 20, 20}));
  EXPECT_FALSE(b.inked(15, 15));
  EXPECT_TRUE(b.inked(55, 45));
  h->translateObject(object, -5, 0, true);
  EXPECT_EQ(boxOf(object), (ZamRect{45, 40, 20, 20}));
  h->reshapeObject(object, ZamRect{0, 0, 8, 8}, true);
  EXPECT_EQ(boxOf(object), (ZamRect{0, 0, 8, 8}));
  h->removeObject(object, true);
  EXPECT_FALSE(b.manager->isManaged(object));
  EXPECT_FALSE(b.inked(4, 4));
  // Asking for a gadget interactor on an object that is no gadget gives null and a warning, not an
  // error.
  EXPECT_EQ(h->getHGadgetInteractor(object), nullptr);
  EXPECT_EQ(b.errors.lines, std::vector<std::string>{"W:ZamManagerGraphicHolder::getHGadgetInteractor: not a gadget"});
  // Removal leaves the object alive and returns it to the caller, who has to delete it.
  delete object;
}

}  // namespace
