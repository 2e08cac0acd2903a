/*
 * Builds, places, stores and copies the scroll bars that a string list keeps beside its items. The
 * list's rectangle covers the items alone; barRect asks the look handler where a bar goes next to
 * it, and boundingBox adds the bars back. The constructors end by adjusting the bars to the items,
 * the copy only when it has a bar. In a panel entry the bars are two letters after the list's own
 * fields, and write and readBarCodes must agree on their order, their meaning and the shift of x
 * in right-to-left layout.
 */
#include "zamvistra/gadgets/lists/ZamScrolledStringList.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/gadgets/looks/ZamWindowsScrolledStringListLFHandler.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <cctype>
#include <istream>
#include <ostream>

namespace {

ZamGraphic* readScrolledList(ZamInputFile& input, ZamPalette* palette) {
  return new ZamScrolledStringList(input, palette);
}

// The next non-blank character; 0 when the stream ends.
char readLetter(std::istream& in) {
  int c = in.get();
  while (c == ' ' || c == '\t' || c == '\n' || c == '\r') c = in.get();
  // The character is held as an int up to here so that EOF stays distinct from every real
  // character.
  if (c == EOF) return 0;
  return char(c);
}

}  // namespace

ZamScrolledStringList::ZamScrolledStringList(ZamDisplay* display, const ZamRect& rect, const char* const* labels,
                                             std::uint16_t count, std::uint16_t thickness, ZamPalette* palette)
    : ZamStringList(display, rect, labels, count, thickness, palette) {
  // The bars come after the base is built, because barRect reads the list's box and display.
  makeBar(ZamScrollBar::kVertical, getPalette());
  makeBar(ZamScrollBar::kHorizontal, getPalette());
  adjustScrollBars();
}

ZamScrolledStringList::ZamScrolledStringList(ZamInputFile& input, ZamPalette* palette) : ZamStringList(input, palette) {
  // If reading the base fields failed, no letters are read and the list starts without bars.
  if (input.stream()) readBarCodes(input);
  adjustScrollBars();
}

// Bars can't be shared, so the copy makes its own in the shape of the source's. The flags are
// copied, but the grab starts at 0 because a press on the source means nothing to the copy.
ZamScrolledStringList::ZamScrolledStringList(const ZamScrolledStringList& other)
    : ZamStringList(other), scrollFlags_(other.scrollFlags_) {
  for (std::uint32_t direction : {ZamScrollBar::kVertical, ZamScrollBar::kHorizontal}) {
    const ZamScrollBar* source =
        direction == ZamScrollBar::kVertical ? other.verticalBar_.get() : other.horizontalBar_.get();
    if (source == nullptr) continue;
    const ZamRect& shape = source->getRect();
    barOf(direction) = std::make_unique<ZamScrollBar>(getDisplay(), shape, direction, getThickness(), getPalette());
  }
  // The callbacks carry this list's address, so moving a bar of the copy scrolls the copy and not
  // its source.
  for (ZamScrollBar* bar : {verticalBar_.get(), horizontalBar_.get()})
    if (bar != nullptr)
      bar->addCallback(ZamGraphicSymbols::get().genericCallback, bar->isVertical() ? verticalMoved : horizontalMoved,
                       ZamWord(this));
  placeBars();
  if (verticalBar_ || horizontalBar_) adjustScrollBars();
}

ZamClassInfo* ZamScrolledStringList::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamScrolledStringList", ZamStringList::classInfo(), addOwnAccessors, readScrolledList);
  return record;
}

ZamClassInfo* ZamScrolledStringList::getClassInfo() { return classInfo(); }

// Null when the display's handler for this class is of another kind; callers must test for it.
ZamWindowsScrolledStringListLFHandler* ZamScrolledStringList::scrolledHandler() const {
  return dynamic_cast<ZamWindowsScrolledStringListLFHandler*>(getDisplay()->getLookFeelHandler(classInfo()));
}

std::unique_ptr<ZamScrollBar>& ZamScrolledStringList::barOf(std::uint32_t direction) {
  return direction == ZamScrollBar::kVertical ? verticalBar_ : horizontalBar_;
}

bool ZamScrolledStringList::verticalBarOnLeft() const {
  // The two conditions cancel out: the bar is on the left with either the alternative flag or
  // right-to-left layout, and on the right with both or neither.
  return ((scrollFlags_ & kVerticalAlternative) != 0) != ZamGetRightToLeft();
}

ZamRect ZamScrolledStringList::barRect(std::uint32_t direction) const {
  const ZamScrollBar* bar = direction == ZamScrollBar::kVertical ? verticalBar_.get() : horizontalBar_.get();
  // A bar that exists keeps its own thickness; the system's size serves only before one is made.
  std::uint32_t cross = bar != nullptr ? (bar->isVertical() ? bar->getRect().width : bar->getRect().height)
                                       : ZamScrollBar::systemCrossSize(getDisplay(), direction);
  ZamWindowsScrolledStringListLFHandler* look = scrolledHandler();
  ZamRect box = getRect();
  if (look != nullptr) return look->barRect(this, box, direction, cross);
  return ZamRect{box.x, box.y, 0, 0};
}

// The rectangle is worked out while the slot still holds the old bar or none. Storing the new bar
// deletes an old one. A list without a holder passes it on later, in setHolder.
void ZamScrolledStringList::makeBar(std::uint32_t direction, ZamPalette* palette) {
  ZamRect rect = barRect(direction);
  auto bar = std::make_unique<ZamScrollBar>(getDisplay(), rect, direction, getThickness(), palette);
  bar->addCallback(ZamGraphicSymbols::get().genericCallback,
                   direction == ZamScrollBar::kVertical ? verticalMoved : horizontalMoved, ZamWord(this));
  if (getHolder() != nullptr) bar->setHolder(getHolder());
  barOf(direction) = std::move(bar);
}

void ZamScrolledStringList::placeBars() {
  for (std::uint32_t direction : {ZamScrollBar::kVertical, ZamScrollBar::kHorizontal}) {
    std::unique_ptr<ZamScrollBar>& bar = barOf(direction);
    if (bar == nullptr) continue;
    ZamRect rect = barRect(direction);
    ZamRect now;
    bar->boundingBox(now, nullptr);
    // Reshapes only on a real difference, so calling this again without a change leaves the bars
    // alone.
    if (now != rect) bar->reshape(rect);
  }
}

// Grows the box before transforming it, so the bars are scaled and moved with the items. With
// items at x 10, 100 wide, and a 16 wide bar on the left, the box starts at -6 and is 116 wide.
void ZamScrolledStringList::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  ZamRect box = getRect();
  if (verticalBar_ != nullptr) {
    std::uint32_t width = verticalBar_->getRect().width;
    box.width += width;
    if (verticalBarOnLeft()) box.x -= std::int32_t(width);
  }
  if (horizontalBar_ != nullptr) {
    std::uint32_t height = horizontalBar_->getRect().height;
    box.height += height;
    if (horizontalBarOnTop()) box.y -= std::int32_t(height);
  }
  if (transformer != nullptr) transformer->apply(box);
  rect = box;
}

// Reads one letter for each direction, vertical first: Y makes a bar, N makes none, and A only
// sets the as-needed flag, leaving the bar to adjustScrollBars. A small letter puts the bar on the
// other side, so "a" for the vertical one sets kVerticalAsNeeded and kVerticalAlternative.
void ZamScrolledStringList::readBarCodes(ZamInputFile& input) {
  std::istream& in = input.stream();
  ZamDisplay* display = getDisplay();
  for (std::uint32_t direction : {ZamScrollBar::kVertical, ZamScrollBar::kHorizontal}) {
    char code = readLetter(in);
    if (std::string("NYAnya").find(code) == std::string::npos || code == 0) {
      // Marking the stream as failed lets the code that reads the panel notice the bad entry; a
      // horizontal letter is then not tried.
      in.setstate(std::ios::failbit);
      return;
    }
    bool alternative = std::islower(static_cast<unsigned char>(code)) != 0;
    bool vertical = direction == ZamScrollBar::kVertical;
    if (alternative) scrollFlags_ |= vertical ? kVerticalAlternative : kHorizontalOnTop;
    char upper = char(std::toupper(static_cast<unsigned char>(code)));
    if (upper == 'A') scrollFlags_ |= vertical ? kVerticalAsNeeded : kHorizontalAsNeeded;
    if (upper != 'Y') continue;
    // The stored x is without the mirroring, so the items move by the bar's width: with a 16 wide
    // bar, Y turns x 10 into 26 and y turns it into -6. This must precede makeBar, which places
    // the bar by the list's box.
    if (vertical && ZamGetRightToLeft()) {
      ZamRect rect = getRect();
      std::int32_t width = ZamScrollBar::systemCrossSize(display, direction);
      rect.x += alternative ? -width : width;
      setRect(rect);
    }
    makeBar(direction, display->getDefaultPalette());
  }
}

std::int32_t ZamScrolledStringList::mirroredShift() const {
  if (verticalBar_ == nullptr || !ZamGetRightToLeft()) return 0;
  auto width = std::int32_t(verticalBar_->getRect().width);
  return (scrollFlags_ & kVerticalAlternative) ? -width : width;
}

char ZamScrolledStringList::barCode(std::uint32_t direction) const {
  bool vertical = direction == ZamScrollBar::kVertical;
  std::uint16_t needed = vertical ? kVerticalAsNeeded : kHorizontalAsNeeded;
  std::uint16_t side = vertical ? kVerticalAlternative : kHorizontalOnTop;
  const ZamScrollBar* bar = vertical ? verticalBar_.get() : horizontalBar_.get();
  // As needed wins over present, so a bar that is showing only because it is needed is stored as A
  // and not as Y.
  char code = (scrollFlags_ & needed) ? 'A' : (bar != nullptr ? 'Y' : 'N');
  return (scrollFlags_ & side) ? char(std::tolower(code)) : code;
}

void ZamScrolledStringList::write(ZamOutputFile& output) const {
  // A bar shown as needed took its room from the items when it came: the
  // box stored is the one it came into, so that reading the entry back
  // gives the same layout.
  ZamRect rect = getRect();
  // With items at x 26, 84 wide, and a 16 wide as-needed bar on the left, the stored box is x 10,
  // 100 wide.
  if (verticalBar_ != nullptr && isVerticalAsNeeded()) {
    std::uint32_t width = verticalBar_->getRect().width;
    rect.width += width;
    if (verticalBarOnLeft()) rect.x -= std::int32_t(width);
  } else {
    // Undoes the move made by readBarCodes for a fixed bar; the shift is 0 without a bar or in
    // left-to-right layout.
    rect.x -= mirroredShift();
  }
  if (horizontalBar_ != nullptr && isHorizontalAsNeeded()) {
    std::uint32_t height = horizontalBar_->getRect().height;
    rect.height += height;
    if (horizontalBarOnTop()) rect.y -= std::int32_t(height);
  }
  writeFields(output, rect);
  output.stream() << ' ' << barCode(ZamScrollBar::kVertical) << ' ' << barCode(ZamScrollBar::kHorizontal);
}
