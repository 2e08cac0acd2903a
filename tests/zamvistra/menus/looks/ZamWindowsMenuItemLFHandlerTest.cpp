/*
 * Checks how the two Windows-style looks draw, measure, place and close popup menus, mostly by
 * running the same steps under "windows" and "win95" with different expected numbers. Drawing
 * tests render a menu into the board's bitmap and compare single pixels, or counts of them, with
 * the colours of the look. Placement tests call placeSubMenu with a chosen screen edge and look at
 * the resulting point and at the side stored on the submenu, which its own submenus then follow.
 * The closing test opens real menus in a panel and passes key events straight to the handler.
 */
#include "zamvistra/menus/looks/ZamWindowsMenuItemLFHandler.h"

#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/menus/CascadeBench.h"
#include "zamvistra/menus/MenuBoard.h"
#include "zamvistra/menus/MenuPanel.h"

namespace {

// Three items: a checked radio item, a separator, an item with a submenu
// (highlighted), and an insensitive checked radio item.
struct DrawnMenu {
  // The submenu, marks and selection are set before recomputeSize, so the bands that band()
  // reports are those of the menu as drawn. The member sub is declared before menu and therefore
  // outlives it.
  explicit DrawnMenu(MenuBoard& b) : sub(&b.display, 1, kSub), menu(&b.display, 4, kLabels) {
    menu.getItem(0)->setChecked(true);
    menu.getItem(0)->setRadio(true);
    menu.getItem(2)->setSubMenu(&sub, true);
    menu.getItem(3)->setChecked(true);
    menu.getItem(3)->setRadio(true);
    menu.getItem(3)->setSensitive(false);
    menu.setSelectedItemIndex(2);
    menu.recomputeSize();
    menu.draw(b.bitmap, nullptr, nullptr);
  }
  ZamRect band(std::uint16_t index) {
    ZamRect rect;
    menu.itemBBox(index, rect, nullptr);
    return rect;
  }
  static constexpr const char* kSub[] = {"Deep"};
  // The null label makes item 1 a separator, so "Two" is item 2 and "Off" item 3.
  static constexpr const char* kLabels[] = {"One", nullptr, "Two", "Off"};
  ZamPopupMenu sub;
  ZamPopupMenu menu;
};

}  // namespace

TEST(ZamWindowsMenuItemLFHandlerTest, BothLooksDrawHighlightSeparatorMarksAndArrow) {
  const char* looks[] = {"windows", "win95"};
  for (const char* name : looks) {
    SCOPED_TRACE(name);
    MenuBoard b(name);
    bool win95 = std::string(name) == "win95";
    DrawnMenu m(b);
    ZamWindowsLook* look = b.look();
    // The pixel checks below read the bitmap at menu positions, so the whole menu has to fit in
    // its height.
    ASSERT_LE(m.menu.getRect().height, std::uint32_t(MenuBoard::kHeight));
    // The highlighted band, right of the arrow.
    ZamRect two = m.band(2);
    EXPECT_EQ(b.at(int(two.right()) - 2, two.y + 1), GadgetBoard::inkOf(look->inverseSelection()));
    // The arrow in the highlighted item's text colour.
    std::int32_t arrowX = two.x + 16 + std::int32_t(two.width - (win95 ? 28 : 23)) + 1;
    std::int32_t y0 = two.y + std::int32_t(two.height / 2) - 4;
    plat::ColorRef highlightText = GadgetBoard::inkOf(m.menu.getSelectionPalette());
    // The first point is on the arrow's middle row, four below y0. The second is further right and
    // near the top, where an arrow pointing right has already narrowed, so the highlight shows
    // there.
    EXPECT_EQ(b.at(arrowX + 1, y0 + 4), highlightText);
    EXPECT_EQ(b.at(arrowX + 4, y0 + 1), GadgetBoard::inkOf(look->inverseSelection()));
    // The separator.
    ZamRect line = m.band(1);
    // The win95 separator is a groove of two lines, shadow above highlight, starting at the top of
    // the band; the windows one is a single line in the middle.
    if (win95) {
      EXPECT_EQ(b.at(line.x + 2, line.y), GadgetBoard::inkOf(look->buttonShadow()));
      EXPECT_EQ(b.at(line.x + 2, line.y + 1), GadgetBoard::inkOf(look->buttonHighlight()));
    } else {
      EXPECT_EQ(b.at(line.x + 2, line.y + std::int32_t(line.height / 2)), GadgetBoard::inkOf(look->frame()));
    }
    // The radio mark of item 0, left of the content column.
    ZamRect one = m.band(0);
    // Centres a 16 pixel mark in the band: a height of 20 starts it 2 pixels down.
    std::int32_t cellY = one.y + (std::int32_t(one.height) - 16) / 2;
    plat::ColorRef text = GadgetBoard::inkOf(look->menu());
    EXPECT_EQ(b.at(one.x + 7, cellY + 7), text);
    // The corner of the mark's cell stays clear, which tells a round radio mark from a filled
    // square.
    EXPECT_NE(b.at(one.x + 1, cellY + 1), text);
    // The insensitive mark: embossed in the win95 look, flat in the windows look.
    ZamRect off = m.band(3);
    if (win95) {
      // The win95 look marks an item within its height, without the spacing.
      std::int32_t offY = off.y + (std::int32_t(off.height - 2) - 16) / 2;
      // The highlight shows at the lower rim of the mark, where the shadow-coloured shape does not
      // cover it; the middle has the shadow colour.
      EXPECT_EQ(b.at(off.x + 7, offY + 12), GadgetBoard::inkOf(look->buttonHighlight()));
      EXPECT_EQ(b.at(off.x + 7, offY + 7), GadgetBoard::inkOf(look->buttonShadow()));
    }
  }
}

TEST(ZamWindowsMenuItemLFHandlerTest, MeasuresAndHitsItemsByTheirBands) {
  const char* looks[] = {"windows", "win95"};
  for (const char* name : looks) {
    SCOPED_TRACE(name);
    MenuBoard b(name);
    bool win95 = std::string(name) == "win95";
    const char* separators[] = {nullptr, nullptr, nullptr};
    ZamPopupMenu flat(&b.display, 3, separators);
    std::uint32_t w = 0, h = 0;
    flat.computeSize(w, h);
    // computeSize gives the content alone. Three separators come to 31 high in win95 (3 * 7 + 10)
    // and 11 in windows (3 * 3 + 2), and the full menu is 28 or 23 wider, so 46 or 37.
    EXPECT_EQ(w, win95 ? 18u : 14u);
    EXPECT_EQ(h, win95 ? 3 * 7u + 10 : 3 * 3u + 2);
    EXPECT_EQ(flat.getRect().width, w + (win95 ? 28 : 23));
    DrawnMenu m(b);
    ZamRect two = m.band(2);
    EXPECT_EQ(m.menu.whichItem(ZamPoint{two.x + 3, two.y}, nullptr), 2);
    // bottom() is one past the last row of the band, so the last y that belongs to the item is
    // bottom() - 1.
    EXPECT_EQ(m.menu.whichItem(ZamPoint{two.x + 3, std::int32_t(two.bottom()) - 1}, nullptr), 2);
    // A point far below the menu still answers the last item, here 3, while a menu without items
    // answers kNoItem.
    EXPECT_EQ(m.menu.whichItem(ZamPoint{two.x + 3, 5000}, nullptr), 3);
    ZamPopupMenu empty(&b.display, 0, nullptr);
    EXPECT_EQ(empty.whichItem(ZamPoint{1, 1}, nullptr), ZamAbstractMenu::kNoItem);
  }
}

TEST(ZamWindowsMenuItemLFHandlerTest, MarksAreMadeOncePerDisplayAndAKnownOneIsKept) {
  MenuBoard b("windows");
  ZamBitmap* own = new ZamBitmap(&b.display, 16, 16, 1);
  // The name has to be in place before checkMark() is first called, since the handler finds an
  // existing mark by it.
  own->setName("ZamCheck");
  auto* handler = dynamic_cast<ZamWindowsMenuItemLFHandler*>(b.display.getLookFeelHandler(ZamPopupMenu::classInfo()));
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->checkMark(), own);
  ZamBitmap* radio = handler->radioMark();
  EXPECT_EQ(handler->radioMark(), radio);
  // The radio mark had no bitmap beforehand, so the handler made one and left it with the display
  // under this name.
  EXPECT_EQ(b.display.getBitmap("ZamRadioCheck"), radio);
}

TEST(ZamWindowsMenuItemLFHandlerTest, ASubmenuAtTheScreenEdgeOpensToTheLeftAndSoDoItsOwn) {
  const char* looks[] = {"windows", "win95"};
  for (const char* name : looks) {
    SCOPED_TRACE(name);
    MenuBoard b(name);
    // A submenu opened on the right covers this many pixels of its parent's band.
    std::int32_t overlap = std::string(name) == "win95" ? 5 : 7;
    auto* handler = dynamic_cast<ZamWindowsMenuItemLFHandler*>(b.display.getLookFeelHandler(ZamPopupMenu::classInfo()));
    ASSERT_NE(handler, nullptr);
    const char* labels[] = {"Sub"};
    ZamPopupMenu deeper(&b.display, 1, labels);
    ZamPopupMenu sub(&b.display, 1, labels);
    sub.getItem(0)->setSubMenu(&deeper, true);
    ZamPopupMenu menu(&b.display, 1, labels);
    menu.getItem(0)->setSubMenu(&sub, true);
    // Taken back from the item instead of using sub directly, so the checks look at the very menu
    // the handler places.
    ZamPopupMenu* child = menu.getItem(0)->getSubMenu();
    ZamPoint at{0, 0};
    ZamRect band;
    menu.itemBBox(0, band, nullptr);
    constexpr std::int32_t screen = 640;
    handler->placeSubMenu(&menu, 0, at, screen);
    EXPECT_EQ(at.x, std::int32_t(band.right()) - overlap);
    EXPECT_EQ(at.y, band.y);
    EXPECT_EQ(child->getCascadeSide(), 0);
    // Near the right edge of the screen.
    menu.move(screen - std::int32_t(menu.getRect().width) / 2, 0);
    menu.itemBBox(0, band, nullptr);
    handler->placeSubMenu(&menu, 0, at, screen);
    EXPECT_EQ(at.x, band.x - std::int32_t(child->getRect().width));
    EXPECT_EQ(child->getCascadeSide(), 1);
    // Its own submenu keeps to the left, room or not.
    ZamPopupMenu* grandChild = child->getItem(0)->getSubMenu();
    // Relies on the placement just above having set the child's side to 1; the grandchild takes
    // its direction from that.
    handler->placeSubMenu(child, 0, at, screen);
    child->itemBBox(0, band, nullptr);
    EXPECT_EQ(at.x, band.x - std::int32_t(grandChild->getRect().width));
    EXPECT_EQ(grandChild->getCascadeSide(), 1);
    // Nothing for a negative index or an item without a submenu.
    at = ZamPoint{-3, -3};
    handler->placeSubMenu(&menu, -1, at, screen);
    handler->placeSubMenu(grandChild, 0, at, screen);
    EXPECT_EQ(at.x, -3);
  }
}

TEST(ZamWindowsMenuItemLFHandlerTest, TheWin95LookDrawsAMenuOfItsOwnFontInThatFont) {
  // Counts the pixel rows that hold the menu's text colour, on a fresh board each time, so the two
  // results differ only by the font.
  auto inkRows = [](bool ownFont) {
    MenuBoard b("win95");
    const char* labels[] = {"MMM"};
    ZamPopupMenu menu(&b.display, 1, labels);
    if (ownFont) menu.setFont(b.display.getFont("helvetica", 24, 0));
    menu.recomputeSize();
    menu.draw(b.bitmap, nullptr, nullptr);
    ZamRect band;
    menu.itemBBox(0, band, nullptr);
    plat::ColorRef text = GadgetBoard::inkOf(b.look()->menu());
    int rows = 0;
    for (int y = band.y; y < std::int32_t(band.bottom()) && y < MenuBoard::kHeight; ++y) {
      bool inked = false;
      // Starting 16 pixels in skips the mark column, and the limits keep the reads inside the
      // bitmap.
      for (int x = band.x + 16; x < std::int32_t(band.right()) && x < MenuBoard::kWidth; ++x)
        inked = inked || b.at(x, y) == text;
      rows += inked;
    }
    return rows;
  };
  const int plain = inkRows(false), large = inkRows(true);
  // A plain count of zero would mean the text colour was never found, and the comparison after it
  // would prove little. The margin of 4 rows keeps a slight difference from passing as the larger
  // font.
  EXPECT_GT(plain, 0);
  EXPECT_GT(large, plain + 4) << "measured in its font, the menu is drawn in it";
}

// An item's text is drawn in the menu's own colour, whatever the menu's background; the
// win95 look puts its menu text colour (blue here) in only for a menu of the display's
// default foreground (black), the windows look never.
TEST(ZamWindowsMenuItemLFHandlerTest, AnItemIsDrawnInTheMenusOwnTextColour) {
  struct Case {
    const char* look;
    bool ownForeground;  // red
    bool ownBackground;  // yellow
    const char* text;
  };
  const Case cases[] = {
      {"windows", true, true, "red"},     {"windows", true, false, "red"}, {"windows", false, true, "black"},
      {"windows", false, false, "black"}, {"win95", true, true, "red"},    {"win95", true, false, "red"},
      {"win95", false, true, "blue"},     {"win95", false, false, "blue"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.look) + (c.ownForeground ? ", own foreground" : ", default foreground") +
                 (c.ownBackground ? ", own background" : ", default background"));
    // Blue menu text sets the look's own colour apart from the black default foreground; with both
    // black, the win95 cases could not tell which one was used.
    MenuBoard b(c.look, "WindowsMenuText=blue\n");
    ASSERT_EQ(GadgetBoard::rgbOf(b.display.getDefaultForeground()), GadgetBoard::rgbOf(b.display.getColor("black")));
    const char* labels[] = {"MM"};
    ZamPopupMenu menu(&b.display, 1, labels);
    // Large letters, whose strokes hold whole pixels of the text colour.
    menu.setFont(b.display.getFont("helvetica", 24, 0));
    if (c.ownForeground) menu.setForeground(b.display.getColor("red"));
    if (c.ownBackground) menu.setBackground(b.display.getColor("yellow"));
    menu.recomputeSize();
    menu.draw(b.bitmap, nullptr, nullptr);
    ZamRect band;
    menu.itemBBox(0, band, nullptr);
    // The counting loops below have no limits of their own, so the band must lie inside the
    // bitmap.
    ASSERT_LE(band.bottom(), std::uint32_t(MenuBoard::kHeight));
    ASSERT_LE(band.right(), std::uint32_t(MenuBoard::kWidth));
    // The pixels of (about) a colour in the item's content column, above the frame.
    auto ink = [&](const char* colour) {
      const plat::ColorRef wanted = GadgetBoard::rgbOf(b.display.getColor(colour));
      int count = 0;
      for (int y = band.y; y < std::int32_t(band.bottom()) - 3; ++y)
        for (int x = band.x + 16; x < std::int32_t(band.right()) - 12; ++x) {
          plat::ColorRef p = b.at(x, y);
          // Adds 1 when the three channel differences sum to less than 90, which lets in slightly
          // blended edges. Against black, (29, 29, 29) sums to 87 and counts, while (30, 30, 30)
          // reaches 90 and does not. Pure red and blue are 510 apart, so no pixel counts for both.
          count += std::abs(plat::redOf(p) - plat::redOf(wanted)) + std::abs(plat::greenOf(p) - plat::greenOf(wanted)) +
                       std::abs(plat::blueOf(p) - plat::blueOf(wanted)) <
                   90;
        }
      return count;
    };
    EXPECT_GT(ink(c.text), 30);
    // The other text colours must be wholly absent, so a menu drawn partly in the wrong colour
    // fails too.
    for (const char* other : {"red", "blue", "black"}) {
      if (std::string(other) != c.text) {
        EXPECT_EQ(ink(other), 0) << other;
      }
    }
  }
}

// A submenu opens on the right when it fits there exactly, to the pixel, and on the left
// from one pixel short.
TEST(ZamWindowsMenuItemLFHandlerTest, ASubmenuThatExactlyFitsBeforeTheScreenEdgeOpensOnTheRight) {
  static const struct {
    const char* name;
    std::int32_t room;  // screen edge minus the submenu's right edge when opened on the right
    bool right;
  } cases[] = {{"a pixel to spare", 1, true}, {"exactly fits", 0, true}, {"a pixel short", -1, false}};
  for (const char* look : {"windows", "win95"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(look) + ": " + c.name);
      CascadeBench bench(look);
      ASSERT_NE(bench.handler, nullptr);
      auto* handler = bench.handler;
      ZamPopupMenu& menu = bench.menu;
      ZamPopupMenu* child = bench.child;
      const std::int32_t overlap = std::string(look) == "win95" ? 5 : 7;
      menu.move(100, 0);
      ZamPoint at{0, 0};
      ZamRect band;
      menu.itemBBox(0, band, nullptr);
      handler->placeSubMenu(&menu, 0, at, 10000);  // room enough: sizes the submenu
      const std::int32_t width = std::int32_t(child->getRect().width);
      const std::int32_t onTheRight = std::int32_t(band.right()) - overlap;
      // Puts the side back to 0, so the next call decides from the room alone and not from an
      // earlier placement.
      child->setCascadeSide(0);
      // Sets the screen edge from the submenu's right edge. With onTheRight 150 and width 60, the
      // edges tried are 211, 210 and 209, and only 209 sends the submenu to the left.
      handler->placeSubMenu(&menu, 0, at, onTheRight + width + c.room);
      EXPECT_EQ(at.x, c.right ? onTheRight : band.x - width);
      EXPECT_EQ(child->getCascadeSide(), c.right ? 0 : 1);
    }
  }
}

TEST(ZamWindowsMenuItemLFHandlerTest, ClosingFromTheKeyboardClosesTheMenuAndTellsItsParentAsTheKeyAsks) {
  struct Case {
    const char* name;
    bool underBar;  // a drop-down of a menu bar, else a cascade of a popup
    bool escape;    // closeFromMenuBar with Escape, else close with F10
    // Compared for cascades only; the drop-down cases check the bar's selected title instead.
    bool parentShown;
    std::uint16_t barTitle;
  };
  // Escape steps back one level, so the bar keeps title 0 selected or the parent popup stays up.
  // F10 leaves the menus altogether: the bar has no title selected, or the parent goes as well.
  const Case cases[] = {
      {"Escape in a drop-down", true, true, true, 0},
      {"F10 in a drop-down", true, false, true, ZamAbstractMenu::kNoItem},
      {"Escape in a cascade", false, true, true, 0},
      {"F10 in a cascade", false, false, false, 0},
  };
  const char* const items[] = {"^Un", "^Deux"};
  for (const char* look : {"windows", "win95"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << look << ": " << c.name);
      MenuPanel p(look);
      ZamMenuBar* bar = nullptr;
      // Declared after p, so it is destroyed before the panel whose display it was built on.
      std::unique_ptr<ZamPopupMenu> top;
      ZamPopupMenu* menu = nullptr;
      if (c.underBar) {
        bar = p.addBar({{"^Fichier", {"^Ouvrir", "^Quitter"}}, {"^Aide", {"^Sommaire"}}});
        p.altType('F');
        menu = bar->getItem(0)->getSubMenu();
      } else {
        top = std::make_unique<ZamPopupMenu>(p.display.get(), 2, items);
        top->getItem(1)->setSubMenu(new ZamPopupMenu(p.display.get(), 2, items), false);
        top->show(ZamPoint{10, 40}, true);
        menu = top->getItem(1)->getSubMenu();
        // The cascade does not have to be up as soon as its item is selected, so the test
        // dispatches and waits before it requires the menu to be mapped.
        top->select(1);
        ZamDispatchPending();
        p.wait(500);
      }
      ASSERT_TRUE(menu->isMapped());
      ZamWindowsMenuItemLFHandler* handler = menu->renderer();
      ASSERT_NE(handler, nullptr);
      ZamEvent key;
      key.type = ZamKeyDown;
      // Function keys are numbered in sequence, so F1 + 9 is F10.
      key.detail = c.escape ? ZamKeyEscape : ZamKeyF1 + 9;
      if (c.escape)
        handler->closeFromMenuBar(menu, key);
      else
        handler->close(menu, key);
      EXPECT_FALSE(menu->isMapped());
      // Only a popup parent left on the screen takes the grab back.
      EXPECT_EQ(p.grabbed(), bar == nullptr && c.parentShown);
      if (bar != nullptr) {
        EXPECT_EQ(bar->getSelectedItemIndex(), c.barTitle);
      } else {
        EXPECT_EQ(top->isMapped(), c.parentShown);
        // After Escape the parent popup is still up and holds the grab, so it is taken down before
        // the next case starts.
        top->unmap();
      }
    }
  }
}
