/*
 * Drives a tabbed notebook control through headless panels and bitmap boards and checks its
 * selection, scrolling, layout, drawing, focus, script access and text format. Most event tests
 * build their control with one helper, which hooks two callbacks that append to a shared text log,
 * so a single string comparison proves both which pages changed and in what order. Drawing tests
 * paint into a board's bitmap and read pixels back at positions taken from the control's own
 * layout. Tests of the text format feed a panel stream in, compare what is written out with the
 * same text, then damage one field to see the fallback. The log outlives each test, so it has to
 * be cleared before the action under test.
 */
#include "zamvistra/gadgets/notebook/ZamNotebook.h"

#include "platform/ScratchDirectory.h"
#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/values/ZamRectValue.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/gadgets/FieldPanel.h"
#include "zamvistra/gadgets/notebook/NotebookLayoutCase.h"
#include "zamvistra/gadgets/GadgetBoard.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/gadgets/internal/ZamArrowButton.h"
#include "zamvistra/gadgets/notebook/ZamNotebookPage.h"

#include <sstream>
#include <string>

namespace {

// Returns a function-local static, so both callbacks and the test bodies append to and read the
// same string for the whole run. A second change without a clear in between makes the text longer,
// which is why tests clear it halfway through.
std::string& order() {
  static std::string text;
  return text;
}

// The index is read while the callback runs, so the digit shows what the notebook reports at that
// moment. Together with the other callback, a move from page 0 to page 1 gives "D0S1".
void selected(ZamGraphic* graphic, ZamWord) {
  order() += "S" + std::to_string(static_cast<ZamNotebook*>(graphic)->getSelectedPageIndex());
}

// Fires while the notebook still reports the page being left: for a move from 2 to 1 it adds "D2",
// and the other callback then adds "S1". Had the index changed first, the log would read "D1S1".
void deselected(ZamGraphic* graphic, ZamWord) {
  order() += "D" + std::to_string(static_cast<ZamNotebook*>(graphic)->getSelectedPageIndex());
}

// The callbacks are added after the pages and after the placing, and the log is emptied last, so
// whatever selection happens while building stays out of it. Tests can therefore compare the log
// with exactly what they caused. A count above 8 reuses the labels from the start.
ZamNotebook* placeNotebook(FieldPanel& p, int pages, std::uint32_t side = ZamNotebook::kTop,
                           const ZamRect& rect = ZamRect{10, 10, 180, 100}) {
  auto* notebook = new ZamNotebook(p.display.get(), rect, side, false, false, 4, 2);
  // The letter after the caret is the label's mnemonic, which is how the key 'd' reaches "^Deux".
  // The last two labels carry none.
  const char* labels[] = {"^Un", "^Deux", "^Trois", "^Quatre", "^Cinq", "^Six", "Sept", "Huit"};
  for (int i = 0; i < pages; ++i) notebook->addPage(new ZamNotebookPage(labels[i % 8]));
  p.place(notebook, "book");
  notebook->addCallback(ZamGraphicSymbols::get().genericCallback, selected);
  notebook->addCallback(ZamGetSymbol("__zamPageDeselected", 1), deselected);
  order().clear();
  return notebook;
}

// Every panel stream or panel file built by these tests starts with these lines, followed by an
// object count, the objects in braces and EOF.
const char* const kPanelHeader = "// Zam Version: 3.0\n// Creator class: ZamContainerOutput\n";

}  // namespace

// With a count of 0 even index 0 is out of range, so selecting it returns false. Keys and clicks
// must also pass through an empty notebook without reaching a callback, hence the empty log at the
// end.
TEST(ZamNotebookTest, WithoutPagesNothingIsSelected) {
  FieldPanel p;
  ZamNotebook* notebook = placeNotebook(p, 0);
  EXPECT_EQ(notebook->getSelectedPageIndex(), ZamNotebook::kNoIndex);
  EXPECT_EQ(notebook->getSelectedPage(), nullptr);
  EXPECT_FALSE(notebook->setSelected(0, true));
  p.key(ZamKeyRightArrow);
  p.send(ZamButtonDown, 1, 20, 20);
  p.send(ZamButtonUp, 1, 20, 20, ZamLeftButtonMask);
  EXPECT_EQ(order(), "");
}

// The selection belongs to the page and not to its index. Pages Un and Deux with Deux selected at
// 1 become Avant, Un and Deux, so the index moves to 2 while the page pointer stays the same.
TEST(ZamNotebookTest, AddingAndRemovingKeepTheSelectedPage) {
  FieldPanel p;
  ZamNotebook* notebook = placeNotebook(p, 2);
  ASSERT_TRUE(notebook->setSelected(1, false));
  EXPECT_EQ(order(), "D0S1");
  ZamNotebookPage* second = notebook->getSelectedPage();
  notebook->addPage(new ZamNotebookPage("Avant"), 0);
  EXPECT_EQ(notebook->getSelectedPageIndex(), 2);
  EXPECT_EQ(notebook->getSelectedPage(), second);
  order().clear();
  // Removing the selected page moves the selection to index 0 and reports it with "S0" alone: the
  // page that went away gets no deselection call.
  notebook->removePage(2);
  EXPECT_EQ(notebook->getSelectedPageIndex(), 0);
  EXPECT_EQ(order(), "S0");
  notebook->removePage(1);
  notebook->removePage(0);
  EXPECT_EQ(notebook->getPageCount(), 0);
  EXPECT_EQ(notebook->getSelectedPageIndex(), ZamNotebook::kNoIndex);
  // Removing from a notebook that is already empty must be harmless.
  notebook->removePage(0);
}

// The keys follow the strip's direction: up and down for tabs at the left, left and right for tabs
// on top. Going left from 0 with pages 2 and 3 insensitive wraps to 3, passes over 3 and 2 and
// stops at 1. When all the other pages are insensitive the search comes back round to the page it
// started from.
TEST(ZamNotebookTest, ArrowKeysSkipInsensitivePagesAndWrap) {
  struct Case {
    std::uint32_t side;
    std::uint16_t key;
    const char* insensitive;  // '1' for an insensitive page
    std::uint16_t from, to;
  };
  const Case cases[] = {
      {ZamNotebook::kLeft, ZamKeyDownArrow, "0000", 0, 1}, {ZamNotebook::kLeft, ZamKeyDownArrow, "0100", 0, 2},
      {ZamNotebook::kLeft, ZamKeyUpArrow, "0000", 0, 3},   {ZamNotebook::kTop, ZamKeyRightArrow, "0000", 3, 0},
      {ZamNotebook::kTop, ZamKeyLeftArrow, "0011", 0, 1},  {ZamNotebook::kTop, ZamKeyRightArrow, "0111", 0, 0},
      {ZamNotebook::kTop, ZamKeyDownArrow, "0000", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + " " + c.insensitive + " from " + std::to_string(c.from));
    FieldPanel p;
    ZamNotebook* notebook = placeNotebook(p, 4, c.side);
    // The starting page is selected while all pages are still sensitive, and the flags are set
    // afterwards.
    notebook->setSelected(c.from, false);
    for (int i = 0; i < 4; ++i) notebook->getPage(std::uint16_t(i))->setSensitive(c.insensitive[i] == '0');
    // The key counts as handled in every case, including the down arrow on a top strip, which
    // leaves the selection at 1.
    EXPECT_TRUE(p.key(c.key));
    EXPECT_EQ(notebook->getSelectedPageIndex(), c.to);
  }
}

// A click on the tab that is already selected reports nothing, neither a deselection nor a new
// selection. Each click is aimed 2 pixels inside the rectangle the layout gives, so it does not
// depend on the font's widths.
TEST(ZamNotebookTest, ClickingATabDeselectsBeforeSelecting) {
  FieldPanel p;
  ZamNotebook* notebook = placeNotebook(p, 3);
  ZamNotebook::Layout areas = notebook->layout(nullptr);
  ZamRect first = notebook->tabRectangle(0, areas.tabs), third = notebook->tabRectangle(2, areas.tabs);
  p.send(ZamButtonDown, 1, first.x + 2, first.y + 2);
  p.send(ZamButtonUp, 1, first.x + 2, first.y + 2, ZamLeftButtonMask);
  EXPECT_EQ(order(), "");
  p.send(ZamButtonDown, 1, third.x + 2, third.y + 2);
  p.send(ZamButtonUp, 1, third.x + 2, third.y + 2, ZamLeftButtonMask);
  EXPECT_EQ(order(), "D0S2");
  // Mnemonics select too.
  order().clear();
  // The notebook needs the focus for the key to reach it. 'd' matches "^Deux" at index 1 while
  // page 2 is selected, hence "D2S1".
  p.panel->setFocus(notebook);
  p.key('d');
  EXPECT_EQ(order(), "D2S1");
}

// Eight tabs in 120 pixels cannot all show, so the arrows appear. At the first tab only forward is
// usable, and the last index shown has to be below 7.
TEST(ZamNotebookTest, ArrowsScrollAStripThatDoesNotFit) {
  FieldPanel p;
  ZamNotebook* notebook = placeNotebook(p, 8, ZamNotebook::kTop, ZamRect{10, 10, 120, 100});
  ZamNotebook::Visible visible = notebook->lastVisibleIndex(notebook->layout(nullptr));
  ASSERT_TRUE(visible.arrowsNeeded);
  EXPECT_TRUE(visible.forwardUsable);
  EXPECT_FALSE(visible.backUsable);
  EXPECT_LT(visible.last, 7);
  // An arrow moves the strip by one tab without touching the selection. The second step back
  // starts from 0 and stays there, so the first visible index does not run below zero.
  notebook->getForwardArrow()->activate();
  EXPECT_EQ(notebook->getFirstVisible(), 1);
  notebook->getBackArrow()->activate();
  notebook->getBackArrow()->activate();
  EXPECT_EQ(notebook->getFirstVisible(), 0);
  // Selecting the last page scrolls it into the strip.
  notebook->setSelected(7, true);
  visible = notebook->lastVisibleIndex(notebook->layout(nullptr));
  EXPECT_GT(notebook->getFirstVisible(), 0);
  // Being the last index shown is not enough, since the last tab shown may be cut off; the
  // selected tab has to be visible whole.
  EXPECT_TRUE(visible.last == 7 && !visible.lastCut);
}

// The text form has to survive a round trip unchanged, because saved panels are read back from it.
// A selection field that points past the pages must not stop the panel from loading.
TEST(ZamNotebookTest, BlocksAreReadAndWrittenAndABadSelectionReadsAsZero) {
  FieldPanel p;
  std::string block =
      "10 10 180 100 2 2\n\"Nord\" \"\" 1 48830 48830 48830 \"\"\n\"Sud\" \"\" 1 48830 48830 48830 \"\"\n"
      "0 0 4 0 0 5 2 10 10 10 10 ";
  std::istringstream in(std::string(kPanelHeader) + "ZamObjects 1\n{ 0 0 ZamNotebook " + block + "} 32 \"N\"\nEOF\n");
  ASSERT_TRUE(p.panel->read(in));
  auto* notebook = dynamic_cast<ZamNotebook*>(p.panel->getObject("N"));
  ASSERT_NE(notebook, nullptr);
  EXPECT_EQ(notebook->getPageCount(), 2);
  EXPECT_STREQ(notebook->getPage(1)->getLabel(), "Sud");
  EXPECT_EQ(notebook->getTabXMargin(), 5u);
  // The comparison is exact, down to the line breaks and the blank that ends the block.
  EXPECT_EQ(written(*notebook), block);
  ZamValue margin(ZamGetSymbol("rightPageMargin", 1));
  notebook->queryValue(margin);
  EXPECT_EQ(margin.toUInt(), 10u);
  std::string bad = block;
  // The text "0 0 4" first occurs at the start of the block's last line, so this turns the
  // selection from 0 into 7. With two pages that index names nothing, and the reader falls back to
  // 0.
  bad.replace(bad.find("0 0 4"), 1, "7");
  std::istringstream again(std::string(kPanelHeader) + "ZamObjects 1\n{ 0 0 ZamNotebook " + bad + "} 32 \"M\"\nEOF\n");
  ASSERT_TRUE(p.panel->read(again));
  auto* other = dynamic_cast<ZamNotebook*>(p.panel->getObject("M"));
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->getSelectedPageIndex(), 0);
}

// A page given a file name makes its view the first time it is selected, so a notebook of many
// files opens without reading them all. peekView reports the view as it stands and is null until
// then, which lets the test look without causing the load.
TEST(ZamNotebookTest, PagesLoadTheirPanelFileWhenFirstShown) {
  ScratchDirectory dir;
  std::string file = dir.write("page.zam", std::string(kPanelHeader) +
                                               "ZamObjects 1\n{ 0 0 ZamTextField 5 5 100 22 F6 2 1 -1 0 \"Paris\" } 32 "
                                               "\"ville\"\nEOF\n");
  FieldPanel p;
  auto* notebook = new ZamNotebook(p.display.get(), ZamRect{10, 10, 180, 100}, ZamNotebook::kTop);
  notebook->addPage(new ZamNotebookPage("Vide"));
  notebook->addPage(new ZamNotebookPage("Ville", file.c_str()));
  notebook->addPage(new ZamNotebookPage("Absente", dir.file("absente.zam").c_str()));
  p.panel->addObject("book", notebook, false);
  EXPECT_EQ(notebook->getPage(1)->peekView(), nullptr);
  notebook->setSelected(1, false);
  auto* view = dynamic_cast<ZamGadgetContainer*>(notebook->getPage(1)->peekView());
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  auto* field = dynamic_cast<ZamTextField*>(view->getObject("ville"));
  ASSERT_NE(field, nullptr);
  EXPECT_STREQ(field->getLabel(), "Paris");
  // The first page may have no view at all or a hidden one; both are accepted, and only a visible
  // one would be wrong.
  EXPECT_FALSE(notebook->getPage(0)->peekView() != nullptr && notebook->getPage(0)->peekView()->isVisible());
  // A missing file is reported and leaves the page empty.
  std::size_t reports = p.errors.lines.size();
  notebook->setSelected(2, false);
  EXPECT_GT(p.errors.lines.size(), reports);
  auto* empty = dynamic_cast<ZamGadgetContainer*>(notebook->getPage(2)->peekView());
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->getObjects().empty());
  // Moving on hides the view of the page left behind but keeps it, so the pointer is still good
  // here.
  EXPECT_FALSE(view->isVisible());
}

// Sampling single pixels ties the drawing to the layout. With a strip of 23 the frame is 100x37 at
// 5,28, so the samples fall at 100,28 for the light edge, 103,38 for the shadow beside the dark
// column at 104, and 15,64 for the dark bottom row.
TEST(ZamNotebookTest, TheFrameAndTheSelectedTabAreDrawnInTheLookColours) {
  GadgetBoard b("win95");
  ZamNotebook notebook(&b.display, ZamRect{5, 5, 100, 60}, ZamNotebook::kTop, false, false, 4, 2);
  notebook.addPage(new ZamNotebookPage("Un"));
  notebook.addPage(new ZamNotebookPage("Deux"));
  notebook.draw(b.bitmap, nullptr, nullptr);
  ZamNotebook::Layout areas = notebook.layout(nullptr);
  const ZamRect& f = areas.frame;
  plat::ColorRef light = GadgetBoard::inkOf(b.look()->buttonHighlight());
  plat::ColorRef shadow = GadgetBoard::inkOf(b.look()->buttonShadow());
  plat::ColorRef dark = GadgetBoard::inkOf(b.look()->frame());
  // Right part of the frame's top edge (away from the tabs), its shadow and dark edges.
  EXPECT_EQ(b.at(f.x + std::int32_t(f.width) - 5, f.y), light);
  EXPECT_EQ(b.at(f.x + std::int32_t(f.width) - 2, f.y + 10), shadow);
  EXPECT_EQ(b.at(f.x + std::int32_t(f.width) - 1, f.y + 10), dark);
  EXPECT_EQ(b.at(f.x + 10, f.y + std::int32_t(f.height) - 1), dark);
  // The selected tab's top edge, 4 above its rectangle.
  ZamRect t = notebook.tabRectangle(0, areas.tabs);
  // The first tab's rectangle starts at 9,9, so this reads 12,5, the very top row of the notebook.
  EXPECT_EQ(b.at(t.x + 3, t.y - 4), light);
}

// Covers the named-value access that scripts use, where values are queried and applied and methods
// are called through argument slots. Slot 0 holds the result and the arguments start at slot 1, so
// the index goes into slot 1 and the page is read from slot 0 after the call.
TEST(ZamNotebookTest, ScriptsReadAndReplaceThePagesAndReachEachPage) {
  FieldPanel p;
  ZamNotebook* notebook = placeNotebook(p, 3);
  // The pages travel as copies.
  ZamValue pages("pages");
  notebook->queryValue(pages);
  ZamNotebook* other = placeNotebook(p, 1, ZamNotebook::kTop, ZamRect{10, 120, 180, 60});
  // Applying the list replaces what was there: the single page gives way to three, and the count
  // is 3 and not 4.
  ASSERT_TRUE(other->applyValue(pages));
  ASSERT_EQ(other->getPageCount(), 3);
  EXPECT_STREQ(other->getPage(2)->getLabel(), "^Trois");
  // Different pointers show that the two notebooks do not share a page, so a change to one cannot
  // appear in the other.
  EXPECT_NE(other->getPage(0), notebook->getPage(0));
  // "getPage" hands the page itself, whose accessors a script then uses.
  ZamValue get("getPage");
  ASSERT_TRUE(notebook->getValueDescriptor(get));
  get.getArguments()[1] = std::uint32_t(1);
  ASSERT_TRUE(notebook->applyValue(get));
  auto* page = dynamic_cast<ZamNotebookPage*>(get.getArguments()[0].getObject());
  ASSERT_EQ(page, notebook->getPage(1));
  ZamValue label("label");
  label = "^Autre";
  EXPECT_TRUE(page->applyValue(label));
  EXPECT_STREQ(page->getLabel(), "^Autre");
  ZamValue owner("notebook");
  page->queryValue(owner);
  EXPECT_EQ(owner.getObject(), notebook);
  // The owning notebook can be read through a page but not set through it.
  EXPECT_FALSE(page->applyValue(owner));
  ZamValue colour("background");
  colour = "no such colour";
  EXPECT_FALSE(page->applyValue(colour));
  EXPECT_EQ(ZamGetValueError(), kZamValueNull);
  // An index at the count is refused and changes nothing.
  struct Case {
    const char* method;
    std::uint32_t index;
    bool done;
  } cases[] = {{"getPage", 2, true}, {"getPage", 3, false}, {"ensureVisible", 2, true}, {"ensureVisible", 3, false}};
  // With three pages index 2 is the last valid one and 3 is the first refused, for both methods.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.index));
    ZamValue call(c.method);
    ASSERT_TRUE(notebook->getValueDescriptor(call));
    call.getArguments()[1] = c.index;
    EXPECT_EQ(notebook->applyValue(call), c.done);
  }
  // The page area lies inside the notebook, below the tabs.
  ZamValue area("pageArea");
  notebook->queryValue(area);
  auto* rect = dynamic_cast<ZamRectValue*>(area.getObject());
  ASSERT_NE(rect, nullptr);
  // The notebook spans 10 to 190 across and starts at 10 down. The area's top must lie strictly
  // below 10 because the strip takes room first, while its right side may at most touch 190.
  EXPECT_GT(rect->rect().y, 10);
  EXPECT_LE(rect->rect().right(), 190);
}

// Draws the same two labels with each turning direction. Ink more than twice as tall as it is wide
// shows that the text was turned, and two drawings that differ show that the flip has an effect.
TEST(ZamNotebookTest, VerticalLabelsAreTurnedAQuarterOneWayOrTheOther) {
  std::vector<std::vector<plat::ColorRef>> drawings;
  for (bool flip : {false, true}) {
    SCOPED_TRACE(flip ? "flipped" : "upwards");
    GadgetBoard b;
    ZamNotebook notebook(&b.display, ZamRect{5, 5, 150, 110}, ZamNotebook::kLeft, true, flip, 4, 2);
    notebook.addPage(new ZamNotebookPage("Liaison"));
    notebook.addPage(new ZamNotebookPage("Stations"));
    notebook.draw(b.bitmap, nullptr, nullptr);
    ZamRect tab = notebook.tabRectangle(1, notebook.layout(nullptr).tabs);
    plat::ColorRef ink = GadgetBoard::inkOf(notebook.getPalette());
    // The ink of the label, away from the tab's borders, stands taller than wide.
    ZamRect text;
    std::vector<plat::ColorRef> pixels;
    // The 4-pixel inset on every side keeps border pixels out of the ink's box; an edge in the ink
    // colour would stretch the box over the whole tab.
    for (int y = tab.y + 4; y < tab.y + std::int32_t(tab.height) - 4; ++y)
      for (int x = tab.x + 4; x < tab.x + std::int32_t(tab.width) - 4; ++x) {
        pixels.push_back(b.at(x, y));
        if (b.at(x, y) == ink) text.add(ZamRect{x, y, 1, 1});
      }
    ASSERT_FALSE(text.isEmpty());
    EXPECT_GT(text.height, 2 * text.width);
    drawings.push_back(pixels);
  }
  EXPECT_NE(drawings[0], drawings[1]);
}

namespace {

// A named bitmap of one colour, kept by the display.
ZamBitmap* namedBitmap(ZamDisplay* display, const char* name, std::uint16_t width, std::uint16_t height,
                       ZamPalette* ink) {
  // The name is what lets a page line in a panel stream find this bitmap later. The caller takes
  // its own lock when the bitmap has to outlive its other users.
  auto* bitmap = new ZamBitmap(display, width, height, 24);
  bitmap->fillRectangle(ink, ZamRect{0, 0, width, height});
  bitmap->setName(name);
  return bitmap;
}

}  // namespace

TEST(ZamNotebookTest, PageBitmapsAreReadAndWrittenAndWidenTheirTab) {
  FieldPanel p;
  ZamPalette* red = p.display->getPalette(p.display->getColor("red"), p.display->getColor("red"), nullptr, nullptr,
                                          nullptr, nullptr, 0, 0, 0, 0);
  ZamBitmap* dot = namedBitmap(p.display.get(), "pastille", 12, 30, red);
  // This lock keeps the bitmap alive when its page drops it further down; the matching unlock is
  // the test's last step.
  dot->lock();
  // A page with a bitmap writes one more field than a page without: the 0 after "pastille" is the
  // transparency flag, and the line with an empty name goes straight on to the next field.
  std::string block =
      "10 10 180 100 2 2\n\"Nord\" \"pastille\" 0 1 48830 48830 48830 \"\"\n\"Sud\" \"\" 1 48830 48830 48830 \"\"\n"
      "0 0 4 0 0 5 2 10 10 10 10 ";
  std::istringstream in(std::string(kPanelHeader) + "ZamObjects 1\n{ 0 0 ZamNotebook " + block + "} 32 \"N\"\nEOF\n");
  ASSERT_TRUE(p.panel->read(in));
  auto* notebook = dynamic_cast<ZamNotebook*>(p.panel->getObject("N"));
  ASSERT_NE(notebook, nullptr);
  ZamNotebookPage* page = notebook->getPage(0);
  EXPECT_EQ(page->getBitmap(), dot);
  EXPECT_FALSE(page->isBitmapTransparent());
  EXPECT_EQ(written(*notebook), block);
  // The tab grows by the bitmap and a gap of 5 along the strip, and stands at least as tall as it.
  std::uint32_t width = 0, height = 0, plainWidth = 0, plainHeight = 0;
  page->tabSize(width, height);
  page->setBitmap(nullptr);
  page->tabSize(plainWidth, plainHeight);
  // The height is a maximum and the width a sum. A bitmap of 12x30 adds 12 and the gap of 5, so 17
  // in all, while the 30 simply replaces the smaller text height.
  EXPECT_EQ(width, plainWidth + 12 + 5);
  EXPECT_EQ(height, 30u);
  EXPECT_LT(plainHeight, 30u);
  // A copy shares the bitmap; the last user lets it go.
  page->setBitmap(dot, true);
  // Counts are compared with this baseline because the test and the page already hold locks of
  // their own. The copy adds one, and destroying it gives that one back.
  std::int32_t locks = dot->lockCount();
  std::unique_ptr<ZamNotebookPage> copy(page->copy());
  EXPECT_EQ(copy->getBitmap(), dot);
  EXPECT_EQ(dot->lockCount(), locks + 1);
  copy.reset();
  EXPECT_EQ(dot->lockCount(), locks);
  // A name the display cannot find is reported and the default bitmap stands in.
  std::string missing = block;
  // The 8 is the length of the name being replaced, so the quotes around it stay in place and the
  // rest of the block still reads normally.
  missing.replace(missing.find("pastille"), 8, "absente.bmp");
  std::size_t reports = p.errors.lines.size();
  std::istringstream again(std::string(kPanelHeader) + "ZamObjects 1\n{ 0 0 ZamNotebook " + missing +
                           "} 32 \"M\"\nEOF\n");
  ASSERT_TRUE(p.panel->read(again));
  auto* other = dynamic_cast<ZamNotebook*>(p.panel->getObject("M"));
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->getPage(0)->getBitmap(), p.display->getBitmap("default"));
  EXPECT_GT(p.errors.lines.size(), reports);
  red->unLock();
  dot->unLock();
}

// Along the strip means across for horizontal labels and down for vertical ones, so the same order
// of bitmap then label is checked on a different axis in each pass.
TEST(ZamNotebookTest, ATabShowsItsBitmapBesideOrAboveTheLabel) {
  for (bool vertical : {false, true}) {
    SCOPED_TRACE(vertical ? "vertical labels" : "horizontal labels");
    GadgetBoard b;
    ZamPalette* red = b.palette("red", "red");
    ZamBitmap* dot = namedBitmap(&b.display, "pastille", 6, 6, red);
    ZamNotebook notebook(&b.display, ZamRect{5, 5, 110, 70}, vertical ? ZamNotebook::kLeft : ZamNotebook::kTop,
                         vertical, false, 4, 2);
    auto* page = new ZamNotebookPage("Un");
    page->setBitmap(dot, false);
    notebook.addPage(page);
    notebook.addPage(new ZamNotebookPage("Deux"));
    notebook.draw(b.bitmap, nullptr, nullptr);
    ZamRect tab = notebook.tabRectangle(0, notebook.layout(nullptr).tabs);
    // Red ink lies at the start of the tab's contents; the label's dark ink follows it along the strip.
    ZamRect redInk, labelInk;
    // All three channels must be below 100, which leaves the red bitmap out of the label's ink.
    auto dark = [](plat::ColorRef c) {
      return (c & 0xFF) < 100 && ((c >> 8) & 0xFF) < 100 && ((c >> 16) & 0xFF) < 100;
    };
    for (int y = tab.y; y < tab.y + std::int32_t(tab.height); ++y)
      for (int x = tab.x; x < tab.x + std::int32_t(tab.width); ++x) {
        if (b.at(x, y) == GadgetBoard::inkOf(red)) redInk.add(ZamRect{x, y, 1, 1});
        if (dark(b.at(x, y))) labelInk.add(ZamRect{x, y, 1, 1});
      }
    // A box of exactly 6 by 6 shows the bitmap drawn whole at its own size, in either direction.
    ASSERT_EQ(redInk.width, 6u);
    ASSERT_EQ(redInk.height, 6u);
    ASSERT_FALSE(labelInk.isEmpty());
    if (vertical)
      EXPECT_GE(labelInk.y, redInk.y + 6);
    else
      EXPECT_GE(labelInk.x, redInk.x + 6);
    red->unLock();
  }
}

// When the tabs do not fit, the last column before the arrows' room carries a broken vertical line
// in the shadow colour, which shows that the tab goes on.
TEST(ZamNotebookTest, TheCutEndOfAStripThatDoesNotFitIsMarked) {
  GadgetBoard b("win95");
  ZamNotebook notebook(&b.display, ZamRect{5, 5, 110, 70}, ZamNotebook::kTop, false, false, 4, 2);
  const char* labels[] = {"Un", "Deux", "Trois", "Quatre", "Cinq", "Six"};
  for (const char* label : labels) notebook.addPage(new ZamNotebookPage(label));
  notebook.draw(b.bitmap, nullptr, nullptr);
  ZamNotebook::Layout areas = notebook.layout(nullptr);
  ASSERT_TRUE(notebook.lastVisibleIndex(areas).arrowsNeeded);
  ZamRect box;
  notebook.boundingBox(box, nullptr);
  // The arrows' room is two arrows and 10. With arrows of 16 that is 42, so a strip of 110
  // starting at 5 leaves 68 for tabs and the mark stands in column 5 + 68 - 1 = 72.
  std::int32_t cut = box.x + std::int32_t(areas.tabs.width - (2 * notebook.arrowSize(notebook.getRect()) + 10)) - 1;
  plat::ColorRef shadow = GadgetBoard::inkOf(b.look()->buttonShadow());
  // Two pixels of the mark, two of whatever the tab beneath shows.
  EXPECT_EQ(b.at(cut, areas.tabs.y), shadow);
  EXPECT_EQ(b.at(cut, areas.tabs.y + 1), shadow);
  // The pattern repeats every four rows, so the row 4 down begins the next pair of mark pixels.
  // The column to its right must not carry the shadow, which keeps the mark one pixel wide.
  EXPECT_EQ(b.at(cut, areas.tabs.y + 4), shadow);
  EXPECT_NE(b.at(cut + 1, areas.tabs.y + 4), shadow);
}

// The parent can be read but not set. A page accepts a view that is a child of the window holding
// the notebook, and from then on shows and hides it with the selection.
TEST(ZamNotebookTest, ScriptsReachTheParentAndGiveAPageAViewOfTheirOwn) {
  FieldPanel p;
  ZamNotebook* notebook = placeNotebook(p, 2);
  ZamValue parent("parent");
  notebook->queryValue(parent);
  EXPECT_EQ(parent.getObject(), p.panel);
  EXPECT_FALSE(notebook->applyValue(parent));
  EXPECT_EQ(ZamGetValueError(), kZamValueNotWritable);
  // A child of the notebook's window becomes the page's view, hidden while the page is not selected.
  ZamRect area = notebook->pageArea(nullptr);
  auto* own = new ZamGadgetContainer(p.panel, area, false);
  ZamNotebookPage* page = notebook->getPage(1);
  ZamValue view("view");
  view.setObject(own, nullptr);
  ASSERT_TRUE(page->applyValue(view));
  EXPECT_EQ(page->peekView(), own);
  // The view was not created by the page, yet the page hides it at once because page 0 is the
  // selected one.
  EXPECT_FALSE(own->isVisible());
  notebook->setSelected(1, false);
  EXPECT_TRUE(own->isVisible());
  // A view elsewhere is ignored; no view at all is refused.
  auto* stranger = new ZamGadgetContainer(own, ZamRect{0, 0, 20, 20}, false);
  view.setObject(stranger, nullptr);
  EXPECT_TRUE(page->applyValue(view));
  EXPECT_EQ(page->peekView(), own);
  view.setObject(nullptr, nullptr);
  EXPECT_FALSE(page->applyValue(view));
  EXPECT_EQ(ZamGetValueError(), kZamValueNull);
}

namespace {

// Hands the view a focus event built by hand, so the test decides where the focus starts without
// sending any key or click.
void focusTheView(ZamAbstractView* view) {
  ZamEvent event;
  event.type = ZamFocusIn;
  view->setFocus(event);
}

}  // namespace

// The focus may move only when it was in the page that goes away. If it was elsewhere, changing
// the page must not steal it, whether the old page was deselected or removed.
TEST(ZamNotebookTest, TheKeyboardFocusFollowsIntoTheNewPageOnlyFromTheOldOne) {
  struct Case {
    bool focusInPage;
    bool removed;  // the selected page removed, else another selected
  };
  const Case cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.focusInPage << c.removed);
    FieldPanel p;
    ZamNotebook* notebook = placeNotebook(p, 3);
    // getView makes the view if there is none yet, unlike peekView, so the page can be given the
    // focus and filled before any change of selection.
    ZamView* old = notebook->getPage(0)->getView();
    ASSERT_NE(old, nullptr);
    // Each page holds a field to keep the focus (an empty page passes it on).
    for (std::uint16_t i = 0; i < 2; ++i) {
      auto* view = dynamic_cast<ZamGadgetContainer*>(notebook->getPage(i)->getView());
      ASSERT_NE(view, nullptr);
      view->addObject("field", new ZamTextField(p.display.get(), "", ZamRect{5, 5, 60, 20}, 1), false);
    }
    focusTheView(c.focusInPage ? static_cast<ZamAbstractView*>(old) : p.panel);
    if (c.removed)
      notebook->removePage(0);
    else
      EXPECT_TRUE(notebook->setSelected(1, false));
    ZamView* now = notebook->getSelectedPage()->peekView();
    ASSERT_NE(now, nullptr);
    ZamAbstractView* focus = p.display->getFocusView();
    // Checks both directions at once: the new page has the focus exactly when the old one had it.
    EXPECT_EQ(focus == now, c.focusInPage);
    if (!c.focusInPage) {
      EXPECT_EQ(focus, p.panel);
    }
  }
}

// The hit test follows the visible shape and not the bounding box, so the bare part of the strip
// lets a click through to whatever lies beneath.
TEST(ZamNotebookTest, OnlyTheFrameTheTabsAndTheArrowsHoldAPoint) {
  FieldPanel p;
  ZamNotebook* notebook = placeNotebook(p, 2);
  ZamNotebook::Layout areas = notebook->layout(nullptr);
  ZamRect second = notebook->tabRectangle(1, areas.tabs);
  struct Case {
    ZamPoint point;
    bool held;
  };
  // The third point is at 187 across, 3 short of the strip's right end and well past the second
  // tab. The fourth is 5 left of the frame and so outside the notebook.
  const Case cases[] = {
      {{areas.frame.x + 5, areas.frame.y + 5}, true},
      {{second.x + 2, second.y + 2}, true},
      {{std::int32_t(areas.tabs.right()) - 3, areas.tabs.y + 2}, false},
      {{areas.frame.x - 5, areas.frame.y + 5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    EXPECT_EQ(notebook->contains(c.point, c.point, nullptr), c.held);
  }
}

// A page with no colour of its own takes the background of the look's button palette. Setting a
// colour later has to reach a view that already exists, which is why the view is fetched before
// the change.
TEST(ZamNotebookTest, APageOfDefaultColoursShowsTheLooksFaceAndAnotherItsOwnColour) {
  FieldPanel p;
  ZamNotebook* notebook = placeNotebook(p, 2);
  auto* look = dynamic_cast<ZamWindowsLook*>(p.display->getLookFeel());
  ASSERT_NE(look, nullptr);
  ZamView* view = notebook->getPage(0)->getView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getBackground(), look->button()->background());
  ZamColor* red = p.display->getColor("red");
  notebook->getPage(0)->setBackground(red);
  EXPECT_EQ(view->getBackground(), red);
}

// The height of the tabs' text is derived from the font, so it has to be worked out again when the
// palette changes; a stale value would size the strip for the old font.
TEST(ZamNotebookTest, ANewPaletteGivesTheTabsItsFontsHeight) {
  FieldPanel p;
  ZamNotebook* notebook = placeNotebook(p, 2);
  ZamFont* big = p.display->getFont("helvetica", 24, 0);
  ASSERT_NE(big, nullptr);
  ZamPalette* palette = p.display->getPalette(nullptr, nullptr, nullptr, nullptr, big, nullptr, 0, 0, 0, 0);
  notebook->setPalette(palette);
  EXPECT_EQ(notebook->getTabTextHeight(), std::uint32_t(big->ascent() + big->descent()));
}

// A page without a background shares the notebook's palette objects themselves, while a page with
// one holds copies that differ in that colour alone. The index runs through the inverse palette,
// the normal one and the two relief ones.
TEST(ZamNotebookTest, APageHoldsTheNotebooksFourPalettesOrCopiesInItsOwnBackground) {
  FieldPanel p;
  ZamNotebook* notebook = placeNotebook(p, 2);
  ZamNotebookPage* plain = notebook->getPage(0);
  ZamNotebookPage* yellow = notebook->getPage(1);
  ZamColor* colour = p.display->getColor("yellow");
  yellow->setBackground(colour);
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    // Fetched anew on each call, since setting a font may give the notebook other palettes than
    // those seen the first time.
    const ZamPalette* mine[4] = {notebook->getInversePalette(), notebook->getPalette(), notebook->getReliefPalette1(),
                                 notebook->getReliefPalette2()};
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      // Compares pointers and not contents: sharing is what lets this page follow the notebook
      // without copies to keep up to date.
      EXPECT_EQ(plain->getPalette(i), mine[i]);
      const ZamPalette* copy = yellow->getPalette(i);
      ASSERT_NE(copy, nullptr);
      EXPECT_EQ(copy->font(), mine[i]->font());
      // Only the background differs (the first palette draws in it).
      ZamColor* background = i == 0 ? copy->foreground() : copy->background();
      EXPECT_EQ(background, colour);
      if (i != 0) {
        EXPECT_EQ(copy->foreground(), mine[i]->foreground());
      }
    }
    // Colouring one page must not leak into the palette that the notebook and the other pages use.
    EXPECT_NE(notebook->getPalette()->background(), colour);
  };
  check("given a background");
  ZamFont* big = p.display->getFont("helvetica", 24, 0);
  ASSERT_NE(big, nullptr);
  // The yellow page's copies were made from the old palettes, so they have to be made again here
  // or its tab would keep the old font.
  notebook->setFont(big);
  check("after a new font");
  EXPECT_EQ(yellow->getPalette(1)->font(), big);
  // Clearing the colour gives up the copies, and the page goes back to the shared palettes.
  yellow->setBackground(nullptr);
  EXPECT_EQ(yellow->getPalette(1), notebook->getPalette());
}

// Pins the accessor names in their listed order, the text each property takes and gives back, and
// the refusals. The four pages make "2" and "1" valid for the selected and first visible pages.
TEST(ZamNotebookTest, PropertiesReadSetAndReadAgain) {
  FieldPanel p;
  ZamNotebook* notebook = placeNotebook(p, 4);
  expectAccessorsInOrder(
      *notebook, {"count", "pages", "selectedPage", "tabsPosition", "verticalLabels", "flipLabels", "tabXMargin",
                  "tabYMargin", "topPageMargin", "bottomPageMargin", "leftPageMargin", "rightPageMargin", "getPage",
                  "firstVisible", "ensureVisible", "pageArea", "parent"});
  expectPropertiesRoundTrip(*notebook, p.display.get(),
                            {{"selectedPage", "2"},
                             {"tabsPosition", "left"},
                             {"verticalLabels", "true"},
                             {"flipLabels", "true"},
                             {"tabXMargin", "7"},
                             {"tabYMargin", "5"},
                             {"topPageMargin", "3"},
                             {"bottomPageMargin", "4"},
                             {"leftPageMargin", "6"},
                             {"rightPageMargin", "8"},
                             {"firstVisible", "1"}});
  expectUnknownNameRefused(*notebook);
  // Each method's descriptor: its return slot and its arguments' names, types and first values.
  expectMethodsDescribed(*notebook,
                         {{"getPage", "return:Object[] index:UInt=0"}, {"ensureVisible", "return:None index:UInt=0"}});
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(*notebook, "tabXMargin", point);
  // The count is refused without an error; a page past the count, as no page.
  ZamValue count("count");
  count = std::uint32_t(9);
  // The error is cleared first, so finding none afterwards shows that the refusal itself set
  // nothing. Without this an error left by an earlier check could be mistaken for a new one.
  ZamSetValueError(kZamValueNoError, 0);
  EXPECT_FALSE(notebook->changeValue(count));
  EXPECT_EQ(ZamGetValueError(), kZamValueNoError);
  for (const char* name : {"selectedPage", "firstVisible"}) {
    ZamValue past(name);
    // With four pages the valid indices are 0 to 3, so 4 is the first one past the end.
    past = std::uint32_t(4);
    EXPECT_FALSE(notebook->changeValue(past)) << name;
    EXPECT_EQ(ZamGetValueError(), kZamValueNull) << name;
  }
  EXPECT_EQ(queriedText(*notebook, "count"), "4");
  // Still the page set by the round trip: the refused index left the selection as it was.
  EXPECT_EQ(queriedText(*notebook, "selectedPage"), "2");
}

// Does the same for a single page's properties. The notebook entry comes without a text to set, in
// keeping with the page refusing to have its owner changed.
TEST(ZamNotebookTest, PagePropertiesReadSetAndReadAgain) {
  FieldPanel p;
  ZamNotebook* notebook = placeNotebook(p, 2);
  ZamNotebookPage* page = notebook->getPage(1);
  expectAccessorsInOrder(*page, {"label", "sensitive", "fileName", "view", "background", "notebook"});
  expectPropertiesRoundTrip(*page, p.display.get(),
                            {{"label", "Autre"},
                             {"sensitive", "false"},
                             {"fileName", "page.zam"},
                             {"background", "red"},
                             {"notebook", nullptr}});
  expectUnknownNameRefused(*page);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(*page, "sensitive", point);
  // No view and no colour are refused as none.
  for (const char* name : {"view", "background"}) {
    ZamValue none(name);
    // A plain number gives neither a view nor a colour, and both properties report that as a null
    // value. The error is cleared on each round, so the second name cannot pass on the first one's
    // error.
    none = std::uint32_t(3);
    ZamSetValueError(kZamValueNoError, 0);
    EXPECT_FALSE(page->changeValue(none)) << name;
    EXPECT_EQ(ZamGetValueError(), kZamValueNull) << name;
  }
}

namespace {

// The limit of 100 per channel takes in dark label text and leaves out the grey face, whose
// channels are 192.
bool darkInk(plat::ColorRef c) { return (c & 0xFF) < 100 && ((c >> 8) & 0xFF) < 100 && ((c >> 16) & 0xFF) < 100; }

// The box of the dark ink inside a rectangle of the board.
ZamRect inkIn(const GadgetBoard& b, const ZamRect& r) {
  // Grows from an empty rectangle one pixel at a time, so the result stays empty when nothing dark
  // was found. Callers check for that before they use its edges.
  ZamRect ink;
  for (int y = r.y; y < r.bottom(); ++y)
    for (int x = r.x; x < r.right(); ++x)
      if (darkInk(b.at(x, y))) ink.add(ZamRect{x, y, 1, 1});
  return ink;
}

}  // namespace

// Each label is drawn on a board of its own, so positions are compared relative to the tab. Equal
// widths alone would not do: the ink must also start at the same distance from the tab's left
// edge, or the blanks would still push the text aside.
TEST(ZamNotebookTest, BlanksAtTheEndsOfALabelTakeNoRoomInItsTab) {
  // A number padded to a width, as the frequency tabs' labels are, shows as the bare number would.
  ZamRect tabs[2], inks[2];
  const char* labels[] = {"  2.0 MHz ", "2.0 MHz"};
  for (int i = 0; i < 2; ++i) {
    GadgetBoard b("win95");
    ZamNotebook notebook(&b.display, ZamRect{5, 5, 110, 60}, ZamNotebook::kTop, false, false, 4, 2);
    notebook.addPage(new ZamNotebookPage("Un"));
    notebook.addPage(new ZamNotebookPage(labels[i]));
    notebook.draw(b.bitmap, nullptr, nullptr);
    tabs[i] = notebook.tabRectangle(1, notebook.layout(nullptr).tabs);
    inks[i] = inkIn(b, tabs[i]);
    ASSERT_FALSE(inks[i].isEmpty());
    // Blanks go from both ends while the one inside stays. Both labels therefore have to give the
    // same shown text.
    EXPECT_EQ(notebook.getPage(1)->shownLabel(), "2.0 MHz");
  }
  EXPECT_EQ(tabs[0].width, tabs[1].width);
  EXPECT_EQ(inks[0].x - tabs[0].x, inks[1].x - tabs[1].x);
  EXPECT_EQ(inks[0].width, inks[1].width);
}

// Finds the focus rectangle without knowing its colour or position: the tab is drawn without and
// then with the focus, and the pixels that changed are the rectangle. The gaps from its sides to
// the label's ink are then compared.
TEST(ZamNotebookTest, TheFocusRectangleLeavesTheSameRoomOnBothSidesOfTheSelectedLabel) {
  for (std::uint32_t side : {ZamNotebook::kTop, ZamNotebook::kBottom}) {
    SCOPED_TRACE(side);
    GadgetBoard b("win95");
    ZamNotebook notebook(&b.display, ZamRect{5, 5, 110, 60}, side, false, false, 4, 2);
    notebook.addPage(new ZamNotebookPage("Un"));
    notebook.addPage(new ZamNotebookPage("HHHH"));
    notebook.setSelected(1, false);
    ZamRect t = notebook.tabRectangle(1, notebook.layout(nullptr).tabs);
    // Reaches 2 left of the tab and 3 above it, and 4 past its right side and 3 below, because the
    // selected tab is drawn larger than its rectangle.
    ZamRect around{t.x - 2, t.y - 3, t.width + 6, t.height + 6};
    notebook.draw(b.bitmap, nullptr, nullptr);
    // The label, within the tab's edges.
    ZamRect ink = inkIn(b, ZamRect{t.x, t.y - 2, t.width + 3, t.height + 2});
    ASSERT_FALSE(ink.isEmpty());
    // A row-by-row copy taken before the focus arrives. The later lookup depends on this order:
    // row times the area's width, plus the column.
    std::vector<plat::ColorRef> before;
    for (int y = around.y; y < around.bottom(); ++y)
      for (int x = around.x; x < around.right(); ++x) before.push_back(b.at(x, y));
    ZamEvent in;
    in.type = ZamFocusIn;
    // The board has no panel to pass events on, so the focus event goes straight to the notebook.
    // The second drawing lands on the same bitmap, which leaves unchanged pixels equal to the
    // copy.
    notebook.handleEvent(in);
    ASSERT_TRUE(notebook.hasFocusFlag());
    notebook.draw(b.bitmap, nullptr, nullptr);
    // The dotted rectangle is what focus changed; its sides beside the label's middle.
    std::int32_t row = ink.y + std::int32_t(ink.height) / 2, left = -1, right = -1;
    for (int y = row - 1; y <= row + 1; ++y)
      for (int x = around.x; x < around.right(); ++x) {
        if (b.at(x, y) == before[std::size_t((y - around.y) * std::int32_t(around.width) + (x - around.x))]) continue;
        if (x < ink.x) left = std::max(left, x);
        if (x >= ink.right() && (right < 0 || x < right)) right = x;
      }
    ASSERT_GE(left, 0);
    ASSERT_GE(right, 0);
    // right() is one past the last inked column, so the 1 makes both gaps count alike. For ink in
    // columns 40 to 59 and sides at 36 and 63, the gaps are 40 - 36 = 4 and 63 - 60 + 1 = 4. One
    // pixel of difference is allowed, since an odd remainder cannot be split evenly.
    EXPECT_LE(std::abs((ink.x - left) - (right - ink.right() + 1)), 1)
        << "focus at " << left << " and " << right << ", label from " << ink.x << " to " << ink.right() - 1;
  }
}

// The strip takes the tallest tab and 6 (the widest and 6 at a side), the frame the rest,
// the page the frame less 2 and the page margins; the arrows (16 square, at most the strip
// and 6) sit at the frame's end of the strip. Tabs start 4 in from the strip's corner (3
// across at a side) and follow 7 apart; a tab out of the pages has no size.
TEST(ZamNotebookTest, TheLayoutPlacesTheStripTheFrameThePageTheArrowsAndEachTab) {
  // Top case traced: the strip is 17 + 6 = 23, so the frame starts at 43 and is 77 high. The page
  // starts at 10 + 2 + 3 = 15 across and 43 + 2 + 1 = 46 down, and is 200 - 4 - 7 = 189 by 77 - 4
  // - 3 = 70. The tabs start at 14, then 14 + 22 + 7 = 43, then 43 + 42 + 7 = 92. The two arrows
  // take 32, from 178 to 210.
  const NotebookLayoutCase cases[] = {
      {ZamNotebook::kTop,
       "10,20 200x23",
       "10,43 200x77",
       "15,46 189x70",
       "178,27 32x16",
       {"14,24 22x17", "43,24 42x17", "92,24 8x17", "10,20 0x0"},
       {"14,24 22x17", "16,24 22x17"}},
      {ZamNotebook::kBottom,
       "10,97 200x23",
       "10,20 200x77",
       "15,23 189x70",
       "178,97 32x16",
       {"14,101 22x17", "43,101 42x17", "92,101 8x17", "10,97 0x0"},
       {"14,99 22x17", "16,99 22x17"}},
      {ZamNotebook::kLeft,
       "10,20 48x100",
       "58,20 152x100",
       "63,23 141x93",
       "42,88 16x32",
       {"13,24 42x17", "13,48 42x17", "13,72 42x17", "10,20 0x0"},
       {"13,26 42x17", "13,26 42x17"}},
      {ZamNotebook::kRight,
       "162,20 48x100",
       "10,20 152x100",
       "15,23 141x93",
       "162,88 16x32",
       {"165,24 42x17", "165,48 42x17", "165,72 42x17", "162,20 0x0"},
       {"165,26 42x17", "165,26 42x17"}},
  };
  for (const auto& c : cases) expectNotebookLayout(c);
}

// The tabs fit when the last one ends 6 before the strip's end; otherwise the strip shows
// up to the first tab that reaches within the arrows' room (2 x 16 + 10) and 4 of its end.
TEST(ZamNotebookTest, TheTabsThatFitDecideTheArrowsAndTheLastTabShown) {
  // The lengths come in pairs on either side of a limit. Across the top, 96 puts the strip's end
  // at 106, exactly 6 past the last tab. At 73 the end is 83 and the limit 83 - 46 = 37, which the
  // first tab, ending at 36, does not reach; at 72 the limit is 36 and it does, so it is the last
  // one shown.
  const struct {
    std::uint32_t side;
    std::uint32_t length;
    bool arrows;
    int last;
    bool cut;
  } cases[] = {
      // Across the top the last tab ends at 100 (from 10).
      {ZamNotebook::kTop, 96, false, 2, false},
      {ZamNotebook::kTop, 95, true, 1, true},
      {ZamNotebook::kTop, 73, true, 1, true},
      {ZamNotebook::kTop, 72, true, 0, true},
      // Down the left side the last tab ends at 89 (from 20).
      {ZamNotebook::kLeft, 75, false, 2, false},
      {ZamNotebook::kLeft, 74, true, 1, true},
      {ZamNotebook::kLeft, 68, true, 1, true},
      {ZamNotebook::kLeft, 67, true, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.side << " " << c.length);
    GadgetBoard b("win95");
    const bool side = c.side == ZamNotebook::kLeft;
    // Only the size along the strip changes between the cases; the size across it is fixed, so the
    // strip's thickness plays no part in the result.
    ZamNotebook notebook(&b.display, ZamRect{10, 20, side ? 200 : c.length, side ? c.length : 100}, c.side, false,
                         false, 4, 2);
    addThreePages(notebook);
    ZamNotebook::Visible visible = notebook.lastVisibleIndex(notebook.layout(nullptr));
    EXPECT_EQ(visible.arrowsNeeded, c.arrows);
    EXPECT_EQ(visible.last, c.last);
    EXPECT_EQ(visible.lastCut, c.cut);
    // Nothing has been scrolled, so there is never a way back here, and forward is usable exactly
    // when the arrows are needed.
    EXPECT_FALSE(visible.backUsable);
    EXPECT_EQ(visible.forwardUsable, c.arrows);
  }
}

// The selected tab stands 2 higher than the others (its face from 3 above its rectangle,
// theirs from 1 above, under a light edge); tabs end where the strip leaves the arrows their
// room (at 53 here), the pixels after it keeping the board's white.
TEST(ZamNotebookTest, TheSelectedTabIsRaisedAndTabsAreCutBeforeTheArrowsRoom) {
  // The strip runs from 5 to 95 and the arrows' room is 42, which gives the cut at 53. The second
  // tab would reach from 38 to 80, so the cut falls in its middle.
  GadgetBoard b("win95");
  ZamNotebook notebook(&b.display, ZamRect{5, 5, 90, 60}, ZamNotebook::kTop, false, false, 4, 2);
  addThreePages(notebook);
  notebook.draw(b.bitmap, nullptr, nullptr);
  const plat::ColorRef face = plat::rgb(0xC0, 0xC0, 0xC0), white = plat::rgb(0xFF, 0xFF, 0xFF);
  // White stands both for the light edge of a tab and for the untouched board. Row 5 is the first
  // tab's edge, with its face from 6; at the second tab row 6 is still board, 7 is the edge and
  // the face starts at 8, which gives the difference of 2.
  const struct {
    int x, y;
    plat::ColorRef colour;
  } cases[] = {// The selected first tab, at 9,9.
               {14, 5, white},
               {14, 6, face},
               {14, 8, face},
               // The second, at 38,9.
               {43, 6, white},
               {43, 7, white},
               {43, 8, face},
               // Its cut: inside the strip, then past it.
               {50, 15, face},
               {53, 15, white},
               {58, 15, white},
               {62, 15, white}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(b.at(c.x, c.y), c.colour);
  }
  // The last column before the cut still belongs to the strip, so it must not show the board.
  EXPECT_NE(b.at(52, 15), white);
}
