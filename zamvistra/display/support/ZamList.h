// The toolkit's singly linked list of one-word values. Cells come from the
// small-block allocator; the list never owns what its words point to.
#pragma once

#include <cstdint>

using ZamWord = std::uintptr_t;

template <typename T>
ZamWord ZamToWord(T* pointer) {
  return reinterpret_cast<ZamWord>(pointer);
}
template <typename T>
T* ZamFromWord(ZamWord word) {
  return reinterpret_cast<T*>(word);
}

class ZamLink {
 public:
  ZamWord value;
  ZamLink* next;

  static ZamLink* create(ZamWord value, ZamLink* next = nullptr);
  static void destroy(ZamLink* link);

  // The first link of this chain holding the value, or none.
  ZamLink* find(ZamWord value);
  // Unlinks and frees the first link of this chain holding the value; the
  // chain's new first link.
  ZamLink* remove(ZamWord value);
};

using ZamApplyFunction = void (*)(ZamWord value, void* argument);
using ZamApplyWhileFunction = ZamWord (*)(ZamWord value, void* argument, ZamWord continueValue);

class ZamList {
 public:
  ZamList() = default;
  ~ZamList();
  ZamList(const ZamList&) = delete;
  ZamList& operator=(const ZamList&) = delete;

  ZamLink* append(ZamWord value);
  // Position 0 puts the value first; a positive position walks that many
  // links (stopping at the end); a negative one appends.
  ZamLink* insert(ZamWord value, int position);
  // The same with an existing link; answers the link that now follows it.
  ZamLink* insertLink(ZamLink* link, int position);
  ZamLink* appendLink(ZamLink* link);
  // Unlinks and frees the first link holding the value.
  bool remove(ZamWord value);
  // Exchanges the places of two values when both are present.
  void swap(ZamWord a, ZamWord b);
  // The value of link n (from 0), or 0 when the list is shorter.
  ZamWord getNth(int n) const;
  int length() const;
  bool contains(ZamWord value) const;
  // Frees every link.
  void clear();

  // Calls function(value, argument) for every value in order; the call may
  // free the current link.
  void apply(ZamApplyFunction function, void* argument);
  // Stops at the first result that differs from continueValue and answers it.
  ZamWord applyWhile(ZamApplyWhileFunction function, void* argument, ZamWord continueValue);

  ZamLink* first() const { return first_; }
  ZamLink* last() const { return last_; }

 private:
  ZamLink* first_ = nullptr;
  ZamLink* last_ = nullptr;
};
