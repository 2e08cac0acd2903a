/*
 * Follows an event through a manager: an interactor set on the view gets it first, and without one
 * it can reach accelerators or the interactor of the object under the pointer. Small recording
 * classes note what arrives, so the tests can tell who was asked as well as what was returned. The
 * grab object is state the manager keeps between events, so the order of presses and drags
 * matters. Lookup by registered name and automatic scrolling are tested at the end.
 */
#include "ManagerBoard.h"
#include "zamvistra/display/ZamEvent.h"
#include "zamvistra/graphics/ZamManagerObjectInteractor.h"
#include "zamvistra/graphics/ZamManagerView.h"
#include "zamvistra/graphics/ZamManagerViewInteractor.h"

namespace {

// Takes whatever it is given by returning true, and keeps the object with the event type, so a
// test can count the deliveries.
struct Recorder : ZamManagerObjectInteractor {
  bool handleEvent(ZamManager*, ZamGraphic* object, ZamEvent& event, ZamView*, const ZamTransformer*) override {
    seen.emplace_back(object, event.type);
    return true;
  }
  const char* getName() const override { return "Recorder"; }
  std::vector<std::pair<ZamGraphic*, std::uint32_t>> seen;
};

struct Taking : ZamManagerViewInteractor {
  using ZamManagerViewInteractor::ZamManagerViewInteractor;
  bool handleEvent(ZamEvent& event) override {
    types.push_back(event.type);
    return true;
  }
  std::vector<std::uint32_t> types;
};

ZamEvent event(std::uint32_t type, int x, int y, std::uint16_t modifiers = 0, std::uint16_t detail = 0) {
  ZamEvent e;
  e.type = type;
  e.x = x;
  e.y = y;
  e.modifiers = modifiers;
  e.detail = detail;
  return e;
}

int calls = 0;
// Adds the binding's argument and not 1, so the total shows which binding ran.
void count(ZamManager*, ZamView*, ZamEvent&, std::int32_t argument) { calls += argument; }

}  // namespace

TEST(ZamManagerEventsTest, APressWithoutModifiersMakesTheObjectUnderThePointerTheGrab) {
  ManagerBoard board;
  Recorder recorder;
  ZamFilledRectangle* shape = board.box(ZamRect{10, 10, 20, 20});
  board.manager->addObject(shape, false);
  board.manager->setObjectInteractor(shape, &recorder);
  // A press with Shift is delivered to the object and taken, yet leaves no grab behind.
  ZamEvent press = event(ZamButtonDown, 15, 15, ZamShiftMask);
  EXPECT_TRUE(board.manager->handleEvent(press, board.view.get()));
  EXPECT_EQ(board.manager->getGrabObject(), nullptr);
  ZamEvent plain = event(ZamButtonDown, 15, 15);
  board.manager->handleEvent(plain, board.view.get());
  EXPECT_EQ(plain.acceleratorTaken, 1);
  EXPECT_EQ(board.manager->getGrabObject(), shape);
  // Drags and releases go to the grab wherever the pointer is.
  ZamEvent drag = event(ZamButtonDragged, 100, 70);
  EXPECT_TRUE(board.manager->handleEvent(drag, board.view.get()));
  // A press over empty ground is not sent to the old grab: it ends the grab and returns false.
  ZamEvent elsewhere = event(ZamButtonDown, 100, 70);
  EXPECT_FALSE(board.manager->handleEvent(elsewhere, board.view.get()));
  EXPECT_EQ(board.manager->getGrabObject(), nullptr);
  // The Shift press, the plain press and the drag outside the box; the press elsewhere is not
  // among them.
  EXPECT_EQ(recorder.seen.size(), 3u);
  ZamEvent expose = event(ZamExpose, 15, 15);
  EXPECT_FALSE(board.manager->dispatchToObjects(expose, board.view.get()));
}

TEST(ZamManagerEventsTest, AViewInteractorTakesEveryEventBeforeTheObjects) {
  ManagerBoard board;
  Recorder recorder;
  ZamFilledRectangle* shape = board.box(ZamRect{10, 10, 20, 20});
  board.manager->addObject(shape, false);
  board.manager->setObjectInteractor(shape, &recorder);
  auto taking = std::make_unique<Taking>(board.manager.get(), board.view.get());
  // No view is passed: the interactor is filed under the view it was built with, as the next line
  // shows. The test keeps ownership and takes it out again before it is destroyed.
  board.manager->setInteractor(taking.get());
  EXPECT_EQ(board.manager->getInteractor(board.view.get()), taking.get());
  ZamEvent press = event(ZamButtonDown, 15, 15);
  board.manager->handleEvent(press, board.view.get());
  EXPECT_TRUE(recorder.seen.empty());
  EXPECT_EQ(taking->types, std::vector<std::uint32_t>{ZamButtonDown});
  board.manager->removeInteractor(board.view.get());
  board.manager->handleEvent(press, board.view.get());
  EXPECT_EQ(recorder.seen.size(), 1u);
  // A missing view is reported by the constructor itself, before the interactor is used for
  // anything.
  Taking stray(board.manager.get(), nullptr);
  EXPECT_EQ(board.errors.lines, std::vector<std::string>{"E:ZamManagerViewInteractor: no such view"});
}

TEST(ZamManagerEventsTest, AcceleratorsMatchTheirModifiersOrAny) {
  ManagerBoard board;
  // The counter is shared by the tests in this file, so it has to start from zero here.
  calls = 0;
  board.manager->addAccelerator(count, ZamKeyDown, 'q', ZamControlMask, 1);
  // With 0x8000 as modifiers the binding answers both to no modifier and to Alt, while the one for
  // q needs exactly Control.
  board.manager->addAccelerator(count, ZamKeyDown, 'w', 0x8000, 10);
  struct Row {
    std::uint16_t key, modifiers;
    bool taken;
    int calls;
  };
  // The last column is a running total: 1 after the first row, unchanged for the two refused keys,
  // then 11 and 21.
  const Row rows[] = {{'q', ZamControlMask, true, 1},
                      {'q', 0, false, 1},
                      {'q', ZamShiftMask, false, 1},
                      {'w', 0, true, 11},
                      {'w', ZamAltMask, true, 21}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    ZamEvent key = event(ZamKeyDown, 0, 0, row.modifiers, row.key);
    EXPECT_EQ(board.manager->handleEvent(key, board.view.get()), row.taken);
    EXPECT_EQ(calls, row.calls);
  }
  // A binding of the same key and modifiers replaces the action.
  board.manager->addAccelerator(count, ZamKeyDown, 'q', ZamControlMask, 100);
  EXPECT_EQ(board.manager->getAcceleratorCount(), 2u);
}

TEST(ZamManagerEventsTest, InteractorsAreFoundByTheirRegisteredName) {
  ManagerBoard board;
  // Static because the registered function hands out its address, and the registration can outlast
  // this test.
  static Recorder shared;
  ZamRegisterManagerInteractor("Recorder", [] { return static_cast<ZamManagerObjectInteractor*>(&shared); });
  EXPECT_EQ(ZamGetManagerInteractor("Recorder"), &shared);
  EXPECT_EQ(ZamGetManagerInteractor("Nobody"), nullptr);
  EXPECT_EQ(board.errors.lines, std::vector<std::string>{"E:ZamGetManagerInteractor: Nobody not registered"});
}

TEST(ZamManagerEventsTest, AutoScrollBringsAPointOutsideTheViewToItsEdge) {
  ManagerBoard board;
  Taking taking(board.manager.get(), board.view.get());
  taking.ensureVisible(ZamPoint{130, -5});
  ZamPoint origin{0, 0};
  ASSERT_NE(board.manager->getTransformer(board.view.get()), nullptr);
  board.manager->getTransformer(board.view.get())->applyPoint(origin);
  // The view moves just far enough: 130 - 10 = 120 across and -5 + 5 = 0 down.
  EXPECT_EQ(origin, (ZamPoint{-10, 5}));
  board.manager->setAutoScroll(false);
  taking.ensureVisible(ZamPoint{500, 500});
  // applyPoint changes the point in place, so it must be reset before it can measure the offset
  // again.
  origin = ZamPoint{0, 0};
  board.manager->getTransformer(board.view.get())->applyPoint(origin);
  EXPECT_EQ(origin, (ZamPoint{-10, 5}));
}
