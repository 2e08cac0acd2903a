#include "zamvistra/graphics/ZamContainer.h"

#include "GraphicsBoard.h"
#include "zamvistra/display/ZamSymbol.h"
#include "zamvistra/graphics/ZamFilledRectangle.h"
#include "zamvistra/graphics/ZamLabel.h"

namespace {

struct Panel : GraphicsBoard {
  Panel() : container(&display, kWidth, kHeight) {
    container.setPort(bitmap);
    container.setBackground(display.getColor("white"));
  }
  ZamFilledRectangle* box(const ZamRect& r) { return new ZamFilledRectangle(&display, r, red); }
  ZamContainer container;
};

TEST(ZamContainerTest, FindsObjectsByNameIndexAndPosition) {
  Panel p;
  ZamGraphic* first = p.box(ZamRect{0, 0, 10, 10});
  ZamGraphic* second = p.box(ZamRect{5, 5, 10, 10});
  p.container.addObject("Twin", first, false);
  p.container.addObject("Twin", second, false);
  EXPECT_EQ(p.container.getObject("Twin"), first);  // the earliest wins
  EXPECT_EQ(p.container.getObject("twin"), nullptr);
  EXPECT_EQ(p.container.getIndex(second), 1);
  EXPECT_EQ(p.container.getObjectAt(ZamPoint{7, 7}), second);  // the one on top
  EXPECT_EQ(p.container.getObjectAt(ZamPoint{2, 2}), first);
  EXPECT_EQ(p.container.getObjectAt(ZamPoint{50, 50}), nullptr);
  p.container.setVisible(second, false, false);
  EXPECT_EQ(p.container.getObjectAt(ZamPoint{7, 7}), first);
  ZamFilledRectangle stranger(&p.display, ZamRect{});
  EXPECT_EQ(p.container.getIndex(&stranger), -1);
  EXPECT_FALSE(p.container.removeObject(&stranger, false));
  EXPECT_TRUE(p.container.removeObject(first, false));
  EXPECT_EQ(first->getHolder(), nullptr);
  delete first;  // given back to the caller
  EXPECT_EQ(p.container.getObject("Twin"), second);
}

TEST(ZamContainerTest, AnObjectBelongsToOneContainer) {
  Panel p;
  ZamContainer other(&p.display, 10, 10);
  ZamGraphic* object = p.box(ZamRect{0, 0, 4, 4});
  p.container.addObject(object, false);
  other.addObject(object, false);
  EXPECT_EQ(p.errors.lines, std::vector<std::string>{"E:&ZamMsg020003"});
  EXPECT_EQ(other.getObjects().size(), 0u);
  EXPECT_EQ(p.container.getObjects().size(), 1u);
}

TEST(ZamContainerTest, RedrawsAreCollectedAndDrawnOnce) {
  Panel p;
  ZamGraphic* object = p.box(ZamRect{10, 10, 5, 5});
  p.container.addObject(object, false);
  EXPECT_FALSE(p.inked(12, 12));  // added without redraw
  p.container.initReDraws();
  p.container.initReDraws();
  ZamValue x("x");
  x = std::int32_t(40);
  object->changeValue(x);
  p.container.reDrawView();
  EXPECT_FALSE(p.inked(42, 12));  // still inside the outer batch
  p.container.reDrawView();
  EXPECT_TRUE(p.inked(42, 12));
  EXPECT_FALSE(p.inked(12, 12));
  p.container.reDrawView();  // without a batch: nothing
  EXPECT_EQ(p.container.getReDrawLevel(), 0u);
}

TEST(ZamContainerTest, PendingRegionNeverHoldsMoreThan32Rectangles) {
  Panel p;
  p.container.initReDraws();
  for (int i = 0; i < 32; ++i) p.container.invalidateRegion(ZamRect{i * 3, 0, 1, 1});
  EXPECT_EQ(p.container.getPendingRegion().count(), 32);
  p.container.invalidateRegion(ZamRect{0, 50, 1, 1});
  EXPECT_EQ(p.container.getPendingRegion().count(), 1);
  EXPECT_EQ(p.container.getPendingRegion().member(0), (ZamRect{0, 0, 94, 51}));
  p.container.reDrawView();
}

TEST(ZamContainerTest, ZoomMovesShapesAndLabelsButKeepsLabelSize) {
  Panel p;
  p.container.addObject(p.box(ZamRect{10, 10, 10, 10}), false);
  auto* label = new ZamLabel(&p.display, ZamPoint{30, 30}, "Zz", p.red);
  p.container.addObject(label, false);
  ZamRect before;
  label->boundingBox(before, nullptr);
  p.container.zoomView(ZamPoint{0, 0}, 2, 0, true);  // sy 0: both axes
  EXPECT_TRUE(p.inked(38, 38) || p.inked(20, 20));
  EXPECT_TRUE(p.inked(21, 21));
  EXPECT_TRUE(p.inked(39, 39) || p.inked(38, 38));
  ZamRect after;
  label->boundingBox(after, p.container.getTransformer());
  EXPECT_EQ(after.width, before.width);
  EXPECT_EQ(after.height, before.height);
  EXPECT_EQ(after.x + std::int32_t(after.width / 2), 60);
  const ZamTransformer* zoomed = p.container.getTransformer();
  p.container.zoomView(ZamPoint{0, 0}, 0, 3, true);  // sx 0: nothing
  p.container.zoomView(ZamPoint{0, 0}, -1, 3, true);
  EXPECT_EQ(p.container.getTransformer(), zoomed);
  EXPECT_DOUBLE_EQ(zoomed->getX22(), 2.0);
}

TEST(ZamContainerTest, FitOnAnEmptyContainerDoesNothing) {
  Panel p;
  p.container.fitTransformerToContents(true);
  EXPECT_EQ(p.container.getTransformer(), nullptr);
  p.container.addObject(p.box(ZamRect{10, 10, 30, 20}), false);
  p.container.fitTransformerToContents(true);
  ZamRect box;
  p.container.getObjects()[0]->boundingBox(box, p.container.getTransformer());
  EXPECT_EQ(box, (ZamRect{0, 0, 120, 80}));
}

void countCall(ZamGraphic*, ZamWord data) { ++*reinterpret_cast<int*>(data); }

TEST(ZamContainerTest, NamedCallbacksAreFoundInTheHolders) {
  Panel p;
  ZamGraphic* object = p.box(ZamRect{0, 0, 4, 4});
  p.container.addObject(object, false);
  int calls = 0;
  ZamSymbol* generic = ZamGetSymbol("__zamCallback", 1);
  object->addCallback(generic, ZamGetSymbol("onPress", 1), nullptr);
  object->addCallback(generic, ZamGetSymbol("unknownName", 1), nullptr);
  object->setClientData(reinterpret_cast<ZamWord>(&calls));
  object->callCallbacks(generic);
  EXPECT_EQ(calls, 0);  // nobody registered the name: skipped silently
  ZamContainer outer(&p.display, 10, 10);
  p.container.getHolder()->setParent(outer.getHolder());
  outer.getHolder()->registerCallback("onPress", countCall);
  object->callCallbacks(generic);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(p.errors.lines.empty());
}

}  // namespace
