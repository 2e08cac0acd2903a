// The mirrored layouts, in a program of its own that CTest runs with
// ZAMRIGHTTOLEFT=on: the setting is read once per process.
#include "zamvistra/gadgets/GadgetPanel.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/gadgets/fields/TextFieldWalk.h"
#include "zamvistra/gadgets/lists/ZamScrolledStringList.h"
#include "zamvistra/gadgets/notebook/ZamNotebook.h"
#include "zamvistra/gadgets/notebook/ZamNotebookPage.h"
#include "zamvistra/gadgets/notebook/NotebookLayoutCase.h"
#include "zamvistra/graphics/ZamGuide.h"
#include "zamvistra/graphics/ZamGuideHandler.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"
#include "zamvistra/menus/CascadeBench.h"
#include "zamvistra/menus/MenuPanel.h"
#include "zamvistra/menus/matrix/ZamMatrixModule.h"
#include "zamvistra/menus/matrix/ZamSheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

ZamRect boxOf(ZamGraphic* graphic) {
  ZamRect box;
  graphic->boundingBox(box, nullptr);
  return box;
}

}  // namespace

TEST(RightToLeftTest, TheProgramRunsWithTheSettingOn) {
  const char* setting = std::getenv("ZAMRIGHTTOLEFT");
  ASSERT_NE(setting, nullptr) << "CTest sets ZAMRIGHTTOLEFT=on for this program";
  EXPECT_STREQ(setting, "on");
  EXPECT_TRUE(ZamGetRightToLeft());
}

// A panel made left to left, written, and read again: read, it is mirrored.
TEST(RightToLeftTest, APanelReadIsMirroredWithItsSidesAndItsGuidesOfTheWidth) {
  GadgetPanel p;
  ZamDisplay* display = p.display.get();
  ZamGraphicHolder* holder = p.panel->getHolder();
  holder->resetGuides(GadgetPanel::kWidth, GadgetPanel::kHeight);
  // Two bands of the width: a rigid one, then one that takes the growth.
  const int band = holder->addGuide(ZamGuideHandler::kHorizontal, 100, 100, 0);
  ASSERT_EQ(band, 1);
  holder->getGuideHandler(ZamGuideHandler::kHorizontal)->getGuide(0)->weight = 0;
  auto* sided = new ZamFilledRectangle(display, ZamRect{10, 10, 40, 20});
  auto* guided = new ZamFilledRectangle(display, ZamRect{110, 40, 80, 20});
  auto* tall = new ZamFilledRectangle(display, ZamRect{60, 10, 20, 100});
  p.panel->addObject("sided", sided, false);
  p.panel->addObject("guided", guided, false);
  p.panel->addObject("tall", tall, false);
  ZamGraphicHolder::attachNamed(sided, 1, 1, 10);
  holder->attach(guided, ZamGuideHandler::kHorizontal, 0, 100, 0, 1, 1);
  holder->attach(tall, ZamGuideHandler::kVertical, 10, 100, 10, 0, 0);
  std::ostringstream written;
  p.panel->write(written);

  auto* mirrored = new ZamGadgetContainer(
      display, "mirrored", nullptr, ZamRect{0, 0, GadgetPanel::kWidth, GadgetPanel::kHeight}, ZamViewPopup, true, 0);
  std::istringstream in(written.str());
  ASSERT_TRUE(mirrored->read(in));
  ZamDispatchPending();
  ZamGraphic* readSided = mirrored->getObject("sided");
  ZamGraphic* readGuided = mirrored->getObject("guided");
  ZamGraphic* readTall = mirrored->getObject("tall");
  ASSERT_TRUE(readSided && readGuided && readTall);
  struct Case {
    ZamGraphic* object;
    ZamRect expected;
  };
  const Case placed[] = {{readSided, ZamRect{150, 10, 40, 20}},
                         {readGuided, ZamRect{10, 40, 80, 20}},
                         {readTall, ZamRect{120, 10, 20, 100}}};
  for (const Case& c : placed) {
    SCOPED_TRACE(c.object->getName());
    EXPECT_EQ(boxOf(c.object), c.expected);
  }
  // The left attachment became the right one.
  EXPECT_EQ(ZamGraphicHolder::getAttachmentType(readSided, 2), 1);
  EXPECT_EQ(ZamGraphicHolder::getAttachmentDelta(readSided, 2), 10);
  EXPECT_EQ(ZamGraphicHolder::getAttachmentType(readSided, 1), 0);
  // Grown by 100 both ways: the growing band is now the left one, and the
  // guides of the height still stretch the tall object.
  mirrored->resize(GadgetPanel::kWidth + 100, GadgetPanel::kHeight + 100);
  ZamDispatchPending();
  const Case grown[] = {{readSided, ZamRect{250, 10, 40, 20}},
                        {readGuided, ZamRect{10, 40, 180, 20}},
                        {readTall, ZamRect{120, 18, 20, 183}}};
  for (const Case& c : grown) {
    SCOPED_TRACE(c.object->getName());
    ZamRect box = boxOf(c.object);
    EXPECT_EQ(box, c.expected);
  }
  delete mirrored;
}

TEST(RightToLeftTest, ANotebooksTabsRunFromTheRightAndLeftGoesToTheNextPage) {
  GadgetPanel p;
  auto* notebook = new ZamNotebook(p.display.get(), ZamRect{10, 10, 180, 100}, ZamNotebook::kTop, false, false, 4, 2);
  for (const char* label : {"Un", "Deux", "Trois"}) notebook->addPage(new ZamNotebookPage(label));
  p.panel->addObject("book", notebook, false);
  ZamNotebook::Layout areas = notebook->layout(nullptr);
  ZamRect first = notebook->tabRectangle(0, areas.tabs), second = notebook->tabRectangle(1, areas.tabs);
  EXPECT_EQ(first.right(), areas.tabs.right() - 6);
  EXPECT_LT(second.right(), first.x) << "the next tab stands to the left";
  // The arrows area sits at the frame's left end.
  EXPECT_EQ(areas.arrows.x, areas.frame.x);
  // A side of tabs given as left is drawn at the right.
  ZamNotebook side(p.display.get(), ZamRect{10, 10, 180, 100}, ZamNotebook::kLeft);
  EXPECT_EQ(side.effectiveSide(), ZamNotebook::kRight);
  p.panel->setFocus(notebook);
  p.key(ZamKeyLeftArrow);
  EXPECT_EQ(notebook->getSelectedPageIndex(), 1);
  p.key(ZamKeyRightArrow);
  EXPECT_EQ(notebook->getSelectedPageIndex(), 0);
}

// Mirrored, tabs asked at a side stand at the other side, placed in their strip as they
// are left to right (3 in from its left); across the top or bottom they run leftwards from
// 6 before the strip's right end, 7 apart, and the arrows sit at the frame's left end.
TEST(RightToLeftTest, TheNotebooksLayoutPlacesTheStripTheArrowsAndEachTabMirrored) {
  const NotebookLayoutCase cases[] = {
      {ZamNotebook::kTop,
       "10,20 200x23",
       "10,43 200x77",
       "15,46 189x70",
       "10,27 32x16",
       {"182,24 22x17", "133,24 42x17", "118,24 8x17", "10,20 0x0"},
       {"182,24 22x17", "184,24 22x17"}},
      {ZamNotebook::kBottom,
       "10,97 200x23",
       "10,20 200x77",
       "15,23 189x70",
       "10,97 32x16",
       {"182,101 22x17", "133,101 42x17", "118,101 8x17", "10,97 0x0"},
       {"182,99 22x17", "184,99 22x17"}},
      {ZamNotebook::kLeft,
       "162,20 48x100",
       "10,20 152x100",
       "15,23 141x93",
       "162,88 16x32",
       {"165,24 42x17", "165,48 42x17", "165,72 42x17", "162,20 0x0"},
       {"165,26 42x17", "165,26 42x17"}},
      {ZamNotebook::kRight,
       "10,20 48x100",
       "58,20 152x100",
       "63,23 141x93",
       "42,88 16x32",
       {"13,24 42x17", "13,48 42x17", "13,72 42x17", "10,20 0x0"},
       {"13,26 42x17", "13,26 42x17"}},
  };
  for (const auto& c : cases) expectNotebookLayout(c);
}

// Left and right swap, and a centred text hides its end: the field scrolls, places its
// cursor and finds the boundary under the pointer as the step-by-step layout does.
TEST(RightToLeftTest, ATextFieldFollowsTheStepByStepLayoutMirrored) {
  GadgetPanel p;
  textfieldwalk::expectTheFieldFollowsTheSteps(p.display.get());
  textfieldwalk::expectAWiderFieldShowsWhatFits(p.display.get());
}

TEST(RightToLeftTest, AStringListsBarStandsOnItsLeft) {
  GadgetPanel p;
  const char* labels[] = {"Un", "Deux", "Trois", "Quatre", "Cinq", "Six", "Sept", "Huit", "Neuf", "Dix"};
  auto* list = new ZamScrolledStringList(p.display.get(), ZamRect{20, 10, 120, 60}, labels, 10, 2);
  p.panel->addObject("list", list, false);
  list->addScrollBar(ZamScrollBar::kVertical);
  ASSERT_NE(list->getVerticalBar(), nullptr);
  EXPECT_TRUE(list->verticalBarOnLeft());
  ZamRect bar = boxOf(list->getVerticalBar()), box = boxOf(list);
  EXPECT_LT(bar.x - box.x, std::int32_t(box.right() - bar.right())) << "nearer the left edge than the right";
}

TEST(RightToLeftTest, AMenuBarsTitlesRunFromTheRight) {
  MenuPanel p;
  ZamMenuBar* bar = p.addBar({{"^Fichier", {"^Ouvrir"}}, {"^Edition", {"^Copier"}}, {"^Aide", {}}});
  ZamRect first, second, third;
  bar->itemBBox(0, first, nullptr);
  bar->itemBBox(1, second, nullptr);
  bar->itemBBox(2, third, nullptr);
  ZamRect box = boxOf(bar);
  EXPECT_GT(first.x, second.x);
  EXPECT_GT(second.x, third.x);
  EXPECT_GE(first.right() + 10, box.right()) << "the first title at the right end";
}

TEST(RightToLeftTest, ASheetsFixedColumnStandsAtTheRightAndItsColumnsRunLeftwards) {
  GadgetPanel p;
  ZamMatrixModuleInit();
  auto* sheet = new ZamSheet(p.display.get(), ZamRect{10, 10, 150, 80}, 4, 6, 25, 12, 1, false, false, nullptr);
  sheet->setUseRelief(false);
  sheet->setFixedColumnCount(1);
  p.panel->addObject("sheet", sheet, false);
  ZamRect fixed, first, second;
  ASSERT_TRUE(sheet->cellBBox(0, 1, fixed, nullptr));
  ASSERT_TRUE(sheet->cellBBox(1, 1, first, nullptr));
  ASSERT_TRUE(sheet->cellBBox(2, 1, second, nullptr));
  EXPECT_GT(fixed.x, first.x);
  EXPECT_GT(first.x, second.x);
}

// Mirrored, a submenu opens on the left while it fits before the screen's left edge, to the
// pixel, and on the right from one pixel short.
TEST(RightToLeftTest, ASubmenuThatExactlyFitsBeforeTheLeftEdgeOpensOnTheLeft) {
  static const struct {
    const char* name;
    std::int32_t room;  // the submenu's left edge when opened on the left
    bool left;
  } cases[] = {{"a pixel to spare", 1, true}, {"exactly fits", 0, true}, {"a pixel short", -1, false}};
  for (const char* look : {"windows", "win95"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(look) + ": " + c.name);
      CascadeBench bench(look);
      ASSERT_NE(bench.handler, nullptr);
      auto* handler = bench.handler;
      ZamPopupMenu& menu = bench.menu;
      ZamPopupMenu* child = bench.child;
      // With room to spare first: where the submenu's left edge falls for this menu place.
      menu.move(500, 0);
      ZamPoint at{0, 0};
      handler->placeSubMenu(&menu, 0, at, 10000);
      ASSERT_EQ(child->getCascadeSide(), 0);
      const std::int32_t spare = at.x;
      // The menu moved so that the left edge lies `room` pixels from the screen's.
      menu.move(500 - spare + c.room, 0);
      child->setCascadeSide(0);
      handler->placeSubMenu(&menu, 0, at, 10000);
      EXPECT_EQ(child->getCascadeSide(), c.left ? 0 : 1);
      if (c.left)
        EXPECT_EQ(at.x, c.room);
      else
        EXPECT_GT(at.x, c.room) << "on the menu's right";
    }
  }
}
