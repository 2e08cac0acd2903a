/*
 * Sends synthetic key events to a manager built with the standard accelerators and checks what
 * they do to the view, the selection and the objects. Each test, and each row of the view key
 * table, builds its own Scene, so no transformer, selection or undo history carries over. Within a
 * test the order of presses matters, because a key acts on what the earlier ones left selected or
 * recorded. The event travels from press() through the manager's handleEvent, and the results are
 * read back through the view's transformer, the boxes of the objects and the ink on the display.
 */
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/ManagerBoard.h"
#include "zamvistra/graphics/ZamGraphicSet.h"
#include "zamvistra/graphics/ZamTransformedGraphic.h"

namespace {

// A scene of three boxes in a manager with the standard accelerators.
struct Scene : ManagerBoard {
  // Together the boxes span 10,10 to 90,30, that is 80 by 20, the extent from which the fit test
  // works out its factors. They sit in layers 0 and 1 so that a key that mixes up layers shows.
  Scene() : ManagerBoard(3, true) {
    left = box(ZamRect{10, 10, 20, 20});
    right = box(ZamRect{60, 20, 30, 10}, blue);
    manager->addObject(left, true, 0);
    manager->addObject(right, true, 1);
  }
  // Returns whether the manager took the event. The pointer position matters only to keys that
  // work at a place, such as 'C', 19 and 22 below.
  bool press(std::uint32_t type, std::uint16_t key, std::uint16_t modifiers = 0, ZamPoint at = {0, 0}) {
    ZamEvent e;
    e.type = type;
    e.detail = key;
    e.modifiers = modifiers;
    e.x = at.x;
    e.y = at.y;
    return manager->handleEvent(e, view.get());
  }
  // A view without a transformer counts as the identity, so the point comes back unchanged.
  ZamPoint mapped(ZamPoint p) const {
    if (const ZamTransformer* t = manager->getTransformer(view.get())) t->applyPoint(p);
    return p;
  }
  ZamRect boxOf(const ZamGraphic* object) const {
    ZamRect b;
    object->boundingBox(b, nullptr);
    return b;
  }
  ZamFilledRectangle* left;
  ZamFilledRectangle* right;
};

}  // namespace

TEST(ZamManagerAcceleratorsTest, TheStandardTableHas34Bindings) {
  Scene scene;
  EXPECT_EQ(scene.manager->getAcceleratorCount(), 34u);
  // A key outside the table has to be left untaken, not swallowed.
  EXPECT_FALSE(scene.press(ZamKeyUp, 'q'));
}

TEST(ZamManagerAcceleratorsTest, ViewKeysZoomScrollRotateCentreAndUndo) {
  struct Row {
    const char* name;
    std::uint32_t type;
    std::uint16_t key;
    ZamPoint at;
    ZamPoint probe, expected;
  };
  // The expected points follow from a view of 120 by 80 with its centre at 60,40. Zooming in
  // doubles the distance to the centre, so x 70 becomes 60 + 2 * 10 = 80. A scroll moves by a
  // third of the view: 40 across and 80 / 3, cut to 26, down. The rotation is a quarter turn about
  // the centre: the offset 10,0 becomes 0,-10. Centring carries the point under the pointer to
  // 60,40.
  const Row rows[] = {
      {"zoom in", ZamKeyUp, 'Z', {0, 0}, {70, 40}, {80, 40}},
      {"zoom out", ZamKeyUp, 'U', {0, 0}, {80, 40}, {70, 40}},
      {"scroll right", ZamKeyDown, 553, {0, 0}, {50, 10}, {10, 10}},
      {"scroll left", ZamKeyDown, 551, {0, 0}, {50, 10}, {90, 10}},
      {"scroll up", ZamKeyDown, 550, {0, 0}, {50, 10}, {50, 36}},
      {"scroll down", ZamKeyDown, 552, {0, 0}, {50, 30}, {50, 4}},
      {"rotate", ZamKeyDown, 'R', {0, 0}, {70, 40}, {60, 30}},
      {"centre", ZamKeyDown, 'C', {10, 30}, {10, 30}, {60, 40}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scene scene;
    EXPECT_TRUE(scene.press(row.type, row.key, 0, row.at));
    EXPECT_EQ(scene.mapped(row.probe), row.expected);
    // Each view change is recorded as a command, so one undo must bring the probe back to itself.
    EXPECT_TRUE(scene.press(ZamKeyDown, 'u'));
    EXPECT_EQ(scene.mapped(row.probe), row.probe);
  }
}

TEST(ZamManagerAcceleratorsTest, FitShowsTheContentsInTheWholeViewAndIdentityTakesItBack) {
  Scene scene;
  scene.press(ZamKeyUp, 'f');
  EXPECT_EQ(scene.mapped(ZamPoint{10, 10}), (ZamPoint{0, 0}));
  // Without keeping the aspect both sides are filled: (90 - 10) * 1.5 = 120 and (30 - 10) * 4 =
  // 80.
  EXPECT_EQ(scene.mapped(ZamPoint{90, 30}), (ZamPoint{120, 80}));
  scene.press(ZamKeyUp, 'i');
  // The identity is stored as no transformer at all, which is why mapped() has to allow for null.
  EXPECT_EQ(scene.manager->getTransformer(scene.view.get()), nullptr);
  scene.press(ZamKeyDown, 'u');
  EXPECT_EQ(scene.mapped(ZamPoint{90, 30}), (ZamPoint{120, 80}));
  scene.press(ZamKeyUp, 'i');
  scene.press(ZamKeyUp, 'F');
  // Keeping the aspect: the smaller factor, 120/80 = 1.5 across and 80/20 = 4 down.
  EXPECT_EQ(scene.mapped(ZamPoint{90, 30}), (ZamPoint{120, 30}));
}

TEST(ZamManagerAcceleratorsTest, SelectionKeysSelectDeleteDuplicateAndGroup) {
  Scene scene;
  ZamManager& m = *scene.manager;
  scene.press(ZamKeyUp, 1);
  EXPECT_EQ(m.getSelectedObjects().size(), 2u);
  scene.press(ZamKeyUp, 2);
  EXPECT_TRUE(m.getSelectedObjects().empty());
  // Selects the object under the pointer; 15,15 lies in the left box only.
  scene.press(ZamKeyUp, 19, 0, ZamPoint{15, 15});
  EXPECT_EQ(m.getSelectedObjects(), std::vector<ZamGraphic*>{scene.left});
  // The duplicate is shifted by 10,10 and becomes the selection in place of its original.
  scene.press(ZamKeyUp, 4);
  ASSERT_EQ(m.getCardinal(), 3u);
  EXPECT_EQ(scene.boxOf(m.getSelectedObjects().at(0)), (ZamRect{20, 20, 20, 20}));
  // Repeats the duplication, so the deletion that follows has a single copy to take away.
  scene.press(ZamKeyDown, 'r');
  EXPECT_EQ(m.getCardinal(), 4u);
  scene.press(ZamKeyUp, 127);
  EXPECT_EQ(m.getCardinal(), 3u);
  EXPECT_TRUE(scene.press(ZamKeyDown, 'u'));
  EXPECT_EQ(m.getCardinal(), 4u);
  scene.press(ZamKeyUp, 1);
  scene.press(ZamKeyUp, 7);
  ASSERT_EQ(m.getCardinal(), 1u);
  ASSERT_EQ(m.getSelectedObjects().size(), 1u);
  EXPECT_NE(dynamic_cast<ZamGraphicSet*>(m.getSelectedObjects()[0]), nullptr);
  // Ungrouping must give back the same four objects the group swallowed, still drawn.
  scene.press(ZamKeyUp, 21);
  EXPECT_EQ(m.getCardinal(), 4u);
  EXPECT_TRUE(scene.inked(15, 15));
}

TEST(ZamManagerAcceleratorsTest, MirrorAndStackingKeysChangeTheSelection) {
  Scene scene;
  ZamManager& m = *scene.manager;
  m.select(scene.left, false);
  scene.press(ZamKeyUp, 'Y');
  // A box mirrored about its own middle covers the same area, so nothing may move.
  EXPECT_EQ(scene.boxOf(scene.left), (ZamRect{10, 10, 20, 20}));
  m.select(scene.right, false);
  scene.press(ZamKeyUp, 'P');
  scene.press(ZamKeyUp, 'p');
  EXPECT_EQ(m.getSelectedObjects().size(), 2u);
  // Raising and lowering change the order inside a layer, never the layer itself.
  EXPECT_EQ(m.getLayer(scene.left), 0);
}

TEST(ZamManagerAcceleratorsTest, TheWrapKeyPutsEachSelectedObjectUnderATransformerInItsLayer) {
  Scene scene;
  ZamManager& m = *scene.manager;
  m.select(scene.left, false);
  m.select(scene.right, false);
  scene.press(ZamKeyUp, 'T');
  ASSERT_EQ(m.getCardinal(), 2u);
  EXPECT_FALSE(m.isManaged(scene.left));
  for (int layer : {0, 1}) {
    SCOPED_TRACE(layer);
    std::vector<ZamGraphic*> objects = m.getObjects(layer);
    ASSERT_EQ(objects.size(), 1u);
    auto* wrapped = dynamic_cast<ZamTransformedGraphic*>(objects[0]);
    ASSERT_NE(wrapped, nullptr);
    // The wrapper takes the object's place in its layer and owns it, so the object is reached only
    // through the wrapper from here on.
    EXPECT_EQ(wrapped->getObject(), layer == 0 ? scene.left : scene.right);
    EXPECT_TRUE(wrapped->isOwner());
    EXPECT_TRUE(wrapped->getTransformer().isIdentity());
  }
  // Moving the wrapper leaves the wrapped box where it was.
  m.translateObject(m.getObjects(0)[0], 5, 0, false);
  // The shift of 5 is kept in the wrapper's transformer: its box starts at 10 + 5 = 15 while the
  // inner box keeps its own coordinates.
  EXPECT_EQ(scene.boxOf(scene.left), (ZamRect{10, 10, 20, 20}));
  EXPECT_EQ(scene.boxOf(m.getObjects(0)[0]), (ZamRect{15, 10, 20, 20}));
}

TEST(ZamManagerAcceleratorsTest, CopyAndPasteGoThroughTheClipboard) {
  Scene scene;
  ZamManager& m = *scene.manager;
  m.select(scene.right, false);
  scene.press(ZamKeyUp, 558, ZamControlMask);
  const char* text = scene.display->getClipboard();
  ASSERT_NE(text, nullptr);
  EXPECT_NE(std::string(text).find("ZamFilledRectangle 60 20 30 10"), std::string::npos);
  // The copy lands with its top left corner at the pointer and keeps its size of 30 by 10.
  scene.press(ZamKeyDown, 22, 0, ZamPoint{5, 50});
  ASSERT_EQ(m.getCardinal(), 3u);
  EXPECT_EQ(scene.boxOf(m.getSelectedObjects().at(0)), (ZamRect{5, 50, 30, 10}));
  EXPECT_TRUE(scene.inked(10, 55));
  scene.press(ZamKeyUp, 127, ZamShiftMask);
  EXPECT_EQ(m.getCardinal(), 2u);
  EXPECT_FALSE(scene.inked(10, 55));
  // Code 558 serves both ways: released with Control it copies, pressed with Shift it pastes.
  scene.press(ZamKeyDown, 558, ZamShiftMask, ZamPoint{50, 60});
  EXPECT_EQ(m.getCardinal(), 3u);
}
