#pragma once
// A two-level keyed list: an outer key (the antenna type) leads to an inner KeyList
// (antenna name -> value). Inner lists are made on first insertion and dropped when
// they become empty. The table owns its values.

#include "model/KeyList.h"

#include <cstddef>
#include <memory>

template <typename Value>
class KeyTable {
 public:
  using Inner = KeyList<Value>;

  // 0, or -1 when the pair is already present: nothing is inserted and value stays with
  // the caller.
  int insert(const AppString& outerKey, const AppString& innerKey, std::unique_ptr<Value>&& value) {
    Inner* inner = outer_.find(outerKey);
    if (inner == nullptr) {
      outer_.insert(outerKey, std::make_unique<Inner>());
      inner = outer_.find(outerKey);
    }
    if (inner->insert(innerKey, std::move(value)) != 0) {
      if (inner->empty()) {
        outer_.remove(outerKey);
      }
      return -1;
    }
    ++total_;
    return 0;
  }

  Value* find(const AppString& outerKey, const AppString& innerKey) const {
    const Inner* inner = outer_.find(outerKey);
    return inner != nullptr ? inner->find(innerKey) : nullptr;
  }

  const Inner* findList(const AppString& outerKey) const { return outer_.find(outerKey); }

  std::unique_ptr<Value> remove(const AppString& outerKey, const AppString& innerKey) {
    Inner* inner = outer_.find(outerKey);
    if (inner == nullptr) {
      return nullptr;
    }
    std::unique_ptr<Value> value = inner->remove(innerKey);
    if (value != nullptr) {
      --total_;
    }
    if (inner->empty()) {
      outer_.remove(outerKey);
    }
    return value;
  }

  void clear() {
    outer_.clear();
    total_ = 0;
  }

  size_t total() const { return total_; }
  size_t outerCount() const { return outer_.count(); }
  const AppString* outerKeyAt(size_t index) const { return outer_.keyAt(index); }
  const KeyList<Inner>& outerList() const { return outer_; }

  // Cursor over every value: the first value of the first inner list, then the next value
  // of the same inner list, else the first value of the next one.
  void reset() {
    outer_.reset();
    if (outer_.current() != nullptr) {
      outer_.current()->reset();
    }
  }
  Value* current() const {
    Inner* inner = outer_.current();
    return inner != nullptr ? inner->current() : nullptr;
  }
  bool advance() {
    Inner* inner = outer_.current();
    if (inner == nullptr) {
      return false;
    }
    if (inner->advance()) {
      return true;
    }
    if (!outer_.advance()) {
      return false;
    }
    outer_.current()->reset();
    return true;
  }

 private:
  KeyList<Inner> outer_;
  size_t total_ = 0;
};
