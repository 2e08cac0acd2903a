/*
 * Checks the behaviour that menus share, using popup menus that are built, changed and activated
 * without being shown. Most tests use a plain MenuBoard display; those that follow callbacks
 * through holders put the menu in a GadgetPanel, because a held menu finds and reports callbacks
 * differently from a free one. The callbacks are plain functions, so they leave their traces in
 * file-scope variables (a call count, the menu to delete, a string of events), which a test must
 * set or clear before it calls activateItem. The tables of cases run one scenario many times, with
 * SCOPED_TRACE naming the row that failed.
 */
#include "zamvistra/menus/ZamAbstractMenu.h"

#include "MenuBoard.h"
#include "MenuLabels.h"
#include "ModifierMasks.h"
#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/GadgetPanel.h"
#include "zamvistra/graphics/ZamContainerGraphicHolder.h"
#include "zamvistra/graphics/ZamGlobalHook.h"
#include "zamvistra/graphics/ZamScriptContext.h"
#include "zamvistra/graphics/ZamScriptLanguage.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Tests pass a count of 1, 2, 3 or 5 with this array, so a menu takes that many labels from the
// front. The words match their indices, which makes a shifted item easy to recognise.
const char* const kFiveLabels[] = {"Zero", "One", "Two", "Three", "Four"};

}  // namespace

// Removing an item before the highlighted one moves the index down by one, so that it still names
// the same item. Removing the highlighted item itself moves the highlight to the one before it, or
// leaves it at 0 when there is none before. An index out of range removes nothing.
TEST(ZamAbstractMenuTest, RemovalKeepsTheHighlightOnItsItem) {
  struct Case {
    std::uint16_t selected;
    std::int32_t removed;
    std::uint16_t expected;
  };
  constexpr std::uint16_t none = ZamAbstractMenu::kNoItem;
  // For example {3, 1, 2}: "Three" is highlighted and "One" goes, leaving Zero, Two, Three, Four,
  // so "Three" is now at 2. In {3, 3, 2} "Three" itself goes and the highlight falls on "Two". The
  // last two rows remove 5 and -1 from five items and must change nothing.
  const Case cases[] = {{0, 0, 0}, {3, 3, 2}, {3, 1, 2}, {1, 3, 1}, {none, 2, none}, {4, 4, 3}, {2, 5, 2}, {2, -1, 2}};
  MenuBoard b;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.selected << " less " << c.removed);
    ZamPopupMenu menu(&b.display, 5, kFiveLabels);
    menu.setSelectedItemIndex(c.selected);
    // Empty when nothing is highlighted or when the highlighted item is the one removed; there is
    // then no surviving label to compare, and the index alone is checked. The text must be picked
    // before the removal shifts the items.
    std::string named = c.selected == none || c.selected == c.removed ? "" : kFiveLabels[c.selected];
    menu.removeItem(c.removed);
    EXPECT_EQ(menu.getSelectedItemIndex(), c.expected);
    bool removed = c.removed >= 0 && c.removed < 5;
    EXPECT_EQ(menu.getItemsCount(), removed ? 4 : 5);
    if (!named.empty()) {
      EXPECT_STREQ(menu.getItem(c.expected)->getLabel(), named.c_str());
    }
  }
  // With one item, staying at 0 would point past the end, so the highlight has to become kNoItem.
  // Asking the emptied menu for item 0 gives null.
  ZamPopupMenu single(&b.display, 1, kFiveLabels);
  single.setSelectedItemIndex(0);
  single.removeItem(0);
  EXPECT_EQ(single.getItemsCount(), 0);
  EXPECT_EQ(single.getSelectedItemIndex(), none);
  EXPECT_EQ(single.getItem(0), nullptr);
}

TEST(ZamAbstractMenuTest, InsertingOutOfRangeAppendsACopy) {
  MenuBoard b;
  ZamPopupMenu menu(&b.display, 2, kFiveLabels);
  ZamMenuItem item;
  item.setLabel("Last", true);
  // Starting from Zero, One: -1 appends, 9 lies past the end and appends too, and 0 inserts in
  // front. That gives Last, Zero, One, Last, Last.
  menu.insertItem(item, -1);
  menu.insertItem(item, 9);
  menu.insertItem(item, 0);
  // Changing the source afterwards shows that each insertion made its own copy; the expected list
  // still reads "Last" three times.
  item.setLabel("Changed", true);
  EXPECT_EQ(menuLabelsOf(menu), (std::vector<std::string>{"Last", "Zero", "One", "Last", "Last"}));
  // The form that takes a label returns the index at which the new item landed.
  EXPECT_EQ(menu.insertItem("Mid", 2, nullptr), 2);
  EXPECT_EQ(menu.getIndex("Mid"), 2);
  EXPECT_EQ(menu.getIndex("Absent"), ZamAbstractMenu::kNoItem);
  const char* labels[] = {"A", nullptr, "B"};
  // A highlight is set first to show that replacing the labels drops it, even though index 1
  // exists in the new list as well. The null label becomes an item listed as "-".
  menu.setSelectedItemIndex(1);
  menu.setLabels(labels, 3, true);
  EXPECT_EQ(menuLabelsOf(menu), (std::vector<std::string>{"A", "-", "B"}));
  EXPECT_EQ(menu.getSelectedItemIndex(), ZamAbstractMenu::kNoItem);
}

// The character after a caret is the mnemonic, and the key looked up is matched whatever its case:
// 'f' finds "^File" at 2.
TEST(ZamAbstractMenuTest, MnemonicsAreFoundInUpperCase) {
  MenuBoard b;
  // The second label holds a backslash before its caret, which makes the caret ordinary text, so
  // 'C' finds nothing. The null label has no mnemonic either, and the search must pass over it.
  const char* labels[] = {"^Edit", "\\^Caret", "^File", nullptr};
  ZamPopupMenu menu(&b.display, 4, labels);
  EXPECT_EQ(menu.findMnemonic('f'), 2);
  EXPECT_EQ(menu.findMnemonic('E'), 0);
  EXPECT_EQ(menu.findMnemonic('C'), ZamAbstractMenu::kNoItem);
  EXPECT_EQ(menu.findMnemonic(0xC9), ZamAbstractMenu::kNoItem);
  // Narrowed to a signed 16-bit number, kNoItem reads as -1, so code that keeps the result in such
  // a type can test for -1.
  EXPECT_EQ(std::int16_t(menu.findMnemonic('z')), -1);
}

TEST(ZamAbstractMenuTest, SelectNextAndPreviousSkipWhatCannotBeChosen) {
  MenuBoard b;
  // Item 1 is a separator and item 3 is made insensitive, which leaves 0 and 2. Next goes from no
  // selection to 0, skips 1 to reach 2, then skips 3 and wraps to 0. Previous wraps backwards from
  // 0 over 3 to 2, and with no selection it starts from the end and finds 2 again.
  const char* labels[] = {"A", nullptr, "C", "D"};
  ZamPopupMenu menu(&b.display, 4, labels);
  menu.getItem(3)->setSensitive(false);
  EXPECT_EQ(menu.selectNext(), 0);
  EXPECT_EQ(menu.selectNext(), 2);
  EXPECT_EQ(menu.selectNext(), 0);
  EXPECT_EQ(menu.selectPrevious(), 2);
  menu.setSelectedItemIndex(ZamAbstractMenu::kNoItem);
  EXPECT_EQ(menu.selectPrevious(), 2);
  // With nothing to choose, the search must stop after going round instead of looping. It answers
  // -1 and also clears the highlight that was forced onto a separator.
  const char* none[] = {nullptr, nullptr};
  ZamPopupMenu separators(&b.display, 2, none);
  separators.setSelectedItemIndex(1);
  EXPECT_EQ(separators.selectNext(), -1);
  EXPECT_EQ(separators.getSelectedItemIndex(), ZamAbstractMenu::kNoItem);
}

// The submenu's item 1 and the outer menu's item 1 carry the same key and modifiers. The submenu
// hangs under item 0, so it is searched before outer item 1 is reached, and "Deeper" wins over
// "Save".
TEST(ZamAbstractMenuTest, AcceleratorsAreSearchedDepthFirst) {
  MenuBoard b;
  const char* inner[] = {"Deep", "Deeper"};
  ZamPopupMenu sub(&b.display, 2, inner);
  sub.getItem(1)->setAcceleratorKey(83);
  sub.getItem(1)->setAcceleratorModifiers(4);
  const char* outer[] = {"Sub", "Save"};
  ZamPopupMenu menu(&b.display, 2, outer);
  // The submenu is a local object, so the item is given a copy of it. That is why the menu found
  // is compared with the item's own submenu and not with sub; the accelerator has to be set before
  // the copy is made.
  menu.getItem(0)->setSubMenu(&sub, true);
  menu.getItem(1)->setAcceleratorKey(83);
  menu.getItem(1)->setAcceleratorModifiers(4);
  ZamEvent event;
  event.type = ZamKeyDown;
  event.detail = 83;
  event.modifiers = 4;
  ZamPopupMenu* found = nullptr;
  std::uint16_t index = 0;
  ZamMenuItem* item = menu.findAcceleratorItem(event, found, index);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(found, menu.getItem(0)->getSubMenu());
  EXPECT_EQ(index, 1);
  // The same key without its modifiers must not match, and below, neither must the right
  // combination when the event is a key release.
  event.modifiers = 0;
  EXPECT_EQ(menu.findAcceleratorItem(event, found, index), nullptr);
  event.modifiers = 4;
  event.type = ZamKeyUp;
  EXPECT_EQ(menu.findAcceleratorItem(event, found, index), nullptr);
}

// Writes a menu, reads it back and writes it again: equal texts show that nothing was lost or
// reordered on the way. The checks after that look at single values, since a field left out of the
// text both times would not show in the comparison.
TEST(ZamAbstractMenuTest, MenusWithSubmenusComeBackFromTheirStreamForm) {
  MenuBoard b;
  const char* inner[] = {"^Deep"};
  ZamPopupMenu sub(&b.display, 1, inner);
  sub.getItem(0)->setAcceleratorText("F2");
  const char* outer[] = {"^Open", nullptr};
  ZamPopupMenu menu(&b.display, 2, outer);
  menu.getItem(0)->setSubMenu(&sub, true);
  // Built from a null label and then turned into a tear-off, this item shows that the kind
  // survives, not just the label.
  menu.getItem(1)->setTearOff();
  std::string form = written(menu);
  auto read = b.readMenu(form);
  ASSERT_EQ(read->getItemsCount(), 2);
  EXPECT_EQ(written(*read), form);
  ZamPopupMenu* readSub = read->getItem(0)->getSubMenu();
  ASSERT_NE(readSub, nullptr);
  EXPECT_STREQ(readSub->getItem(0)->getAcceleratorText(), "F2");
  EXPECT_EQ(read->getItem(1)->getKind(), ZamMenuItem::kTearOff);
  EXPECT_TRUE(b.errors.lines.empty());
}

// Reading stops at the first item that cannot be understood, keeps the items before it and warns.
// The rest of the entry is skipped, so that the reader of the surrounding file can carry on.
TEST(ZamAbstractMenuTest, ADamagedItemEndsTheItemsButKeepsThoseBefore) {
  struct Case {
    const char* fields;
    std::uint16_t items;
    const char* warning;
  };
  // Each row announces its item count at the end of its first line. In the first, the second item
  // has flags 1, so one item stays. In the second, the item at index 2 is followed by a stray x,
  // so two stay. In the third, the count itself is refused, so not even the readable "A" is taken.
  const Case cases[] = {
      {"0 0 50 40 F2 0 3\n2 \"A\"\n1 \"B\"\n2 \"C\" } next", 1, "Unknown flags 1"},
      {"0 0 50 40 F2 0 3\n2 \"A\"\n2 \"B\"\n1026 \"C\" x } next", 2, "Bad menu item 2"},
      {"0 0 50 40 F2 0 99999\n2 \"A\" } next", 0, "99999 items are too many"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    MenuBoard b;
    // Receives what is left in the stream. It has to begin at the closing brace: in the first row
    // the unread "C" item must be skipped, but the brace must not be consumed.
    std::string rest;
    auto menu = b.readMenu(c.fields, &rest);
    EXPECT_EQ(menu->getItemsCount(), c.items);
    EXPECT_TRUE(b.warned(c.warning));
    // The panel file goes on after the menu's entry.
    EXPECT_EQ(rest.substr(0, 6), "} next");
  }
}

TEST(ZamAbstractMenuTest, PropertiesReadSetAndReadAgain) {
  MenuBoard b;
  ZamPopupMenu menu(&b.display, 3, kFiveLabels);
  // The script methods follow the properties.
  expectAccessorsInOrder(menu, {"selectedItemIndex", "itemsCount", "items"});
  // Each method's descriptor: its return slot and its arguments' names, types and first values.
  expectMethodsDescribed(menu, {{"getItem", "return:None index:UInt=0"},
                                {"getSubMenu", "return:None index:UInt=0"},
                                {"setSubMenu", "return:None index:UInt=0 menu:Object[ZamPopupMenu]"},
                                {"addItem", "return:None item:Object[ZamMenuItem] index:Int=-1"},
                                {"removeItem", "return:None index:UInt=0"},
                                {"getLabel", "return:None index:UInt=0"},
                                {"setLabel", "return:None index:UInt=0 label:String="}});
  ZamAccessorList accessors;
  menu.getAccessors(accessors);
  auto items = std::find(accessors.names.begin(), accessors.names.end(), ZamGetSymbol("items", 1));
  ASSERT_NE(items, accessors.names.end());
  ASSERT_NE(items + 1, accessors.names.end());
  // Names and types are parallel lists, so the distance of an iterator in the names is the index
  // into the types. The entry right after "items" being a method shows that the properties end
  // there.
  EXPECT_EQ(accessors.types[std::size_t(items + 1 - accessors.names.begin())]->code(), ZamTypeCode::Method);
  menu.setSelectedItemIndex(1);
  expectPropertiesRoundTrip(menu, &b.display, {{"selectedItemIndex", nullptr}, {"itemsCount", nullptr}});
  EXPECT_EQ(queriedText(menu, "selectedItemIndex"), "1");
  EXPECT_EQ(queriedText(menu, "itemsCount"), "3");
  // A menu with one item takes the queried items of a menu with three and must then count three:
  // the property replaces the list and does not add to it.
  ZamPopupMenu other(&b.display, 1, kFiveLabels);
  ZamValue copies("items");
  menu.queryValue(copies);
  EXPECT_TRUE(other.changeValue(copies));
  EXPECT_EQ(queriedText(other, "itemsCount"), "3");
  expectUnknownNameRefused(menu);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(menu, "itemsCount", point);
}

// No selection is held as an unsigned index, which read as it stands would give a large positive
// number; the accessor has to turn it into -1. The same ZamValue is queried twice, so the second
// query must overwrite the first answer.
TEST(ZamAbstractMenuTest, AccessorsAnswerMinusOneForNoSelection) {
  MenuBoard b;
  ZamPopupMenu menu(&b.display, 3, kFiveLabels);
  ZamValue selected("selectedItemIndex");
  menu.queryValue(selected);
  EXPECT_EQ(selected.toInt(), -1);
  menu.setSelectedItemIndex(2);
  menu.queryValue(selected);
  EXPECT_EQ(selected.toInt(), 2);
  ZamValue count("itemsCount");
  menu.queryValue(count);
  EXPECT_EQ(count.toUInt(), 3u);
}

namespace {

// Shared by the callbacks of several tests and never reset by them, so a test sets it to 0 just
// before the activation it counts.
int activationCalls = 0;
ZamGraphic* calledWith = nullptr;
void recordCall(ZamGraphic* graphic, ZamWord) {
  ++activationCalls;
  calledWith = graphic;
}

// The menu that deleteTheMenu destroys. The callback sets it back to null, which lets a test see
// that the deletion happened without touching the dead object.
ZamPopupMenu* doomed = nullptr;
void deleteTheMenu(ZamGraphic*, ZamWord) {
  ++activationCalls;
  delete doomed;
  doomed = nullptr;
}

}  // namespace

// The callback name is registered with the outer panel alone, while the item sits in a submenu of
// a menu in an inner container. To find it, the call goes from the submenu to its top menu, to
// that menu's holder and on to the parent holder.
TEST(ZamAbstractMenuTest, ItemCallbacksAreFoundInTheParentHolders) {
  GadgetPanel outer;
  ZamGadgetContainer* inner =
      new ZamGadgetContainer(outer.display.get(), "inner", nullptr, ZamRect{0, 0, 50, 50}, ZamViewPopup, true, 0);
  // Links the two holders by hand; without this the search would end at the inner holder, where
  // "choose" is not registered.
  inner->getHolder()->setParent(outer.panel->getHolder());
  outer.panel->getHolder()->registerCallback("choose", recordCall);
  const char* labels[] = {"Sub", "Plain"};
  auto* menu = new ZamPopupMenu(outer.display.get(), 2, labels);
  inner->addObject("menu", menu, false);
  const char* deeper[] = {"Choose"};
  ZamPopupMenu sub(outer.display.get(), 1, deeper);
  sub.getItem(0)->setCallbackName(ZamGetSymbol("choose", 1));
  menu->getItem(0)->setSubMenu(&sub, true);
  ZamPopupMenu* child = menu->getItem(0)->getSubMenu();
  // Sets the parent link that getTopMenu follows. The submenu needs it to reach a holder at all.
  menu->attachSubMenu(0);
  EXPECT_EQ(child->getParentMenu(), menu);
  EXPECT_EQ(child->getTopMenu(), menu);
  activationCalls = 0;
  // The submenu has no holder: it takes its top menu's for the call.
  child->activateItem(0);
  EXPECT_EQ(activationCalls, 1);
  EXPECT_EQ(calledWith, child);
  // The holder is borrowed for the length of the call, so afterwards the submenu must be without
  // one again.
  EXPECT_EQ(child->getHolder(), nullptr);
  // An item with a submenu does nothing; nor does an index out of range.
  menu->activateItem(0);
  menu->activateItem(7);
  menu->activateItem(-1);
  EXPECT_EQ(activationCalls, 1);
  // An item without a callback of its own in a menu a panel holds runs
  // nothing: the menu's generic callbacks stand only for free menus.
  menu->addCallback(ZamGraphicSymbols::get().genericCallback, recordCall);
  menu->activateItem(1);
  EXPECT_EQ(activationCalls, 1);
  delete inner;
}

namespace {

// What one activation did, in order.
std::string happened;

// Writes the data it is given into the trace, so "call7" proves that the item's own callback data
// reached the hook.
struct NotingHook : ZamGlobalHook {
  void startCallback() override { happened += "start "; }
  void callCallback(ZamGraphic*, ZamWord data) override { happened += "call" + std::to_string(data) + " "; }
  void endCallback() override { happened += "end "; }
};

bool takeOffered = false;
// Stands in front of named callbacks. Returning true claims the call, and the registered function
// is then not run; the "+holder" mark tells held menus from free ones.
bool offered(ZamGraphicHolder* holder, ZamGraphic*, ZamSymbol* name, ZamWord) {
  happened += std::string("offered:") + name->getName() + (holder ? "+holder " : " ");
  return takeOffered;
}

void noteFunction(ZamGraphic*, ZamWord) { happened += "function "; }
void noteNamed(ZamGraphic*, ZamWord) { happened += "named "; }
void noteGeneric(ZamGraphic*, ZamWord) { happened += "generic "; }

// A script context that notes the language a script call runs in.
struct NotingContext : ZamScriptContext {
  explicit NotingContext(ZamSymbol* language) : ZamScriptContext(language, nullptr) {}
  int callFunction(ZamSymbol* name, ZamGraphic*, const ZamValue*) override {
    // The language is read during the call because it is set just for that time; the test checks
    // that it is null again afterwards.
    ZamSymbol* current = ZamGraphic::currentCallbackLanguage();
    happened += std::string("script:") + name->getName() + ":" + (current ? current->getName() : "none") + " ";
    return 1;
  }
};

// The global context is a member built from getName(), which works because the base class is
// initialised first. Script calls in the test arrive at that context.
struct NotingLanguage : ZamScriptLanguage {
  NotingLanguage() : ZamScriptLanguage(ZamGetSymbol("Noting", 1)), global(getName()) {}
  ZamScriptContext* getGlobalContext() override { return &global; }
  ZamScriptContext* createContext(ZamScriptContext*) override { return nullptr; }
  NotingContext global;
};

}  // namespace

TEST(ZamAbstractMenuTest, ChoosingAnItemIsAnnouncedAndNamedCallbacksAreOfferedFirst) {
  // The order matters: the test compares with >= kName to set a callback name for both kName and
  // kScript.
  enum Callback { kNone, kFunction, kName, kScript };
  struct Case {
    bool held;
    Callback callback;
    bool hookTakes;
    const char* expected;
  };
  // A free menu without an item callback runs its generic callback and the hook hears nothing; a
  // held one is announced but runs nothing. A plain function is not offered, even when the hook
  // would take it. A free menu's name is offered without a holder, and no function is found for
  // it. With a language set, the script runs in place of the function registered under the same
  // name.
  const Case cases[] = {
      {false, kNone, false, "generic "},
      {true, kNone, false, "start call7 end "},
      {false, kFunction, false, "start call7 function end "},
      {true, kFunction, true, "start call7 function end "},
      {true, kName, false, "start call7 offered:choose+holder named end "},
      {true, kName, true, "start call7 offered:choose+holder end "},
      {false, kName, false, "start call7 offered:choose end "},
      {true, kScript, false, "start call7 offered:choose+holder script:choose:Noting end "},
  };
  GadgetPanel p;
  p.panel->getHolder()->registerCallback("choose", noteNamed);
  NotingHook hook;
  NotingLanguage language;
  ZamRegisterScriptLanguage(&language);
  ZamSetNotificationHook(&hook);
  ZamCallbackHook previous = ZamSetCallbackHook(offered);
  const char* labels[] = {"Item"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    auto* menu = new ZamPopupMenu(p.display.get(), 1, labels);
    // A held menu belongs to the panel until it is removed below, so the pointer owns just the
    // free ones; owning both would delete a menu twice.
    std::unique_ptr<ZamPopupMenu> owned(c.held ? nullptr : menu);
    if (c.held) p.panel->addObject("menu", menu, false);
    menu->addCallback(ZamGraphicSymbols::get().genericCallback, noteGeneric);
    ZamMenuItem* item = menu->getItem(0);
    // The data 7 is set here for every row, with a null function where none is wanted. Setting a
    // name or language afterwards must leave it in place.
    item->setCallback(c.callback == kFunction ? noteFunction : nullptr, ZamWord(7));
    if (c.callback >= kName) item->setCallbackName(ZamGetSymbol("choose", 1));
    if (c.callback == kScript) item->setCallbackLanguage(language.getName());
    happened.clear();
    takeOffered = c.hookTakes;
    menu->activateItem(0);
    EXPECT_EQ(happened, c.expected);
    EXPECT_EQ(ZamGraphic::currentCallbackLanguage(), nullptr);
    // In the remaining row, a free menu without a callback, the hook is not called and so has no
    // current class or object to compare.
    if (c.callback != kNone || c.held) {
      EXPECT_STREQ(hook.getCurrentClass()->getName(), "ZamPopupMenu");
      EXPECT_EQ(hook.getCurrentObject(), menu);
    }
    // The menu leaves the panel before it is deleted, so the panel keeps no pointer to it and the
    // next row can add its own menu under the same name.
    if (c.held) {
      p.panel->removeObject(menu, false);
      delete menu;
    }
  }
  // The hook and the language are local objects registered globally, so they have to be withdrawn
  // before the test returns and they are destroyed.
  ZamSetCallbackHook(previous);
  ZamSetNotificationHook(nullptr);
  ZamUnregisterScriptLanguage(&language);
}

// activateItem is still running when its callback deletes the menu, so after the call it must not
// touch any member. The null runningActivation shows that the record of the activation was still
// cleared.
TEST(ZamAbstractMenuTest, ACallbackMayDeleteItsMenu) {
  MenuBoard b;
  const char* labels[] = {"Close"};
  doomed = new ZamPopupMenu(&b.display, 1, labels);
  doomed->getItem(0)->setCallback(deleteTheMenu);
  doomed->setSelectedItemIndex(0);
  activationCalls = 0;
  doomed->activateItem(0);
  EXPECT_EQ(activationCalls, 1);
  EXPECT_EQ(doomed, nullptr);
  EXPECT_EQ(ZamAbstractMenu::runningActivation(), nullptr);
}

namespace {

// A method call with the arguments after "return".
ZamValue valueDescriptorOf(ZamAbstractMenu& menu, const char* name) {
  // The name selects the method, and the descriptor fills in the argument list: slot 0 is for the
  // result and the arguments follow from slot 1, which is why the callers write the index to slot
  // 1.
  ZamValue value(name);
  EXPECT_TRUE(menu.getValueDescriptor(value));
  return value;
}

}  // namespace

TEST(ZamAbstractMenuTest, ScriptMethodsCheckTheIndex) {
  MenuBoard b;
  const char* labels[] = {"Zero", nullptr};
  ZamPopupMenu menu(&b.display, 2, labels);
  ZamValue getItem = valueDescriptorOf(menu, "getItem");
  // Two items make 1 the last valid index, so 2 is the smallest that must be refused.
  getItem.getArguments()[1] = std::uint32_t(2);
  EXPECT_FALSE(menu.applyValue(getItem));
  int detail = 0;
  EXPECT_EQ(ZamGetValueError(&detail), 5);
  EXPECT_EQ(detail, 1);
  getItem.getArguments()[1] = std::uint32_t(1);
  EXPECT_TRUE(menu.applyValue(getItem));
  EXPECT_EQ(getItem.getArguments()[0].getObject(), menu.getItem(1));
  ZamValue getLabel = valueDescriptorOf(menu, "getLabel");
  getLabel.getArguments()[1] = std::uint32_t(1);
  EXPECT_TRUE(menu.applyValue(getLabel));
  // Item 1 came from a null label, and its label is returned as no value at all instead of an
  // empty string.
  EXPECT_EQ(getLabel.getArguments()[0].getTypeCode(), ZamTypeCode::None);
  ZamValue setLabel = valueDescriptorOf(menu, "setLabel");
  setLabel.getArguments()[1] = std::uint32_t(1);
  setLabel.getArguments()[2] = "One";
  EXPECT_TRUE(menu.applyValue(setLabel));
  EXPECT_STREQ(menu.getItem(1)->getLabel(), "One");
  // An added item is a copy, appended without an index.
  ZamMenuItem item;
  item.setLabel("Two", true);
  ZamValue addItem = valueDescriptorOf(menu, "addItem");
  addItem.getArguments()[1].setObject(&item, ZamMenuItem::classInfo());
  EXPECT_TRUE(menu.applyValue(addItem));
  item.setLabel("Changed", true);
  ASSERT_EQ(menu.getItemsCount(), 3);
  EXPECT_STREQ(menu.getItem(2)->getLabel(), "Two");
  ZamValue removeItem = valueDescriptorOf(menu, "removeItem");
  // Removing item 0 leaves "One" and "Two", so the indices used from here on refer to the shifted
  // items.
  removeItem.getArguments()[1] = std::uint32_t(0);
  EXPECT_TRUE(menu.applyValue(removeItem));
  EXPECT_EQ(menu.getItemsCount(), 2);
  // A free menu is taken over; the menu itself is copied.
  ZamValue setSubMenu = valueDescriptorOf(menu, "setSubMenu");
  setSubMenu.getArguments()[1] = std::uint32_t(0);
  auto* sub = new ZamPopupMenu(&b.display, 1, labels);
  setSubMenu.getArguments()[2].setObject(sub, ZamPopupMenu::classInfo());
  EXPECT_TRUE(menu.applyValue(setSubMenu));
  EXPECT_EQ(menu.getItem(0)->getSubMenu(), sub);
  setSubMenu.getArguments()[1] = std::uint32_t(1);
  // Offers the menu as a submenu of its own item. Keeping the pointer would make a menu that
  // contains itself, and walks through the submenus would not end.
  setSubMenu.getArguments()[2].setObject(&menu, ZamPopupMenu::classInfo());
  EXPECT_TRUE(menu.applyValue(setSubMenu));
  EXPECT_NE(menu.getItem(1)->getSubMenu(), &menu);
  ZamValue getSubMenu = valueDescriptorOf(menu, "getSubMenu");
  getSubMenu.getArguments()[1] = std::uint32_t(0);
  EXPECT_TRUE(menu.applyValue(getSubMenu));
  EXPECT_EQ(getSubMenu.getArguments()[0].getObject(), sub);
}

TEST(ZamAbstractMenuTest, TheItemsTravelAsOneValueOfCopies) {
  MenuBoard b;
  ZamPopupMenu menu(&b.display, 3, kFiveLabels);
  ZamValue items("items");
  menu.queryValue(items);
  EXPECT_STREQ(items.toString(), "MenuItemArray");
  // Copied before the source menu's label changes. That "Zero" still arrives in the other menu
  // shows that the value holds items of its own, not references to the menu's.
  ZamValue kept(items);
  menu.setItemLabel(0, "Changed", true);
  ZamPopupMenu other(&b.display, 1, kFiveLabels);
  // Set so that the check below can show that replacing the items clears the highlight.
  other.setSelectedItemIndex(0);
  EXPECT_TRUE(other.applyValue(kept));
  EXPECT_EQ(menuLabelsOf(other), (std::vector<std::string>{"Zero", "One", "Two"}));
  EXPECT_EQ(other.getSelectedItemIndex(), ZamAbstractMenu::kNoItem);
  // A value of another type empties the menu.
  ZamValue text("items");
  text = "Zero";
  EXPECT_TRUE(other.applyValue(text));
  EXPECT_EQ(other.getItemsCount(), 0);
}

namespace {

// Points to a local menu of the test below, so runInner may run only while that test does.
ZamPopupMenu* inner = nullptr;
void runInner(ZamGraphic*, ZamWord) {
  ++activationCalls;
  inner->activateItem(0);
}

}  // namespace

// The first menu's callback activates the second, whose callback deletes the first. Both
// activations are then on the stack, and the outer one must learn that its menu is gone although
// the deletion happened inside the inner one. Two calls are counted, one for each callback.
TEST(ZamAbstractMenuTest, AnInnerCallbackMayDeleteTheOuterMenu) {
  MenuBoard b;
  const char* labels[] = {"Go"};
  doomed = new ZamPopupMenu(&b.display, 1, labels);
  doomed->getItem(0)->setCallback(runInner);
  ZamPopupMenu second(&b.display, 1, labels);
  second.getItem(0)->setCallback(deleteTheMenu);
  inner = &second;
  activationCalls = 0;
  doomed->activateItem(0);
  EXPECT_EQ(activationCalls, 2);
  EXPECT_EQ(doomed, nullptr);
  EXPECT_EQ(ZamAbstractMenu::runningActivation(), nullptr);
}

namespace {}  // namespace

// An accelerator takes its key with exactly its modifiers: one more held, or one fewer, and
// it does not act. A control character (below 32) also comes without the Control it stands
// for; a space (32) never does.
TEST(ZamAbstractMenuTest, AnAcceleratorTakesExactlyItsModifiers) {
  // The key and modifiers belong to the item, typed and held to the event. Take key 17 with
  // Ctrl+Shift: held Shift is enough, because Control is implied by the character, but holding
  // nothing fails for want of Shift. The allowance runs one way: an item for 17 without modifiers
  // does not act when Control is held.
  static const struct {
    const char* name;
    std::uint16_t key, modifiers;
    std::uint16_t typed, held;
    bool acts;
  } cases[] = {
      {"Ctrl+S with Ctrl", 'S', kCtrl, 'S', kCtrl, true},
      {"Ctrl+S with Ctrl+Shift", 'S', kCtrl, 'S', kCtrl | kShift, false},
      {"Ctrl+S with Ctrl+Alt", 'S', kCtrl, 'S', kCtrl | kAlt, false},
      {"Ctrl+S alone", 'S', kCtrl, 'S', 0, false},
      {"Ctrl+S with Shift", 'S', kCtrl, 'S', kShift, false},
      {"Ctrl+Shift+S with Ctrl+Shift", 'S', kCtrl | kShift, 'S', kCtrl | kShift, true},
      {"Ctrl+Shift+S with Ctrl", 'S', kCtrl | kShift, 'S', kCtrl, false},
      {"Ctrl+Shift+S with Ctrl+Shift+Alt", 'S', kCtrl | kShift, 'S', kCtrl | kShift | kAlt, false},
      {"a key of its own alone", 0x271, 0, 0x271, 0, true},
      {"a key of its own with Shift", 0x271, 0, 0x271, kShift, false},
      {"a key of its own with Ctrl", 0x271, 0, 0x271, kCtrl, false},
      {"another key", 'S', kCtrl, 'T', kCtrl, false},
      {"Ctrl+Q's character alone", 17, kCtrl, 17, 0, true},
      {"Ctrl+Q's character with Ctrl", 17, kCtrl, 17, kCtrl, true},
      {"Ctrl+Q's character with Shift", 17, kCtrl, 17, kShift, false},
      {"Ctrl+Q's character with Ctrl+Shift", 17, kCtrl, 17, kCtrl | kShift, false},
      {"Ctrl+Shift+Q's character with Shift", 17, kCtrl | kShift, 17, kShift, true},
      {"Ctrl+Shift+Q's character alone", 17, kCtrl | kShift, 17, 0, false},
      {"the last control character alone", 31, kCtrl, 31, 0, true},
      {"Ctrl+space without Ctrl", 32, kCtrl, 32, 0, false},
      {"Ctrl+space with Ctrl", 32, kCtrl, 32, kCtrl, true},
      {"a control character without Control in its modifiers", 17, 0, 17, 0, true},
      {"the same with Control held", 17, 0, 17, kCtrl, false},
  };
  MenuBoard b;
  const char* labels[] = {"Other", "Save"};
  ZamPopupMenu menu(&b.display, 2, labels);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same item serves all rows, so both key and modifiers are set each time and nothing
    // carries over from the row before.
    menu.getItem(1)->setAcceleratorKey(c.key);
    menu.getItem(1)->setAcceleratorModifiers(c.modifiers);
    ZamEvent event;
    event.type = ZamKeyDown;
    event.detail = c.typed;
    event.modifiers = c.held;
    ZamPopupMenu* found = nullptr;
    std::uint16_t index = 0;
    // "Other" has no accelerator, so the search must pass it and return either item 1 or null;
    // comparing with item 1 turns that into the expected yes or no.
    EXPECT_EQ(menu.findAcceleratorItem(event, found, index) == menu.getItem(1), c.acts);
  }
}
