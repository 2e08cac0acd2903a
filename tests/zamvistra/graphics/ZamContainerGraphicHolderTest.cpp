/*
 * Exercises the holder through which graphics reach their container, using a panel nested in
 * another so that answers about the wrong one would show. Objects are added, moved, restacked,
 * hidden and removed through the holder, and the result is read back from bounding boxes, object
 * order and the inner window's pixels. The last boolean of those calls asks for an immediate
 * redraw; without it the pixels stay behind until a redraw is requested. The remaining tests cover
 * the buffer bitmap and the record that ties a graphic to its holder.
 */
#include "zamvistra/graphics/ZamContainerGraphicHolder.h"

#include "PanelBoard.h"
#include "zamvistra/graphics/ZamHolderLink.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <string>

namespace {

// A panel inside the board's panel, with the holder the graphics see.
struct NestedPanel : PanelBoard {
  // The white background makes a pixel of any other colour count as ink. Pending views are shown
  // and their events dispatched before the first redraw, so that later changes of pixels come from
  // the test alone.
  NestedPanel() : inner(container.get(), ZamRect{20, 10, 60, 40}, true) {
    inner.setBackground(display->getColor("white"));
    ZamView::showPendingViews();
    ZamDispatchPending();
    inner.reDraw();
  }
  ZamFilledRectangle* box(const ZamRect& r) { return new ZamFilledRectangle(display.get(), r, red); }
  ZamRect boxOf(const ZamGraphic* g) const {
    ZamRect r;
    g->boundingBox(r, nullptr);
    return r;
  }
  // Reads the inner panel's own window, so the coordinates start at that panel's corner, not the
  // board's.
  bool innerInked(int x, int y) const {
    return plat::windowSystem().windowPixel(inner.getSystemView(), x, y) != plat::rgb(255, 255, 255);
  }
  // Must stay declared before holder, whose initialiser uses it. As a member of the derived class
  // it is also destroyed before the board's container, its parent.
  ZamContainer inner;
  ZamGraphicHolder* holder = inner.getHolder();
};

TEST(ZamContainerGraphicHolderTest, TheHolderSpeaksForItsOwnPanelInsideTheOther) {
  NestedPanel b;
  ZamGraphicHolder* h = b.holder;
  EXPECT_EQ(h->getParent(), b.container->getHolder());
  EXPECT_TRUE(h->isContainerHolder());
  EXPECT_EQ(h->getContainer(), &b.inner);
  EXPECT_EQ(h->getManager(), nullptr);
  EXPECT_EQ(h->getDisplay(), b.display.get());
  EXPECT_EQ(h->getView(), &b.inner);
  EXPECT_EQ(h->getTransformer(), nullptr);
  ASSERT_NE(h->getPalette(), nullptr);
  EXPECT_EQ(h->getPalette()->background(), b.display->getColor("white"));
  // The global box is the outer panel's corner moved by the inner panel's position, (20, 10), with
  // the inner size.
  ZamRect global;
  h->getGlobalBBox(global);
  ZamRect outer = b.container->globalBBox();
  EXPECT_EQ(global, (ZamRect{outer.x + 20, outer.y + 10, 60, 40}));
  // A plain panel keeps no focus and no grab.
  h->focusNext(true);
  h->setFocus(nullptr, true);
  h->allowFocus(true);
  EXPECT_FALSE(h->isFocusAllowed());
  EXPECT_EQ(h->getFocus(), nullptr);
}

TEST(ZamContainerGraphicHolderTest, ObjectsAreAddedMovedRestackedAndTakenBackThroughTheHolder) {
  NestedPanel b;
  ZamGraphicHolder* h = b.holder;
  ZamGraphic* first = b.box(ZamRect{0, 0, 10, 10});
  ZamGraphic* second = b.box(ZamRect{30, 0, 10, 10});
  h->addObject("First", first, true);
  h->addObject(second, true);
  EXPECT_EQ(h->getObject("First"), first);
  EXPECT_STREQ(h->getObjectName(first), "First");
  EXPECT_EQ(h->getObjects(), (std::vector<ZamGraphic*>{first, second}));
  EXPECT_TRUE(b.innerInked(5, 5));

  // moveObject takes the new corner, translateObject an offset: (12, 20) moved by (3, -2) gives
  // (15, 18).
  h->moveObject(first, ZamPoint{12, 20}, true);
  EXPECT_EQ(b.boxOf(first), (ZamRect{12, 20, 10, 10}));
  EXPECT_FALSE(b.innerInked(5, 5));
  EXPECT_TRUE(b.innerInked(15, 25));
  h->translateObject(first, 3, -2, true);
  EXPECT_EQ(b.boxOf(first), (ZamRect{15, 18, 10, 10}));
  h->reshapeObject(first, ZamRect{0, 0, 20, 5}, true);
  EXPECT_EQ(b.boxOf(first), (ZamRect{0, 0, 20, 5}));

  // The object list is the stacking order, with the topmost last: raising moves an object to the
  // end, lowering to the front.
  h->raiseObject(first, false);
  EXPECT_EQ(h->getObjects(), (std::vector<ZamGraphic*>{second, first}));
  h->lowerObject(first, false);
  EXPECT_EQ(h->getObjects(), (std::vector<ZamGraphic*>{first, second}));

  h->setVisible(first, false, true);
  EXPECT_FALSE(h->isVisible(first));
  EXPECT_FALSE(b.innerInked(5, 2));
  // Removing an object detaches it without destroying it, so it is the caller's to delete.
  h->removeObject(second, true);
  EXPECT_FALSE(b.innerInked(35, 5));
  EXPECT_EQ(second->getHolder(), nullptr);
  delete second;
  EXPECT_TRUE(b.errors.lines.empty());
}

TEST(ZamContainerGraphicHolderTest, RedrawsAtOnceShowWhatChangedWithoutOne) {
  NestedPanel b;
  ZamGraphicHolder* h = b.holder;
  ZamGraphic* object = b.box(ZamRect{0, 0, 10, 10});
  h->addObject(object, false);
  EXPECT_FALSE(b.innerInked(5, 5));
  h->reDrawObject(object);
  EXPECT_TRUE(b.innerInked(5, 5));
  object->translate(20, 0);
  // The area covers both the old place, x 0 to 10, and the new one, x 20 to 30. A smaller one
  // would leave the old pixels or miss the new.
  h->reDrawRect(ZamRect{0, 0, 40, 20});
  EXPECT_FALSE(b.innerInked(5, 5));
  EXPECT_TRUE(b.innerInked(25, 5));
  object->translate(20, 0);
  h->reDrawRegion(ZamRegion(ZamRect{0, 0, 60, 20}));
  EXPECT_TRUE(b.innerInked(45, 5));
  EXPECT_FALSE(b.innerInked(25, 5));
}

TEST(ZamContainerGraphicHolderTest, TheBitmapIsTheBufferUnlessTheHolderRefusesIt) {
  NestedPanel b;
  ZamGraphicHolder* h = b.holder;
  EXPECT_EQ(h->getBitmap(), nullptr);
  ASSERT_TRUE(b.inner.setDoubleBuffering(true));
  EXPECT_EQ(h->getBitmap(), b.inner.getBuffer());
  EXPECT_NE(h->getBitmap(), nullptr);
  // The buffer itself remains in the panel; the holder just stops giving it out.
  h->setNoBitmap(true);
  EXPECT_EQ(h->getBitmap(), nullptr);
}

TEST(ZamContainerGraphicHolderTest, AttachingGivesARecordOnceAndOnlyGadgetsHaveGadgetInteractors) {
  NestedPanel b;
  ZamGraphicHolder* h = b.holder;
  ZamFilledRectangle object(b.display.get(), ZamRect{0, 0, 4, 4});
  // Attaching gives the graphic a holder record without adding it to the panel's objects. A second
  // call keeps the same record.
  h->attachObject(&object);
  const ZamHolderLink* link = object.getHolderLink();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->holder, h);
  EXPECT_EQ(link->flags, ZamHolderLink::kInitialFlags);
  h->attachObject(&object);
  EXPECT_EQ(object.getHolderLink(), link);
  EXPECT_EQ(h->getHGadgetInteractor(&object), nullptr);
  // A plain graphic gets a null result and one warning in the board's error list.
  EXPECT_EQ(b.errors.lines,
            std::vector<std::string>{"W:ZamContainerGraphicHolder::getHGadgetInteractor called for a graphic!"});
  EXPECT_EQ(h->getObjectInteractor(&object), nullptr);
  // Setting a null record returns the old one. The object was never in the panel, so the test
  // frees the record itself.
  delete object.setHolderRecord(nullptr);
}

}  // namespace
