/*
 * Checks how interactors are registered by name, attached to objects, given events and kept in
 * panel files. A Recorder registered like any other interactor logs what reaches it, while input
 * is posted to the window system and dispatched from there. The file tests read a small panel text
 * whose interactor name varies, then look at the attached interactor, the logged errors and the
 * text written back. The last test presses objects of different kinds and looks at the palette of
 * the box inside.
 */
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/PanelBoard.h"
#include "zamvistra/graphics/PanelFileHead.h"
#include "zamvistra/graphics/ZamGraphicSet.h"
#include "zamvistra/graphics/interactors/ZamButtonInteractor.h"
#include "zamvistra/graphics/internal/ZamGraphicHandle.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// Keeps the type of every event it is offered and takes them all.
class Recorder : public ZamViewInteractor {
 public:
  bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer*, const ZamTransformer*) override {
    seen.push_back({object, event.type});
    // Taking the press matters: in the move tests a refused press also loses the drag and the
    // release.
    return true;
  }
  const char* getName() const override { return "Recorder"; }
  struct Seen {
    ZamGraphic* object;
    std::uint32_t type;
  };
  std::vector<Seen> seen;
};

// The local static is built on first use and lives until the program ends, so the pointer handed
// to the registry stays valid across tests.
Recorder& recorder() {
  static Recorder shared;
  return shared;
}
ZamViewInteractor* recorderInstance() { return &recorder(); }

// Posts the event without handling it; nothing reaches a container until ZamDispatchPending()
// runs.
void inject(plat::InputEvent::Kind kind, int x, int y) {
  plat::InputEvent event;
  event.kind = kind;
  event.screen = {x, y};
  plat::windowSystem().postInput(event);
}

// A press at (x, y), a drag to (x + 3, y + 2) and a release there, through the window.
void pressDragRelease(int x, int y) {
  inject(plat::InputEvent::kButtonDown, x, y);
  // Posted as a plain mouse move. It is expected to arrive as ZamButtonDragged, since the button
  // is still down.
  inject(plat::InputEvent::kMouseMove, x + 3, y + 2);
  inject(plat::InputEvent::kButtonUp, x + 3, y + 2);
  ZamDispatchPending();
}

struct PointerCase {
  const char* what;
  bool withInteractor;
  bool sensitive;
  std::vector<std::uint32_t> expected;
};

TEST(ZamViewInteractorTest, TheContainerHandsAnObjectsPointerEventsToItsInteractor) {
  ZamRegisterViewInteractor("Recorder", recorderInstance);
  const PointerCase cases[] = {
      {"with an interactor", true, true, {ZamButtonDown, ZamButtonDragged, ZamButtonUp}},
      {"without one", false, true, {}},
      {"insensitive", true, false, {}},
  };
  for (const PointerCase& c : cases) {
    SCOPED_TRACE(c.what);
    PanelBoard b;
    auto* box = new ZamFilledRectangle(b.display.get(), ZamRect{20, 20, 30, 20});
    // This box has the interactor in all three cases, so an event sent to the wrong object would
    // be recorded and fail the object check below.
    auto* other = new ZamFilledRectangle(b.display.get(), ZamRect{70, 20, 30, 20});
    b.container->addObject(box, false);
    b.container->addObject(other, false);
    ZamViewInteractor::set(other, ZamGetViewInteractor("Recorder"));
    if (c.withInteractor) ZamViewInteractor::set(box, ZamGetViewInteractor("Recorder"));
    box->setSensitive(c.sensitive);
    // The recorder is shared by the cases, so what the previous one left has to go before the
    // gesture starts.
    recorder().seen.clear();
    // Both (25, 25) and the drag's end at (28, 27) lie in the first box, so the gesture never
    // leaves it.
    pressDragRelease(25, 25);
    std::vector<std::uint32_t> types;
    for (const Recorder::Seen& s : recorder().seen) {
      EXPECT_EQ(s.object, box);
      types.push_back(s.type);
    }
    EXPECT_EQ(types, c.expected);
    EXPECT_TRUE(b.errors.lines.empty());
  }
}

TEST(ZamViewInteractorTest, EachNameHasOneSharedInstance) {
  ZamViewInteractor* button = ZamGetViewInteractor("Button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(ZamGetViewInteractor("Button"), button);
  EXPECT_EQ(std::string(button->getName()), "Button");
}

TEST(ZamViewInteractorTest, AnUnregisteredNameIsReportedAndGivesNone) {
  for (const char* name : {"Root", "NoSuch"}) {
    SCOPED_TRACE(name);
    // A new recorder per name, so the count of one line below covers this lookup alone.
    ErrorRecorder errors;
    EXPECT_EQ(ZamGetViewInteractor(name), nullptr);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(errors.lines[0], std::string("E:ZamGetViewInteractor: ") + name + " not registered");
  }
}

// The name goes in exactly as given, so the caller decides whether it stands in quotes. The second
// entry has no interactor and shows whether reading goes on correctly after the first.
std::string panelWithInteractor(const char* name) {
  return std::string(
             "// Zam Version: 3.0\n"
             "// File generated: Wed Mar 04 09:19:17 1998\n"
             "// Creator class: ZamContainerOutput\n"
             "Palettes 1\n"
             "0 \"white\" \"red\" \"default\" \"StockedDefaultGui\" 0 solid solid 0 0 0\n"
             "ZamObjects 2\n"
             "{ 0 0 ZamFilledRectangle 120 10 44 25 } 96 \"P0\" ") +
         name +
         "\n"
         "{ 1 0 ZamFilledRectangle 10 10 44 25 } 0\n"
         "EOF\n";
}

TEST(ZamViewInteractorTest, ThePanelFileKeepsTheInteractorName) {
  PanelBoard b;
  const std::string text = panelWithInteractor("\"Button\"");
  std::istringstream in(text);
  ASSERT_TRUE(b.container->read(in));
  EXPECT_TRUE(b.errors.lines.empty());
  EXPECT_EQ(ZamViewInteractor::of(b.container->getObject("P0")), ZamGetViewInteractor("Button"));
  EXPECT_EQ(ZamViewInteractor::of(b.container->getObjects()[1]), nullptr);
  std::ostringstream out;
  // The date is passed in instead of read from a clock; otherwise the output couldn't equal the
  // input text.
  b.container->write(out, kPanelFileDate);
  EXPECT_EQ(out.str(), text);
}

TEST(ZamViewInteractorTest, AWordNamesTheInteractorToo) {
  PanelBoard b;
  std::istringstream in(panelWithInteractor("Button"));
  ASSERT_TRUE(b.container->read(in));
  EXPECT_EQ(ZamViewInteractor::of(b.container->getObject("P0")), ZamGetViewInteractor("Button"));
}

TEST(ZamViewInteractorTest, AnUnregisteredNameInAPanelLeavesTheObjectWithoutOne) {
  PanelBoard b;
  std::istringstream in(panelWithInteractor("\"Dial\""));
  // An unknown interactor name doesn't fail the read: the error is logged and the object is kept
  // without an interactor.
  EXPECT_TRUE(b.container->read(in));
  ASSERT_EQ(b.container->getObjects().size(), 2u);  // the entries after it are read
  EXPECT_EQ(ZamViewInteractor::of(b.container->getObject("P0")), nullptr);
  ASSERT_EQ(b.errors.lines.size(), 1u);
  EXPECT_EQ(b.errors.lines[0], "E:ZamGetViewInteractor: Dial not registered");
  std::ostringstream out;
  b.container->write(out, kPanelFileDate);
  // The unknown name isn't remembered, so reading and writing such a panel drops it.
  EXPECT_EQ(out.str().find("Dial"), std::string::npos);
}

}  // namespace

TEST(ZamViewInteractorTest, ThePressedLookInvertsWhatEveryKindOfObjectHolds) {
  struct Case {
    const char* interactor;
    const char* holds;  // "box", "set" or "handle"
  };
  const Case cases[] = {{"Button", "set"},    {"RButton", "set"},   {"Toggle", "set"},
                        {"Button", "handle"}, {"Toggle", "handle"}, {"Button", "box"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.interactor) + " " + c.holds);
    PanelBoard b;
    auto* box = new ZamFilledRectangle(b.display.get(), ZamRect{20, 20, 30, 20}, b.red);
    // The container and the interactor get this object, while the checks look at the box. For a
    // set or a handle the two differ, so the pressed look has to reach the inner box.
    ZamGraphic* object = box;
    if (std::string(c.holds) == "set") {
      auto* set = new ZamGraphicSet();
      set->addObject(box);
      object = set;
    } else if (std::string(c.holds) == "handle") {
      object = new ZamGraphicHandle(box, true);
    }
    b.container->addObject(object, false);
    ZamViewInteractor::set(object, ZamGetViewInteractor(c.interactor));
    ZamEvent down;
    down.type = ZamButtonDown;
    down.detail = 1;
    down.x = down.y = 25;
    b.container->takeInput(down);
    // Inverted means that the foreground is now what the red palette has as background.
    EXPECT_EQ(box->getPalette()->foreground(), b.red->background());
    // Copies the press, so the release has the same button and position and differs in type.
    ZamEvent up = down;
    up.type = ZamButtonUp;
    b.container->takeInput(up);
    ZamViewInteractor::set(object, nullptr);
  }
}
