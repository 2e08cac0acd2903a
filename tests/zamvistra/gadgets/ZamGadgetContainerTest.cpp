#include "zamvistra/gadgets/ZamGadgetContainer.h"

#include "GadgetPanel.h"
#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamRectValue.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/gadgets/ZamGadgetContainerRectangle.h"
#include "zamvistra/gadgets/notebook/ZamNotebook.h"
#include "zamvistra/gadgets/notebook/ZamNotebookPage.h"
#include "zamvistra/graphics/ZamGuideHandler.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <string>
#include <vector>

namespace {

// A focusable gadget that records the events it gets.
struct Probe : ZamGadget {
  Probe(ZamDisplay* display, const ZamRect& rect, std::vector<std::string>* log, const char* name)
      : ZamGadget(display, rect, 1, nullptr), log_(log), name_(name) {}
  bool defaultFocusable() const override { return true; }
  bool handleEvent(ZamEvent& event) override {
    if (log_) log_->push_back(name_ + ":" + std::to_string(event.type));
    // Like the gadgets, Tab is left to the container.
    bool tab = (event.type == ZamKeyDown || event.type == ZamKeyUp) && event.detail == ZamKeyTab;
    return used && !tab;
  }
  void focusIn() override {
    if (log_) log_->push_back(name_ + ":in");
    ZamGadget::focusIn();
  }
  void focusOut() override {
    if (log_) log_->push_back(name_ + ":out");
    ZamGadget::focusOut();
  }
  std::vector<std::string>* log_;
  std::string name_;
  bool used = true;
};

Probe* add(GadgetPanel& p, const char* name, ZamRect rect, std::vector<std::string>* log = nullptr) {
  auto* probe = new Probe(p.display.get(), rect, log, name);
  p.panel->addObject(name, probe, false);
  return probe;
}

// Stands for a menu bar: its title F answers the mnemonic F.
struct MnemonicBar : ZamGadget {
  MnemonicBar(ZamDisplay* display, std::vector<std::string>* log)
      : ZamGadget(display, ZamRect{0, 0, 100, 20}, 1, nullptr), log_(log) {}
  ZamClassInfo* getClassInfo() override {
    static ZamClassInfo* record = new ZamPropClassInfo("ZamMenuBar", ZamGadget::classInfo());
    return record;
  }
  bool matchMnemonic(const ZamEvent& event) override { return event.detail == 'F'; }
  bool handleEvent(ZamEvent& event) override {
    log_->push_back("bar:" + std::to_string(event.type));
    return true;
  }
  std::vector<std::string>* log_;
};

std::string focusName(const GadgetPanel& p) {
  ZamGraphic* focus = p.panel->getFocus();
  return focus ? focus->getName() : "-";
}

}  // namespace

TEST(ZamGadgetContainerTest, TabFollowsRowsThenColumnsAndWraps) {
  GadgetPanel p;
  add(p, "c", ZamRect{10, 50, 20, 10});
  add(p, "b", ZamRect{60, 10, 20, 10});
  add(p, "a", ZamRect{10, 10, 20, 10});
  add(p, "d", ZamRect{60, 50, 20, 10});
  const char* forward[] = {"a", "b", "c", "d", "a"};
  for (const char* name : forward) {
    EXPECT_TRUE(p.key(ZamKeyTab));
    EXPECT_EQ(focusName(p), name);
  }
  const char* backward[] = {"d", "c", "b", "a", "d"};
  for (const char* name : backward) {
    EXPECT_TRUE(p.key(ZamKeyTab, ZamShiftMask));
    EXPECT_EQ(focusName(p), name);
  }
  // Control and Alt do not stop Tab; a held button does.
  EXPECT_TRUE(p.key(ZamKeyTab, ZamControlMask));
  EXPECT_EQ(focusName(p), "a");
  EXPECT_FALSE(p.send(ZamKeyDown, ZamKeyTab, 0, 0, ZamLeftButtonMask));
  EXPECT_EQ(focusName(p), "a");
}

TEST(ZamGadgetContainerTest, TiesGoToTheLaterObjectAndInactiveOnesAreSkipped) {
  GadgetPanel p;
  add(p, "first", ZamRect{10, 10, 20, 10});
  add(p, "second", ZamRect{10, 10, 20, 10});
  Probe* off = add(p, "off", ZamRect{10, 40, 20, 10});
  add(p, "last", ZamRect{10, 70, 20, 10});
  off->setActive(false);
  // Two objects at the same place are both visited, the later one first.
  const char* order[] = {"second", "first", "last", "second", "first"};
  for (const char* name : order) {
    p.key(ZamKeyTab);
    EXPECT_EQ(focusName(p), name);
  }
  const char* back[] = {"second", "last", "first", "second"};
  for (const char* name : back) {
    p.key(ZamKeyTab, ZamShiftMask);
    EXPECT_EQ(focusName(p), name);
  }
  // An inactive gadget keeps a focus it already has.
  off->setActive(true);
  p.panel->setFocus(off);
  off->setActive(false);
  EXPECT_EQ(focusName(p), "off");
  EXPECT_EQ(p.panel->getFocus(), off);
}

TEST(ZamGadgetContainerTest, ExplicitChainsAreFollowedAndCyclesFallBack) {
  GadgetPanel p;
  Probe* a = add(p, "a", ZamRect{10, 10, 20, 10});
  Probe* b = add(p, "b", ZamRect{10, 30, 20, 10});
  Probe* c = add(p, "c", ZamRect{10, 50, 20, 10});
  a->setNextFocus(ZamGetSymbol("c", 1));
  EXPECT_EQ(p.panel->getNextFocus(a), c);
  // A chain through ineligible objects only, back to itself: geometric order.
  c->setSensitive(false);
  b->setSensitive(false);
  c->setNextFocus(ZamGetSymbol("b", 1));
  b->setNextFocus(ZamGetSymbol("c", 1));
  Probe* d = add(p, "d", ZamRect{10, 70, 20, 10});
  EXPECT_EQ(p.panel->getNextFocus(a), d);
  // An object marked last has no next one; one marked first is the first.
  d->setNextFocus(nullptr);
  EXPECT_EQ(p.panel->getNextFocus(d), nullptr);
  EXPECT_EQ(p.panel->getLastFocus(), d);
  d->setPrevFocus(nullptr);
  EXPECT_EQ(p.panel->getFirstFocus(), d);
}

TEST(ZamGadgetContainerTest, FocusMovesWithCallbacksInOrder) {
  GadgetPanel p;
  std::vector<std::string> log;
  Probe* a = add(p, "a", ZamRect{10, 10, 20, 10}, &log);
  add(p, "b", ZamRect{10, 30, 20, 10}, &log);
  p.panel->setFocus(a);
  p.key(ZamKeyTab);
  // The key goes to the focus first, which leaves Tab to the container; the
  // key-up reaches "b", which did not have the focus at the key-down... as
  // the focus at key-up is the one to give it.
  std::vector<std::string> expected = {"a:15", "a:in", "a:2", "a:16", "a:out", "b:15", "b:in"};
  ASSERT_GE(log.size(), expected.size());
  log.resize(expected.size());
  EXPECT_EQ(log, expected);
}

TEST(ZamGadgetContainerTest, AFocusCallbackMayCloseItsOwnPanel) {
  struct Case {
    const char* what;
    bool onFocusOut;
  };
  const Case cases[] = {{"focus out", true}, {"focus in", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GadgetPanel p;
    Probe* a = add(p, "a", ZamRect{10, 10, 20, 10});
    Probe* b = add(p, "b", ZamRect{10, 30, 20, 10});
    static GadgetPanel* current;
    current = &p;
    auto close = [](ZamGraphic*, ZamWord) {
      delete current->panel;
      current->panel = nullptr;
    };
    const ZamGadgetSymbols& s = ZamGadgetSymbols::get();
    if (c.onFocusOut)
      a->addCallback(s.focusOut, close);
    else
      b->addCallback(s.focusIn, close);
    p.panel->setFocus(a);
    EXPECT_TRUE(p.send(ZamKeyDown, ZamKeyTab));
    EXPECT_EQ(p.panel, nullptr);
  }
}

TEST(ZamGadgetContainerTest, DetachingClearsEveryReferenceAndTheGrab) {
  GadgetPanel p;
  Probe* a = add(p, "a", ZamRect{10, 10, 20, 10});
  add(p, "b", ZamRect{10, 30, 20, 10});
  p.send(ZamPointerMoved, 0, 15, 15);
  p.send(ZamButtonDown, 1, 15, 15, 0);
  EXPECT_EQ(p.panel->getFocus(), a);
  EXPECT_EQ(p.panel->getPressedGadget(), a);
  EXPECT_EQ(p.panel->getEnteredGadget(), a);
  p.panel->setGrab(a);
  ASSERT_TRUE(p.panel->removeObject(a, false));
  EXPECT_EQ(p.panel->getFocus(), nullptr);
  EXPECT_EQ(p.panel->getPressedGadget(), nullptr);
  EXPECT_EQ(p.panel->getEnteredGadget(), nullptr);
  EXPECT_EQ(p.panel->getRestoreFocus(), nullptr);
  EXPECT_EQ(p.panel->getGrab(), nullptr);
  delete a;
  // Events after the removal reach nothing that is gone.
  EXPECT_FALSE(p.send(ZamButtonUp, 1, 15, 15, ZamLeftButtonMask));
  EXPECT_TRUE(p.key(ZamKeyTab));
  EXPECT_EQ(focusName(p), "b");
}

TEST(ZamGadgetContainerTest, APressOnAnObjectThatTakesNoFocusLeavesTheFocus) {
  GadgetPanel p;
  std::vector<std::string> log;
  Probe* a = add(p, "a", ZamRect{10, 10, 20, 10}, &log);
  Probe* label = add(p, "label", ZamRect{10, 40, 20, 10}, &log);
  label->setFocusable(false);
  p.panel->setFocus(a);
  log.clear();
  EXPECT_TRUE(p.send(ZamButtonDown, 1, 15, 45));
  EXPECT_EQ(p.panel->getFocus(), a);
  EXPECT_EQ(p.panel->getPressedGadget(), label);
  EXPECT_EQ(log, (std::vector<std::string>{"label:3"}));
  // Releases and drags go to the pressed object wherever the pointer is.
  EXPECT_TRUE(p.send(ZamButtonDragged, 1, 150, 100, ZamLeftButtonMask));
  EXPECT_TRUE(p.send(ZamButtonUp, 1, 150, 100, ZamLeftButtonMask));
  EXPECT_EQ(log.back(), "label:4");
  // An insensitive object takes nothing.
  label->setSensitive(false);
  log.clear();
  EXPECT_FALSE(p.send(ZamButtonDown, 1, 15, 45));
  EXPECT_TRUE(log.empty());
}

TEST(ZamGadgetContainerTest, WithAGrabTabGoesToTheGrabbingObject) {
  GadgetPanel p;
  std::vector<std::string> log;
  Probe* a = add(p, "a", ZamRect{10, 10, 20, 10}, &log);
  Probe* b = add(p, "b", ZamRect{10, 30, 20, 10}, &log);
  p.panel->setFocus(a);
  p.panel->setGrab(b);
  log.clear();
  EXPECT_TRUE(p.send(ZamKeyDown, ZamKeyTab));
  EXPECT_EQ(p.panel->getFocus(), a);
  EXPECT_EQ(log, (std::vector<std::string>{"b:2"}));
  p.panel->removeGrab();
  p.key(ZamKeyTab);
  EXPECT_EQ(p.panel->getFocus(), b);
}

TEST(ZamGadgetContainerTest, ThePointerEntersAndLeavesGadgets) {
  GadgetPanel p;
  std::vector<std::string> log;
  Probe* a = add(p, "a", ZamRect{10, 10, 20, 10}, &log);
  add(p, "b", ZamRect{10, 30, 20, 10}, &log);
  static int entered = 0, left = 0;
  entered = left = 0;
  a->addCallback(ZamGadgetSymbols::get().enterGadget, [](ZamGraphic*, ZamWord) { ++entered; });
  a->addCallback(ZamGadgetSymbols::get().leaveGadget, [](ZamGraphic*, ZamWord) { ++left; });
  p.send(ZamPointerMoved, 0, 15, 15);
  p.send(ZamPointerMoved, 0, 16, 15);
  p.send(ZamPointerMoved, 0, 15, 35);
  p.send(ZamLeaveWindow, 0, 300, 300);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(left, 1);
  std::vector<std::string> expected = {"a:20", "a:7", "a:7", "a:21", "b:20", "b:7", "b:21"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(p.panel->getEnteredGadget(), nullptr);
}

TEST(ZamGadgetContainerTest, TheViewsFocusRestoresTheLastFocus) {
  GadgetPanel p;
  add(p, "a", ZamRect{10, 10, 20, 10});
  Probe* b = add(p, "b", ZamRect{10, 30, 20, 10});
  p.panel->setFocus(b);
  p.send(ZamFocusOut, 0);
  EXPECT_EQ(p.panel->getFocus(), nullptr);
  EXPECT_EQ(p.panel->getRestoreFocus(), b);
  p.send(ZamFocusIn, 0);
  EXPECT_EQ(p.panel->getFocus(), b);
  p.panel->allowFocus(false);
  p.panel->setFocus(nullptr);
  EXPECT_EQ(p.panel->getFocus(), b);
}

TEST(ZamGadgetContainerTest, TabInANestedContainerAsksTheParent) {
  GadgetPanel p;
  Probe* outer = add(p, "outer", ZamRect{10, 10, 20, 10});
  auto* inner = new ZamGadgetContainer(p.panel, ZamRect{50, 50, 100, 60}, true);
  auto* only = new Probe(p.display.get(), ZamRect{5, 5, 20, 10}, nullptr, "only");
  inner->addObject("only", only, false);
  inner->setFocus(only);
  EXPECT_EQ(inner->getFocus(), only);
  ZamEvent tab;
  tab.type = ZamKeyDown;
  tab.detail = ZamKeyTab;
  EXPECT_TRUE(inner->takeInput(tab));
  EXPECT_EQ(p.panel->getFocus(), outer);
  delete inner;
}

// A panel inside the panel stands in its Tab order where the object that shows it stands: a
// container rectangle's panel between the gadgets around the rectangle, a notebook's page
// right after its tabs. Tab on the tabs goes into the page at its first gadget whatever the
// page had last; Shift+Tab goes back out the way Tab came in, from the page onto the tabs and
// from the tabs to the gadget before them.
TEST(ZamGadgetContainerTest, APanelInsideThePanelStandsInItsTabOrderWhereItIsShown) {
  GadgetPanel p;
  add(p, "before", ZamRect{10, 2, 20, 10});
  auto* area = new ZamGadgetContainerRectangle(p.display.get(), ZamRect{10, 15, 150, 30});
  p.panel->addObject("area", area, false);
  ZamGadgetContainer* inner = area->getGadgetContainer();
  auto* notebook = new ZamNotebook(p.display.get(), ZamRect{10, 48, 150, 55});
  notebook->addPage(new ZamNotebookPage("Un"));
  p.panel->addObject("tabs", notebook, false);
  auto* page = dynamic_cast<ZamGadgetContainer*>(notebook->getPage(0)->getView());
  add(p, "after", ZamRect{10, 106, 20, 10});
  ASSERT_NE(inner, nullptr);
  ASSERT_NE(page, nullptr);
  for (const char* name : {"in1", "in2"})
    inner->addObject(name, new Probe(p.display.get(), ZamRect{name[2] == '1' ? 5 : 40, 5, 20, 10}, nullptr, name),
                     false);
  for (const char* name : {"page1", "page2"})
    page->addObject(name, new Probe(p.display.get(), ZamRect{name[4] == '1' ? 5 : 40, 5, 20, 10}, nullptr, name),
                    false);
  const auto keyboardAt = [&p] {
    auto* panel = dynamic_cast<ZamGadgetContainer*>(p.display->getFocusView());
    ZamGraphic* focus = panel != nullptr ? panel->getFocus() : nullptr;
    return std::string(focus != nullptr ? focus->getName() : "-");
  };
  const auto tab = [&p](std::uint16_t modifiers) {
    ZamEvent key;
    key.type = ZamKeyDown;
    key.detail = ZamKeyTab;
    key.modifiers = modifiers;
    dynamic_cast<ZamGadgetContainer*>(p.display->getFocusView())->takeInput(key);
  };
  p.panel->setFocus(p.panel->getObject("before"));
  const std::vector<std::string> ring = {"in1", "in2", "tabs", "page1", "page2", "after", "before"};
  std::vector<std::string> forward, backward;
  for (int round = 0; round < 2; ++round)
    for (std::size_t i = 0; i < ring.size(); ++i) {
      tab(0);
      forward.push_back(keyboardAt());
    }
  for (std::size_t i = 0; i < ring.size(); ++i) {
    tab(ZamShiftMask);
    backward.push_back(keyboardAt());
  }
  std::vector<std::string> twice = ring;
  twice.insert(twice.end(), ring.begin(), ring.end());
  EXPECT_EQ(forward, twice);
  EXPECT_EQ(backward, (std::vector<std::string>{"after", "page2", "page1", "tabs", "in2", "in1", "before"}));
}

namespace {

// Tab (or Shift+Tab) typed count times wherever the keyboard is; where it is after each.
std::vector<std::string> walk(GadgetPanel& p, std::size_t count, bool backward) {
  std::vector<std::string> stops;
  for (std::size_t i = 0; i < count; ++i) {
    ZamEvent key;
    key.type = ZamKeyDown;
    key.detail = ZamKeyTab;
    key.modifiers = backward ? ZamShiftMask : 0;
    auto* panel = dynamic_cast<ZamGadgetContainer*>(p.display->getFocusView());
    if (panel != nullptr) panel->takeInput(key);
    panel = dynamic_cast<ZamGadgetContainer*>(p.display->getFocusView());
    ZamGraphic* focus = panel != nullptr ? panel->getFocus() : nullptr;
    stops.push_back(focus != nullptr ? focus->getName() : "-");
  }
  return stops;
}

}  // namespace

// A panel inside the panel is entered where its place stands in the Tab order, be it named by
// the chain (which goes against the places here: the panel's place is the lowest) or found
// among the places; it is passed over, both ways, when it takes no keyboard: a panel that
// allows no focus, a place greyed or hidden.
TEST(ZamGadgetContainerTest, ThePlaceOfAPanelIsEnteredByTabOrPassedOverWhenItTakesNoKeyboard) {
  const struct {
    const char* what;
    bool chained;
    const char* how;
    std::vector<std::string> ring;  // from "before"
  } cases[] = {
      {"named by the chain", true, "", {"in1", "in2", "after", "before"}},
      {"a greyed place named by the chain", true, "greyed", {"after", "before"}},
      {"a hidden place named by the chain", true, "hidden", {"after", "before"}},
      {"found among the places", false, "", {"after", "in1", "in2", "before"}},
      {"a panel that allows no focus", false, "no focus", {"after", "before"}},
      {"a greyed place", false, "greyed", {"after", "before"}},
      {"a hidden place", false, "hidden", {"after", "before"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GadgetPanel p;
    Probe* before = add(p, "before", ZamRect{10, 2, 20, 10});
    Probe* after = add(p, "after", ZamRect{10, 15, 20, 10});
    auto* area = new ZamGadgetContainerRectangle(p.display.get(), ZamRect{10, 40, 150, 30});
    p.panel->addObject("area", area, false);
    ZamGadgetContainer* inner = area->getGadgetContainer();
    ASSERT_NE(inner, nullptr);
    for (const char* name : {"in1", "in2"})
      inner->addObject(name, new Probe(p.display.get(), ZamRect{name[2] == '1' ? 5 : 40, 5, 20, 10}, nullptr, name),
                       false);
    if (c.chained) {
      before->clearPrevFocus();
      before->setNextFocus(ZamGetSymbol("area", 1));
      area->setPrevFocus(ZamGetSymbol("before", 1));
      area->setNextFocus(ZamGetSymbol("after", 1));
      after->setPrevFocus(ZamGetSymbol("area", 1));
      after->clearNextFocus();
    }
    const std::string how = c.how;
    if (how == "no focus") inner->allowFocus(false);
    if (how == "greyed") area->setSensitive(false);
    if (how == "hidden") p.panel->setVisible(area, false, false);
    p.panel->setFocus(before);
    std::vector<std::string> twice = c.ring, back;
    twice.insert(twice.end(), c.ring.begin(), c.ring.end());
    EXPECT_EQ(walk(p, twice.size(), false), twice) << "Tab";
    for (std::size_t i = 1; i <= c.ring.size(); ++i)
      back.push_back(c.ring[(2 * c.ring.size() - 1 - i) % c.ring.size()]);
    EXPECT_EQ(walk(p, back.size(), true), back) << "Shift+Tab";
  }
}

// A panel inside a panel whose marked first gadget is greyed and leads to no other is left
// by Tab; when the panel around it has nothing else, the walk comes back to it and ends
// there instead of going round for ever.
TEST(ZamGadgetContainerTest, TabEndsWhenItComesBackToAPanelItCannotEnter) {
  GadgetPanel p;
  auto* area = new ZamGadgetContainerRectangle(p.display.get(), ZamRect{10, 10, 150, 60});
  p.panel->addObject("area", area, false);
  ZamGadgetContainer* inner = area->getGadgetContainer();
  ASSERT_NE(inner, nullptr);
  auto* upper = new Probe(p.display.get(), ZamRect{5, 5, 20, 10}, nullptr, "upper");
  inner->addObject("upper", upper, false);
  auto* lower = new Probe(p.display.get(), ZamRect{5, 30, 20, 10}, nullptr, "lower");
  inner->addObject("lower", lower, false);
  lower->clearPrevFocus();
  lower->setSensitive(false);
  inner->setFocus(upper);
  ZamEvent tab;
  tab.type = ZamKeyDown;
  tab.detail = ZamKeyTab;
  EXPECT_TRUE(inner->takeInput(tab));
  EXPECT_EQ(inner->getFocus(), upper);
}

// The ends of a panel's chain are marked once, but whether an end can take the focus is
// asked as the key comes: an end greyed, made inactive or hidden since hands on to its
// neighbour along the chain, so that Tab and Shift+Tab out of a panel inside it land on a
// gadget.
TEST(ZamGadgetContainerTest, AMarkedEndThatCannotTakeTheFocusNowHandsOnToItsNeighbour) {
  const struct {
    bool last;
    const char* how;
  } cases[] = {{false, "greyed"}, {false, "inactive"}, {false, "hidden"},
               {true, "greyed"},  {true, "inactive"},  {true, "hidden"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.last ? "last, " : "first, ") << c.how);
    GadgetPanel p;
    Probe* first = add(p, "first", ZamRect{10, 10, 20, 10});
    Probe* upper = add(p, "upper", ZamRect{10, 30, 20, 10});
    Probe* lower = add(p, "lower", ZamRect{10, 60, 20, 10});
    Probe* last = add(p, "last", ZamRect{10, 100, 20, 10});
    // The chain goes first, lower, upper, last: against the order of places.
    first->setPrevFocus(nullptr);
    first->setNextFocus(ZamGetSymbol("lower", 1));
    lower->setPrevFocus(ZamGetSymbol("first", 1));
    upper->setNextFocus(ZamGetSymbol("last", 1));
    last->setPrevFocus(ZamGetSymbol("upper", 1));
    last->setNextFocus(nullptr);
    auto* inner = new ZamGadgetContainer(p.panel, ZamRect{50, 40, 100, 40}, true);
    auto* only = new Probe(p.display.get(), ZamRect{5, 5, 20, 10}, nullptr, "only");
    inner->addObject("only", only, false);
    Probe* end = c.last ? last : first;
    const std::string how = c.how;
    if (how == "greyed") end->setSensitive(false);
    if (how == "inactive") end->setActive(false);
    if (how == "hidden") p.panel->setVisible(end, false, false);
    const std::string neighbour = c.last ? "upper" : "lower";
    ZamGraphic* answer = c.last ? p.panel->getLastFocus() : p.panel->getFirstFocus();
    EXPECT_EQ(answer != nullptr ? answer->getName() : "-", neighbour);
    inner->setFocus(only);
    ZamEvent tab;
    tab.type = ZamKeyDown;
    tab.detail = ZamKeyTab;
    tab.modifiers = c.last ? ZamShiftMask : 0;
    EXPECT_TRUE(inner->takeInput(tab));
    EXPECT_EQ(focusName(p), neighbour);
    delete inner;
  }
}

TEST(ZamGadgetContainerTest, AResizeMovesObjectsByTheirAttachments) {
  GadgetPanel p;
  Probe* fixed = add(p, "fixed", ZamRect{150, 10, 40, 20});
  ZamGraphicHolder::attachNamed(fixed, 2, 1, 10);
  ZamGraphicHolder::attachNamed(fixed, 32, 0, 0);
  Probe* loose = add(p, "loose", ZamRect{10, 10, 40, 20});
  p.panel->resize(300, 120);
  ZamDispatchPending();
  ZamRect box;
  fixed->boundingBox(box, nullptr);
  EXPECT_EQ(std::int32_t(box.right()), 290);
  loose->boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{10, 10, 40, 20}));
}

TEST(ZamGadgetContainerTest, AScriptMakesAHiddenPanelThroughTheConstructorMethod) {
  GadgetPanel p;
  ZamSymbol* constructor = ZamGetSymbol("constructor", 1);
  ZamValue call(constructor);
  ASSERT_TRUE(p.panel->getValueDescriptor(call));
  ASSERT_EQ(call.getArgumentCount(), 6);
  ZamValue* a = call.getArguments();
  EXPECT_TRUE(a[4].toBoolean());  // accelerators unless told otherwise
  a[1] = "script";
  a[2] = "Fen\xEAtre";
  auto* size = new ZamRectValue(5, 6, 120, 80);
  a[3].setObject(size, size->getClassInfo());
  // No window stood for: allowed.
  ASSERT_TRUE(p.panel->applyValue(call));
  auto* made = dynamic_cast<ZamGadgetContainer*>(a[0].getObject());
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, p.panel);
  EXPECT_STREQ(made->getName(), "script");
  EXPECT_STREQ(made->getTitle(), "Fen\xEAtre");
  EXPECT_FALSE(made->isVisible());
  a[0].empty();
  delete made;
  // Without a rectangle nothing is made: the size argument is at fault.
  ZamValue bad(constructor);
  ASSERT_TRUE(p.panel->getValueDescriptor(bad));
  bad.getArguments()[1] = "none";
  EXPECT_FALSE(p.panel->applyValue(bad));
  int detail = 0;
  EXPECT_EQ(ZamGetValueError(&detail), kZamValueNull);
  EXPECT_EQ(detail, 3);
  EXPECT_EQ(bad.getArguments()[0].getObject(), nullptr);
}

TEST(ZamGadgetContainerTest, PropertiesReadSetAndReadAgain) {
  GadgetPanel p;
  ZamGadgetContainer& panel = *p.panel;
  expectAccessorsInOrder(
      panel, {"constructor", "setFocus", "getFocus", "allowFocus", "getGrab", "setGrab", "removeGrab", "autoResize"});
  expectPropertiesRoundTrip(panel, p.display.get(), {{"allowFocus", "false"}, {"autoResize", "false"}});
  EXPECT_FALSE(panel.isFocusAllowed());
  EXPECT_FALSE(panel.getAutoResize());
  expectUnknownNameRefused(panel);
  // Each method's descriptor: its return slot and its arguments' names, types and first values.
  expectMethodsDescribed(
      panel, {{"constructor",
               "return:Object[] name:String= title:String= size:Object[] useacc:Boolean=true transientFor:Object[]"},
              {"setFocus", "return:None object:Object[ZamGraphic]"},
              {"getFocus", "return:Object[ZamGraphic]"},
              {"getGrab", "return:Object[ZamGraphic]"},
              {"setGrab", "return:None object:Object[ZamGraphic]"},
              {"removeGrab", "return:None"}});
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(panel, "autoResize", point);
  // A method is neither read nor set as a value.
  ZamValue method(ZamGetSymbol("getFocus", 1));
  ZamSetValueError(kZamValueNoError, 0);
  panel.queryValue(method);
  EXPECT_EQ(ZamGetValueError(), kZamValueMethodOrBadArgument);
  method = true;
  ZamSetValueError(kZamValueNoError, 0);
  EXPECT_FALSE(panel.changeValue(method));
  EXPECT_EQ(ZamGetValueError(), kZamValueNotAPlainValue);
}

TEST(ZamGadgetContainerTest, AReplacementFollowsThePanelAsTheReplacedObjectDid) {
  enum Layout { kSides, kGuides };
  struct Case {
    Layout layout;
    ZamRect expected;  // after the panel grows from 200 to 300 wide
  };
  // Kept 10 from the right edge; or stretched by the one guide of the width.
  const Case cases[] = {{kSides, ZamRect{250, 10, 40, 20}}, {kGuides, ZamRect{10, 10, 140, 20}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    GadgetPanel p;
    ZamGraphicHolder* holder = p.panel->getHolder();
    holder->resetGuides(GadgetPanel::kWidth, GadgetPanel::kHeight);
    ZamRect place = c.layout == kSides ? ZamRect{150, 10, 40, 20} : ZamRect{10, 10, 40, 20};
    Probe* old = add(p, "place", place);
    if (c.layout == kSides) {
      ZamGraphicHolder::attachNamed(old, 2, 1, 10);
      ZamGraphicHolder::attachNamed(old, 32, 0, 0);
    } else {
      holder->attach(old, ZamGuideHandler::kHorizontal, 0, 100, 0, 0, 0);
    }
    p.panel->setFocus(old, false);
    auto* replacement = new Probe(p.display.get(), place, nullptr, "new");
    p.panel->replace(old, replacement, false);
    EXPECT_EQ(p.panel->getFocus(), nullptr) << "nothing points at the object given back";
    delete old;
    EXPECT_EQ(p.panel->getObject("place"), replacement);
    p.panel->resize(300, GadgetPanel::kHeight);
    ZamDispatchPending();
    ZamRect box;
    replacement->boundingBox(box, nullptr);
    EXPECT_EQ(box, c.expected);
  }
}

TEST(ZamGadgetContainerTest, OnlyTheAltModifierTakesAKeyToTheMenuBarsMnemonics) {
  struct Case {
    std::uint16_t modifiers;
    bool toTheBar;
  };
  const Case cases[] = {{ZamAltMask, true}, {ZamAltMask | ZamShiftMask, true}, {0x400, false}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modifiers);
    GadgetPanel p;
    std::vector<std::string> log;
    auto* bar = new MnemonicBar(p.display.get(), &log);
    p.panel->addObject("bar", bar, false);
    // Keys go to the focus unless Alt takes them to the bar.
    p.panel->setFocus(add(p, "field", ZamRect{10, 50, 40, 20}), false);
    p.send(ZamKeyDown, 'F', 0, 0, c.modifiers);
    EXPECT_EQ(log, c.toTheBar ? std::vector<std::string>{"bar:2"} : std::vector<std::string>{});
  }
}
