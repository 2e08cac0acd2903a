/*
 * Keeps word pairs in a singly linked chain whose cells come from the small-block allocator.
 * Neither a tail nor a count is stored, so appending, counting and look-ups walk from the first
 * cell, and the order of the cells decides which of several equal keys is found. Inserting and
 * removing work on the address of a link, so the first cell needs no case of its own.
 */
#include "zamvistra/display/support/ZamAList.h"

#include "zamvistra/display/support/ZamBlockAllocator.h"

#include <new>

ZamALink* ZamALink::create(ZamWord key, ZamWord value, ZamALink* next) {
  return new (ZamMalloc(sizeof(ZamALink))) ZamALink{key, value, next};
}

// The size must be the one create asked for, since the allocator picks the free list by it.
void ZamALink::destroy(ZamALink* cell) { ZamFree(cell, sizeof(ZamALink)); }

ZamAList::~ZamAList() { clear(); }

void ZamAList::clear() {
  while (first_ != nullptr) {
    // Read before the cell is destroyed, as the link lies inside it.
    ZamALink* next = first_->next;
    ZamALink::destroy(first_);
    first_ = next;
  }
}

void ZamAList::insert(ZamWord key, ZamWord value, int position) {
  if (position < 0) {
    append(key, value);
    return;
  }
  ZamALink** place = &first_;
  // In A, B, C position 2 gives A, B, new, C; a position past the end links the cell last.
  for (int i = 0; i < position && *place != nullptr; ++i) place = &(*place)->next;
  *place = ZamALink::create(key, value, *place);
}

void ZamAList::append(ZamWord key, ZamWord value) {
  ZamALink** place = &first_;
  while (*place != nullptr) place = &(*place)->next;
  *place = ZamALink::create(key, value, nullptr);
}

bool ZamAList::replace(ZamWord key, ZamWord value) {
  for (ZamALink* cell = first_; cell != nullptr; cell = cell->next) {
    if (cell->key == key) {
      cell->value = value;
      return true;
    }
  }
  return false;
}

// Unlinks only the first cell with the key, so a later duplicate becomes the one look-ups find.
bool ZamAList::remove(ZamWord key) {
  for (ZamALink** place = &first_; *place != nullptr; place = &(*place)->next) {
    if ((*place)->key != key) continue;
    ZamALink* cell = *place;
    *place = cell->next;
    ZamALink::destroy(cell);
    return true;
  }
  return false;
}

bool ZamAList::find(ZamWord key, ZamWord* value) const {
  for (ZamALink* cell = first_; cell != nullptr; cell = cell->next) {
    if (cell->key == key) {
      if (value != nullptr) *value = cell->value;
      return true;
    }
  }
  return false;
}

ZamWord ZamAList::get(ZamWord key) const {
  ZamWord value = 0;
  // find leaves value untouched when the key is absent. A stored 0 looks the same; use find to
  // tell them apart.
  find(key, &value);
  return value;
}

int ZamAList::length() const {
  int count = 0;
  for (ZamALink* cell = first_; cell != nullptr; cell = cell->next) ++count;
  return count;
}
