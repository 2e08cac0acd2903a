/*
 * Runs a combo box whose labels live in a scrolled list with a fixed number of visible rows. The
 * list exists from construction on, while its window is made at the first showList() and reused
 * afterwards. showList() selects the label that matches the text, places the window under the box
 * and may grab the pointer; hideList() undoes this. A choice arrives through listChose(), which
 * sets the text, closes the list and then tells observers. The shown_ and grabbed_ flags keep
 * opening and closing paired.
 */
#include "zamvistra/menus/dropdowns/ZamScrolledComboBox.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/menus/ZamPopupMenu.h"
#include "zamvistra/menus/dropdowns/ZamComboList.h"
#include "zamvistra/menus/internal/ZamComboListWindow.h"
#include "zamvistra/menus/internal/ZamDropDownLabels.h"
#include "zamvistra/menus/looks/ZamWindowsComboBoxLFHandler.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace {

ZamGraphic* readScrolledComboBox(ZamInputFile& input, ZamPalette* palette) {
  return new ZamScrolledComboBox(input, palette);
}

}  // namespace

ZamScrolledComboBox::ZamScrolledComboBox(ZamDisplay* display, const ZamRect& rect, const char* text,
                                         const char* const* labels, std::uint16_t count, std::uint16_t thickness,
                                         ZamPalette* palette)
    : ZamComboBox(display, rect, text, nullptr, 0, thickness, palette, false) {
  // write() always puts the row count last, and the reading constructor looks for it only when
  // this flag is set.
  setFlag(kVisibleItemsStored, true);
  makeList(labels, count);
}

ZamScrolledComboBox::ZamScrolledComboBox(ZamInputFile& input, ZamPalette* palette) : ZamComboBox(input, palette, true) {
  std::uint32_t count = 0, visible = kDefaultVisibleItems;
  std::string text;
  std::vector<std::string> labels;
  if (input.stream() && input.readUInt(count) && input.readQuoted(text, kLongestText)) {
    labels = ZamDropDownLabels::read(input, count, "ZamScrolledComboBox::ZamScrolledComboBox");
    // A row count that cannot be read, is 0 or is above 1000 gives the default. Without the flag
    // no count is read, so data lacking one still loads.
    if ((getFlags() & kVisibleItemsStored) != 0 && (!input.readUInt(visible) || visible == 0 || visible > 1000))
      visible = kDefaultVisibleItems;
  }
  setLabelQuietly(text);
  visibleItems_ = std::uint16_t(visible);
  // Set even when the data read had no row count, since the next write() will store one.
  setFlag(kVisibleItemsStored, true);
  std::vector<const char*> pointers = ZamDropDownLabels::pointers(labels);
  makeList(pointers.data(), std::uint16_t(pointers.size()));
}

ZamScrolledComboBox::ZamScrolledComboBox(const ZamScrolledComboBox& other)
    : ZamComboBox(other), visibleItems_(other.visibleItems_) {
  std::vector<const char*> labels = other.getLabels();
  makeList(labels.data(), std::uint16_t(labels.size()));
}

ZamScrolledComboBox::~ZamScrolledComboBox() {
  // The window goes first: its destructor takes the list out of itself and needs the list still
  // alive.
  delete window_;
  delete list_;
}

void ZamScrolledComboBox::makeList(const char* const* labels, std::uint16_t count) {
  // The height of 10 only serves until resizeList() sets the real one, which needs the list's own
  // row height.
  list_ = new ZamComboList(this, ZamRect{0, 0, getRect().width, 10}, labels, count);
  resizeList();
}

std::uint32_t ZamScrolledComboBox::listHeight() const {
  // With rows 16 high, 8 visible and thickness 2 this gives 128 + 4 + 3 = 135.
  return list_->itemHeight() * visibleItems_ + 2u * getThickness() + 3u;
}

void ZamScrolledComboBox::resizeList() {
  list_->resize(getRect().width, listHeight());
  list_->adjustScrollBars();
}

ZamClassInfo* ZamScrolledComboBox::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamScrolledComboBox", ZamComboBox::classInfo(), addOwnAccessors, readScrolledComboBox);
  return record;
}

ZamClassInfo* ZamScrolledComboBox::getClassInfo() { return classInfo(); }

// Before makeList() has run, the box counts as having no labels.
std::uint16_t ZamScrolledComboBox::getCount() const { return list_ ? list_->count() : 0; }

const char* ZamScrolledComboBox::getLabel(std::uint16_t index) const {
  return list_ ? list_->getLabel(index) : nullptr;
}

void ZamScrolledComboBox::addLabel(const char* label) { list_->addLabel(label, 0); }

void ZamScrolledComboBox::insertLabel(std::uint16_t index, const char* label) { list_->insertLabel(index, label, 0); }

std::vector<const char*> ZamScrolledComboBox::getLabels() const {
  std::vector<const char*> labels;
  for (std::uint16_t i = 0; i < getCount(); ++i) labels.push_back(list_->getLabel(i));
  return labels;
}

void ZamScrolledComboBox::setLabels(const char* const* labels, std::uint16_t count, bool redraw) {
  list_->setLabels(labels, nullptr, count);
  resizeList();
  if (redraw) reDraw();
}

void ZamScrolledComboBox::setNbVisibleItems(std::uint16_t count) {
  visibleItems_ = count;
  resizeList();
}

std::int32_t ZamScrolledComboBox::textIndex() const {
  std::uint16_t index = list_->getPosition(ZamTextField::getLabel(), 0);
  // Text that equals no label gives -1, which step() takes as a place outside the list.
  return index == ZamComboList::kNoItem ? -1 : index;
}

void ZamScrolledComboBox::showLabel(std::uint16_t index) {
  list_->deSelectAll();
  list_->setSelected(index, true, true);
  if (const char* label = list_->getLabel(index)) setLabel(getDisplay()->getMessage(label), true);
}

void ZamScrolledComboBox::listChose(std::uint16_t index) {
  const char* label = list_->getLabel(index);
  std::string text = label ? getDisplay()->getMessage(label) : "";
  setLabel(text.c_str(), false);
  // The list closes before observers and callbacks run, so they find it hidden and the grab
  // released.
  hideList();
  propagateAttribute("ZamTextFieldValueAttribute", text.c_str(), nullptr);
  callCallbacks(ZamGraphicSymbols::get().genericCallback);
}

void ZamScrolledComboBox::showList(bool grab) {
  if (shown_) return;
  // The label equal to the box's text is selected and scrolled into view before the window
  // appears. Text that matches no label opens the list with nothing selected.
  std::uint16_t index = list_->getPosition(ZamTextField::getLabel(), 0);
  list_->deSelectAll();
  if (index != ZamComboList::kNoItem) {
    list_->setSelected(index, true, false);
    list_->ensureVisible(index, false);
  }
  shown_ = true;
  // Cleared after the selection above, so only a pick made while the list is open counts.
  list_->setPicked(false);
  list_->setListGrab(true);
  ZamWindowsComboBoxLFHandler* look = handler();
  std::uint32_t offset = look ? look->dropDownOffset(this) : 0;
  ZamRect box;
  boundingBox(box, getTransformer());
  // A box 120 wide with offset 20 gets a list 100 wide that starts 20 further right. If the box is
  // no wider than the offset, the offset is ignored, as the unsigned subtraction would give 0 or
  // wrap round.
  std::uint32_t width = box.width > offset ? box.width - offset : box.width;
  std::int32_t x = box.width > offset ? box.x + std::int32_t(offset) : box.x;
  ZamPoint origin = ZamPopupMenu::screenOrigin(this);
  std::uint32_t height = listHeight();
  ZamDisplay* display = getDisplay();
  // Keeps the right edge on the screen: on a screen 1280 wide, a list 200 wide that would start at
  // 1150 is moved to 1080.
  x = std::min(std::max(0, origin.x + x), display->getScreenWidth() - std::int32_t(width));
  // Likewise for the bottom edge. On a screen 800 high, a list 135 high below a box that ends at
  // 700 is moved up to 665 and covers part of the box.
  std::int32_t y =
      std::min(std::max(0, origin.y + std::int32_t(box.bottom())), display->getScreenHeight() - std::int32_t(height));
  if (window_ == nullptr) window_ = new ZamComboListWindow(this, list_, getView() ? getView()->getSystemView() : 0);
  window_->moveResize(ZamRect{x, y, width, height});
  // The window now carries the screen position, so the list sits at its corner.
  list_->move(0, 0);
  list_->resize(width, height);
  list_->adjustScrollBars();
  window_->show();
  if (grab) {
    window_->grab();
    // Remembered so that hideList() releases the pointer only if it was taken here.
    grabbed_ = true;
  }
  setPressed(true);
}

void ZamScrolledComboBox::hideList() {
  if (!shown_) return;
  // Cleared first, so a further hideList() call made during ungrab() or hide() returns at once.
  shown_ = false;
  list_->setPicked(false);
  list_->setListGrab(false);
  if (window_ != nullptr) {
    if (grabbed_) window_->ungrab();
    window_->hide();
  }
  grabbed_ = false;
  // The box is drawn again in every case: the text chosen in the list shows at once, even
  // when the arrow stopped looking pressed as the pointer went into the list.
  if (isPressed())
    setPressed(false);
  else
    reDraw();
}

const ZamPropertyTable<ZamScrolledComboBox>& ZamScrolledComboBox::propertyTable() {
  using C = ZamScrolledComboBox;
  using V = ZamValue;
  auto read = [](C& c, V& v) { v = std::uint32_t(c.visibleItems_); };
  // As many rows as labels or more is refused as none.
  auto setOrRefuse = [](C& c, V& v) {
    std::uint32_t count = v.toUInt();
    // With 10 labels, 9 is the largest number accepted. The test comes before the cast to 16 bits,
    // so a large number cannot slip through shortened.
    if (count >= c.getCount()) {
      ZamSetValueError(kZamValueNull, 0);
      return false;
    }
    c.setNbVisibleItems(std::uint16_t(count));
    return true;
  };
  static const ZamPropertyTable<ZamScrolledComboBox> table{
      {"nbVisibleItems", ZamTypeOf<ZamTypeCode::UInt>, read, nullptr, setOrRefuse},
      // The same under a second name, not listed.
      {"visibleItems", nullptr, read, nullptr, setOrRefuse},
  };
  return table;
}

void ZamScrolledComboBox::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamScrolledComboBox, ZamComboBox)

void ZamScrolledComboBox::write(ZamOutputFile& output) const {
  // The gadget part, the labels with the text and then the row count: the reading constructor
  // expects the count at the end.
  ZamGadget::write(output);
  writeLabels(output);
  output.stream() << ' ' << visibleItems_;
}

void ZamScrolledComboBox::setFont(ZamFont* font) {
  ZamComboBox::setFont(font);
  // The font may be set before makeList() has run; the list is then still missing.
  if (list_ == nullptr) return;
  list_->setFont(font);
  // The row height can change with the font, and the list's height is worked out from it.
  resizeList();
}

void ZamScrolledComboBox::setPalette(ZamPalette* palette) {
  ZamComboBox::setPalette(palette);
  if (list_ == nullptr) return;
  list_->setPalette(palette);
  resizeList();
}

void ZamScrolledComboBox::setThickness(std::uint16_t thickness) {
  ZamComboBox::setThickness(thickness);
  // showList() works out the height again from the new thickness when the list next opens.
  if (list_ != nullptr) list_->setThickness(thickness);
}
