/*
 * Checks who gets an event that enters a manager, and in what order. A view interactor comes
 * first; otherwise accelerators, the object under the pointer or holding the grab, an object whose
 * mnemonic the key is, and the panel around the view each have their turn under the conditions
 * tested here. Small recording types note the events they are offered, so a test can tell an event
 * that was refused from one that never arrived. The handlers report through their return value,
 * and acceleratorTaken in the event is checked next to it.
 */
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamWindowProc.h"
#include "zamvistra/graphics/CallCounter.h"
#include "zamvistra/graphics/ManagerBoard.h"
#include "zamvistra/graphics/PressEventFixture.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/internal/ZamManagerObjectInteractor.h"
#include "zamvistra/graphics/manager/ZamManagerView.h"
#include "zamvistra/graphics/manager/ZamManagerViewInteractor.h"

namespace {

// Takes whatever it is offered, so a false result from the manager means that the event never got
// here. It also notes the object, since one interactor can serve several.
struct RecordingObjectInteractor : ZamManagerObjectInteractor {
  bool handleEvent(ZamManager*, ZamGraphic* object, ZamEvent& event, ZamView*, const ZamTransformer*) override {
    seen.emplace_back(object, event.type);
    return true;
  }
  const char* getName() const override { return "Recorder"; }
  std::vector<std::pair<ZamGraphic*, std::uint32_t>> seen;
};

// Stands in for a view interactor that swallows its events; the inherited constructor ties it to a
// manager and a view.
struct Taking : ZamManagerViewInteractor {
  using ZamManagerViewInteractor::ZamManagerViewInteractor;
  bool handleEvent(ZamEvent& event) override {
    types.push_back(event.type);
    return true;
  }
  std::vector<std::uint32_t> types;
};

// Puts the position before the modifiers and the detail, unlike pressEvent, so that pointer tests
// can leave out the last two.
ZamEvent event(std::uint32_t type, int x, int y, std::uint16_t modifiers = 0, std::uint16_t detail = 0) {
  return pressEvent(type, detail, x, y, modifiers);
}

int calls = 0;
// Adds the argument of the binding instead of 1, so the running total shows which binding fired as
// well as how often.
void countAccelerator(ZamManager*, ZamView*, ZamEvent&, std::int32_t argument) { calls += argument; }

}  // namespace

TEST(ZamManagerEventsTest, APressWithoutModifiersMakesTheObjectUnderThePointerTheGrab) {
  ManagerBoard board;
  RecordingObjectInteractor recorder;
  ZamFilledRectangle* shape = board.box(ZamRect{10, 10, 20, 20});
  board.manager->addObject(shape, false);
  board.manager->setObjectInteractor(shape, &recorder);
  // The object under the pointer still takes a press with a modifier, but it does not become the
  // grab.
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
  // A press away from the object ends the grab and is not sent to it. The recorder has therefore
  // seen three events: the press with Shift, the plain press and the drag.
  ZamEvent elsewhere = event(ZamButtonDown, 100, 70);
  EXPECT_FALSE(board.manager->handleEvent(elsewhere, board.view.get()));
  EXPECT_EQ(board.manager->getGrabObject(), nullptr);
  EXPECT_EQ(recorder.seen.size(), 3u);
  // Exposure is not an input event for objects: the point lies on the shape and the recorder would
  // have taken it, yet the result is false.
  ZamEvent expose = event(ZamExpose, 15, 15);
  EXPECT_FALSE(board.manager->dispatchToObjects(expose, board.view.get()));
}

TEST(ZamManagerEventsTest, AViewInteractorTakesEveryEventBeforeTheObjects) {
  ManagerBoard board;
  RecordingObjectInteractor recorder;
  ZamFilledRectangle* shape = board.box(ZamRect{10, 10, 20, 20});
  board.manager->addObject(shape, false);
  board.manager->setObjectInteractor(shape, &recorder);
  auto taking = std::make_unique<Taking>(board.manager.get(), board.view.get());
  // No view is passed, because the interactor already carries the one it was built with. The test
  // keeps ownership, and removeInteractor below only detaches it.
  board.manager->setInteractor(taking.get());
  EXPECT_EQ(board.manager->getInteractor(board.view.get()), taking.get());
  ZamEvent press = event(ZamButtonDown, 15, 15);
  board.manager->handleEvent(press, board.view.get());
  EXPECT_TRUE(recorder.seen.empty());
  EXPECT_EQ(taking->types, std::vector<std::uint32_t>{ZamButtonDown});
  board.manager->removeInteractor(board.view.get());
  // With the interactor gone the same press reaches the object, which proves that it was held back
  // before.
  board.manager->handleEvent(press, board.view.get());
  EXPECT_EQ(recorder.seen.size(), 1u);
  // A null view is reported at construction. As this is the only line in the log, the steps above
  // reported nothing.
  Taking stray(board.manager.get(), nullptr);
  EXPECT_EQ(board.errors.lines, std::vector<std::string>{"E:ZamManagerViewInteractor: no such view"});
}

TEST(ZamManagerEventsTest, AcceleratorsMatchTheirModifiersOrAny) {
  ManagerBoard board;
  // The counter is shared by the whole file, so it has to start from zero here.
  calls = 0;
  board.manager->addAccelerator(countAccelerator, ZamKeyDown, 'q', ZamControlMask, 1);
  // The binding with 0x8000 fires whatever modifiers are held, while the one for 'q' needs exactly
  // Control.
  board.manager->addAccelerator(countAccelerator, ZamKeyDown, 'w', 0x8000, 10);
  struct Row {
    std::uint16_t key, modifiers;
    bool taken;
    int calls;
  };
  // The last column is a running total, so the rows depend on their order: 1 after 'q' with
  // Control, unchanged by the two misses, then 1 + 10 = 11 and 11 + 10 = 21.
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
  board.manager->addAccelerator(countAccelerator, ZamKeyDown, 'q', ZamControlMask, 100);
  // Still 2, for 'q' and 'w': the table holds one entry for each combination of type, key and
  // modifiers.
  EXPECT_EQ(board.manager->getAcceleratorCount(), 2u);
}

TEST(ZamManagerEventsTest, InteractorsAreFoundByTheirRegisteredName) {
  ManagerBoard board;
  // Static, so that the lambda can name it without a capture and the pointer it hands out stays
  // valid after this test.
  static RecordingObjectInteractor shared;
  ZamRegisterManagerInteractor("Recorder", [] { return static_cast<ZamManagerObjectInteractor*>(&shared); });
  EXPECT_EQ(ZamGetManagerInteractor("Recorder"), &shared);
  // An unknown name gives null and one line in the error log, not a default interactor.
  EXPECT_EQ(ZamGetManagerInteractor("Nobody"), nullptr);
  EXPECT_EQ(board.errors.lines, std::vector<std::string>{"E:ZamGetManagerInteractor: Nobody not registered"});
}

TEST(ZamManagerEventsTest, AutoScrollBringsAPointOutsideTheViewToItsEdge) {
  ManagerBoard board;
  Taking taking(board.manager.get(), board.view.get());
  // The view is 120 wide, so x 130 lies 10 beyond the right edge and y -5 lies 5 above the top.
  // The smallest scroll that shows the point is -10,5, which is where the origin ends up.
  taking.ensureVisible(ZamPoint{130, -5});
  ZamPoint origin{0, 0};
  ASSERT_NE(board.manager->getTransformer(board.view.get()), nullptr);
  board.manager->getTransformer(board.view.get())->applyPoint(origin);
  EXPECT_EQ(origin, (ZamPoint{-10, 5}));
  board.manager->setAutoScroll(false);
  // With auto scroll off even a point far outside leaves the transformer as it was.
  taking.ensureVisible(ZamPoint{500, 500});
  origin = ZamPoint{0, 0};
  board.manager->getTransformer(board.view.get())->applyPoint(origin);
  EXPECT_EQ(origin, (ZamPoint{-10, 5}));
}

namespace {

// A box whose mnemonic is the key 'm' (pressed) and that handles its own
// events, taking them or not as told.
struct MnemonicRectangle : ZamFilledRectangle {
  MnemonicRectangle(ZamDisplay* display, const ZamRect& rect, bool takes)
      : ZamFilledRectangle(display, rect), takes(takes) {}
  // Lets the manager call handleEvent on the object itself when no interactor is set for it.
  bool takesOwnInput() const override { return true; }
  bool handleEvent(ZamEvent& event) override {
    seen.push_back(event.type);
    return takes;
  }
  // Matches the press only; the release of the same key is not the mnemonic.
  bool matchMnemonic(const ZamEvent& event) override { return event.type == ZamKeyDown && event.detail == 'm'; }
  bool takes;
  std::vector<std::uint32_t> seen;
};

}  // namespace

TEST(ZamManagerEventsTest, AKeyNoAcceleratorTakesGoesToTheObjectWhoseMnemonicItIs) {
  struct Case {
    const char* what;
    std::vector<bool> takes;  // the objects in list order, all 'm'
    ZamEvent key;
    bool taken;
    std::vector<std::size_t> seen;  // the events each object saw
  };
  // The manager offers the key to the first object in list order that matches, and to that one
  // alone. If it refuses, the event counts as not taken and later objects with the same mnemonic
  // are not tried, hence {1, 0} in both rows with two boxes.
  const Case cases[] = {
      {"the mnemonic", {true}, event(ZamKeyDown, 0, 0, 0, 'm'), true, {1}},
      {"another key", {true}, event(ZamKeyDown, 0, 0, 0, 'x'), false, {0}},
      {"a key released", {true}, event(ZamKeyUp, 0, 0, 0, 'm'), false, {0}},
      {"the first refuses: the second is not asked", {false, true}, event(ZamKeyDown, 0, 0, 0, 'm'), false, {1, 0}},
      {"only the first is asked", {true, true}, event(ZamKeyDown, 0, 0, 0, 'm'), true, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ManagerBoard board;
    std::vector<MnemonicRectangle*> boxes;
    for (bool takes : c.takes) {
      // Away from the pointer: the object under it would be offered the key first.
      boxes.push_back(new MnemonicRectangle(board.display.get(), ZamRect{20, 20, 5, 5}, takes));
      board.manager->addObject(boxes.back(), false);
    }
    // A copy, since handleEvent marks the event and the cases are const.
    ZamEvent key = c.key;
    EXPECT_EQ(board.manager->handleEvent(key, board.view.get()), c.taken);
    EXPECT_EQ(key.acceleratorTaken, c.taken ? 1 : 0);
    for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->seen.size(), c.seen[i]);
  }
}

TEST(ZamManagerEventsTest, AnObjectWithoutInteractorHandlesItsOwnEventsWhenItCan) {
  ManagerBoard board;
  auto* own = new MnemonicRectangle(board.display.get(), ZamRect{10, 10, 10, 10}, true);
  board.manager->addObject(own, false);
  board.manager->addObject(board.box(ZamRect{50, 10, 10, 10}), false);
  ZamEvent press = event(ZamButtonDown, 15, 15);
  EXPECT_TRUE(board.manager->handleEvent(press, board.view.get()));
  EXPECT_EQ(own->seen, std::vector<std::uint32_t>{ZamButtonDown});
  ZamEvent plain = event(ZamButtonDown, 55, 15);
  // The plain rectangle does not handle its own input, so a press on it falls through untaken.
  EXPECT_FALSE(board.manager->handleEvent(plain, board.view.get()));
}

TEST(ZamManagerEventsTest, ElseThePanelAroundActivatesTheObjectItBindsTheKeyTo) {
  ManagerBoard board;
  ZamContainer panel(board.display.get(), "panel", nullptr, ZamRect{0, 0, 100, 100}, ZamViewPopup, true, 0);
  ZamView inner(&panel, ZamRect{0, 0, 50, 50}, true);
  // A second manager on the inner view, with no objects of its own: the key can only find a taker
  // in the panel outside. It is declared after the view and the panel, so it is destroyed before
  // them.
  ZamManager manager(board.display.get(), 3, false, 30, 30);
  manager.addView(&inner);
  auto* bound = new MnemonicRectangle(board.display.get(), ZamRect{60, 60, 10, 10}, false);
  panel.addObject(bound, false);
  int fired = 0;
  ZamEvent key = event(ZamKeyDown, 0, 0, 0, 'm');
  EXPECT_FALSE(manager.handleEvent(key, &inner));  // no callbacks: nothing to activate
  // The address of the counter travels as the callback's data, so fired has to outlive the
  // callback.
  bound->addCallback(ZamGraphicSymbols::get().genericCallback, countCallInData, reinterpret_cast<ZamWord>(&fired));
  // An insensitive object must not be activated by its key, even though it now has a callback.
  bound->setSensitive(false);
  EXPECT_FALSE(manager.handleEvent(key, &inner));
  bound->setSensitive(true);
  EXPECT_TRUE(manager.handleEvent(key, &inner));
  EXPECT_EQ(key.acceleratorTaken, 1);
  EXPECT_EQ(fired, 1);
  ZamEvent other = event(ZamKeyDown, 0, 0, 0, 'x');
  EXPECT_FALSE(manager.handleEvent(other, &inner));
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(bound->seen.empty());  // activated, not handed the key
}

// The search starts at the inner view and climbs to the panel that contains it. It answers with
// the panel, and getAcceleratorObject then names the object inside. The object has no callback
// here and is found all the same: the search asks which object binds the key, not whether it could
// be activated.
TEST(ZamManagerEventsTest, TheAcceleratorSearchFindsThePanelThatBindsTheKey) {
  ManagerBoard board;
  ZamContainer panel(board.display.get(), "panel", nullptr, ZamRect{0, 0, 100, 100}, ZamViewPopup, true, 0);
  ZamView inner(&panel, ZamRect{0, 0, 50, 50}, true);
  auto* bound = new MnemonicRectangle(board.display.get(), ZamRect{60, 60, 10, 10}, false);
  panel.addObject(bound, false);
  struct Case {
    const char* what;
    ZamEvent key;
    ZamAbstractView* view;
    ZamGraphic* object;
  };
  const Case cases[] = {
      {"the bound key", event(ZamKeyDown, 0, 0, 0, 'm'), &panel, bound},
      {"another key", event(ZamKeyDown, 0, 0, 0, 'x'), nullptr, nullptr},
      {"the bound key released", event(ZamKeyUp, 0, 0, 0, 'm'), nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ZamFindAcceleratorView(&inner, c.key), c.view);
    EXPECT_EQ(panel.getAcceleratorObject(c.key), c.object);
  }
  // The casts choose the overload that takes a bare key code, which has no event type to compare.
  EXPECT_EQ(ZamFindAcceleratorView(&inner, std::uint16_t('m')), &panel);
  EXPECT_EQ(ZamFindAcceleratorView(&inner, std::uint16_t('x')), nullptr);
}
