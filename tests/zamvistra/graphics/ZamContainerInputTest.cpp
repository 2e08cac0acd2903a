/*
 * Feeds hand-made key and button events to a container on a fresh board and checks who takes them
 * and what changes. Keys bound to the panel come first, both the ready-made view keys and bindings
 * a caller adds. Then come the mnemonics of contained objects, and keys passed outward from an
 * inner panel. Button presses come last: they pick the current object and go through interactors
 * before they reach an object. Handlers report through file-level state, a running total and the
 * last taker's name, so a test resets that state before it sends the events it counts.
 */
#include "zamvistra/graphics/ZamContainer.h"

#include "PanelBoard.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <string>

namespace {

// The code lands in detail, the field that mnemonics are compared with, and may be a character
// such as 'Z' or a number such as 553. Modifiers left out mean 0, an unmodified key.
ZamEvent keyEvent(std::uint32_t type, std::uint16_t code, std::uint16_t modifiers = 0) {
  ZamEvent event;
  event.type = type;
  event.detail = code;
  event.modifiers = modifiers;
  return event;
}

// The expected point is a function because it depends on the visible area, which is known only
// once the panel exists. The lambdas in the table capture nothing, so they convert to this plain
// function pointer.
struct KeyCase {
  const char* what;
  ZamEvent event;
  // Where the point (30, 20) goes, for a visible area of w x h.
  ZamPoint (*image)(std::int32_t w, std::int32_t h);
};

TEST(ZamContainerInputTest, DefaultAcceleratorsZoomPanAndTurn) {
  const KeyCase cases[] = {
      {"Z zooms in about the centre", keyEvent(ZamKeyDown, 'Z'),
       [](std::int32_t w, std::int32_t h) {
         // Doubling about the centre maps x to 2x - w/2 and y to 2y - h/2. With w = 200 and h =
         // 100, the point (30, 20) goes to (-40, -10).
         return ZamPoint{60 - w / 2, 40 - h / 2};
       }},
      {"U zooms out", keyEvent(ZamKeyDown, 'U'),
       [](std::int32_t w, std::int32_t h) {
         // Halving about the centre maps x to x/2 + w/4. With w = 200 and h = 100 the point goes
         // to (65, 35).
         return ZamPoint{15 + w / 4, 10 + h / 4};
       }},
      {"Right pans left by a third", keyEvent(ZamKeyDown, 553),
       [](std::int32_t w, std::int32_t) {
         // A pan moves one axis by a third of the visible extent, in integer division: with w =
         // 200 the shift is 66, so x becomes -36 and y stays 20.
         return ZamPoint{30 - w / 3, 20};
       }},
      {"Left pans right", keyEvent(ZamKeyDown, 551),
       [](std::int32_t w, std::int32_t) {
         return ZamPoint{30 + w / 3, 20};
       }},
      {"Down pans up", keyEvent(ZamKeyDown, 552, ZamShiftMask),
       [](std::int32_t, std::int32_t h) {
         // Shift is held in this case and the key must still pan, because the default bindings
         // ignore modifiers.
         return ZamPoint{30, 20 - h / 3};
       }},
      {"Up pans down", keyEvent(ZamKeyDown, 550),
       [](std::int32_t, std::int32_t h) {
         return ZamPoint{30, 20 + h / 3};
       }},
      {"R turns a quarter about the centre", keyEvent(ZamKeyDown, 'R'),
       [](std::int32_t w, std::int32_t h) {
         // The turn takes an offset (dx, dy) from the centre to (dy, -dx). With w = 200 and h =
         // 100 the centre is (100, 50), the offset (-70, -30) becomes (-30, 70), and the point
         // lands on (70, 120).
         return ZamPoint{20 + w / 2 - h / 2, -30 + w / 2 + h / 2};
       }},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs its own board, since a transformer left by the previous key would be
    // combined with the next one.
    PanelBoard b(true);
    ZamContainer& panel = *b.container;
    // takeInput wants a modifiable event and the table is const, so a copy is passed.
    ZamEvent event = c.event;
    EXPECT_TRUE(panel.takeInput(event));
    ASSERT_NE(panel.getTransformer(), nullptr);
    ZamPoint p{30, 20};
    panel.getTransformer()->applyPoint(p);
    ZamRect v = panel.visibleArea();
    // Rules out an empty or tiny area, where shifts such as w / 3 would shrink to almost nothing
    // and the comparison below would prove little.
    ASSERT_GT(v.width, 30u);
    EXPECT_EQ(p, c.image(std::int32_t(v.width), std::int32_t(v.height))) << p.x << "," << p.y;
  }
}

TEST(ZamContainerInputTest, OtherKeysAndBareContainersTakeNothing) {
  PanelBoard b(true);
  // This container is nested in a panel that answers 'Z', yet it must not take the key itself.
  ZamContainer plain(b.container.get(), ZamRect{0, 0, 50, 50}, true);
  ZamEvent z = keyEvent(ZamKeyDown, 'Z');
  EXPECT_FALSE(plain.takeInput(z));
  ZamContainer& panel = *b.container;
  ZamEvent up = keyEvent(ZamKeyUp, 'Z');  // the key goes down, not up
  EXPECT_FALSE(panel.takeInput(up));
  EXPECT_EQ(panel.getTransformer(), nullptr);
  ZamEvent zoom = keyEvent(ZamKeyDown, 'Z');
  // Zooming first gives the panel a transformer to lose. Without it the null check after the
  // identity key would hold even if that key did nothing.
  panel.takeInput(zoom);
  ZamEvent identity = keyEvent(ZamKeyUp, 'i');
  EXPECT_TRUE(panel.takeInput(identity));
  EXPECT_EQ(panel.getTransformer(), nullptr);
}

int acceleratorTotal = 0;
// The argument points to the amount to add, so the total tells which binding ran. The ints passed
// in must outlive the events sent.
void addToAcceleratorTotal(ZamContainer*, ZamEvent&, void* argument) {
  acceleratorTotal += *static_cast<int*>(argument);
}

TEST(ZamContainerInputTest, AcceleratorsAreReplacedNotDoubled) {
  PanelBoard b(true);
  ZamContainer& panel = *b.container;
  int one = 1, ten = 10;
  acceleratorTotal = 0;
  panel.addAccelerator(addToAcceleratorTotal, ZamKeyDown, 'q', ZamControlMask, &one);
  // Same type, key and modifiers as the binding before it, with another argument. A total of 10
  // shows that this one replaced the first; both running would give 11.
  panel.addAccelerator(addToAcceleratorTotal, ZamKeyDown, 'q', ZamControlMask, &ten);
  ZamEvent plain = keyEvent(ZamKeyDown, 'q');
  EXPECT_FALSE(panel.takeInput(plain));  // the modifiers must match
  ZamEvent control = keyEvent(ZamKeyDown, 'q', ZamControlMask);
  EXPECT_TRUE(panel.takeInput(control));
  EXPECT_EQ(acceleratorTotal, 10);
  // Replaces the built-in zoom for 'Z'. The total goes from 10 to 11, and the missing transformer
  // shows that the zoom no longer runs.
  panel.addAccelerator(addToAcceleratorTotal, ZamKeyDown, 'Z', 0, &one);  // the default matches any modifiers
  ZamEvent z = keyEvent(ZamKeyDown, 'Z');
  panel.takeInput(z);
  EXPECT_EQ(acceleratorTotal, 11);
  EXPECT_EQ(panel.getTransformer(), nullptr);
}

// Claims 'h' as its mnemonic and counts the keys it is given.
struct MnemonicBox : ZamFilledRectangle {
  MnemonicBox(ZamDisplay* display, std::uint16_t mnemonic, bool takes)
      : ZamFilledRectangle(display, ZamRect{0, 0, 5, 5}), mnemonic(mnemonic), takes(takes) {}
  // Compares only the key code and ignores the event type, so keeping button events away from
  // mnemonics is left to the container.
  bool matchMnemonic(const ZamEvent& event) override { return event.detail == mnemonic; }
  bool takesOwnInput() const override { return true; }
  // Counts the event even when it is refused, which lets a test tell an object that was asked and
  // declined from one that was not asked.
  bool handleEvent(ZamEvent&) override {
    ++keys;
    return takes;
  }
  std::uint16_t mnemonic;
  bool takes;
  int keys = 0;
};

TEST(ZamContainerInputTest, AKeyNoAcceleratorTakesGoesToTheFirstObjectWhoseMnemonicItIs) {
  PanelBoard b(true);
  ZamContainer& panel = *b.container;
  auto* refusing = new MnemonicBox(b.display.get(), 'x', false);
  auto* first = new MnemonicBox(b.display.get(), 'h', true);
  auto* second = new MnemonicBox(b.display.get(), 'h', true);
  panel.addObject(refusing, false);
  panel.addObject(first, false);
  panel.addObject(second, false);
  ZamEvent h = keyEvent(ZamKeyDown, 'h');
  EXPECT_EQ(panel.findAcceleratorObject(h), first);
  EXPECT_TRUE(panel.handleAccelerators(h));
  EXPECT_EQ(h.acceleratorTaken, 1);
  EXPECT_EQ(first->keys, 1);
  EXPECT_EQ(second->keys, 0);
  // The refusing box is asked once, and its refusal becomes the result of handleAccelerators.
  ZamEvent x = keyEvent(ZamKeyUp, 'x');  // claimed, but not taken
  EXPECT_FALSE(panel.handleAccelerators(x));
  EXPECT_EQ(refusing->keys, 1);
  ZamEvent press = keyEvent(ZamButtonDown, 'h');  // only keys look for mnemonics
  EXPECT_FALSE(panel.handleAccelerators(press));
  EXPECT_EQ(first->keys, 1);
  // An accelerator comes before any mnemonic.
  ZamEvent zoom = keyEvent(ZamKeyDown, 'Z');
  // Gives the box the same key as the zoom, so that both could claim it; its count staying at 1
  // shows that the accelerator won.
  first->mnemonic = 'Z';
  EXPECT_TRUE(panel.handleAccelerators(zoom));
  EXPECT_EQ(first->keys, 1);
}

// A key bound by a panel around the one typed in (Escape that closes a window, typed in a
// table on a page of it) is taken by the nearest panel that binds it; a mnemonic of a panel
// around is not: it needs the keyboard in that panel.
TEST(ZamContainerInputTest, AKeyNoPanelInsideTakesGoesToTheAcceleratorsOfThePanelsAroundIt) {
  PanelBoard b;
  ZamContainer& outer = *b.container;
  auto* middle = new ZamContainer(&outer, ZamRect{10, 10, 100, 60}, true);
  auto* inner = new ZamContainer(middle, ZamRect{5, 5, 50, 30}, true);
  auto* box = new MnemonicBox(b.display.get(), 'h', true);
  outer.addObject(box, false);
  int one = 1, ten = 10, hundred = 100;
  acceleratorTotal = 0;
  outer.addAccelerator(addToAcceleratorTotal, ZamKeyDown, ZamKeyEscape, 0, &one);
  outer.addAccelerator(addToAcceleratorTotal, ZamKeyDown, ZamKeyF1, 0, &hundred);
  middle->addAccelerator(addToAcceleratorTotal, ZamKeyDown, ZamKeyF1, 0, &ten);
  // The total carries over between rows: Escape adds 1, F1 adds the middle panel's 10 to make 11,
  // and the outer panel's 100 is not added. The last two keys leave it at 11.
  const struct {
    std::uint16_t key;
    bool taken;
    int total;
  } cases[] = {{ZamKeyEscape, true, 1}, {ZamKeyF1, true, 11}, {'h', false, 11}, {'q', false, 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    ZamEvent key = keyEvent(ZamKeyDown, c.key);
    EXPECT_EQ(inner->takeInput(key), c.taken);
    EXPECT_EQ(key.acceleratorTaken, c.taken ? 1 : 0);
    EXPECT_EQ(acceleratorTotal, c.total);
  }
  EXPECT_EQ(box->keys, 0);
  // Deleted while its parent, the outer panel, still exists; the board goes only at the end of the
  // test.
  delete middle;
}

TEST(ZamContainerInputTest, AButtonPressChoosesTheCurrentObject) {
  PanelBoard b;
  ZamContainer& panel = *b.container;
  auto* box = new ZamFilledRectangle(b.display.get(), ZamRect{10, 10, 10, 10});
  panel.addObject(box, false);
  ZamEvent press;
  press.type = ZamButtonDown;
  press.x = press.y = 15;
  panel.takeInput(press);
  EXPECT_EQ(panel.getCurrent(), box);
  // Only x changes, so the press is now at (60, 15), outside the box that spans 10 to 20.
  press.x = 60;
  panel.takeInput(press);
  EXPECT_EQ(panel.getCurrent(), nullptr);  // empty space clears it
  ZamEvent release;
  release.type = ZamButtonUp;
  release.x = release.y = 15;
  EXPECT_FALSE(panel.takeInput(release));
  // Makes the box current again, so that the check after its removal has something to clear.
  press.x = 15;
  panel.takeInput(press);
  EXPECT_TRUE(panel.removeObject(box, false));
  EXPECT_EQ(panel.getCurrent(), nullptr);  // a removed object is no longer current
  delete box;
}

// Takes every event it is offered and says so.
class NamedTaker : public ZamViewInteractor {
 public:
  explicit NamedTaker(const char* name) : name_(name) {}
  bool handleEvent(ZamGraphic*, ZamEvent&, ZamContainer*, const ZamTransformer*) override {
    lastTaker = name_;
    return true;
  }
  const char* getName() const override { return name_; }
  static std::string lastTaker;

 private:
  const char* name_;
};
std::string NamedTaker::lastTaker;

// Registered by name as the source of an interactor. The static object is shared by all calls and
// outlives every board whose objects refer to it.
ZamViewInteractor* takerA() {
  static NamedTaker shared("TakerA");
  return &shared;
}
ZamViewInteractor* takerB() {
  static NamedTaker shared("TakerB");
  return &shared;
}

// An object that handles its own input, as gadgets do.
class SelfHandling : public ZamFilledRectangle {
 public:
  SelfHandling(ZamDisplay* display, const char* defaultInteractor, bool inactive)
      : ZamFilledRectangle(display, ZamRect{10, 10, 20, 20}),
        defaultInteractor_(defaultInteractor),
        inactive_(inactive) {}
  const char* getDefaultInteractor() const override { return defaultInteractor_; }
  bool takesOwnInput() const override { return true; }
  bool isInactive() const override { return inactive_; }
  // Writes to the same static string as the interactors, so one comparison shows which of them got
  // the event.
  bool handleEvent(ZamEvent&) override {
    NamedTaker::lastTaker = "itself";
    return true;
  }

 private:
  const char* defaultInteractor_;
  bool inactive_;
};

struct RouteCase {
  const char* what;
  bool selfHandling;
  const char* panelInteractor;    // as the panel names it, or none
  const char* defaultInteractor;  // as the class names it, or none
  bool inactive;
  const char* taker;  // empty: the event is not taken
};

TEST(ZamContainerInputTest, AnObjectsEventsGoToItsPanelInteractorElseItsClassDefaultElseItself) {
  // The names must be registered before the table runs, because both the panel's choice and the
  // class default are looked up by name.
  ZamRegisterViewInteractor("TakerA", takerA);
  ZamRegisterViewInteractor("TakerB", takerB);
  const RouteCase cases[] = {
      {"a plain graphic with no interactor", false, nullptr, nullptr, false, ""},
      {"a plain graphic with one", false, "TakerA", nullptr, false, "TakerA"},
      {"a self-handling object with none", true, nullptr, nullptr, false, "itself"},
      {"its class's default", true, nullptr, "TakerB", false, "TakerB"},
      {"the panel's wins over the default", true, "TakerA", "TakerB", false, "TakerA"},
      {"the graphic Button named by the panel", true, "Button", nullptr, false, "itself"},
      {"the graphic Toggle as the default", true, nullptr, "Toggle", false, "itself"},
      {"a default that is not registered", true, nullptr, "NoSuchInteractor", false, "itself"},
      {"an inactive object", true, "TakerA", nullptr, true, ""},
  };
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(c.what);
    PanelBoard b;
    // The default interactor and the inactive flag reach only the self-handling object; a plain
    // rectangle ignores those columns.
    ZamGraphic* object = c.selfHandling ? new SelfHandling(b.display.get(), c.defaultInteractor, c.inactive)
                                        : new ZamFilledRectangle(b.display.get(), ZamRect{10, 10, 20, 20});
    b.container->addObject(object, false);
    if (c.panelInteractor != nullptr) ZamViewInteractor::set(object, ZamGetViewInteractor(c.panelInteractor));
    // The string is static and would otherwise still hold the previous case's taker, hiding an
    // event that nobody took.
    NamedTaker::lastTaker.clear();
    ZamEvent press;
    press.type = ZamButtonDown;
    press.x = press.y = 15;
    EXPECT_EQ(b.container->takeInput(press), *c.taker != 0);
    EXPECT_EQ(NamedTaker::lastTaker, c.taker);
    // An unregistered default must fall back to the object silently, without a report.
    EXPECT_TRUE(b.errors.lines.empty());
  }
}

}  // namespace
