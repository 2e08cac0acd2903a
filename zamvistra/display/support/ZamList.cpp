/*
 * Keeps one-word values in a singly linked chain, with a pointer to the last link so that
 * appending needs no walk. ZamLink works on a bare chain, while ZamList adds first_ and last_,
 * which are both null for an empty list and which every change of the chain must keep in step.
 * Values are compared as plain words, and searches stop at the first match.
 */
#include "zamvistra/display/support/ZamList.h"

#include "zamvistra/display/support/ZamBlockAllocator.h"

#include <new>

ZamLink* ZamLink::create(ZamWord value, ZamLink* next) {
  void* block = ZamMalloc(sizeof(ZamLink));
  return new (block) ZamLink{value, next};
}

// The size must equal the one create() asked for, since the allocator relies on it to file the
// block.
void ZamLink::destroy(ZamLink* link) { ZamFree(link, sizeof(ZamLink)); }

ZamLink* ZamLink::find(ZamWord wanted) {
  for (ZamLink* link = this; link != nullptr; link = link->next)
    if (link->value == wanted) return link;
  return nullptr;
}

// The caller must store the answer as its new head. A chain held by a ZamList goes through
// ZamList::remove instead, because this one cannot update first_ and last_.
ZamLink* ZamLink::remove(ZamWord wanted) {
  ZamLink* previous = nullptr;
  for (ZamLink* link = this; link != nullptr; previous = link, link = link->next) {
    if (link->value != wanted) continue;
    ZamLink* head = previous == nullptr ? link->next : this;
    if (previous != nullptr) previous->next = link->next;
    destroy(link);
    return head;
  }
  return this;
}

ZamList::~ZamList() { clear(); }

void ZamList::clear() {
  for (ZamLink* link = first_; link != nullptr;) {
    ZamLink* next = link->next;
    ZamLink::destroy(link);
    link = next;
  }
  first_ = last_ = nullptr;
}

ZamLink* ZamList::append(ZamWord value) { return appendLink(ZamLink::create(value)); }

// Overwrites link->next, so it takes a single link, not a chain.
ZamLink* ZamList::appendLink(ZamLink* link) {
  link->next = nullptr;
  if (last_ == nullptr)
    first_ = link;
  else
    last_->next = link;
  last_ = link;
  return link;
}

ZamLink* ZamList::insert(ZamWord value, int position) {
  ZamLink* link = ZamLink::create(value);
  insertLink(link, position);
  return link;
}

ZamLink* ZamList::insertLink(ZamLink* link, int position) {
  // An empty list takes this way for any position, so last_ gets set and the branch for position 0
  // can leave it alone.
  if (position < 0 || first_ == nullptr) {
    appendLink(link);
    return nullptr;
  }
  if (position == 0) {
    link->next = first_;
    first_ = link;
    return link->next;
  }
  ZamLink* before = first_;
  // Stops at the link to insert behind: in a list a, b, c, position 2 stops at b and the new link
  // lands before c. Position 9 stops at c, and the new link becomes the last.
  for (int i = 1; i < position && before->next != nullptr; ++i) before = before->next;
  link->next = before->next;
  before->next = link;
  if (link->next == nullptr) last_ = link;
  return link->next;
}

bool ZamList::remove(ZamWord value) {
  ZamLink* previous = nullptr;
  for (ZamLink* link = first_; link != nullptr; previous = link, link = link->next) {
    if (link->value != value) continue;
    if (previous == nullptr)
      first_ = link->next;
    else
      previous->next = link->next;
    // When the only link goes, previous is null and last_ becomes null with first_.
    if (last_ == link) last_ = previous;
    ZamLink::destroy(link);
    return true;
  }
  return false;
}

// Exchanges the words and leaves the links where they are, so a ZamLink pointer kept from before
// now shows the other value.
void ZamList::swap(ZamWord a, ZamWord b) {
  ZamLink* linkA = first_ ? first_->find(a) : nullptr;
  ZamLink* linkB = first_ ? first_->find(b) : nullptr;
  if (linkA == nullptr || linkB == nullptr) return;
  linkA->value = b;
  linkB->value = a;
}

ZamWord ZamList::getNth(int n) const {
  if (n < 0) return 0;
  ZamLink* link = first_;
  for (int i = 0; i < n && link != nullptr; ++i) link = link->next;
  return link ? link->value : 0;
}

int ZamList::length() const {
  int count = 0;
  for (ZamLink* link = first_; link != nullptr; link = link->next) ++count;
  return count;
}

bool ZamList::contains(ZamWord value) const { return first_ != nullptr && first_->find(value) != nullptr; }

void ZamList::apply(ZamApplyFunction function, void* argument) {
  // The next link is read before the call, so the call must not free that one. A value appended
  // during the call for the last link is not visited.
  for (ZamLink* link = first_; link != nullptr;) {
    ZamLink* next = link->next;
    function(link->value, argument);
    link = next;
  }
}

// An answer equal to continueValue means that the walk reached the end or the list was empty.
ZamWord ZamList::applyWhile(ZamApplyWhileFunction function, void* argument, ZamWord continueValue) {
  ZamWord result = continueValue;
  for (ZamLink* link = first_; link != nullptr;) {
    ZamLink* next = link->next;
    result = function(link->value, argument, continueValue);
    if (result != continueValue) break;
    link = next;
  }
  return result;
}
