/*
 * Drives an option menu with simulated keys and pointer events and checks its selected index, its
 * list and the indexes its callback recorded. Each test starts from a fresh OptionPanel, and many
 * first call setSelected with false to get a known start without an entry in changes. The arrow
 * keys step the selection with the list closed, while the pointer opens the list and chooses from
 * it. Both ways end in the gadget's action, which goes to the callback or, when one is set, to an
 * interactor.
 */
#include "zamvistra/menus/internal/ZamOptionMenu.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueInterface.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/GadgetBoard.h"
#include "zamvistra/gadgets/ZamGadgetInteractor.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"
#include "zamvistra/menus/MenuPanel.h"

#include <functional>

namespace {

// Four labels make 0 to 3 the valid indexes; the tests rely on 3 being the last and 4 the first
// one refused.
const char* const kOptionBands[] = {"3 MHz", "7 MHz", "14 MHz", "21 MHz"};

// The callback is given the address of changes, so the panel must not move while the gadget can
// fire. The gadget spans x 20 to 139 and y 20 to 41, which the points used in the tests depend on.
struct OptionPanel : MenuPanel {
  OptionPanel() : MenuPanel("windows") {
    option = new ZamOptionMenu(display.get(), ZamRect{20, 20, 120, 22}, 4, kOptionBands, 2);
    panel->addObject("Bande", option, false);
    option->setCallback(ZamGraphicSymbols::get().genericCallback, changed, ZamToWord(&changes));
  }
  static void changed(ZamGraphic* graphic, ZamWord data) {
    ZamFromWord<std::vector<int>>(data)->push_back(static_cast<ZamOptionMenu*>(graphic)->getSelected());
  }
  ZamPoint itemOnScreen(std::uint16_t index) { return itemCentre(option->getDropDown(), index); }

  ZamOptionMenu* option;
  std::vector<int> changes;
};

}  // namespace

TEST(ZamOptionMenuTest, ASelectionEqualToTheCountFailsAndChangesNothing) {
  OptionPanel p;
  p.option->setSelected(1, false);
  struct Case {
    std::uint32_t index;
    bool accepted;
  };
  // The accepted and refused values alternate, so each refusal has a different selection to
  // preserve: 3 must survive the 4, and 0 must survive the 65535.
  const Case cases[] = {{3, true}, {4, false}, {0, true}, {65535, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    std::uint16_t before = p.option->getSelected();
    // Clears the last error, so that the code read below comes from this case and not from an
    // earlier refusal.
    ZamSetValueError(0, 0);
    ZamValue value(ZamGetSymbol("selected", 1));
    value = c.index;
    EXPECT_EQ(p.option->applyValue(value), c.accepted);
    EXPECT_EQ(p.option->getSelected(), c.accepted ? c.index : before);
    EXPECT_EQ(ZamGetValueError(), c.accepted ? 0 : 5);
  }
  ZamValue count(ZamGetSymbol("count", 1));
  p.option->queryValue(count);
  EXPECT_EQ(count.toUInt(), 4u);
  // Setting the selection by name does not fire the action, even when it is accepted.
  EXPECT_TRUE(p.changes.empty());
}

TEST(ZamOptionMenuTest, TheListTakesTheColoursFontPaletteAndThicknessOfTheMenu) {
  OptionPanel p;
  expectTheDropDownFollowsTheGadget(*p.option, *p.display);
}

// A new menu stands at 0. Up wraps to 3, Down wraps to 0, then Down and Up go to 1 and back, which
// gives {3, 0, 1, 0}.
TEST(ZamOptionMenuTest, TheArrowsStepWithWrapAroundAndFireTheActionEachTime) {
  OptionPanel p;
  p.panel->setFocus(p.option, false);
  p.type(kVkUp);
  EXPECT_EQ(p.option->getSelected(), 3);
  p.type(kVkDown);
  EXPECT_EQ(p.option->getSelected(), 0);
  p.type(kVkDown);
  p.type(kVkUp);
  EXPECT_EQ(p.changes, (std::vector<int>{3, 0, 1, 0}));
  EXPECT_FALSE(p.option->getDropDown()->isMapped());
}

// Space, Down and Up act on their release only when they were pressed in the gadget: the
// release of one whose press went elsewhere (it answered a box that was over the panel)
// neither opens the list nor steps the selection.
TEST(ZamOptionMenuTest, OnlyAKeyPressedInTheGadgetActsOnItsRelease) {
  // Each key carries two codes: the one typed at the panel and the one the gadget finds in the
  // event, needed here because the lone release is built by hand. Starting from 1 leaves room for
  // a step either way without wrapping.
  const struct {
    const char* name;
    int key;
    std::uint16_t detail;  // the key as the gadget gets it
    bool opens;
    int selected;  // after the key typed whole, from 1
  } keys[] = {{"Space", kVkSpace, ' ', true, 1},
              {"Down", kVkDown, ZamKeyDownArrow, false, 2},
              {"Up", kVkUp, ZamKeyUpArrow, false, 0}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.name);
    OptionPanel p;
    p.option->setSelected(1, false);
    p.panel->setFocus(p.option, false);
    ZamEvent release;
    release.type = ZamKeyUp;
    release.detail = k.detail;
    // No press went before this release, so the gadget must ignore it. The same key typed whole
    // further down shows that the release does act after a press.
    p.option->handleEvent(release);
    EXPECT_FALSE(p.option->getDropDown()->isMapped()) << "the list opened";
    EXPECT_EQ(p.option->getSelected(), 1) << "the selection moved";
    EXPECT_TRUE(p.changes.empty());
    p.type(k.key);
    EXPECT_EQ(p.option->getDropDown()->isMapped(), k.opens);
    EXPECT_EQ(p.option->getSelected(), k.selected);
    if (k.opens) p.type(kVkEscape);
    EXPECT_FALSE(p.option->getDropDown()->isMapped());
  }
}

TEST(ZamOptionMenuTest, AQuickClickLeavesTheListOpenAndAPressDragReleaseChooses) {
  OptionPanel p;
  p.option->setSelected(2, false);
  p.click(60, 30);
  ZamPopupMenu* list = p.option->getDropDown();
  ASSERT_TRUE(list->isMapped());
  // The list opens on the current selection, set to 2 above.
  EXPECT_EQ(list->getSelectedItemIndex(), 2);
  // After the quick click the arrow is no longer drawn in, yet the open list keeps the grab.
  EXPECT_FALSE(p.option->isPressed());
  EXPECT_TRUE(p.grabbed());
  // The list is as wide as the gadget at least, right under it.
  ZamRect shown = list->getWindow()->globalBBox();
  EXPECT_GE(shown.width, 120u);
  EXPECT_EQ(shown.x, 20);
  // The gadget's top at 20 plus its height of 22.
  EXPECT_EQ(shown.y, 42);
  ZamPoint first = p.itemOnScreen(0);
  // Without the wait, this click could be taken as the second half of a double click with the one
  // that opened the list.
  p.wait(1000);
  p.click(first.x, first.y);
  EXPECT_EQ(p.option->getSelected(), 0);
  EXPECT_FALSE(list->isMapped());
  EXPECT_FALSE(p.grabbed());
  // Press, drag past the double-click time, release on an item.
  p.press(60, 30);
  EXPECT_TRUE(p.option->isPressed());
  p.wait(1000);
  ZamPoint last = p.itemOnScreen(3);
  p.drag(last.x, last.y);
  // The arrow comes up as soon as the pointer is over the list, before the button is released.
  EXPECT_FALSE(p.option->isPressed());
  p.release(last.x, last.y);
  EXPECT_EQ(p.option->getSelected(), 3);
  // Choosing the shown label again still fires the action.
  p.click(60, 30);
  p.wait(1000);
  p.click(last.x, last.y);
  // One entry for each choice: 0 by click, 3 by drag, and 3 again though the selection did not
  // change.
  EXPECT_EQ(p.changes, (std::vector<int>{0, 3, 3}));
  EXPECT_FALSE(p.grabbed());
}

namespace {

// Takes the gadget's action over: the selection it reached is noted and
// the gadget's own callbacks do not run.
struct ActionKeeper : ZamGadgetInteractor {
  // The cast holds because the keeper is set on option menus alone.
  void action(ZamGadget* gadget) override { seen.push_back(static_cast<ZamOptionMenu*>(gadget)->getSelected()); }
  std::vector<int> seen;
};

}  // namespace

TEST(ZamOptionMenuTest, TheActionGoesToTheInteractorTheHolderKeepsForTheGadget) {
  struct Case {
    const char* name;
    std::function<void(OptionPanel&)> steps;
    std::vector<int> seen;
  };
  // Both cases start from 0. Down and Up report 1 and then 0, while choosing the last item reports
  // a single 3 with no steps between.
  const Case cases[] = {
      {"arrow keys",
       [](OptionPanel& p) {
         p.panel->setFocus(p.option, false);
         p.type(kVkDown);
         p.type(kVkUp);
       },
       {1, 0}},
      {"an item chosen in the list",
       [](OptionPanel& p) {
         p.click(60, 30);
         p.wait(1000);
         ZamPoint last = p.itemOnScreen(3);
         p.click(last.x, last.y);
       },
       {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OptionPanel p;
    p.option->setSelected(0, false);
    ActionKeeper keeper;
    ZamViewInteractor::set(p.option, &keeper);
    c.steps(p);
    EXPECT_EQ(keeper.seen, c.seen);
    // The panel's own callback stays silent, as the keeper has taken the action over.
    EXPECT_TRUE(p.changes.empty());
    // The keeper is declared after the panel and so destroyed before it. Taking it off here keeps
    // the gadget from being left with a pointer to a dead object.
    ZamViewInteractor::set(p.option, nullptr);
  }
}

TEST(ZamOptionMenuTest, DraggingOutAndBackPressesTheArrowUntilThePointerEntersTheList) {
  OptionPanel p;
  p.press(130, 30);
  p.wait(1000);
  ASSERT_TRUE(p.option->getDropDown()->isMapped());
  struct Step {
    ZamPoint at;
    bool pressed;
  };
  ZamPoint inside = p.itemOnScreen(1);
  // Dragging to (60, 30) lets the arrow up although the point is inside the gadget, where a first
  // press would push it in. Back at (130, 30) it goes down again, but the same point at the end
  // has no effect, because the pointer has been in the list by then.
  const Step steps[] = {{{60, 30}, false}, {{130, 30}, true}, {{300, 100}, false}, {inside, false}, {{130, 30}, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.at.x << "," << s.at.y);
    p.drag(s.at.x, s.at.y);
    EXPECT_EQ(p.option->isPressed(), s.pressed);
  }
  // The button goes up over the gadget and not over an item, so the list closes without a choice.
  p.release(130, 30);
  EXPECT_FALSE(p.option->getDropDown()->isMapped());
  EXPECT_FALSE(p.grabbed());
  EXPECT_TRUE(p.changes.empty());
}

TEST(ZamOptionMenuTest, APressOutsideTheOpenListClosesIt) {
  OptionPanel p;
  p.click(60, 30);
  ASSERT_TRUE(p.option->getDropDown()->isMapped());
  p.wait(1000);
  // The point lies outside the gadget and its list, so the click closes the list and the selection
  // is not reported.
  p.click(300, 110);
  EXPECT_FALSE(p.option->getDropDown()->isMapped());
  EXPECT_FALSE(p.grabbed());
  EXPECT_TRUE(p.changes.empty());
}

TEST(ZamOptionMenuTest, TheLabelsAndTheSelectionComeBackFromThePanelForm) {
  OptionPanel p;
  p.option->setSelected(2, false);
  std::string fields = written(*p.option);
  std::istringstream in(fields);
  ZamInputFile input(p.display.get(), in, nullptr);
  ZamOptionMenu read(input, p.display->getDefaultPalette());
  EXPECT_EQ(read.getSelected(), 2);
  // Has to stop the test on a wrong count, as the next check reads index 3 of the array directly.
  ASSERT_EQ(read.getCount(), 4);
  EXPECT_STREQ(read.getLabels()[3], "21 MHz");
  EXPECT_EQ(written(read), fields);
}

TEST(ZamOptionMenuTest, PropertiesReadSetAndReadAgain) {
  OptionPanel p;
  expectAccessorsInOrder(*p.option, {"count", "labels", "selected", "subMenu"});
  // New labels leave nothing selected; the count and the drop-down list
  // follow the labels and are not set by name.
  expectPropertiesRoundTrip(*p.option, p.display.get(),
                            {{"selected", "1"},
                             {"labels", "10 MHz,14 MHz,21 MHz"},
                             {"selected", "2"},
                             {"count", nullptr},
                             {"subMenu", nullptr}});
  // The 2 was set after the new labels had cleared the selection, and it is the last valid index
  // of the three.
  EXPECT_EQ(p.option->getSelected(), 2);
  EXPECT_EQ(queriedText(*p.option, "count"), "3");
  ZamValue menu(ZamGetSymbol("subMenu", 1));
  p.option->queryValue(menu);
  EXPECT_EQ(menu.getObject(), p.option->getDropDown());
  // The selection answers and takes a second, unlisted name; past the last
  // label it is refused.
  expectUnlistedAlias(*p.option, p.display.get(), "selectedIndex", "selected", "0", "3");
  // Three labels end at index 2, so the 3 given under the second name fails and leaves its error
  // code. The 0 accepted before it stays selected.
  EXPECT_EQ(ZamGetValueError(), kZamValueNull);
  EXPECT_EQ(p.option->getSelected(), 0);
  // None of the settings by name above has fired the action.
  EXPECT_TRUE(p.changes.empty());
  expectUnknownNameRefused(*p.option);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(*p.option, "selected", point);
}
