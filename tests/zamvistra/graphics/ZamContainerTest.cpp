/*
 * Exercises a container through its objects, its drawing and its view. Objects are made on the
 * heap and given to the container with addObject; those that are removed or replaced come back to
 * the test, which deletes them. Drawing is checked by looking at pixels or at the pending region,
 * and the order of initReDraws and reDrawView decides when pixels appear. Further cases follow the
 * chain of holders that resolves named callbacks, and the transformer that zooms, fits and sets
 * the brush origin.
 */
#include "zamvistra/graphics/ZamContainer.h"

#include "CallCounter.h"
#include "PanelBoard.h"
#include "platform/Image.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"
#include "zamvistra/graphics/shapes/ZamLabel.h"

#include <vector>

namespace {

struct ContainerPanel : PanelBoard {
  // The caller owns the rectangle until it is added to a container.
  ZamFilledRectangle* box(const ZamRect& r) { return new ZamFilledRectangle(display.get(), r, red); }
  ZamContainer& panel = *container;
};

TEST(ZamContainerTest, FindsObjectsByNameIndexAndPosition) {
  ContainerPanel p;
  ZamGraphic* first = p.box(ZamRect{0, 0, 10, 10});
  ZamGraphic* second = p.box(ZamRect{5, 5, 10, 10});
  p.panel.addObject("Twin", first, false);
  p.panel.addObject("Twin", second, false);
  EXPECT_EQ(p.panel.getObject("Twin"), first);  // the earliest wins
  EXPECT_EQ(p.panel.getObject("twin"), nullptr);
  EXPECT_EQ(p.panel.getIndex(second), 1);
  // Both boxes cover (7, 7), since they overlap from 5 to 10. The one added later lies on top and
  // is found; once it is hidden, the search falls through to the first.
  EXPECT_EQ(p.panel.getObjectAt(ZamPoint{7, 7}), second);  // the one on top
  EXPECT_EQ(p.panel.getObjectAt(ZamPoint{2, 2}), first);
  EXPECT_EQ(p.panel.getObjectAt(ZamPoint{50, 50}), nullptr);
  p.panel.setVisible(second, false, false);
  EXPECT_EQ(p.panel.getObjectAt(ZamPoint{7, 7}), first);
  // An object that was not added gives -1 and a false result rather than an error.
  ZamFilledRectangle stranger(p.display.get(), ZamRect{});
  EXPECT_EQ(p.panel.getIndex(&stranger), -1);
  EXPECT_FALSE(p.panel.removeObject(&stranger, false));
  EXPECT_TRUE(p.panel.removeObject(first, false));
  EXPECT_EQ(first->getHolder(), nullptr);
  delete first;  // given back to the caller
  EXPECT_EQ(p.panel.getObject("Twin"), second);
}

TEST(ZamContainerTest, AnObjectBelongsToOneContainer) {
  ContainerPanel p;
  ZamContainer other(&p.panel, ZamRect{0, 0, 10, 10}, true);
  ZamGraphic* object = p.box(ZamRect{0, 0, 4, 4});
  p.panel.addObject(object, false);
  // The second container refuses the object with an error and stays empty, and the first one keeps
  // it.
  other.addObject(object, false);
  EXPECT_EQ(p.errors.lines,
            std::vector<std::string>{"E:ZamContainer::addObject: The object already belongs to a container"});
  EXPECT_EQ(other.getObjects().size(), 0u);
  EXPECT_EQ(p.panel.getObjects().size(), 1u);
}

TEST(ZamContainerTest, RedrawsAreCollectedAndDrawnOnce) {
  ContainerPanel p;
  ZamGraphic* object = p.box(ZamRect{10, 10, 5, 5});
  p.panel.addObject(object, false);
  EXPECT_FALSE(p.inked(12, 12));  // added without redraw
  p.panel.initReDraws();
  // Batches nest, so the level is now 2. The first reDrawView lowers it to 1 and paints nothing;
  // the second reaches 0 and repaints both the old place and the new one.
  p.panel.initReDraws();
  ZamValue x("x");
  x = std::int32_t(40);
  object->changeValue(x);
  p.panel.reDrawView();
  EXPECT_FALSE(p.inked(42, 12));  // still inside the outer batch
  p.panel.reDrawView();
  EXPECT_TRUE(p.inked(42, 12));
  EXPECT_FALSE(p.inked(12, 12));
  // The level is unsigned and must stay at 0 here instead of wrapping around.
  p.panel.reDrawView();  // without a batch: nothing
  EXPECT_EQ(p.panel.getReDrawLevel(), 0u);
}

TEST(ZamContainerTest, PendingRegionNeverHoldsMoreThan32Rectangles) {
  ContainerPanel p;
  p.panel.initReDraws();
  // One-pixel squares three apart do not touch, so they cannot be merged and fill all 32 places.
  // The batch stays open so that they remain pending.
  for (int i = 0; i < 32; ++i) p.panel.invalidateRegion(ZamRect{i * 3, 0, 1, 1});
  EXPECT_EQ(p.panel.getPendingRegion().count(), 32);
  p.panel.invalidateRegion(ZamRect{0, 50, 1, 1});
  EXPECT_EQ(p.panel.getPendingRegion().count(), 1);
  // The 33rd rectangle makes the region collapse to its bounding box. The last square starts at 31
  // * 3 = 93, giving a width of 94, and the new one ends at y = 51.
  EXPECT_EQ(p.panel.getPendingRegion().member(0), (ZamRect{0, 0, 94, 51}));
  p.panel.reDrawView();
}

TEST(ZamContainerTest, ZoomMovesShapesAndLabelsButKeepsLabelSize) {
  ContainerPanel p;
  p.panel.addObject(p.box(ZamRect{10, 10, 10, 10}), false);
  auto* label = new ZamLabel(p.display.get(), ZamPoint{30, 30}, "Zz", p.red);
  p.panel.addObject(label, false);
  ZamRect before;
  label->boundingBox(before, nullptr);
  p.panel.zoomView(ZamPoint{0, 0}, 2, 0, true);  // sy 0: both axes
  EXPECT_TRUE(p.inked(38, 38) || p.inked(20, 20));
  // The box from 10 to 20 is doubled to 20 to 40, so (21, 21) lies inside it.
  EXPECT_TRUE(p.inked(21, 21));
  EXPECT_TRUE(p.inked(39, 39) || p.inked(38, 38));
  ZamRect after;
  label->boundingBox(after, p.panel.getTransformer());
  EXPECT_EQ(after.width, before.width);
  EXPECT_EQ(after.height, before.height);
  // The label is centred on its anchor, which moves from 30 to 60 while the size stays the same.
  EXPECT_EQ(after.x + std::int32_t(after.width / 2), 60);
  const ZamTransformer* zoomed = p.panel.getTransformer();
  // A horizontal scale of zero or less is ignored even when the vertical one is usable. The
  // pointer comparison shows that the transformer was not even replaced.
  p.panel.zoomView(ZamPoint{0, 0}, 0, 3, true);  // sx 0: nothing
  p.panel.zoomView(ZamPoint{0, 0}, -1, 3, true);
  EXPECT_EQ(p.panel.getTransformer(), zoomed);
  EXPECT_DOUBLE_EQ(zoomed->getX22(), 2.0);
}

TEST(ZamContainerTest, FitOnAnEmptyContainerDoesNothing) {
  ContainerPanel p;
  p.panel.fitTransformerToContents(true);
  EXPECT_EQ(p.panel.getTransformer(), nullptr);
  p.panel.addObject(p.box(ZamRect{10, 10, 30, 20}), false);
  p.panel.fitTransformerToContents(true);
  ZamRect box;
  p.panel.getObjects()[0]->boundingBox(box, p.panel.getTransformer());
  // The object's transformed box must become exactly the visible area, not merely fit inside it.
  EXPECT_EQ(box, p.panel.visibleArea());
}

ZamGraphicHolder* callingHolder = nullptr;
// Client data carries the address of the counter. Adding 10 tells this callback from the other
// one, which adds 1. The holder is saved here because it is known only during the call and is null
// again afterwards.
void tenCalls(ZamGraphic*, ZamWord data) {
  *reinterpret_cast<int*>(data) += 10;
  callingHolder = ZamGetCurrentCallbackHolder();
}

TEST(ZamContainerTest, NamedCallbacksAreFoundInTheHolders) {
  ContainerPanel p;
  // A panel inside a panel inside the board's panel: its holder's chain.
  ZamContainer middle(&p.panel, ZamRect{0, 0, 40, 40}, true);
  ZamContainer inner(&middle, ZamRect{0, 0, 20, 20}, true);
  ASSERT_EQ(inner.getHolder()->getParent(), middle.getHolder());
  ASSERT_EQ(middle.getHolder()->getParent(), p.panel.getHolder());
  ZamGraphic* object = p.box(ZamRect{0, 0, 4, 4});
  inner.addObject(object, false);
  int calls = 0;
  ZamSymbol* generic = ZamGetSymbol("__zamCallback", 1);
  // Only a name is stored, with no function. It is looked up at each call, which is why
  // registering "onPress" later still takes effect.
  object->addCallback(generic, ZamGetSymbol("onPress", 1), nullptr);
  object->addCallback(generic, ZamGetSymbol("unknownName", 1), nullptr);
  object->setClientData(reinterpret_cast<ZamWord>(&calls));
  object->callCallbacks(generic);
  EXPECT_EQ(calls, 0);  // nobody registered the name: skipped silently
  p.panel.getHolder()->registerCallback("onPress", countCallInData);
  object->callCallbacks(generic);
  EXPECT_EQ(calls, 1);  // found two holders up
  middle.getHolder()->registerCallback("onPress", tenCalls);
  ZamGraphicHolder::callObjectCallback(generic, object);
  EXPECT_EQ(calls, 11);  // the nearest holder wins
  EXPECT_EQ(callingHolder, middle.getHolder());
  EXPECT_EQ(ZamGetCurrentCallbackHolder(), nullptr);
  // A holder never becomes its own ancestor: the chain stays finite.
  p.panel.getHolder()->setParent(inner.getHolder());
  EXPECT_EQ(p.panel.getHolder()->getParent(), nullptr);
  object->callCallbacks(generic);
  EXPECT_EQ(calls, 21);
  EXPECT_TRUE(p.errors.lines.empty());
}

}  // namespace

namespace {

TEST(ZamContainerTest, ContentsDrawIntoAnotherPortForPrinting) {
  ContainerPanel p;
  p.panel.addObject(p.box(ZamRect{10, 10, 10, 10}), true);
  EXPECT_TRUE(p.inked(15, 15));
  auto* bitmap = new ZamBitmap(p.display.get(), 60, 60, 24);
  bitmap->lock();
  ZamPalette* white = p.display->getPalette(p.display->getColor("white"), p.display->getColor("white"), nullptr,
                                            nullptr, nullptr, nullptr, 0, 0, 0, 0);
  // Paints a known background first, so that the white pixel checked below is one the drawing left
  // untouched.
  bitmap->fillRectangle(white, ZamRect{0, 0, 60, 60});
  ZamTransformer twice(2, 0, 0, 2, 0, 0);
  p.panel.drawInPort(bitmap, &twice, nullptr);
  // Doubling moves the box from 10..20 to 20..40, so (35, 35) is red while (15, 15), inside the
  // box as the view shows it, stays white.
  EXPECT_EQ(bitmap->image()->getPixel(35, 35), plat::rgb(255, 0, 0));
  EXPECT_EQ(bitmap->image()->getPixel(15, 15), plat::rgb(255, 255, 255));
  EXPECT_EQ(p.panel.getTransformer(), nullptr);  // the view keeps its own
  bitmap->unLock();
}

}  // namespace

namespace {

TEST(ZamContainerTest, AReplacementTakesNameAndPlace) {
  ContainerPanel p;
  ZamGraphic* old = p.box(ZamRect{0, 0, 5, 5});
  // Takes index 0, so that the replacement's index of 1 shows it kept the old place.
  p.panel.addObject(p.box(ZamRect{50, 50, 5, 5}), false);
  p.panel.addObject("Target", old, false);
  auto* fresh = p.box(ZamRect{20, 20, 5, 5});
  p.panel.replace(old, fresh, true);
  EXPECT_EQ(p.panel.getObject("Target"), fresh);
  EXPECT_EQ(p.panel.getIndex(fresh), 1);
  EXPECT_EQ(old->getName(), nullptr);
  EXPECT_EQ(old->getHolder(), nullptr);
  EXPECT_EQ(fresh->getHolder(), p.panel.getHolder());
  EXPECT_TRUE(p.inked(22, 22));
  delete old;
}

TEST(ZamContainerTest, AnObjectHearsOfEveryHolderItIsGivenOrLoses) {
  // A rectangle that notes the holders it is told of, as one with parts passes them on.
  struct Told : ZamFilledRectangle {
    Told(ZamDisplay* display, std::vector<ZamGraphicHolder*>* seen)
        : ZamFilledRectangle(display, ZamRect{0, 0, 5, 5}), seen(seen) {}
    // The base class is called first, so the holder is already set when it is noted. The vectors
    // must outlive the objects that point to them.
    void setHolder(ZamGraphicHolder* holder) override {
      ZamFilledRectangle::setHolder(holder);
      seen->push_back(holder);
    }
    std::vector<ZamGraphicHolder*>* seen;
  };
  ContainerPanel p;
  ZamGraphicHolder* panel = p.panel.getHolder();
  std::vector<ZamGraphicHolder*> first, second;
  auto* told = new Told(p.display.get(), &first);
  p.panel.addObject("Told", told, false);
  EXPECT_EQ(first, std::vector<ZamGraphicHolder*>{panel});
  auto* successor = new Told(p.display.get(), &second);
  p.panel.replace(told, successor, false);
  // The null entry is the loss of the holder; replace tells the old object as well as the new one.
  EXPECT_EQ(first, (std::vector<ZamGraphicHolder*>{panel, nullptr}));
  EXPECT_EQ(second, std::vector<ZamGraphicHolder*>{panel});
  EXPECT_TRUE(p.panel.removeObject(successor, false));
  EXPECT_EQ(second, (std::vector<ZamGraphicHolder*>{panel, nullptr}));
  delete told;
  delete successor;
}

TEST(ZamContainerTest, FitToContentsSizesTheView) {
  ContainerPanel p;
  p.panel.addObject(p.box(ZamRect{10, 20, 200, 100}), false);
  p.panel.fitToContents();
  ZamDispatchPending();
  // The size reaches from the origin to the far edge of the contents, 10 + 200 and 20 + 100, so
  // the gap before the object counts too.
  EXPECT_EQ(p.panel.boundingBox().width, 210u);
  EXPECT_EQ(p.panel.boundingBox().height, 120u);
}

}  // namespace

namespace {

// A transformer step: set (or, when add is true, compose) a translation
// scaled by scale.
struct OriginStep {
  bool add;
  bool none;
  double scale, x0, y0;
  std::int32_t x, y;  // the origin words afterwards
};

const OriginStep kOriginSteps[] = {
    {false, false, 1, 10.7, -3.9, 10, -3},  // truncated toward zero
    {true, false, 1, 5, 5, 15, 1},          // composed: 15.7, 1.1
    {true, false, 2, 0, 0, 31, 2},          // the scaling doubles the translation
    {false, true, 1, 0, 0, 0, 0},           // no transformer: (0, 0)
    {true, false, 1, -2.5, 7.5, -2, 7},    {false, false, 1, 1e12, -1e12, INT32_MAX, INT32_MIN},
};

}  // namespace

TEST(ZamContainerTest, TheOriginWordsFollowTheTransformersTranslation) {
  PanelBoard b;
  ZamContainer& panel = *b.container;
  // The buffer's origin is checked as well as the panel's, so double buffering must be on before
  // getBuffer is used.
  ASSERT_TRUE(panel.setDoubleBuffering(true));
  for (const OriginStep& s : kOriginSteps) {
    SCOPED_TRACE(::testing::Message() << s.x0 << ' ' << s.y0);
    ZamTransformer t(s.scale, 0, 0, s.scale, s.x0, s.y0);
    if (s.add)
      panel.addTransformer(t);
    else
      panel.setTransformer(s.none ? nullptr : &t);
    EXPECT_EQ(panel.brushOriginX(), s.x);
    EXPECT_EQ(panel.brushOriginY(), s.y);
    EXPECT_EQ(panel.getBuffer()->brushOriginX(), s.x);
    EXPECT_EQ(panel.getBuffer()->brushOriginY(), s.y);
  }
}
