#pragma once
// A list of values kept in ascending byte order of their string keys, each key at most
// once. The list owns its values. Iteration follows key order, either with the cursor
// (reset, current, advance) or with a range-for over the entries.

#include "model/AppString.h"

#include <cstddef>
#include <map>
#include <memory>
#include <utility>

template <typename Value>
class KeyList {
 public:
  using Map = std::map<AppString, std::unique_ptr<Value>>;

  // 0, or -1 when the key is already present: nothing is inserted and value stays with
  // the caller.
  int insert(const AppString& key, std::unique_ptr<Value>&& value) {
    return entries_.try_emplace(key, std::move(value)).second ? 0 : -1;
  }

  // The value stored under key, or none.
  Value* find(const AppString& key) const {
    auto found = entries_.find(key);
    return found != entries_.end() ? found->second.get() : nullptr;
  }

  // Takes the value out of the list; none when the key is absent. The cursor goes past
  // the end (current() gives none) when it stood on the removed one.
  std::unique_ptr<Value> remove(const AppString& key) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
      return nullptr;
    }
    if (cursor_ == found) {
      cursor_ = entries_.end();
    }
    std::unique_ptr<Value> value = std::move(found->second);
    entries_.erase(found);
    return value;
  }

  void clear() {
    entries_.clear();
    cursor_ = entries_.end();
  }

  size_t count() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // The key at position index in key order, or none past the end.
  const AppString* keyAt(size_t index) const {
    if (index >= entries_.size()) {
      return nullptr;
    }
    return &std::next(entries_.begin(), static_cast<std::ptrdiff_t>(index))->first;
  }

  // Cursor: reset puts it on the first entry; current gives its value (none at the
  // end); advance moves on and returns false once past the last entry.
  void reset() { cursor_ = entries_.begin(); }
  Value* current() const { return cursor_ != entries_.end() ? cursor_->second.get() : nullptr; }
  const AppString* currentKey() const { return cursor_ != entries_.end() ? &cursor_->first : nullptr; }
  bool advance() {
    if (cursor_ == entries_.end()) {
      return false;
    }
    ++cursor_;
    return cursor_ != entries_.end();
  }

  typename Map::const_iterator begin() const { return entries_.begin(); }
  typename Map::const_iterator end() const { return entries_.end(); }

  KeyList() = default;
  KeyList(const KeyList&) = delete;
  KeyList& operator=(const KeyList&) = delete;

 private:
  Map entries_;
  typename Map::iterator cursor_ = entries_.end();
};
