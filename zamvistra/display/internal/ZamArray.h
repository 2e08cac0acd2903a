// A growable array of pointers used by the toolkit's containers. It grows by
// a fixed step: half the first capacity plus one.
#pragma once

class ZamArray {
 public:
  explicit ZamArray(int capacity);
  virtual ~ZamArray();
  ZamArray(const ZamArray&) = delete;
  ZamArray& operator=(const ZamArray&) = delete;

  // Appends; the new count.
  int add(void* item);
  // An index at or past the count appends.
  void insert(int index, void* item);
  // The index must be below the count; the new count.
  int erase(int index);
  // Erases the first match; the new count, or -1 when absent.
  int remove(void* item);
  int getIndex(void* item) const;
  // The count is cut to a smaller capacity.
  void setCapacity(int capacity);

  int count() const { return count_; }
  int capacity() const { return capacity_; }
  void* operator[](int index) const { return items_[index]; }

 private:
  void grow();

  int capacity_;
  int count_ = 0;
  int growStep_;
  void** items_;
};
