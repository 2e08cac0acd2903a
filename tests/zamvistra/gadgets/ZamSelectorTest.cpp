/*
 * Checks a group of radio toggles that keeps at most one member on. SelectorPanel reads the group
 * from panel text, gives it the focus and counts its callbacks; the tests then click members, send
 * keys or call the selector directly. After each step the selected index, the members' own states
 * and the count have to agree. A change by the user fires once, and a change by the program fires
 * nothing.
 */
#include "zamvistra/gadgets/ZamSelector.h"

#include "GadgetBoard.h"
#include "GadgetPanel.h"
#include "zamvistra/gadgets/ZamToggle.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

#include <memory>
#include <sstream>
#include <string>

namespace {

int fired = 0;
void countFire(ZamGraphic*, ZamWord) { ++fired; }

// The number just before Y is the toggle's state. It is 0 for each member, so the one that shows
// as on is turned on by the selector's index.
std::string toggle(int y, const char* label) {
  return "{ -1 0 ZamToggle 10 " + std::to_string(y) + " 80 20 F1 0 1 2 1 0 0 Y \"" + label + "\" }\n";
}

// The evolution choice of a results panel: three radio toggles, the second
// one selected.
struct SelectorPanel : GadgetPanel {
  explicit SelectorPanel(const char* selected = "1") {
    // The first number after the class name is the selected index, the second the count of
    // members. The last label is split in two because a hex escape takes in every hex digit that
    // follows, and the final e would become part of it.
    std::istringstream in(std::string("// Zam Version: 3.0\n// Creator class: ZamContainerOutput\nZamObjects 1\n") +
                          "{ 0 0 ZamSelector " + selected + " 3\n" + toggle(10, "^Jour") + toggle(40, "^Mois") +
                          toggle(70,
                                 "^Ann\xE9"
                                 "e") +
                          "} 96 \"Evolution\" \"Selector\"\nEOF\n");
    EXPECT_TRUE(panel->read(in));
    selector = dynamic_cast<ZamSelector*>(panel->getObject("Evolution"));
    // A constructor cannot use the fatal assertions, so it leaves the pointer null and the tests
    // check it before going on.
    if (selector == nullptr) return;
    selector->addCallback(ZamGraphicSymbols::get().genericCallback, countFire);
    panel->setFocus(selector, false);
    fired = 0;
  }
  ZamToggle* member(int i) const { return dynamic_cast<ZamToggle*>(selector->getObjects()[std::size_t(i)]); }
  // The result tells whether the press was taken; the release is sent in either case, so no click
  // is left half done.
  bool clickOn(int i) {
    const ZamRect& r = member(i)->getRect();
    bool taken = send(ZamButtonDown, 1, r.x + 5, r.y + std::int32_t(r.height / 2));
    send(ZamButtonUp, 1, r.x + 5, r.y + std::int32_t(r.height / 2));
    return taken;
  }
  ZamSelector* selector = nullptr;
};

}  // namespace

TEST(ZamSelectorTest, AReadSelectorShowsItsMemberAndIsStoredOff) {
  std::string once;
  {
    SelectorPanel p;
    ASSERT_NE(p.selector, nullptr);
    EXPECT_EQ(ZamViewInteractor::of(p.selector), ZamFindViewInteractor("Selector"));
    EXPECT_EQ(p.selector->getSelectedIndex(), 1);
    EXPECT_FALSE(p.member(0)->getState());
    EXPECT_TRUE(p.member(1)->getState());
    once = written(*p.selector);
    // Index 1 of 3 members. The selection is stored here alone, since the members are written as
    // off.
    EXPECT_EQ(once.substr(0, 4), "1 3\n");
    // Written with every member off, and on again after.
    EXPECT_EQ(once.find(" 1 Y"), std::string::npos);
    EXPECT_TRUE(p.member(1)->getState());
    std::unique_ptr<ZamGraphic> twin(p.selector->copy());
    EXPECT_EQ(written(*twin), once);
  }
  // Built from the fixture's text again, to show that a second panel writes the same entry.
  SelectorPanel again;
  EXPECT_EQ(written(*again.selector), once);
}

TEST(ZamSelectorTest, TheMouseAndTheKeysChooseAndFireOncePerChange) {
  SelectorPanel p;
  ASSERT_NE(p.selector, nullptr);
  struct Step {
    const char* what;
    int click;
    std::uint16_t key;
    int selected, fired;
  };
  // The steps build on one another, and the last column is a running total. Starting from index 1,
  // the clicks and keys lead to 0, 0, 2, 0, 1 and 1. Choosing the member that is already selected
  // adds nothing to the count. The letter after the caret in a label is its key, in either case.
  const Step steps[] = {
      {"click the first", 0, 0, 0, 1},
      {"click it again", 0, 0, 0, 1},
      {"up wraps to the last", -1, ZamKeyUpArrow, 2, 2},
      {"down wraps to the first", -1, ZamKeyRightArrow, 0, 3},
      {"mnemonic", -1, 'm', 1, 4},
      {"mnemonic of the selected one", -1, 'M', 1, 4},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.click >= 0)
      EXPECT_TRUE(p.clickOn(s.click));
    else
      p.key(s.key);
    EXPECT_EQ(p.selector->getSelectedIndex(), s.selected);
    EXPECT_EQ(fired, s.fired);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p.member(i)->getState(), i == s.selected);
  }
  // An insensitive member is passed over and cannot be clicked.
  p.member(2)->setSensitive(false);
  // From index 1 the next member would be 2. It is insensitive, so the search goes on and wraps to
  // 0.
  p.key(ZamKeyDownArrow);
  EXPECT_EQ(p.selector->getSelectedIndex(), 0);
  p.clickOn(2);
  EXPECT_EQ(p.selector->getSelectedIndex(), 0);
  // Other keys are left to the panel.
  EXPECT_FALSE(p.send(ZamKeyDown, ZamKeyHome));
}

TEST(ZamSelectorTest, TheProgramsChoicesTellNobody) {
  SelectorPanel p;
  ASSERT_NE(p.selector, nullptr);
  p.selector->setSelected(p.member(2));
  EXPECT_EQ(p.selector->getSelectedIndex(), 2);
  EXPECT_FALSE(p.member(1)->getState());
  p.selector->setSelected(nullptr);
  EXPECT_EQ(p.selector->getSelectedIndex(), -1);
  EXPECT_FALSE(p.member(2)->getState());
  p.selector->setSelected(p.member(0));
  ZamGraphic* first = p.member(0);
  // Removing a member hands it back to the caller, which has to delete it. As it was the selected
  // one, the selection becomes empty.
  p.selector->removeObject(first);
  EXPECT_EQ(p.selector->getSelected(), nullptr);
  delete first;
  p.selector->setSelected(p.member(1));
  // Two members remain and the second is selected. Taking out the one before it moves the selected
  // member from index 1 to 0 without losing the selection.
  ZamGraphic* second = p.member(0);
  p.selector->removeObject(second);
  delete second;
  EXPECT_EQ(p.selector->getSelectedIndex(), 0);
  EXPECT_EQ(fired, 0);
}

TEST(ZamSelectorTest, BadEntriesLeaveNoSelection) {
  struct Case {
    const char* entry;
    std::size_t members;
  };
  // The first entry selects index 5 in a group of one. The second selects index 1, but that member
  // has an unknown class and cannot be created.
  const Case cases[] = {
      {"{ 0 0 ZamSelector 5 1\n{ -1 0 ZamToggle 10 10 80 20 F1 0 1 2 1 0 0 Y \"A\" }\n} 32 \"S\"\n", 1},
      {"{ 0 0 ZamSelector 1 2\n{ -1 0 ZamToggle 10 10 80 20 F1 0 1 2 1 0 0 Y \"A\" }\n{ -1 0 Nothing 1 }\n} 32 \"S\"\n",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    GadgetPanel p;
    std::istringstream in(std::string("// Zam Version: 3.0\n// Creator class: ZamContainerOutput\nZamObjects 1\n") +
                          c.entry + "EOF\n");
    p.panel->read(in);
    auto* selector = dynamic_cast<ZamSelector*>(p.panel->getObject("S"));
    // Refusing the whole entry is accepted too. A selector that does come out must not hold more
    // members than could be read, nor point at one that does not exist.
    if (selector == nullptr) continue;
    EXPECT_LE(selector->getCardinal(), c.members);
    EXPECT_EQ(selector->getSelected(), nullptr);
  }
}
