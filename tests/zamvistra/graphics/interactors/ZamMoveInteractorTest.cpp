/*
 * Replays scripted mouse gestures against the move and reshape interactors and compares the
 * resulting box, the events taken and the values given to position attributes. The table tests
 * feed Case rows to run(), which builds a fresh panel per row, hangs six PositionFollower
 * attributes on the box, sends the events and checks the outcome, including that no drag is left
 * open and no error was logged. Other tests drive a BoxPanel directly to look at button emulation
 * and drawn pixels, and the last one looks up registered names. Rows that expect no change name
 * the starting box {20, 20, 30, 20}.
 */
#include "zamvistra/graphics/internal/ZamMoveInteractor.h"

#include "zamvistra/graphics/InteractorPanelFixture.h"
#include "zamvistra/graphics/PressEventFixture.h"
#include "zamvistra/graphics/internal/ZamMoveReshapeInteractor.h"
#include "zamvistra/graphics/internal/ZamValueAttribute.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <map>
#include <string>
#include <vector>

namespace {

// Records the value given under its position attribute name, and for which
// container.
class PositionFollower : public ZamValueAttribute {
 public:
  PositionFollower(const char* name, std::map<std::string, double>& seen, std::vector<void*>& arguments)
      : name_(name), seen_(seen), arguments_(arguments) {}
  // The name is chosen per instance, so one class can pose as six different position attributes.
  const char* getClassName() const override { return name_; }
  bool setDoubleValue(ZamGraphic*, double value, void* argument) override {
    seen_[name_] = value;
    // Appended on each call, so a follower that is set twice leaves an extra entry, which the map
    // alone would hide.
    arguments_.push_back(argument);
    return true;
  }

 private:
  const char* name_;
  // This map and the vector below belong to run() and are shared by its six followers, so they
  // have to be alive whenever a value is set.
  std::map<std::string, double>& seen_;
  std::vector<void*>& arguments_;
};

// The position attributes a box gives its followers.
std::map<std::string, double> positionOf(const ZamRect& r) {
  // Width and height become doubles before the addition, so the sum isn't formed in integers. The
  // box {30, 40, 30, 20} gives right 60 and bottom 60.
  double right = r.x + double(r.width), bottom = r.y + double(r.height);
  return {{"ZamXAttribute", r.x},   {"ZamLeftAttribute", r.x},    {"ZamYAttribute", r.y},
          {"ZamTopAttribute", r.y}, {"ZamRightAttribute", right}, {"ZamBottomAttribute", bottom}};
}

struct Case {
  const char* what;
  const char* interactor;
  std::vector<ZamEvent> events;
  ZamRect expected;
  // One flag per event, in sending order: true where the event was taken.
  std::vector<bool> taken;
};

void run(const Case& c, const ZamTransformer* transformer = nullptr) {
  SCOPED_TRACE(c.what);
  BoxPanel p(ZamGetViewInteractor(c.interactor));
  std::map<std::string, double> seen;
  std::vector<void*> arguments;
  for (const char* name : {"ZamXAttribute", "ZamLeftAttribute", "ZamYAttribute", "ZamTopAttribute", "ZamRightAttribute",
                           "ZamBottomAttribute"})
    p.box->addValueAttribute(new PositionFollower(name, seen, arguments));
  // Read before the events go out, since the check below needs to know whether the gesture changed
  // the box.
  const ZamRect start = p.boxNow();
  if (transformer != nullptr) p.b.container->setTransformer(transformer);
  p.send(c.events);
  EXPECT_EQ(p.boxNow(), c.expected);
  // A gesture that ends in a move or a reshape gives the new box to the
  // position attributes; one that changes nothing may give none.
  if (!seen.empty() || !(c.expected == start)) {
    EXPECT_EQ(seen, positionOf(c.expected));
    // Six entries together with six different names mean that each follower was set exactly once,
    // with the container as argument. Setting values on every drag step would give more.
    EXPECT_EQ(arguments, std::vector<void*>(6, p.b.container.get()));
  }
  EXPECT_EQ(p.taken, c.taken);
  EXPECT_FALSE(ZamMoveInteractor::isDragging());
  EXPECT_FALSE(ZamReshapeInteractor::isDragging());
  EXPECT_TRUE(p.b.errors.lines.empty());
}

// The box moves by release minus press: (25, 25) to (35, 45) is (10, 20), which takes (20, 20) to
// (30, 40) and keeps the size. In the Shift row only the press carries the mask, yet the drag and
// the release are refused too, because a refused press starts no gesture.
TEST(ZamMoveInteractorTest, TheFirstButtonMovesTheObjectWhereTheGhostWas) {
  const Case cases[] = {
      {"dragged by (10, 20)",
       "Move",
       {pressEvent(ZamButtonDown, 1, 25, 25), pressEvent(ZamButtonDragged, 1, 30, 30),
        pressEvent(ZamButtonDragged, 1, 35, 45), pressEvent(ZamButtonUp, 1, 35, 45)},
       {30, 40, 30, 20},
       {true, true, true, true}},
      {"pressed and released",
       "Move",
       {pressEvent(ZamButtonDown, 1, 25, 25), pressEvent(ZamButtonUp, 1, 25, 25)},
       {20, 20, 30, 20},
       {true, true}},
      {"with Shift held",
       "Move",
       {pressEvent(ZamButtonDown, 1, 25, 25, ZamShiftMask), pressEvent(ZamButtonDragged, 1, 35, 45),
        pressEvent(ZamButtonUp, 1, 35, 45)},
       {20, 20, 30, 20},
       {false, false, false}},
      {"second button",
       "Move",
       {pressEvent(ZamButtonDown, 2, 25, 25), pressEvent(ZamButtonDragged, 2, 35, 45),
        pressEvent(ZamButtonUp, 2, 35, 45)},
       {20, 20, 30, 20},
       {false, false, false}},
      {"moved by MoveReshape",
       "MoveReshape",
       {pressEvent(ZamButtonDown, 1, 25, 25), pressEvent(ZamButtonDragged, 1, 15, 20),
        pressEvent(ZamButtonUp, 1, 15, 20), pressEvent(ZamKeyDown, ' ', 15, 20)},
       {10, 15, 30, 20},
       {true, true, true, false}},
  };
  for (const Case& c : cases) run(c);
}

// The new half sizes are the pointer's distances from the centre. At (60, 45) they are 25 and 15,
// which gives 50 by 30 from (10, 15); at (25, 25) they are 10 and 5, which gives {25, 25, 20, 10}.
// A release at (35, 38) leaves a half width of 0, so the old box stays.
TEST(ZamMoveInteractorTest, TheSecondButtonReshapesAroundTheCentre) {
  const Case cases[] = {
      // The centre (35, 30) stays; the corner follows the pointer.
      {"pulled out",
       "Reshape",
       {pressEvent(ZamButtonDown, 2, 45, 35), pressEvent(ZamButtonDragged, 2, 60, 45),
        pressEvent(ZamButtonUp, 2, 60, 45)},
       {10, 15, 50, 30},
       {true, true, true}},
      {"the upper left corner pushed in",
       "Reshape",
       {pressEvent(ZamButtonDown, 2, 21, 21), pressEvent(ZamButtonDragged, 2, 25, 25),
        pressEvent(ZamButtonUp, 2, 25, 25)},
       {25, 25, 20, 10},
       {true, true, true}},
      {"released on the centre line: no area, no change",
       "Reshape",
       {pressEvent(ZamButtonDown, 2, 45, 35), pressEvent(ZamButtonUp, 2, 35, 38)},
       {20, 20, 30, 20},
       {true, true}},
      {"the first button",
       "Reshape",
       {pressEvent(ZamButtonDown, 1, 45, 35), pressEvent(ZamButtonUp, 1, 60, 45)},
       {20, 20, 30, 20},
       {false, false}},
      {"reshaped by MoveReshape",
       "MoveReshape",
       {pressEvent(ZamButtonDown, 2, 45, 35), pressEvent(ZamButtonDragged, 2, 60, 45),
        pressEvent(ZamButtonUp, 2, 60, 45)},
       {10, 15, 50, 30},
       {true, true, true}},
  };
  for (const Case& c : cases) run(c);
}

TEST(ZamMoveInteractorTest, TheFourthButtonReshapesWhereTheDisplayEmulatesIt) {
  BoxPanel p(ZamGetViewInteractor("Reshape"));
  // The expectation follows the display's flag: with emulation both events are taken and reshape
  // the box, without it both are refused and the box stays.
  bool emulated = p.b.display->getEmulationFlag() != 0;
  p.send({pressEvent(ZamButtonDown, 4, 45, 35), pressEvent(ZamButtonUp, 4, 60, 45)});
  EXPECT_EQ(p.taken, std::vector<bool>(2, emulated));
  EXPECT_EQ(p.boxNow(), (emulated ? ZamRect{10, 15, 50, 30} : ZamRect{20, 20, 30, 20}));
}

TEST(ZamMoveInteractorTest, ThroughAZoomTheObjectMovesInItsOwnUnits) {
  // Doubles both axes. run() takes it by pointer, so it lives here across both calls.
  ZamTransformer twice(2, 0, 0, 2, 0, 0);
  // The box shows at (40, 40); 20 view units right are 10 of its own.
  run({"zoomed move",
       "Move",
       {pressEvent(ZamButtonDown, 1, 50, 50), pressEvent(ZamButtonDragged, 1, 70, 50),
        pressEvent(ZamButtonUp, 1, 70, 50)},
       {30, 20, 30, 20},
       {true, true, true}},
      &twice);
  // The centre (35, 30) shows at (70, 60). The release at (90, 70) is 20 and 10 view units away,
  // which is 10 and 5 of the box's own, hence a box of 20 by 10.
  run({"zoomed reshape",
       "Reshape",
       {pressEvent(ZamButtonDown, 2, 80, 70), pressEvent(ZamButtonUp, 2, 90, 70)},
       {25, 25, 20, 10},
       {true, true}},
      &twice);
}

TEST(ZamMoveInteractorTest, TheGhostFollowsThePointerAndLeavesNoTrace) {
  BoxPanel p(ZamGetViewInteractor("Move"));
  // Of the two places the box can be, (22, 22) lies in the starting one alone and (55, 50) in the
  // moved one {30, 40, 30, 20} alone, so these pixels tell object and ghost apart.
  EXPECT_TRUE(p.b.inked(22, 22));
  EXPECT_FALSE(p.b.inked(55, 50));
  p.send({pressEvent(ZamButtonDown, 1, 25, 25), pressEvent(ZamButtonDragged, 1, 35, 45)});
  EXPECT_TRUE(p.b.inked(55, 50));  // the ghost
  EXPECT_TRUE(p.b.inked(22, 22));  // the object stays until the release
  // Back at the press point the ghost lies over the object, and the pixel it had covered must be
  // blank again.
  p.send({pressEvent(ZamButtonDragged, 1, 25, 25)});
  EXPECT_FALSE(p.b.inked(55, 50));
  p.send({pressEvent(ZamButtonDragged, 1, 35, 45), pressEvent(ZamButtonUp, 1, 35, 45)});
  EXPECT_TRUE(p.b.inked(55, 50));
  EXPECT_EQ(p.b.at(55, 50), plat::rgb(255, 0, 0));
  EXPECT_FALSE(p.b.inked(22, 22));
}

TEST(ZamMoveInteractorTest, TheModuleRegistersEveryInteractorInOrder) {
  const char* const names[] = {"Button",  "RButton", "Toggle",   "Move",    "Reshape",  "MoveReshape", "ChDragX",
                               "ChDragY", "ChDrag",  "ChSelect", "SChDrag", "SChDragX", "SChDragY",    "Gauge"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    ZamViewInteractor* interactor = ZamGetViewInteractor(name);
    // Stops on a null, as the next line calls through the pointer.
    ASSERT_NE(interactor, nullptr);
    EXPECT_EQ(std::string(interactor->getName()), name);
    EXPECT_EQ(ZamGetViewInteractor(name), interactor);
  }
}

}  // namespace
