// Association list of key/value word pairs. Duplicate keys are allowed; every
// look-up finds the first cell with the key.
#pragma once

#include "zamvistra/display/support/ZamList.h"

struct ZamALink {
  ZamWord key;
  ZamWord value;
  ZamALink* next;

  static ZamALink* create(ZamWord key, ZamWord value, ZamALink* next);
  static void destroy(ZamALink* cell);
};

class ZamAList {
 public:
  ZamAList() = default;
  ~ZamAList();
  ZamAList(const ZamAList&) = delete;
  ZamAList& operator=(const ZamAList&) = delete;

  // Position 0 puts the cell first; a positive position walks that many cells
  // and links the new one before the cell found there; a negative one appends.
  void insert(ZamWord key, ZamWord value, int position);
  void append(ZamWord key, ZamWord value);
  // Sets the value of the first cell with the key; false (nothing added) when absent.
  bool replace(ZamWord key, ZamWord value);
  bool remove(ZamWord key);
  // True when the key is present; its value through the optional out-parameter.
  bool find(ZamWord key, ZamWord* value = nullptr) const;
  // The value, or 0 when absent.
  ZamWord get(ZamWord key) const;
  int length() const;
  void clear();

  ZamALink* first() const { return first_; }

 private:
  ZamALink* first_ = nullptr;
};
