/*
 * Keeps an ordered list of pages that it owns, one of them selected, and two arrow buttons that
 * step through the tabs. A change of selection tells the old page, moves the index, brings the new
 * tab into view and tells the new page, taking the keyboard focus along if the old page had it.
 * The selected and first visible indexes point into the page list, so adding, removing and reading
 * pages adjust them too. Most setters that change the geometry lay out the arrows and tell the
 * pages they were resized. The same state is offered to scripts through a property table and is
 * written to and read from panel files.
 */
#include "zamvistra/gadgets/notebook/ZamNotebook.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamRectValue.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/gadgets/internal/ZamArrowButton.h"
#include "zamvistra/gadgets/internal/ZamNotebookPageArrayType.h"
#include "zamvistra/gadgets/looks/ZamWindowsNotebookLFHandler.h"
#include "zamvistra/gadgets/notebook/ZamNotebookPage.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <ostream>

namespace {

struct NotebookSymbols {
  ZamSymbol* deselected = ZamGetSymbol("__zamPageDeselected", 1);
  ZamSymbol* resized = ZamGetSymbol("__zamPageResized", 1);
};

// The symbols are looked up at the first call, so they do not depend on the order in which static
// objects are built.
const NotebookSymbols& notebookSymbols() {
  static const NotebookSymbols s;
  return s;
}

// A page margin by its side: top, bottom, left, right.
template <int side>
void queryMargin(ZamNotebook& notebook, ZamValue& value) {
  value = notebook.getPageMargin(side);
}

// Replaces one side and passes all four on, so setPageMargins can compare and store them together.
// With margins 4, 4, 6, 6, side 2 and value 9 it sets 4, 4, 9, 6.
template <int side>
void applyMargin(ZamNotebook& notebook, ZamValue& value) {
  std::uint32_t margins[4];
  for (int i = 0; i < 4; ++i) margins[i] = notebook.getPageMargin(i);
  margins[side] = value.toUInt();
  notebook.setPageMargins(margins[0], margins[1], margins[2], margins[3]);
}

// Unlike the check of "count", this one raises an error as well as refusing the value.
bool refuseWriting(ZamNotebook&, ZamValue&) {
  ZamSetValueError(kZamValueNotWritable, 0);
  return false;
}

ZamGraphic* readNotebook(ZamInputFile& input, ZamPalette* palette) { return new ZamNotebook(input, palette); }

}  // namespace

ZamNotebook::ZamNotebook(ZamDisplay* display, const ZamRect& rect, std::uint32_t tabsPosition, bool verticalLabels,
                         bool flipLabels, std::uint32_t tabXMargin, std::uint32_t tabYMargin, std::uint16_t thickness,
                         ZamPalette* palette)
    : ZamGadget(display, rect, thickness, palette),
      verticalLabels_(verticalLabels),
      flipLabels_(flipLabels),
      tabXMargin_(tabXMargin),
      tabYMargin_(tabYMargin) {
  // Runs in the body, once the other members are set, because it lays out the arrows.
  init(tabsPosition);
}

ZamNotebook::ZamNotebook(ZamInputFile& input, ZamPalette* palette) : ZamGadget(input, palette) {
  // The fields come first: init needs the tab position from the file to choose the arrows'
  // directions.
  readFields(input);
  init(tabsPosition_);
}

ZamNotebook::ZamNotebook(const ZamNotebook& other)
    : ZamGadget(other),
      firstVisible_(other.firstVisible_),
      selected_(other.selected_),
      verticalLabels_(other.verticalLabels_),
      flipLabels_(other.flipLabels_),
      tabXMargin_(other.tabXMargin_),
      tabYMargin_(other.tabYMargin_),
      autoCreate_(other.autoCreate_) {
  std::copy(std::begin(other.pageMargins_), std::end(other.pageMargins_), pageMargins_);
  // Pages are copied, not shared, and each copy is pointed at this notebook. The arrows are not
  // copied: init makes new ones, since their callbacks carry the address of their notebook.
  for (const auto& page : other.pages_) {
    ZamNotebookPage* copy = page->copy();
    copy->setNotebook(this);
    pages_.emplace_back(copy);
  }
  init(other.tabsPosition_);
}

ZamNotebook::~ZamNotebook() {
  // The pages' views go before the pages.
  for (auto& page : pages_) deletePageView(page.get());
  // Done in the body so that the pages go while the notebook's other members still exist.
  pages_.clear();
}

void ZamNotebook::init(std::uint32_t tabsPosition) {
  // Set before makeArrows, which asks tabsAtSide for the directions.
  tabsPosition_ = tabsPosition;
  const ZamFont* font = getPalette() ? getPalette()->font() : nullptr;
  // The height of one line of text: ascent 11 and descent 3 give 14. Without a font it is 0.
  tabTextHeight_ = font ? std::uint32_t(font->ascent() + font->descent()) : 0;
  makeArrows();
}

void ZamNotebook::makeArrows() {
  bool side = tabsAtSide();
  std::uint32_t a = arrowSize(getRect());
  // The arrows start at 0, 0; layoutArrows at the end gives them their place. The direction codes
  // are the same pairs as in setTabsPosition and must change together with them.
  back_ = std::make_unique<ZamArrowButton>(getDisplay(), side ? 4 : 1, ZamRect{0, 0, a, a}, 2, getPalette());
  forward_ = std::make_unique<ZamArrowButton>(getDisplay(), side ? 8 : 2, ZamRect{0, 0, a, a}, 2, getPalette());
  back_->setAutoRepeat(true);
  forward_->setAutoRepeat(true);
  // The callbacks get the notebook as a plain address and cast it back. The notebook owns both
  // arrows, so the address stays good as long as they exist.
  back_->addCallback(ZamGraphicSymbols::get().genericCallback, backCallback, ZamWord(this));
  forward_->addCallback(ZamGraphicSymbols::get().genericCallback, forwardCallback, ZamWord(this));
  layoutArrows();
}

void ZamNotebook::forwardCallback(ZamGraphic*, ZamWord data) {
  auto* notebook = reinterpret_cast<ZamNotebook*>(data);
  notebook->stepFirstVisible(1);
}

void ZamNotebook::backCallback(ZamGraphic*, ZamWord data) {
  auto* notebook = reinterpret_cast<ZamNotebook*>(data);
  notebook->stepFirstVisible(-1);
}

void ZamNotebook::stepFirstVisible(int step) {
  // Worked out as a signed number, so a step back from 0 gives -1 and is refused rather than
  // wrapping to 65535. With five pages, 0 to 4 are accepted; with none, no step is.
  int next = int(firstVisible_) + step;
  if (next < 0 || next > int(getPageCount()) - 1) return;
  firstVisible_ = std::uint16_t(next);
  layoutArrows();
  reDraw();
}

// Reads in the order write uses: the page count, the pages, five numbers, then six margins. An
// early return keeps the pages read so far and leaves the remaining fields as they were.
void ZamNotebook::readFields(ZamInputFile& input) {
  std::uint32_t count = 0;
  if (!input.readUInt(count)) return;
  // Bounded before use: a damaged count must not make thousands of pages.
  if (count > kMostPages) {
    ZamError("ZamNotebook::read: %u pages, at most %u", count, kMostPages);
    // Marks the stream as failed, so whoever reads on can tell that the notebook was not read.
    input.stream().setstate(std::ios::failbit);
    return;
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    std::istream& in = input.stream();
    in >> std::ws;
    // A page's record opens with a quote. Anything else is taken as the name of an unknown page
    // class: the line is reported and skipped, so fewer pages than count may result.
    if (in.peek() != '"') {
      std::string name;
      std::getline(in, name);
      ZamError("ZamNotebook::ZamNotebook::read: NotebookPage class '%s' not registered", name.c_str());
      continue;
    }
    ZamNotebookPage* page = ZamNotebookPage::read(input);
    if (page == nullptr) return;
    page->setNotebook(this);
    pages_.emplace_back(page);
  }
  // The numbers go into locals first and reach the members only when all eleven have been read, so
  // a cut-off file cannot set half of them.
  std::uint32_t selected = 0, first = 0, position = kTop, vertical = 0, flip = 0;
  std::uint32_t margins[6] = {};
  if (!input.readUInt(selected) || !input.readUInt(first) || !input.readUInt(position) || !input.readUInt(vertical) ||
      !input.readUInt(flip))
    return;
  for (std::uint32_t& m : margins)
    if (!input.readUInt(m)) return;
  // The file's index may not fit the pages really read: selected 4 with three pages becomes 0.
  selected_ = selected < pages_.size() ? std::uint16_t(selected) : 0;
  firstVisible_ = first < pages_.size() ? std::uint16_t(first) : 0;
  tabsPosition_ = position;
  verticalLabels_ = vertical != 0;
  flipLabels_ = flip != 0;
  tabXMargin_ = margins[0];
  tabYMargin_ = margins[1];
  // The first two margins belong to the tabs, the last four to the page in the order top, bottom,
  // left, right.
  std::copy(margins + 2, margins + 6, pageMargins_);
}

ZamClassInfo* ZamNotebook::classInfo() {
  // Made at the first call and never deleted, so the record stays valid until the program ends.
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamNotebook", ZamGadget::classInfo(), addOwnAccessors, readNotebook);
  return record;
}

ZamClassInfo* ZamNotebook::getClassInfo() { return classInfo(); }

// The order and number of the values must match readFields. The flags are written as 0 or 1
// because they are read back as unsigned numbers.
void ZamNotebook::write(ZamOutputFile& output) const {
  ZamGadget::write(output);
  std::ostream& out = output.stream();
  out << ' ' << pages_.size() << '\n';
  for (const auto& page : pages_) {
    page->write(output);
    out << '\n';
  }
  out << selected_ << ' ' << firstVisible_ << ' ' << tabsPosition_ << ' ' << (verticalLabels_ ? 1 : 0) << ' '
      << (flipLabels_ ? 1 : 0) << ' ' << tabXMargin_ << ' ' << tabYMargin_ << ' ';
  for (std::uint32_t m : pageMargins_) out << m << ' ';
}

int ZamNotebook::getCallbackTypes(std::vector<const char*>& names, std::vector<ZamSymbol*>& types) {
  ZamGadget::getCallbackTypes(names, types);
  // The main callback runs when a page is selected.
  for (const char*& name : names)
    if (std::string(name) == "Generic") name = "Page Selected";
  // The two lists run in parallel, so a name and its symbol must be added at the same place in
  // both.
  names.insert(names.end(), {"Page Deselected", "Page resized"});
  types.insert(types.end(), {notebookSymbols().deselected, notebookSymbols().resized});
  return int(names.size());
}

// Gives null past the end. An empty notebook still has a selected index, so getSelectedPage relies
// on this, and setHolder tests the result.
ZamNotebookPage* ZamNotebook::getPage(std::uint16_t index) const {
  return index < pages_.size() ? pages_[index].get() : nullptr;
}

ZamNotebookPage* ZamNotebook::getSelectedPage() const { return getPage(selected_); }

// Takes ownership of the page. An index past the end appends it, and a null page is ignored.
void ZamNotebook::addPage(ZamNotebookPage* page, std::uint16_t index) {
  if (page == nullptr) return;
  std::size_t at = std::min<std::size_t>(index, pages_.size());
  // Indexes at or after the new place move up so that they keep naming the same page: with page 1
  // selected, an insertion at 1 makes it 2. In an empty notebook there is no page to follow, so
  // they stay.
  if (!pages_.empty()) {
    if (selected_ >= at) ++selected_;
    if (firstVisible_ >= at) ++firstVisible_;
  }
  page->setNotebook(this);
  pages_.insert(pages_.begin() + std::ptrdiff_t(at), std::unique_ptr<ZamNotebookPage>(page));
  layoutArrows();
  resizeAllPages();
}

void ZamNotebook::removePage(std::uint16_t index) {
  if (index >= pages_.size()) return;
  // Noted before the indexes change, since the test would give another answer afterwards.
  bool wasSelected = index == selected_;
  if (wasSelected)
    selected_ = 0;
  else if (selected_ > index)
    --selected_;
  // Same rule as for the selection: the removed page gives way to page 0, later ones move down.
  // With page 2 first visible, removing page 0 leaves 1.
  if (firstVisible_ == index)
    firstVisible_ = 0;
  else if (firstVisible_ > index)
    --firstVisible_;
  ZamNotebookPage* page = pages_[index].get();
  // Must be asked while the page still has its view; after deletePageView there is nothing left to
  // compare the focus with.
  const bool hadFocus = focusIsIn(page);
  deletePageView(page);
  pages_.erase(pages_.begin() + index);
  layoutArrows();
  // Page 0 takes over only if the selected page was removed. Otherwise the selected page is the
  // same one under a new index, and nobody is told.
  if (wasSelected && !pages_.empty()) {
    ensureVisible(0, false);
    pageSelected(pages_[0].get());
    if (hadFocus && pages_[0]->peekView() != nullptr) focusView(pages_[0].get());
  }
}

// Returns false and changes nothing for an index past the end, for the page already selected and
// for an insensitive page.
bool ZamNotebook::setSelected(std::uint16_t index, bool redraw) {
  if (index >= pages_.size() || index == selected_ || !pages_[index]->isSensitive()) return false;
  ZamNotebookPage* old = pages_[selected_].get();
  // The focus must not stay in a view about to be hidden: the panel holds
  // it meanwhile, and the new page's view takes it over.
  ZamView* panel = getHolder() != nullptr ? getHolder()->getView() : nullptr;
  const bool moveFocus = panel != nullptr && focusIsIn(old);
  if (moveFocus) {
    ZamEvent event;
    event.type = ZamFocusIn;
    panel->setFocus(event);
  }
  // The old page is told while selected_ still names it, and the new one after the index has
  // moved. The callbacks of each step therefore see the matching page as selected.
  pageDeselected(old);
  selected_ = index;
  ensureVisible(index, false);
  pageSelected(pages_[index].get());
  if (moveFocus && pages_[index]->peekView() != nullptr) focusView(pages_[index].get());
  if (redraw) reDraw();
  return true;
}

// The handler decides if the look has one. Otherwise the page's own background is used, or the
// notebook's when the page has none.
void ZamNotebook::applyPageBackground(ZamNotebookPage* page, ZamView* view) {
  if (auto* handler = ZamWindowsNotebookLFHandler::of(this)) return handler->applyPageBackground(this, page, view);
  ZamColor* colour = page->getBackground() ? page->getBackground() : getPalette()->background();
  if (colour != nullptr) view->setBackground(colour);
}

// Climbs from the view with the focus through its parents, so a focus in a nested view also
// counts. A page without a view cannot hold it.
bool ZamNotebook::focusIsIn(const ZamNotebookPage* page) const {
  const ZamAbstractView* view = page != nullptr ? page->peekView() : nullptr;
  if (view == nullptr) return false;
  for (const ZamAbstractView* at = getDisplay()->getFocusView(); at != nullptr; at = at->getParent())
    if (at == view) return true;
  return false;
}

ZamView* ZamNotebook::createView(ZamNotebookPage* page, ZamAbstractView* parent, const ZamRect& rect) {
  return page->createView(parent, rect);
}

void ZamNotebook::deletePageView(ZamNotebookPage* page) { page->deleteView(); }

void ZamNotebook::pageSelected(ZamNotebookPage* page) {
  // Called for its effect alone, since the result is dropped, and before the page hears that it is
  // selected.
  page->getView();
  page->selected();
  callCallbacks(ZamGraphicSymbols::get().genericCallback);
}

void ZamNotebook::pageDeselected(ZamNotebookPage* page) {
  // The page hears first, the notebook's callbacks run after it.
  page->deselected();
  callCallbacks(notebookSymbols().deselected);
}

void ZamNotebook::pageResized(ZamNotebookPage* page) {
  page->resized();
  callCallbacks(notebookSymbols().resized);
}

void ZamNotebook::resizeAllPages() {
  // Goes by index and asks for the size each time, because the callbacks run by pageResized may
  // change the list, which could invalidate an iterator.
  for (std::size_t i = 0; i < pages_.size(); ++i) pageResized(pages_[i].get());
}

void ZamNotebook::setHolder(ZamGraphicHolder* holder) {
  // The arrows have no holder of their own: the notebook draws them and
  // hands them their events.
  ZamGadget::setHolder(holder);
  // Without a holder the views go but the pages stay. With one, the selected page is told directly
  // and the notebook's callbacks do not run, as the selection has not changed.
  if (holder == nullptr) {
    for (auto& page : pages_) deletePageView(page.get());
  } else if (ZamNotebookPage* page = getSelectedPage()) {
    page->getView();
    page->selected();
  }
}

void ZamNotebook::fontChanged() {
  const ZamFont* now = getPalette() ? getPalette()->font() : nullptr;
  tabTextHeight_ = now ? std::uint32_t(now->ascent() + now->descent()) : 0;
  layoutArrows();
  // While palettesIn lends a colour, the pages must not take palettes made for that passing
  // background.
  if (!lending_)
    for (auto& page : pages_) page->takePalettes();
}

// Gives the inverse, main and two relief palettes the notebook would have on the given background,
// by setting that background for a moment. Each palette that is not null comes back locked, and
// the caller has to unlock it.
void ZamNotebook::palettesIn(ZamColor* colour, ZamPalette* out[4]) {
  ZamColor* own = getPalette()->background();
  // Nothing is lent for a null colour, for the notebook's own background, or inside another
  // lending.
  bool lend = colour != nullptr && colour != own && !lending_;
  lending_ = true;
  if (lend) setBackground(colour);
  // Must be fetched while the lent background is set, and locked before the notebook's own one
  // returns.
  ZamPalette* made[4] = {getInversePalette(), getPalette(), getReliefPalette1(), getReliefPalette2()};
  for (int i = 0; i < 4; ++i)
    if ((out[i] = made[i]) != nullptr) out[i]->lock();
  if (lend) setBackground(own);
  lending_ = false;
}

void ZamNotebook::setFont(ZamFont* font) {
  ZamGadget::setFont(font);
  fontChanged();
}

void ZamNotebook::setPalette(ZamPalette* palette) {
  ZamGadget::setPalette(palette);
  // A new palette may bring another font, so the text height and the layout have to follow as they
  // do in setFont.
  fontChanged();
}

void ZamNotebook::setAttribute(std::int32_t word) {
  ZamGadget::setAttribute(word);
  for (auto& page : pages_) page->setPalettesAttribute(word);
  // The arrows are no separate members of a holder, so the notebook passes the change on. They
  // exist only once init has run, hence the test.
  for (ZamArrowButton* arrow : {back_.get(), forward_.get()})
    if (arrow != nullptr) arrow->setAttribute(word);
}

void ZamNotebook::setMode(std::int32_t mode) {
  ZamGadget::setMode(mode);
  for (auto& page : pages_) page->setPalettesMode(mode);
  for (ZamArrowButton* arrow : {back_.get(), forward_.get()})
    if (arrow != nullptr) arrow->setMode(mode);
}

void ZamNotebook::lookChanged() {
  ZamGadget::lookChanged();
  layoutArrows();
  // The look decides the background a page of default colours shows.
  for (auto& page : pages_) {
    // Each page hears of the new size, but only pages that already have a view need their
    // background set.
    pageResized(page.get());
    if (ZamView* view = page->peekView()) applyPageBackground(page.get(), view);
  }
}

void ZamNotebook::setThickness(std::uint16_t thickness) {
  ZamGadget::setThickness(thickness);
  layoutArrows();
  resizeAllPages();
}

// Only stores the index, and ignores one past the end; unlike stepFirstVisible it neither lays out
// the arrows nor redraws.
void ZamNotebook::setFirstVisible(std::uint16_t index) {
  if (index < pages_.size()) firstVisible_ = index;
}

void ZamNotebook::setTabsPosition(std::uint32_t position) {
  if (position == tabsPosition_) return;
  tabsPosition_ = position;
  bool side = tabsAtSide();
  // The arrows are turned rather than made anew, so they keep their callbacks.
  back_->setArrowDirection(side ? 4 : 1);
  forward_->setArrowDirection(side ? 8 : 2);
  resizeAllPages();
  layoutArrows();
}

void ZamNotebook::setVerticalLabels(bool flag) {
  if (flag == verticalLabels_) return;
  verticalLabels_ = flag;
  resizeAllPages();
  layoutArrows();
}

void ZamNotebook::setTabMargins(std::uint32_t x, std::uint32_t y) {
  // Equal values stop here, so the pages do not get a needless resize with its callbacks.
  if (x == tabXMargin_ && y == tabYMargin_) return;
  tabXMargin_ = x;
  tabYMargin_ = y;
  resizeAllPages();
  layoutArrows();
}

void ZamNotebook::setPageMargins(std::uint32_t top, std::uint32_t bottom, std::uint32_t left, std::uint32_t right) {
  std::uint32_t margins[4] = {top, bottom, left, right};
  // All four sides are compared at once, so a change of several sides tells the pages only once.
  // The arrows are not laid out again here.
  if (std::equal(margins, margins + 4, pageMargins_)) return;
  std::copy(margins, margins + 4, pageMargins_);
  resizeAllPages();
}

const ZamPropertyTable<ZamNotebook>& ZamNotebook::propertyTable() {
  using N = ZamNotebook;
  using V = ZamValue;
  using Method = ZamPropertyTable<N>::Method;
  constexpr auto index = ZamInitially<std::uint32_t(0)>;
  // Built at the first call and shared by all notebooks, so its functions get the notebook as an
  // argument and capture nothing of it.
  static const ZamPropertyTable<ZamNotebook> table{
      // The count follows the pages: a value for it is refused without an error.
      {"count", ZamTypeOf<ZamTypeCode::UInt>, [](N& n, V& v) { v = std::uint32_t(n.pages_.size()); }, nullptr,
       [](N&, V&) { return false; }},
      {"pages", []() -> ZamValueTypeClass* { return ZamNotebookPageArrayType::get(); },
       [](N& n, V& v) { ZamNotebookPageArrayType::setPages(v, std::vector<const ZamNotebookPage*>(n.pagesView())); },
       [](N& n, V& v) { n.replacePages(v); }},
      {"selectedPage", ZamTypeOf<ZamTypeCode::UInt>, [](N& n, V& v) { v = std::uint32_t(n.getSelectedPageIndex()); },
       nullptr,
       [](N& n, V& v) {
         // Only an index without a page fails. For the current page or an insensitive one
         // setSelected does nothing, yet the value is still accepted, because its result is
         // dropped.
         if (!n.isPageIndex(v)) return false;
         n.setSelected(std::uint16_t(v.toUInt()), false);
         return true;
       }},
      {"tabsPosition", ZamTypeOf<ZamTypeCode::Direction>, [](N& n, V& v) { v = ZamDirection(n.tabsPosition_); },
       [](N& n, V& v) { n.setTabsPosition(std::uint32_t(v.toDirection())); }},
      {"verticalLabels", ZamTypeOf<ZamTypeCode::Boolean>, [](N& n, V& v) { v = n.verticalLabels_; },
       [](N& n, V& v) { n.setVerticalLabels(v.toBoolean()); }},
      {"flipLabels", ZamTypeOf<ZamTypeCode::Boolean>, [](N& n, V& v) { v = n.flipLabels_; },
       [](N& n, V& v) { n.flipLabels_ = v.toBoolean(); }},
      {"tabXMargin", ZamTypeOf<ZamTypeCode::UInt>, [](N& n, V& v) { v = n.tabXMargin_; },
       [](N& n, V& v) { n.setTabMargins(v.toUInt(), n.tabYMargin_); }},
      {"tabYMargin", ZamTypeOf<ZamTypeCode::UInt>, [](N& n, V& v) { v = n.tabYMargin_; },
       [](N& n, V& v) { n.setTabMargins(n.tabXMargin_, v.toUInt()); }},
      {"topPageMargin", ZamTypeOf<ZamTypeCode::UInt>, queryMargin<0>, applyMargin<0>},
      {"bottomPageMargin", ZamTypeOf<ZamTypeCode::UInt>, queryMargin<1>, applyMargin<1>},
      {"leftPageMargin", ZamTypeOf<ZamTypeCode::UInt>, queryMargin<2>, applyMargin<2>},
      {"rightPageMargin", ZamTypeOf<ZamTypeCode::UInt>, queryMargin<3>, applyMargin<3>},
      // The methods take a page's index: one at or past the count fails and changes nothing.
      Method{"getPage",
             ZamInitiallyNoObject,
             {{"index", index}},
             [](N& n, V* a) {
               // Needs no bounds test of its own: pageIndexFits has to pass first. a[0] takes the
               // result and a[1] holds the index.
               ZamNotebookPage* page = n.pages_[a[1].toUInt()].get();
               a[0].setObject(page, page->getClassInfo());
             },
             nullptr,
             pageIndexFits},
      {"firstVisible", ZamTypeOf<ZamTypeCode::UInt>, [](N& n, V& v) { v = std::uint32_t(n.firstVisible_); }, nullptr,
       [](N& n, V& v) {
         if (!n.isPageIndex(v)) return false;
         // Stored without a layout or a redraw, as in setFirstVisible.
         n.firstVisible_ = std::uint16_t(v.toUInt());
         return true;
       }},
      Method{"ensureVisible",
             nullptr,
             {{"index", index}},
             [](N& n, V* a) { n.ensureVisible(std::uint16_t(a[1].toUInt()), true); },
             nullptr,
             pageIndexFits},
      {"pageArea", ZamTypeOf<ZamTypeCode::Object>,
       [](N& n, V& v) {
         // Every query makes a new rectangle object.
         auto* area = new ZamRectValue(n.pageArea(nullptr));
         v.setObject(area, area->getClassInfo());
       },
       nullptr, refuseWriting},
      {"parent", ZamTypeOf<ZamTypeCode::Object>,
       [](N& n, V& v) {
         // The holder itself is no script object: the container that holds
         // the notebook answers for it.
         ZamGraphicHolder* holder = n.getHolder();
         // A notebook without a holder answers with a null object and a null class.
         ZamValueInterface* container = holder != nullptr ? holder->getContainer() : nullptr;
         v.setObject(container, container != nullptr ? container->getClassInfo() : nullptr);
       },
       nullptr, refuseWriting},
  };
  return table;
}

void ZamNotebook::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamNotebook, ZamGadget)

// A page's index for selectedPage and firstVisible; one at or past the count
// is refused as no page.
bool ZamNotebook::isPageIndex(const ZamValue& value) const {
  // With three pages 0 to 2 pass. In an empty notebook every index is refused, 0 included.
  if (value.toUInt() < pages_.size()) return true;
  ZamSetValueError(kZamValueNull, 0);
  return false;
}

// A call of "getPage" or "ensureVisible", its index checked as the page
// properties' are.
bool ZamNotebook::pageIndexFits(ZamNotebook& notebook, ZamValue& call) {
  // The general check of the call comes first, so the index is read only from arguments that
  // passed it.
  if (!notebook.checkValue(call)) return false;
  if (call.getArguments()[1].toUInt() < notebook.pages_.size()) return true;
  ZamSetValueError(kZamValueNull, 1);
  return false;
}

// The pages go one by one from the front (each removal of the selected page
// selects the next and tells it), then copies of the given ones come.
void ZamNotebook::replacePages(const ZamValue& value) {
  // Copied before any page is removed: the value may name this notebook's own pages, which the
  // removal below deletes.
  ZamNotebookPageArrayType::Pages copies = ZamNotebookPageArrayType::copyPages(value);
  while (!pages_.empty()) removePage(0);
  // release hands each copy over to addPage. Copies beyond the limit are left in the list and go
  // with it.
  for (auto& page : copies)
    if (pages_.size() < kMostPages) addPage(page.release());
  // Sets the font it already has, for the sake of fontChanged: the new pages then take their
  // palettes and the arrows are laid out.
  setFont(getPalette()->font());
}

// The pointers are borrowed: the notebook still owns the pages, and removing one leaves its
// pointer dangling.
std::vector<const ZamNotebookPage*> ZamNotebook::pagesView() const {
  std::vector<const ZamNotebookPage*> view;
  for (const auto& page : pages_) view.push_back(page.get());
  return view;
}
