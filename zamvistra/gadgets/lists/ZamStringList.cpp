/*
 * Keeps a string list's labels, measures them in the palette's font and reads and writes them in
 * panel files. Font, spacing and thickness determine the row height, to which the box is snapped,
 * while the widest label and the box width limit the horizontal offset. A change of font or
 * palette therefore runs recomputeGeometry(), which measures, snaps and then fetches the text
 * palettes. Those two palettes come from the look handler and are held by lock and unLock, which
 * must stay in balance. A change of height can also leave the first visible row too far down, and
 * the pull-back methods correct that.
 */
#include "zamvistra/gadgets/lists/ZamStringList.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/internal/ZamStringListAutoScroll.h"
#include "zamvistra/gadgets/looks/ZamWindowsStringListLFHandler.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <ostream>

namespace {

// Handed to the class record in classInfo(), so that a list can be made from a panel file.
ZamGraphic* readList(ZamInputFile& input, ZamPalette* palette) { return new ZamStringList(input, palette); }

// Indexes are 16-bit and 65535 means no item.
constexpr std::size_t kMostItems = ZamStringList::kNoItem;

}  // namespace

ZamStringList::ZamStringList(ZamDisplay* display, const ZamRect& rect, const char* const* labels, std::uint16_t count,
                             std::uint16_t thickness, ZamPalette* palette)
    : ZamGadget(display, rect, thickness, palette) {
  init(labels, count);
}

ZamStringList::ZamStringList(ZamInputFile& input, ZamPalette* palette) : ZamGadget(input, palette) {
  if (input.stream()) readContents(input);
  // Set only after reading, because readContents() uses the flag as it came from the file to tell
  // whether a spacing field is present.
  setFlag(kSpacingStored, true);
  // The panel file holds the mode alone; the exclusive state is derived from it.
  exclusive_ = selectionMode_ == ZamStringListSingle || selectionMode_ == ZamStringListBrowse;
  // During construction this virtual call reaches ZamStringList's own version, even when a derived
  // list is being built.
  recomputeGeometry();
  clampHorizontalOffset();
}

ZamStringList::ZamStringList(const ZamStringList& other)
    : ZamGadget(other),
      firstVisible_(other.firstVisible_),
      flags_(other.flags_.size(), 0),
      labels_(other.labels_),
      itemData_(other.itemData_),
      hasItemData_(other.hasItemData_),
      exclusive_(other.exclusive_),
      selectionLimit_(other.selectionLimit_),
      horizontalOffset_(other.horizontalOffset_),
      maxLabelWidth_(other.maxLabelWidth_),
      spacing_(other.spacing_),
      selectionTextPalette_(other.selectionTextPalette_),
      defaultTextPalette_(other.defaultTextPalette_),
      focusItem_(0),
      lastChanged_(other.lastChanged_),
      anchor_(other.anchor_),
      selectionMode_(other.selectionMode_) {
  // The copy shares the palettes, so it takes its own lock on each to match the unLock in its
  // destructor.
  for (ZamPalette* p : {selectionTextPalette_, defaultTextPalette_})
    if (p != nullptr) p->lock();
}

ZamStringList::~ZamStringList() {
  ZamStringListAutoScroll* timer = ZamStringListAutoScroll::current();
  // The current timer may be serving another list, so it is stopped only when it points at this
  // one; left running, it would keep a pointer to a destroyed list.
  if (timer != nullptr && timer->getList() == this) stopAutoScroll();
  releaseTextPalettes();
}

void ZamStringList::init(const char* const* labels, std::uint16_t count) {
  setFlag(kSpacingStored, true);
  if (count != 0) setLabels(labels, nullptr, count);
  recomputeGeometry();
}

// Reads into locals and assigns the members once everything has been read, so a file that ends
// early leaves the list's defaults in place.
void ZamStringList::readContents(ZamInputFile& input) {
  std::uint32_t first = 0, mode = 0, spacing = 0, offset = 0, count = 0;
  if (!input.readUInt(first) || !input.readUInt(mode)) return;
  if ((getFlags() & kSpacingStored) && !input.readUInt(spacing)) return;
  if (!input.readUInt(offset) || !input.readUInt(count)) return;
  // Both values are checked before use; the failbit tells the code reading the stream that the
  // record was bad.
  if (count > 0xFFFF || mode > ZamStringListBrowse) {
    input.stream().setstate(std::ios::failbit);
    return;
  }
  std::vector<std::string> labels;
  labels.reserve(std::min<std::size_t>(count, kMostItems - 1));
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string label;
    if (!input.readStringOrWord(label)) return;
    // A count of 65535 is accepted, but only 65534 labels are kept. The surplus label is still
    // read, so that the stream ends up behind the list's record.
    if (labels.size() < kMostItems - 1) labels.push_back(std::move(label));
  }
  selectionMode_ = std::int32_t(mode);
  spacing_ = spacing;
  takeLabels(std::move(labels));
  // Taken as stored; the constructor clamps it once the labels have been measured.
  horizontalOffset_ = offset;
}

ZamClassInfo* ZamStringList::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamStringList", ZamGadget::classInfo(), addOwnAccessors, readList);
  return record;
}

ZamClassInfo* ZamStringList::getClassInfo() { return classInfo(); }

void ZamStringList::write(ZamOutputFile& output) const { writeFields(output, getRect()); }

void ZamStringList::writeFields(ZamOutputFile& output, const ZamRect& rect) const {
  std::ostream& out = output.stream();
  out << rect.x << ' ' << rect.y << ' ' << rect.width << ' ' << rect.height;
  if (getFlags() != 0) out << " F" << getFlags();
  out << ' ' << getThickness();
  // The order must match readContents(). Spacing is written without a test, while the reader
  // expects it only under kSpacingStored, so that flag has to be set on the list being written.
  out << ' ' << firstVisible_ << ' ' << selectionMode_ << ' ' << spacing_ << ' ' << horizontalOffset_ << ' '
      << labels_.size();
  for (const std::string& label : labels_) {
    out << '\n';
    output.writeQuoted(label.c_str());
  }
}

ZamWindowsStringListLFHandler* ZamStringList::handler() const {
  // Null when the look's handler is of another kind, which is why callers test the result.
  return dynamic_cast<ZamWindowsStringListLFHandler*>(getDisplay()->getLookFeelHandler(classInfo()));
}

void ZamStringList::releaseTextPalettes() {
  for (ZamPalette** p : {&selectionTextPalette_, &defaultTextPalette_}) {
    if (*p != nullptr) (*p)->unLock();
    *p = nullptr;
  }
}

void ZamStringList::refreshTextPalettes() {
  ZamWindowsStringListLFHandler* look = handler();
  ZamPalette* made[2] = {look ? look->makeSelectionTextPalette(this) : nullptr,
                         look ? look->makeDefaultTextPalette(this) : nullptr};
  ZamPalette** held[2] = {&selectionTextPalette_, &defaultTextPalette_};
  for (int i = 0; i < 2; ++i) {
    if (made[i] == *held[i]) continue;
    // The new palette is locked before the old one is let go. An unchanged palette was skipped
    // above, so its lock count stays as it is.
    if (made[i] != nullptr) made[i]->lock();
    if (*held[i] != nullptr) (*held[i])->unLock();
    *held[i] = made[i];
  }
}

void ZamStringList::recomputeGeometry() {
  measureAll();
  snapHeight();
  refreshTextPalettes();
}

void ZamStringList::lookChanged() {
  ZamGadget::lookChanged();
  refreshTextPalettes();
}

void ZamStringList::setFont(ZamFont* font) {
  ZamGadget::setFont(font);
  recomputeGeometry();
}

void ZamStringList::setPalette(ZamPalette* palette) {
  ZamGadget::setPalette(palette);
  recomputeGeometry();
}

void ZamStringList::setAttribute(std::int32_t word) {
  ZamGadget::setAttribute(word);
  if (ZamWindowsStringListLFHandler* look = handler()) look->setAttribute(this, word);
}

void ZamStringList::setMode(std::int32_t mode) {
  ZamGadget::setMode(mode);
  if (ZamWindowsStringListLFHandler* look = handler()) look->setMode(this, mode);
}

void ZamStringList::setThickness(std::uint16_t thickness) {
  ZamGadget::setThickness(thickness);
  snapHeight();
  clampHorizontalOffset();
}

std::uint32_t ZamStringList::itemHeight() const {
  const ZamFont* font = getPalette() ? getPalette()->font() : nullptr;
  std::int64_t text = font ? std::int64_t(font->ascent()) + font->descent() : 0;
  // Ascent 11, descent 3 and spacing 2 make a row of 19. With no font and no spacing a row is
  // still 3 high, which gives snapHeight() and visibleRows() a usable divisor.
  return std::uint32_t(std::max<std::int64_t>(text, 0) + spacing_ + 3);
}

void ZamStringList::snapHeight() {
  ZamRect rect = getRect();
  std::int64_t twice = 2 * std::int64_t(getThickness());
  std::int64_t row = itemHeight();
  // With rows of 17 and thickness 2, a height of 100 holds (100 - 4) / 17 = 5 rows and becomes 85
  // + 4 + 3 = 92. A height of 90 also becomes 92, so snapping can enlarge the box.
  std::int64_t rows = std::max<std::int64_t>((std::int64_t(rect.height) - twice) / row, 0);
  rect.height = std::uint32_t(std::max<std::int64_t>(rows * row + twice + 3, 1));
  setRect(rect);
}

std::uint32_t ZamStringList::setSpacing(std::uint32_t spacing) {
  spacing_ = std::min<std::uint32_t>(spacing, 0xFFFF);
  snapHeight();
  return visibleRows(nullptr);
}

ZamRect ZamStringList::listBox(const ZamTransformer* transformer) const {
  ZamRect box;
  // The qualified call leaves out whatever a derived class adds to its bounding box, such as
  // scroll bars.
  ZamGadget::boundingBox(box, transformer);
  return box;
}

std::uint32_t ZamStringList::visibleRows(const ZamTransformer* transformer) const {
  ZamRect box = listBox(transformer);
  // Takes off the same frame and 3 pixels that snapHeight() adds: 92 - 4 - 3 = 85, or 5 rows of
  // 17.
  std::int64_t inner = std::int64_t(box.height) - 2 * std::int64_t(getThickness()) - 3;
  return inner <= 0 ? 0 : std::uint32_t(inner / itemHeight());
}

std::uint32_t ZamStringList::maxHorizontalOffset() const {
  // Room can be negative in a very narrow box; working in signed 64 bits keeps that from wrapping,
  // and labels that fit give 0.
  std::int64_t room = std::int64_t(getRect().width) - 2 * std::int64_t(getThickness()) - 6;
  return std::uint32_t(std::max<std::int64_t>(std::int64_t(maxLabelWidth_) - room, 0));
}

void ZamStringList::clampHorizontalOffset() { horizontalOffset_ = std::min(horizontalOffset_, maxHorizontalOffset()); }

const char* ZamStringList::shownLabel(std::uint16_t index) const {
  if (index >= count()) return nullptr;
  return getDisplay()->getMessage(labels_[index].c_str());
}

void ZamStringList::measureAll() {
  // widenWith() can only raise the width, so it has to start from 0 for a shorter set of labels to
  // shrink it. The offset is clamped afterwards because its limit may have dropped.
  maxLabelWidth_ = 0;
  for (const std::string& label : labels_) widenWith(label.c_str());
  clampHorizontalOffset();
}

void ZamStringList::widenWith(const char* label) {
  const ZamFont* font = getPalette() ? getPalette()->font() : nullptr;
  if (font == nullptr || label == nullptr) return;
  // Measures the translated message, since that is the text shown, not the stored key.
  int width = font->stringWidth(getDisplay()->getMessage(label), -1);
  maxLabelWidth_ = std::max<std::uint32_t>(maxLabelWidth_, std::uint32_t(std::max(width, 0)));
}

void ZamStringList::pullBackFirstVisible() {
  std::int64_t twice = 2 * std::int64_t(getThickness());
  std::int64_t full = std::max<std::int64_t>((std::int64_t(getRect().height) - twice) / itemHeight(), 0);
  // With 20 items and 5 full rows, a first item of 18 goes back to 15 so that the last page is
  // filled.
  if (count() > full && firstVisible_ > count() - full) firstVisible_ = std::uint16_t(count() - full);
  if (count() <= full) firstVisible_ = 0;
}

void ZamStringList::pullBackAfterRemoval() {
  std::int64_t rows = visibleRows(nullptr);
  // With 8 items left, 5 rows and a first item of 6, 6 + 5 passes 8 and the first item becomes 3;
  // fewer items than rows give 0.
  if (firstVisible_ + rows > count()) firstVisible_ = std::uint16_t(std::max<std::int64_t>(count() - rows, 0));
}

void ZamStringList::applyTransform(const ZamTransformer& transformer) {
  ZamGadget::applyTransform(transformer);
  // The height must be snapped before pullBackFirstVisible() counts the rows that fit.
  snapHeight();
  clampHorizontalOffset();
  pullBackFirstVisible();
}
