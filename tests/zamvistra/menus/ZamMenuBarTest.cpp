#include "zamvistra/menus/ZamMenuBar.h"

#include "MenuLabels.h"
#include "MenuPanel.h"
#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/gadgets/GadgetBoard.h"
#include "platform/WindowSystem.h"
#include "platform/headless/HeadlessBackend.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/menus/looks/ZamWindowsMenuBarLFHandler.h"

#include <functional>
#include <memory>

namespace {

const std::vector<MenuPanel::Title> kFiveTitles = {
    {"^Fichier", {"^Ouvrir", "^Enregistrer", "^Quitter"}},
    {"^Liaison", {"^Calculer", "^Carte"}},
    {"^Donn\xE9"
     "es",
     {"^Stations", "^Antennes"}},
    {"^Param\xE8tres", {"^Options"}},
    {"^Aide", {"\xC0 ^propos"}},
};

ZamPopupMenu* menuOf(ZamMenuBar* bar, std::uint16_t index) { return bar->getItem(index)->getSubMenu(); }

// The title's centre on the screen (the panel stands at the screen's corner).
ZamPoint titleAt(ZamMenuBar* bar, std::uint16_t index) {
  auto cell = bar->handler()->cells(bar, nullptr, false).at(index);
  return ZamPoint{cell.start + std::int32_t(cell.width / 2), 10};
}

}  // namespace

TEST(ZamMenuBarTest, TheLastTitleStandsAgainstTheFarEdgeButNeverOverItsPredecessor) {
  MenuPanel p("windows");
  ZamMenuBar* bar = p.addBar(kFiveTitles);
  auto* look = bar->handler();
  ASSERT_NE(look, nullptr);
  struct Case {
    std::uint32_t width;
    bool flush;
  };
  const Case cases[] = {{1000, true}, {1000, false}, {60, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << (c.flush ? " flush" : ""));
    bar->resize(c.width, 20);
    bar->setFlushRight(c.flush);
    auto cells = look->cells(bar, nullptr, false);
    ASSERT_EQ(cells.size(), 5u);
    std::int64_t afterFourth = std::int64_t(cells[3].start) + cells[3].width;
    std::int64_t farStart = std::int64_t(c.width) - cells[4].width;
    EXPECT_EQ(cells[4].start, c.flush ? std::max(afterFourth, farStart) : afterFourth);
    ZamRect placed;
    bar->itemBBox(4, placed, nullptr);
    EXPECT_EQ(placed.x, c.flush ? farStart : afterFourth);
    EXPECT_EQ(bar->whichItem(ZamPoint{cells[4].start, 5}, nullptr), 4);
    EXPECT_EQ(bar->whichItem(ZamPoint{cells[4].start - 1, 5}, nullptr), c.flush && c.width == 1000 ? 0xFFFF : 3);
  }
  EXPECT_EQ(bar->whichItem(ZamPoint{-5, 5}, nullptr), 0);
}

TEST(ZamMenuBarTest, ABarWithoutTitlesSelectsNothing) {
  MenuPanel p("windows");
  ZamMenuBar* bar = p.addBar({});
  EXPECT_EQ(bar->selectNext(), ZamAbstractMenu::kNoItem);
  EXPECT_EQ(bar->selectPrevious(), ZamAbstractMenu::kNoItem);
  EXPECT_EQ(bar->getSelectedItemIndex(), ZamAbstractMenu::kNoItem);
  EXPECT_EQ(bar->whichItem(ZamPoint{10, 5}, nullptr), ZamAbstractMenu::kNoItem);
}

TEST(ZamMenuBarTest, TheOlderFormReadsAsTheItemForm) {
  MenuPanel p("windows");
  std::unique_ptr<ZamMenuBar> current(p.readBar(p.barFields(kFiveTitles)));
  std::ostringstream older;
  ZamOutputFile output(older, nullptr);
  older << "0 0 200 20 F0 0 " << kFiveTitles.size();
  for (const auto& title : kFiveTitles) {
    older << ' ';
    output.writeQuoted(title.label);
  }
  for (std::uint16_t i = 0; i < kFiveTitles.size(); ++i) {
    older << (i == 3 ? " N" : " Y ");
    if (i != 3) output.writeObject(menuOf(current.get(), i));
  }
  std::unique_ptr<ZamMenuBar> read(p.readBar(older.str()));
  EXPECT_EQ(menuLabelsOf(*read), menuLabelsOf(*current));
  for (std::uint16_t i = 0; i < kFiveTitles.size(); ++i) {
    SCOPED_TRACE(i);
    if (i == 3) {
      EXPECT_EQ(menuOf(read.get(), i), nullptr);
      continue;
    }
    ASSERT_NE(menuOf(read.get(), i), nullptr);
    EXPECT_EQ(menuLabelsOf(*menuOf(read.get(), i)), menuLabelsOf(*menuOf(current.get(), i)));
  }
  EXPECT_TRUE(read->getFlags() & ZamAbstractMenu::kItemsRead);
  // Both write the item form; the one read back writes the same again.
  std::string rewritten = written(*read);
  EXPECT_EQ(written(*std::unique_ptr<ZamMenuBar>(p.readBar(rewritten))), rewritten);
}

TEST(ZamMenuBarTest, FlushRightIsTheClearFlagBitAndAnAccessor) {
  MenuPanel p("windows");
  std::unique_ptr<ZamMenuBar> bar(
      p.readBar(p.barFields(kFiveTitles, ZamAbstractMenu::kItemsRead | ZamMenuBar::kNotFlushRight)));
  ZamValue value(ZamGetSymbol("flushRight", 1));
  bar->queryValue(value);
  EXPECT_FALSE(value.toBoolean());
  ZamValue on(ZamGetSymbol("flushRight", 1));
  on = true;
  EXPECT_TRUE(bar->applyValue(on));
  EXPECT_TRUE(bar->isFlushRight());
  EXPECT_EQ(bar->getFlags() & ZamMenuBar::kNotFlushRight, 0u);
  std::unique_ptr<ZamMenuBar> copy(static_cast<ZamMenuBar*>(bar->copy()));
  EXPECT_TRUE(copy->isFlushRight());
  EXPECT_EQ(menuLabelsOf(*copy), menuLabelsOf(*bar));
}

TEST(ZamMenuBarTest, PropertiesReadSetAndReadAgain) {
  MenuPanel p("windows");
  std::unique_ptr<ZamMenuBar> bar(p.readBar(p.barFields(kFiveTitles, ZamAbstractMenu::kItemsRead)));
  // After the menus' own ones and their methods.
  expectAccessorsInOrder(*bar, {"setLabel", "flushRight"});
  expectPropertiesRoundTrip(*bar, p.display.get(), {{"flushRight", "false"}});
  EXPECT_FALSE(bar->isFlushRight());
  expectUnknownNameRefused(*bar);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(*bar, "flushRight", point);
}

TEST(ZamMenuBarTest, KeysDriveTheFiveMenusAndNothingStaysGrabbed) {
  MenuPanel p("windows");
  ZamMenuBar* bar = p.addBar(kFiveTitles);
  p.type(kVkF10);
  EXPECT_EQ(bar->getSelectedItemIndex(), 0);
  EXPECT_EQ(p.panel->getFocus(), bar);
  EXPECT_FALSE(p.grabbed());
  p.type(kVkRight);
  EXPECT_EQ(bar->getSelectedItemIndex(), 1);
  ASSERT_EQ(bar->openMenu(), menuOf(bar, 1));
  EXPECT_TRUE(menuOf(bar, 1)->isMapped());
  EXPECT_EQ(menuOf(bar, 1)->getSelectedItemIndex(), 0);
  EXPECT_TRUE(p.grabbed());
  p.type(kVkDown);
  EXPECT_EQ(menuOf(bar, 1)->getSelectedItemIndex(), 1);
  p.type(kVkLeft);
  EXPECT_EQ(bar->getSelectedItemIndex(), 0);
  EXPECT_FALSE(menuOf(bar, 1)->isMapped());
  EXPECT_TRUE(menuOf(bar, 0)->isMapped());
  p.type(kVkLeft);
  EXPECT_EQ(bar->getSelectedItemIndex(), 4);
  p.type(kVkEscape);
  EXPECT_FALSE(menuOf(bar, 4)->isMapped());
  EXPECT_EQ(bar->getSelectedItemIndex(), 4);
  EXPECT_FALSE(p.grabbed());
  p.type(kVkEscape);
  EXPECT_EQ(bar->getSelectedItemIndex(), ZamAbstractMenu::kNoItem);
  EXPECT_NE(p.panel->getFocus(), bar);
  // Again, to an item chosen with Return.
  p.type(kVkF10);
  p.type(kVkDown);
  p.type(kVkDown);
  p.type(kVkReturn);
  EXPECT_EQ(p.chosen, (std::vector<std::string>{"^Enregistrer"}));
  EXPECT_FALSE(menuOf(bar, 0)->isMapped());
  EXPECT_EQ(bar->getSelectedItemIndex(), ZamAbstractMenu::kNoItem);
  EXPECT_FALSE(p.grabbed());
}

TEST(ZamMenuBarTest, AltWithAMnemonicOpensItsTitle) {
  MenuPanel p("windows");
  ZamMenuBar* bar = p.addBar(kFiveTitles);
  p.altType('D');
  EXPECT_EQ(bar->getSelectedItemIndex(), 2);
  EXPECT_TRUE(menuOf(bar, 2)->isMapped());
  EXPECT_EQ(menuOf(bar, 2)->getSelectedItemIndex(), 0);
  // A mnemonic of the drop-down chooses its item.
  p.type('A');
  EXPECT_EQ(p.chosen, (std::vector<std::string>{"^Antennes"}));
  EXPECT_FALSE(menuOf(bar, 2)->isMapped());
  EXPECT_FALSE(p.grabbed());
}

namespace {

// The pixels of each item's band in the shown drop-down, row after row.
std::vector<std::vector<plat::ColorRef>> itemBands(ZamPopupMenu* menu) {
  std::vector<std::vector<plat::ColorRef>> bands;
  const plat::WindowHandle window = menu->getWindow()->getSystemView();
  for (std::uint16_t i = 0; i < menu->getItemsCount(); ++i) {
    ZamRect band;
    menu->itemBBox(i, band, nullptr);
    bands.emplace_back();
    for (std::int32_t y = band.y; y < band.bottom(); ++y)
      for (std::int32_t x = band.x; x < band.right(); ++x)
        bands.back().push_back(plat::windowSystem().windowPixel(window, x, y));
  }
  return bands;
}

}  // namespace

// The highlight walked down and up a drop-down draws each item again as it was when the menu
// opened: the item it left and the others keep their band, their shortcuts with them (smoothed
// text, which a second drawing over itself darkens).
TEST(ZamMenuBarTest, AnItemTheHighlightLeftLooksAsWhenTheMenuOpened) {
  const std::vector<MenuPanel::Title> titles = {
      {"^Fichier", {"^Ouvrir"}},
      {"^Donn\xE9"
       "es",
       {"Antennes", "S^tations", "Indice Solaire ^IR5"}},
  };
  const char* const shortcuts[] = {"Ctrl+A", "Ctrl+T", "Ctrl+I"};
  struct Walk {
    const char* key;
    int code;
    std::vector<std::uint16_t> highlighted;  // after each key
  };
  const Walk walks[] = {{"Down", kVkDown, {1, 2, 0}}, {"Up", kVkUp, {2, 1, 0}}};
  for (const char* look : {"windows", "win95"})
    for (const Walk& walk : walks) {
      SCOPED_TRACE(testing::Message() << look << ", " << walk.key);
      MenuPanel p(look);
      ZamPopupMenu* menu = menuOf(p.addBar(titles), 1);
      for (std::uint16_t i = 0; i < 3; ++i) menu->getItem(i)->setAcceleratorText(shortcuts[i]);
      p.altType('D');
      ASSERT_TRUE(menu->isMapped());
      ASSERT_EQ(menu->getSelectedItemIndex(), 0);
      const auto opened = itemBands(menu);
      for (std::uint16_t lit : walk.highlighted) {
        p.type(walk.code);
        ASSERT_EQ(menu->getSelectedItemIndex(), lit);
        const auto shown = itemBands(menu);
        // Each item highlighted as it was at the opening (the first one, alone) shows what it showed then.
        for (std::uint16_t i = 0; i < 3; ++i) {
          if ((i == 0) != (i == lit)) continue;
          EXPECT_TRUE(shown[i] == opened[i]) << shortcuts[i] << " drawn otherwise, item " << lit << " lit";
        }
      }
    }
}

TEST(ZamMenuBarTest, TheMouseOpensChoosesAndClosesWithTheGrabAlwaysGivenBack) {
  MenuPanel p("windows");
  ZamMenuBar* bar = p.addBar(kFiveTitles);
  ZamPoint liaison = titleAt(bar, 1);
  // A click leaves the drop-down open with its first item highlighted.
  p.click(liaison.x, liaison.y);
  ZamPopupMenu* menu = menuOf(bar, 1);
  EXPECT_TRUE(menu->isMapped());
  EXPECT_EQ(menu->getSelectedItemIndex(), 0);
  EXPECT_TRUE(p.grabbed());
  // A press on another title switches drop-downs.
  ZamPoint aide = titleAt(bar, 4);
  p.click(aide.x, aide.y);
  EXPECT_EQ(bar->getSelectedItemIndex(), 4);
  EXPECT_FALSE(menu->isMapped());
  EXPECT_TRUE(menuOf(bar, 4)->isMapped());
  EXPECT_TRUE(p.grabbed());
  // A press outside closes everything.
  p.click(150, 100);
  EXPECT_FALSE(menuOf(bar, 4)->isMapped());
  EXPECT_EQ(bar->getSelectedItemIndex(), ZamAbstractMenu::kNoItem);
  EXPECT_FALSE(p.grabbed());
  EXPECT_TRUE(p.chosen.empty());
  // Press on a title, drag along the bar and onto an item, release there:
  // chosen once.
  p.press(aide.x, aide.y);
  p.drag(liaison.x, liaison.y);
  EXPECT_EQ(bar->getSelectedItemIndex(), 1);
  EXPECT_FALSE(menuOf(bar, 4)->isMapped());
  ZamPoint carte = MenuPanel::itemCentre(menu, 1);
  p.drag(carte.x, carte.y);
  EXPECT_EQ(menu->getSelectedItemIndex(), 1);
  p.release(carte.x, carte.y);
  EXPECT_EQ(p.chosen, (std::vector<std::string>{"^Carte"}));
  EXPECT_FALSE(menu->isMapped());
  EXPECT_EQ(bar->getSelectedItemIndex(), ZamAbstractMenu::kNoItem);
  EXPECT_FALSE(p.grabbed());
}

TEST(ZamMenuBarTest, AnAcceleratorActsWhenIdleAndOnlyBeepsWhileADropDownIsOpen) {
  MenuPanel p("windows");
  ZamMenuBar* bar = p.addBar(kFiveTitles);
  ZamMenuItem* quit = menuOf(bar, 0)->getItem(2);
  quit->setAcceleratorKey('Q');
  quit->setAcceleratorModifiers(ZamControlMask);
  ZamEvent key;
  key.type = ZamKeyDown;
  key.detail = 'Q';
  key.modifiers = ZamControlMask;
  EXPECT_TRUE(p.panel->takeInput(key));
  EXPECT_EQ(p.chosen, (std::vector<std::string>{"^Quitter"}));
  ZamPoint aide = titleAt(bar, 4);
  p.click(aide.x, aide.y);
  ASSERT_TRUE(menuOf(bar, 4)->isMapped());
  int beeps = plat::headlessBackend()->beeps();
  ZamEvent again = key;
  menuOf(bar, 4)->handleEvent(again);
  EXPECT_EQ(plat::headlessBackend()->beeps(), beeps + 1);
  EXPECT_EQ(p.chosen.size(), 1u);
  EXPECT_TRUE(menuOf(bar, 4)->isMapped());
  p.type(kVkEscape);
  p.type(kVkEscape);
  EXPECT_FALSE(p.grabbed());
  // An insensitive title keeps its items' accelerators from acting.
  bar->getItem(0)->setSensitive(false);
  EXPECT_FALSE(p.panel->takeInput(key));
  EXPECT_EQ(p.chosen.size(), 1u);
}

// Ctrl with a letter reaches the panel as its control character alone (Ctrl+Q is 17): the
// item whose accelerator is that character with Control takes it. A printable key held
// with Control stays refused without it.
TEST(ZamMenuBarTest, ACtrlLetterTypedOnTheKeyboardChoosesTheItemOfItsControlCharacter) {
  MenuPanel p("windows");
  ZamMenuBar* bar = p.addBar(kFiveTitles);
  ZamMenuItem* quit = menuOf(bar, 0)->getItem(2);
  quit->setAcceleratorKey(17);
  quit->setAcceleratorModifiers(ZamControlMask);
  ZamMenuItem* calculate = menuOf(bar, 1)->getItem(0);
  calculate->setAcceleratorKey('c');
  calculate->setAcceleratorModifiers(ZamControlMask);
  constexpr int kVkControl = 0x11;
  p.inject(plat::InputEvent::kKeyDown, 0, 0, kVkControl);
  p.type('Q');
  p.inject(plat::InputEvent::kKeyUp, 0, 0, kVkControl);
  EXPECT_EQ(p.chosen, (std::vector<std::string>{"^Quitter"}));
  p.type('Q');
  p.type('C');
  EXPECT_EQ(p.chosen, (std::vector<std::string>{"^Quitter"}));
}

TEST(ZamMenuBarTest, ADropDownThatWouldPassTheScreensBottomOpensAboveItsTitle) {
  MenuPanel p("windows");
  ZamMenuBar* bar = p.addBar(kFiveTitles);
  int height = p.display->getScreenHeight();
  p.panel->move(0, height - 30);
  ZamDispatchPending();
  bar->changeSelection(0);
  ZamPopupMenu* menu = menuOf(bar, 0);
  ASSERT_TRUE(menu->isMapped());
  ZamRect shown = menu->getWindow()->globalBBox();
  EXPECT_EQ(shown.y + std::int32_t(shown.height), height - 30);
  bar->changeSelection(ZamAbstractMenu::kNoItem);
  EXPECT_FALSE(p.grabbed());
}

namespace {

// The menus of the bar and their cascades that are on the screen.
bool anyMenuShown(ZamAbstractMenu* menu) {
  for (std::uint16_t i = 0; i < menu->getItemsCount(); ++i)
    if (ZamPopupMenu* sub = menu->getItem(i)->getSubMenu())
      if (sub->isMapped() || anyMenuShown(sub)) return true;
  return false;
}

}  // namespace

TEST(ZamMenuBarTest, NoSequenceOfKeysClicksDragsAndWaitsLeavesThePointerGrabbed) {
  for (const char* look : {"windows", "win95"}) {
    SCOPED_TRACE(look);
    MenuPanel p(look);
    ZamMenuBar* bar = p.addBar(kFiveTitles);
    const char* const deeper[] = {"^Un", "^Deux"};
    menuOf(bar, 1)->getItem(0)->setSubMenu(new ZamPopupMenu(p.display.get(), 2, deeper), false);
    p.record(menuOf(bar, 1));
    std::uint32_t seed = 29;
    auto next = [&seed](std::uint32_t range) {
      seed = seed * 1103515245u + 12345u;
      return (seed >> 16) % range;
    };
    const int keys[] = {kVkF10, kVkRight, kVkLeft, kVkDown, kVkUp, kVkReturn, kVkEscape};
    int shown = 0;
    for (int step = 0; step < 200; ++step) {
      SCOPED_TRACE(step);
      // A point on a title, on an item of an open menu, on the panel or off it.
      ZamPoint at{std::int32_t(next(420)), std::int32_t(next(140))};
      std::uint32_t where = next(3);
      if (where == 0) at = titleAt(bar, std::uint16_t(next(5)));
      ZamPopupMenu* open = bar->openMenu();
      if (where == 1 && open != nullptr && open->isMapped())
        at = MenuPanel::itemCentre(open, std::uint16_t(next(open->getItemsCount())));
      switch (next(5)) {
        case 0:
          p.type(keys[next(7)]);
          break;
        case 1:
          p.altType("FLDPAX"[next(6)]);
          break;
        case 2:
          p.click(at.x, at.y);
          break;
        case 3: {
          ZamPoint title = titleAt(bar, std::uint16_t(next(5)));
          p.press(title.x, title.y);
          p.drag(at.x, at.y);
          p.release(at.x, at.y);
          break;
        }
        default:
          p.drag(at.x, at.y);
          p.wait(next(600));
          break;
      }
      ASSERT_EQ(p.grabbed(), anyMenuShown(bar));
      shown += anyMenuShown(bar) ? 1 : 0;
    }
    // The sequence reached the menus often enough to mean something.
    EXPECT_GT(shown, 40);
    EXPECT_FALSE(p.chosen.empty());
    p.click(410, 130);
    p.type(kVkEscape);
    p.type(kVkEscape);
    EXPECT_FALSE(anyMenuShown(bar));
    EXPECT_FALSE(p.grabbed());
  }
}

// Where a drop-down opens when it reaches the screen's bottom or right edge: below its title
// while it fits exactly, to the pixel; above it from one pixel short. At the right edge the
// drop-down keeps its title's left edge while it fits and is pushed left by what it lacks.
TEST(ZamMenuBarTest, ADropDownThatExactlyFitsTheScreenOpensWhereItsTitleIs) {
  static const struct {
    const char* name;
    std::int32_t room;
    bool belowOrInPlace;
  } cases[] = {{"a pixel to spare", 1, true}, {"exactly fits", 0, true}, {"a pixel short", -1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MenuPanel p("windows");
    ZamMenuBar* bar = p.addBar(kFiveTitles);
    const std::int32_t width = p.display->getScreenWidth(), height = p.display->getScreenHeight();
    // Opened with room all around first: where it opens below its title, and its size.
    bar->changeSelection(0);
    ZamPopupMenu* menu = menuOf(bar, 0);
    ASSERT_TRUE(menu->isMapped());
    const ZamRect free = menu->getWindow()->globalBBox();
    bar->changeSelection(ZamAbstractMenu::kNoItem);
    const std::int32_t h = std::int32_t(free.height), w = std::int32_t(free.width);
    // Towards the bottom.
    const std::int32_t top = height - h - free.y - c.room;
    p.panel->move(0, top);
    ZamDispatchPending();
    bar->changeSelection(0);
    ZamRect shown = menu->getWindow()->globalBBox();
    if (c.belowOrInPlace)
      EXPECT_EQ(shown.y, top + free.y) << "below its title";
    else
      EXPECT_EQ(shown.y + h, top) << "above its title";
    bar->changeSelection(ZamAbstractMenu::kNoItem);
    // Towards the right.
    const std::int32_t left = width - w - free.x - c.room;
    p.panel->move(left, 0);
    ZamDispatchPending();
    bar->changeSelection(0);
    shown = menu->getWindow()->globalBBox();
    EXPECT_EQ(shown.x, c.belowOrInPlace ? left + free.x : width - w);
    EXPECT_LE(shown.x + w, width);
    bar->changeSelection(ZamAbstractMenu::kNoItem);
  }
}

// Each state of the bar shows its first title as the look draws it: filled with the
// selection colour while keyboard-active or posted, and exactly as before once idle again,
// whichever way the bar got there.
TEST(ZamMenuBarTest, TheTitleShowsEachStateOfTheBarAndIdleLeavesNoTrace) {
  for (const char* look : {"windows", "win95"}) {
    SCOPED_TRACE(look);
    MenuPanel p(look);
    ZamMenuBar* bar = p.addBar(kFiveTitles);
    p.panel->reDraw();
    auto* shown = dynamic_cast<ZamWindowsLook*>(p.display->getLookFeel());
    ASSERT_NE(shown, nullptr);
    const plat::ColorRef selection = GadgetBoard::inkOf(shown->inverseSelection());
    const plat::ColorRef selectedText = GadgetBoard::inkOf(bar->getSelectionPalette());
    const auto cell = bar->handler()->cells(bar, nullptr, false).at(0);
    // The bar and a margin under it, where a frame round the title would show.
    auto pixels = [&p] {
      std::vector<plat::ColorRef> all;
      for (int y = 0; y < 24; ++y)
        for (int x = 0; x < MenuPanel::kBarWidth; ++x) all.push_back(p.at(x, y));
      return all;
    };
    // Filled, with a label nearer the selection's text colour than the fill (text is smoothed).
    auto distance = [](plat::ColorRef a, plat::ColorRef b) {
      return std::abs(plat::redOf(a) - plat::redOf(b)) + std::abs(plat::greenOf(a) - plat::greenOf(b)) +
             std::abs(plat::blueOf(a) - plat::blueOf(b));
    };
    auto highlighted = [&] {
      int text = 0;
      for (int y = 0; y < 20; ++y)
        for (int x = cell.start; x < cell.start + std::int32_t(cell.width); ++x)
          text += distance(p.at(x, y), selectedText) < distance(p.at(x, y), selection);
      return p.at(cell.start + 1, 1) == selection && p.at(cell.start + std::int32_t(cell.width) - 2, 18) == selection &&
             text > 10;
    };
    const std::vector<plat::ColorRef> idle = pixels();
    ASSERT_FALSE(highlighted());
    const ZamPoint fichier = titleAt(bar, 0);
    struct Step {
      const char* state;
      std::function<void()> act;
      bool posted, active;
    };
    const Step steps[] = {
        {"posted by a click", [&] { p.click(fichier.x, fichier.y); }, true, true},
        {"keyboard-active after Escape", [&] { p.type(kVkEscape); }, false, true},
        {"idle after a second Escape", [&] { p.type(kVkEscape); }, false, false},
        {"posted by a click again", [&] { p.click(fichier.x, fichier.y); }, true, true},
        {"idle after a click elsewhere", [&] { p.click(150, 100); }, false, false},
        {"keyboard-active by F10", [&] { p.type(kVkF10); }, false, true},
        {"posted by Down", [&] { p.type(kVkDown); }, true, true},
        {"idle after Escape twice", [&] { p.type(kVkEscape), p.type(kVkEscape); }, false, false},
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.state);
      step.act();
      ASSERT_EQ(menuOf(bar, 0)->isMapped(), step.posted);
      ASSERT_EQ(bar->getSelectedItemIndex(), step.active ? 0 : ZamAbstractMenu::kNoItem);
      if (step.active)
        EXPECT_TRUE(highlighted());
      else
        EXPECT_TRUE(pixels() == idle) << "the bar shows more than it did at first";
    }
  }
}

namespace {

// A field of the panel that counts the arrows typed into it.
struct ArrowField : ZamGadget {
  explicit ArrowField(ZamDisplay* display) : ZamGadget(display, ZamRect{10, 60, 100, 20}, 1, nullptr) {}
  bool defaultFocusable() const override { return true; }
  bool handleEvent(ZamEvent& event) override {
    const bool arrow = (event.type == ZamKeyDown || event.type == ZamKeyUp) && event.detail == ZamKeyRightArrow;
    if (arrow && event.type == ZamKeyDown) ++rightArrows;
    return arrow;
  }
  int rightArrows = 0;
};

}  // namespace

// A bar that shows no title has left the keyboard, whichever way it came to show none: the
// field that had the keyboard has it again and takes the arrow, which opens no menu.
TEST(ZamMenuBarTest, ABarThatShowsNoTitleLeavesTheArrowsToTheField) {
  const struct {
    const char* keys;
    std::function<void(MenuPanel&, ZamMenuBar*)> act;
  } cases[] = {
      {"Alt+F, Escape, Alt+L, Escape, Escape",
       [](MenuPanel& p, ZamMenuBar*) {
         p.altType('F');
         p.type(kVkEscape);
         p.altType('L');
         p.type(kVkEscape);
         p.type(kVkEscape);
       }},
      {"F10, Escape",
       [](MenuPanel& p, ZamMenuBar*) {
         p.type(kVkF10);
         p.type(kVkEscape);
       }},
      {"F10, a click beside the titles",
       [](MenuPanel& p, ZamMenuBar* bar) {
         p.type(kVkF10);
         const auto cells = bar->handler()->cells(bar, nullptr, false);
         const std::int32_t end = cells.at(3).start + std::int32_t(cells.at(3).width);
         ASSERT_GT(cells.at(4).start - end, 4) << "no room beside the titles";
         p.click((end + cells.at(4).start) / 2, 10);
       }},
      {"F10 with every title greyed",
       [](MenuPanel& p, ZamMenuBar* bar) {
         for (std::uint16_t i = 0; i < bar->getItemsCount(); ++i) bar->getItem(i)->setSensitive(false);
         p.type(kVkF10);
       }},
      {"F10, every title greyed, Right",
       [](MenuPanel& p, ZamMenuBar* bar) {
         p.type(kVkF10);
         for (std::uint16_t i = 0; i < bar->getItemsCount(); ++i) bar->getItem(i)->setSensitive(false);
         p.type(kVkRight);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    MenuPanel p("windows");
    ZamMenuBar* bar = p.addBar(kFiveTitles);
    auto* field = new ArrowField(p.display.get());
    p.panel->addObject("Field", field, false);
    p.panel->setFocus(field);
    c.act(p, bar);
    EXPECT_EQ(bar->getSelectedItemIndex(), ZamAbstractMenu::kNoItem);
    EXPECT_EQ(p.panel->getFocus(), field);
    p.type(kVkRight);
    EXPECT_EQ(field->rightArrows, 1);
    EXPECT_EQ(bar->getSelectedItemIndex(), ZamAbstractMenu::kNoItem);
    EXPECT_FALSE(anyMenuShown(bar));
    EXPECT_FALSE(p.grabbed());
  }
}

// The screen refuses an open drop-down the pointer or the keyboard (another program holds
// them, the user is there): the drop-down closes at once, however it was opened, nothing is
// chosen, the bar shows no title and holds nothing, and the field has the keyboard again.
TEST(ZamMenuBarTest, ADropDownTheScreenRefusesThePointerOrKeyboardClosesAndChoosesNothing) {
  const struct {
    const char* name;
    std::function<void(MenuPanel&, ZamMenuBar*)> open;
  } cases[] = {
      {"a click on its title",
       [](MenuPanel& p, ZamMenuBar* bar) {
         const ZamPoint title = MenuPanel::itemCentre(bar, 0);
         p.click(title.x, title.y);
       }},
      {"Alt+F", [](MenuPanel& p, ZamMenuBar*) { p.altType('F'); }},
      {"Alt+F, Down",
       [](MenuPanel& p, ZamMenuBar*) {
         p.altType('F');
         p.type(kVkDown);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MenuPanel p("windows");
    ZamMenuBar* bar = p.addBar(kFiveTitles);
    auto* field = new ArrowField(p.display.get());
    p.panel->addObject("Field", field, false);
    p.panel->setFocus(field);
    c.open(p, bar);
    ASSERT_TRUE(anyMenuShown(bar)) << "no drop-down opened";
    ASSERT_TRUE(p.grabbed());
    plat::windowSystem().holdRefused(plat::windowSystem().capture());
    ZamDispatchPending();
    EXPECT_FALSE(anyMenuShown(bar));
    EXPECT_FALSE(p.grabbed());
    EXPECT_EQ(bar->getSelectedItemIndex(), ZamAbstractMenu::kNoItem);
    EXPECT_TRUE(p.chosen.empty());
    EXPECT_EQ(p.panel->getFocus(), field);
  }
}

namespace {

// The two ways a user opens a title's drop-down.
enum class Opening { kClick, kAltLetter };

void openFichier(MenuPanel& p, ZamMenuBar* bar, Opening way) {
  if (way == Opening::kAltLetter) return p.altType('F');
  const ZamPoint title = titleAt(bar, 0);
  p.click(title.x, title.y);
}

}  // namespace

// Escape closes the drop-down and leaves its title lit, the bar keyboard-active; the next
// click on the title or its Alt+letter opens the drop-down again, with its first item lit and
// the pointer held, every time: ten rounds in a row of each way, of both in turn, and from a
// bar F10 lit.
TEST(ZamMenuBarTest, ATitleOpensItsDropDownEveryTimeAfterEscapeClosedIt) {
  const struct {
    const char* name;
    bool f10First;
    std::vector<Opening> ways;  // round after round, in turn
  } cases[] = {
      {"a click on the title", false, {Opening::kClick}},
      {"Alt+F", false, {Opening::kAltLetter}},
      {"a click and Alt+F in turn", false, {Opening::kClick, Opening::kAltLetter}},
      {"F10, then a click on the lit title", true, {Opening::kClick}},
      {"F10, then Alt+F", true, {Opening::kAltLetter}},
  };
  for (const char* look : {"windows", "win95"})
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << look << ", " << c.name);
      MenuPanel p(look);
      ZamMenuBar* bar = p.addBar(kFiveTitles);
      ZamPopupMenu* menu = menuOf(bar, 0);
      // The rounds stop at the first that opens nothing; the next case runs all the same.
      [&] {
        if (c.f10First) {
          p.type(kVkF10);
          ASSERT_EQ(bar->getSelectedItemIndex(), 0) << "F10 lit no title";
        }
        for (int round = 1; round <= 10; ++round) {
          SCOPED_TRACE(testing::Message() << "round " << round);
          openFichier(p, bar, c.ways[std::size_t(round - 1) % c.ways.size()]);
          ASSERT_TRUE(menu->isMapped()) << "the drop-down did not open";
          EXPECT_EQ(bar->getSelectedItemIndex(), 0);
          EXPECT_EQ(menu->getSelectedItemIndex(), 0);
          EXPECT_TRUE(p.grabbed());
          p.type(kVkEscape);
          ASSERT_FALSE(menu->isMapped()) << "Escape left the drop-down open";
          EXPECT_EQ(bar->getSelectedItemIndex(), 0) << "Escape put the title out";
          EXPECT_EQ(p.panel->getFocus(), bar);
          EXPECT_FALSE(p.grabbed());
        }
      }();
      EXPECT_TRUE(p.chosen.empty());
    }
}

// A bar left keyboard-active by Escape goes idle however the user leaves it: a second Escape, a
// click on the panel (on a field or on none), a click beside the titles, or the keyboard going
// to another window. The title is put out, the field has the keyboard back (or will have it
// as its window gets it back) and takes the arrows, and a click on the title opens its
// drop-down again.
TEST(ZamMenuBarTest, ABarLeftKeyboardActiveByEscapeGoesIdleAsTheUserLeavesIt) {
  const struct {
    const char* name;
    std::function<void(MenuPanel&, ZamMenuBar*, std::unique_ptr<ZamView>&)> leave;
    bool keyboardStays;  // in the panel's window
  } cases[] = {
      {"a second Escape", [](MenuPanel& p, ZamMenuBar*, auto&) { p.type(kVkEscape); }, true},
      {"a click on the field", [](MenuPanel& p, ZamMenuBar*, auto&) { p.click(20, 70); }, true},
      {"a click on the panel beside the field", [](MenuPanel& p, ZamMenuBar*, auto&) { p.click(300, 100); }, true},
      {"a click beside the titles",
       [](MenuPanel& p, ZamMenuBar* bar, auto&) {
         const auto cells = bar->handler()->cells(bar, nullptr, false);
         const std::int32_t end = cells.at(3).start + std::int32_t(cells.at(3).width);
         ASSERT_GT(cells.at(4).start - end, 4) << "no room beside the titles";
         p.click((end + cells.at(4).start) / 2, 10);
       },
       true},
      {"the keyboard going to another window",
       [](MenuPanel& p, ZamMenuBar*, std::unique_ptr<ZamView>& other) {
         other = std::make_unique<ZamView>(p.display.get(), "other", "Autre", ZamRect{500, 300, 100, 50}, true);
         ZamView::showPendingViews();
         plat::windowSystem().followScreenFocus(other->getSystemView());
         ZamDispatchPending();
       },
       false},
  };
  for (const Opening way : {Opening::kClick, Opening::kAltLetter})
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << (way == Opening::kClick ? "opened by a click" : "opened by Alt+F") << ", "
                                      << c.name);
      MenuPanel p("windows");
      std::unique_ptr<ZamView> otherWindow;
      ZamMenuBar* bar = p.addBar(kFiveTitles);
      auto* field = new ArrowField(p.display.get());
      p.panel->addObject("Field", field, false);
      p.panel->setFocus(field);
      openFichier(p, bar, way);
      ASSERT_TRUE(menuOf(bar, 0)->isMapped());
      p.type(kVkEscape);
      ASSERT_EQ(bar->getSelectedItemIndex(), 0) << "Escape put the title out";
      ASSERT_EQ(p.panel->getFocus(), bar);
      c.leave(p, bar, otherWindow);
      if (HasFatalFailure()) return;
      EXPECT_EQ(bar->getSelectedItemIndex(), ZamAbstractMenu::kNoItem) << "the title is still lit";
      EXPECT_FALSE(anyMenuShown(bar));
      EXPECT_FALSE(p.grabbed());
      if (c.keyboardStays) {
        EXPECT_EQ(p.panel->getFocus(), field);
        p.type(kVkRight);
        EXPECT_EQ(field->rightArrows, 1);
        EXPECT_EQ(bar->getSelectedItemIndex(), ZamAbstractMenu::kNoItem);
      } else {
        EXPECT_NE(p.panel->getFocus(), bar);
        EXPECT_EQ(p.panel->getRestoreFocus(), field);
      }
      const ZamPoint title = titleAt(bar, 0);
      p.click(title.x, title.y);
      EXPECT_TRUE(menuOf(bar, 0)->isMapped()) << "a click on the title opened nothing";
      EXPECT_TRUE(p.chosen.empty());
    }
}

TEST(ZamMenuBarTest, TheWin95LookMeasuresAndDrawsTitlesInItsMenuFontAndTextColourUnlessTheBarHasItsOwn) {
  struct Case {
    const char* name;
    bool ownFont, ownColour;
    bool inMenuFont;
    const char* ink;
  };
  const Case cases[] = {
      {"the display's defaults", false, false, true, "red"},
      {"a colour of its own", false, true, true, "blue"},
      {"a font of its own", true, false, false, "red"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GadgetBoard b("win95", "WindowsMenuText=red\nWin95MenuFont=%helvetica-28\n");
    ZamMenuModuleInit();
    std::ostringstream out;
    ZamOutputFile output(out, nullptr);
    out << "0 0 " << GadgetBoard::kWidth << " 40 F" << ZamAbstractMenu::kItemsRead << " 0 1";
    ZamMenuItem title;
    title.setLabel("MMM", true);
    title.write(output);
    std::istringstream in(out.str());
    ZamInputFile input(&b.display, in, nullptr);
    ZamMenuBar bar(input, b.display.getDefaultPalette());
    ZamFont* own = b.display.getFont("courier", 14, 0);
    if (c.ownFont) bar.setFont(own);
    if (c.ownColour) bar.setForeground(b.display.getColor("blue"));
    bar.draw(b.bitmap, nullptr, nullptr);
    ZamFont* font = c.inMenuFont ? b.look()->getMenuFont() : own;
    std::uint32_t expected =
        std::uint32_t(font->stringWidth("MMM") + 2 * (font->stringWidth(" ") + bar.getThickness()));
    auto cell = bar.handler()->cells(&bar, nullptr, false).at(0);
    EXPECT_EQ(cell.width, expected);
    // Text is smoothed: an ink counts where its channel stands well above the others.
    auto reddish = [](plat::ColorRef p) {
      return plat::redOf(p) > plat::greenOf(p) + 100 && plat::redOf(p) > plat::blueOf(p) + 100;
    };
    auto bluish = [](plat::ColorRef p) {
      return plat::blueOf(p) > plat::greenOf(p) + 100 && plat::blueOf(p) > plat::redOf(p) + 100;
    };
    const bool wantRed = std::string(c.ink) == "red";
    int inked = 0, red = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = cell.start; x < cell.start + std::int32_t(cell.width) && x < GadgetBoard::kWidth; ++x) {
        plat::ColorRef p = b.at(x, y);
        inked += wantRed ? reddish(p) : bluish(p);
        red += reddish(p);
      }
    EXPECT_GT(inked, 10);
    if (!wantRed) {
      EXPECT_EQ(red, 0);
    }
  }
}
