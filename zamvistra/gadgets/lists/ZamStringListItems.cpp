// The string list's items and selection rules.
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"
#include "zamvistra/gadgets/looks/ZamWindowsStringListLFHandler.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

#include <algorithm>
#include <cstring>

namespace {

// Indexes are 16-bit and 65535 means no item.
constexpr std::size_t kItemCapacity = ZamStringList::kNoItem - 1;

}  // namespace

// Replaces the labels and gives each one a cleared flag word; flags_ must stay as long as labels_,
// since both are read by the same index. Selection and scroll position start over.
void ZamStringList::takeLabels(std::vector<std::string> labels) {
  labels_ = std::move(labels);
  flags_.assign(labels_.size(), 0);
  measureAll();
  horizontalOffset_ = 0;
  focusItem_ = 0;
  firstVisible_ = 0;
}

void ZamStringList::setLabels(const char* const* labels, const std::uint32_t* itemData, std::uint16_t count) {
  itemData_.clear();
  hasItemData_ = false;
  std::vector<std::string> copies;
  if (labels != nullptr) {
    // At most 65534 items are kept, so an index can't be confused with kNoItem.
    count = std::uint16_t(std::min<std::size_t>(count, kItemCapacity));
    copies.reserve(count);
    for (std::uint16_t i = 0; i < count; ++i) copies.emplace_back(labels[i] ? labels[i] : "");
  }
  takeLabels(std::move(copies));
  if (itemData != nullptr && !labels_.empty()) {
    // The caller's array must hold at least as many values as labels were kept.
    itemData_.assign(itemData, itemData + labels_.size());
    hasItemData_ = true;
  }
}

const char* ZamStringList::getLabel(std::uint16_t index) const {
  return index < count() ? labels_[index].c_str() : nullptr;
}

std::uint32_t ZamStringList::getItemData(std::uint16_t index) const {
  return hasItemData_ && index < itemData_.size() ? itemData_[index] : 0;
}

void ZamStringList::addLabel(const char* label, std::uint32_t data) { insertLabel(count(), label, data); }

void ZamStringList::insertLabel(std::uint16_t index, const char* label, std::uint32_t data) {
  if (labels_.size() >= kItemCapacity) return;
  index = std::min(index, count());
  // Item data starts with the first nonzero value, and older items get 0: three plain labels and a
  // fourth with 7 give 0, 0, 0, 7. This must come before the label goes in, since it uses the old
  // size.
  if (data != 0 && !hasItemData_) {
    itemData_.assign(labels_.size(), 0);
    hasItemData_ = true;
  }
  labels_.insert(labels_.begin() + index, label ? label : "");
  flags_.insert(flags_.begin() + index, 0);
  if (hasItemData_) itemData_.insert(itemData_.begin() + index, data);
  widenWith(label);
}

void ZamStringList::removeLabel(std::uint16_t index) {
  if (index >= count()) return;
  // The arrays are cut at the same index to keep them in step.
  labels_.erase(labels_.begin() + index);
  flags_.erase(flags_.begin() + index);
  if (hasItemData_) itemData_.erase(itemData_.begin() + index);
  measureAll();
  pullBackAfterRemoval();
}

void ZamStringList::setLabel(std::uint16_t index, const char* label) {
  if (index >= count()) return;
  labels_[index] = label ? label : "";
  measureAll();
}

void ZamStringList::removeSelectedLabels() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    if (flags_[i] & kSelected) continue;
    labels_[kept] = std::move(labels_[i]);
    if (hasItemData_) itemData_[kept] = itemData_[i];
    ++kept;
  }
  labels_.resize(kept);
  // The survivors were all unselected, so fresh zero flags lose only marks.
  flags_.assign(kept, 0);
  if (hasItemData_) itemData_.resize(kept);
  // An emptied list goes back to having no item data, until a nonzero value is inserted or a new
  // array is set.
  if (kept == 0) {
    itemData_.clear();
    hasItemData_ = false;
  }
  measureAll();
  pullBackAfterRemoval();
}

std::uint16_t ZamStringList::getFirstSelectedItem() const {
  for (std::size_t i = 0; i < flags_.size(); ++i)
    if (flags_[i] & kSelected) return std::uint16_t(i);
  return kNoItem;
}

std::vector<std::uint32_t> ZamStringList::getSelection() const {
  std::vector<std::uint32_t> selection;
  for (std::size_t i = 0; i < flags_.size(); ++i)
    if (flags_[i] & kSelected) selection.push_back(std::uint32_t(i));
  return selection;
}

std::uint16_t ZamStringList::getPosition(const char* text, std::uint16_t start) const {
  if (text == nullptr) return kNoItem;
  for (std::size_t i = start; i < labels_.size(); ++i)
    if (labels_[i] == text) return std::uint16_t(i);
  return kNoItem;
}

// Changes the flags only: no notice, callback or redraw follows.
void ZamStringList::deSelectAll() {
  for (std::uint32_t& f : flags_) f &= ~kSelected;
}

// A custom comparison is passed through as it is; strcmp's result is brought to -1, 0 or 1, with
// null taken as empty.
int ZamStringList::compareLabels(const char* a, const char* b, std::uint16_t indexA, std::uint16_t indexB) {
  if (compare_ != nullptr) return compare_(a, b, indexA, indexB);
  int order = std::strcmp(a ? a : "", b ? b : "");
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// Keeps selectionMode_ in the same family as exclusive_: a mode that no longer fits falls to
// single or multiple, one that fits stays.
void ZamStringList::setExclusive(bool on) {
  exclusive_ = on;
  bool exclusiveMode = selectionMode_ == ZamStringListSingle || selectionMode_ == ZamStringListBrowse;
  if (on && !exclusiveMode) selectionMode_ = ZamStringListSingle;
  if (!on && exclusiveMode) selectionMode_ = ZamStringListMultiple;
}

void ZamStringList::setSelectionMode(std::int32_t mode) {
  if (mode < ZamStringListMultiple || mode > ZamStringListBrowse) return;
  bool exclusiveMode = mode == ZamStringListSingle || mode == ZamStringListBrowse;
  // A mode of the other family is refused, so setExclusive has to come first.
  if (exclusiveMode != exclusive_) return;
  selectionMode_ = mode;
}

// A negative limit means none. Bringing in a limit or lowering it clears the selection, as from 5
// to 3; raising it from 3 to 5 keeps it.
void ZamStringList::setSelectionLimit(std::int16_t limit) {
  if (limit >= 0 && (selectionLimit_ < 0 || limit < selectionLimit_)) deSelectAll();
  selectionLimit_ = limit;
}

// Counts the flags on each call. A limit of 0 is reached at once.
bool ZamStringList::selectionLimitReached() const {
  if (exclusive_ || selectionLimit_ < 0 || labels_.empty()) return false;
  return std::count_if(flags_.begin(), flags_.end(), [](std::uint32_t f) { return (f & kSelected) != 0; }) >=
         selectionLimit_;
}

void ZamStringList::addItemArea(ZamRegion& region, std::int32_t index) const {
  if (index < 0 || index >= count()) return;
  ZamRect rect = itemBBox(std::uint16_t(index), getTransformer());
  if (rect.width != 0 && rect.height != 0) region.add(rect);
}

// Changes one item's flag and redraws the areas touched in one go. In exclusive mode the other
// items are cleared first. At the limit the item stays unselected, but the focus may still move to
// it.
void ZamStringList::setSelected(std::uint16_t index, bool selected, bool redraw) {
  if (index >= count() || ((flags_[index] & kSelected) != 0) == selected) return;
  ZamRegion region;
  addItemArea(region, index);
  if (selected && exclusive_) {
    for (std::size_t i = 0; i < flags_.size(); ++i) {
      if (i == index || !(flags_[i] & kSelected)) continue;
      flags_[i] &= ~kSelected;
      addItemArea(region, std::int32_t(i));
    }
  }
  if (!(selected && selectionLimitReached())) {
    lastChanged_ = index;
    flags_[index] = selected ? (flags_[index] | kSelected) : (flags_[index] & ~kSelected);
  }
  ZamWindowsStringListLFHandler* look = handler();
  ZamGraphicHolder* holder = getHolder();
  if (look == nullptr || look->focusFollowsSelection()) {
    std::int16_t focus = (!selected && exclusive_) ? -1 : std::int16_t(index);
    // Old and new focus areas are both added before focusItem_ changes, or the old mark would stay
    // on screen.
    if (redraw && holder != nullptr && focus != focusItem_) {
      addItemArea(region, focusItem_);
      addItemArea(region, focus);
    }
    focusItem_ = focus;
  }
  if (redraw && holder != nullptr && region.count() > 0) holder->reDrawRegion(region);
}
