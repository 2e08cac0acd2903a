/*
 * A growable array of untyped pointers in one C heap block; it never frees what the items point
 * to. The first count_ slots are in use, and adding or inserting into a full array grows it first.
 */
#include "zamvistra/display/internal/ZamArray.h"

#include <cstdlib>
#include <cstring>
#include <new>

// capacity_ must be declared before the other two members, whose initial values use it. A capacity
// of 10 gives a step of 6, so the array grows to 16, then 22. At least one slot is allocated, so a
// null result can only mean lack of memory.
ZamArray::ZamArray(int capacity)
    : capacity_(capacity > 0 ? capacity : 0),
      growStep_(capacity_ / 2 + 1),
      items_(static_cast<void**>(std::calloc(capacity_ > 0 ? capacity_ : 1, sizeof(void*)))) {
  if (items_ == nullptr) throw std::bad_alloc();
}

ZamArray::~ZamArray() { std::free(items_); }

void ZamArray::grow() { setCapacity(capacity_ + growStep_); }

int ZamArray::add(void* item) {
  if (count_ == capacity_) grow();
  items_[count_++] = item;
  // The result is the new count, so the item's index is one less.
  return count_;
}

void ZamArray::insert(int index, void* item) {
  if (index < 0) index = 0;
  if (index >= count_) {
    add(item);
    return;
  }
  if (count_ == capacity_) grow();
  // Moves the tail up one slot; the regions overlap, hence memmove.
  std::memmove(items_ + index + 1, items_ + index, sizeof(void*) * (count_ - index));
  items_[index] = item;
  ++count_;
}

int ZamArray::erase(int index) {
  if (index < 0 || index >= count_) return count_;
  std::memmove(items_ + index, items_ + index + 1, sizeof(void*) * (count_ - index - 1));
  return --count_;
}

int ZamArray::remove(void* item) {
  int index = getIndex(item);
  // -1 means not found; otherwise the count left, which may be 0.
  return index < 0 ? -1 : erase(index);
}

int ZamArray::getIndex(void* item) const {
  for (int i = 0; i < count_; ++i)
    if (items_[i] == item) return i;
  return -1;
}

void ZamArray::setCapacity(int capacity) {
  if (capacity < 0) capacity = 0;
  // The result goes to a local first, so that on failure items_ still owns the old block.
  auto* items = static_cast<void**>(std::realloc(items_, sizeof(void*) * (capacity > 0 ? capacity : 1)));
  if (items == nullptr) throw std::bad_alloc();
  items_ = items;
  capacity_ = capacity;
  // Shrinking drops the items that no longer fit.
  if (count_ > capacity_) count_ = capacity_;
}
