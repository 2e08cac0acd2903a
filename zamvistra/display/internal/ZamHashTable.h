// Chained hash table of word keys and values. An insert does not look for an
// existing key: the newer cell shadows the older one until it is removed.
#pragma once

#include "zamvistra/display/support/ZamAList.h"

#include <cstdint>

using ZamMapHashFunction = void (*)(ZamWord key, ZamWord value, void* argument);

class ZamHashTable {
 public:
  static constexpr std::uint32_t kSmallestSize = 17;
  static constexpr std::uint32_t kLargestSize = 9239;

  explicit ZamHashTable(std::uint32_t bucketCount);
  virtual ~ZamHashTable();
  ZamHashTable(const ZamHashTable&) = delete;
  ZamHashTable& operator=(const ZamHashTable&) = delete;

  virtual void insert(ZamWord key, ZamWord value);
  // True when the key was present (its newest cell now holds the value).
  virtual bool replace(ZamWord key, ZamWord value);
  virtual bool contains(ZamWord key);
  virtual bool remove(ZamWord key);
  // The value of the key, or 0.
  virtual ZamWord find(ZamWord key);
  virtual bool match(ZamWord key1, ZamWord key2);
  // The bucket index of a key.
  virtual std::uint32_t hash(ZamWord key);

  // Calls function(key, value, argument) for every cell, buckets in order.
  void mapHash(ZamMapHashFunction function, void* argument);

  std::uint32_t bucketCount() const { return bucketCount_; }
  std::uint32_t entryCount() const { return entryCount_; }
  std::uint32_t bucketLength(std::uint32_t index) const { return buckets_[index].count; }

  // The bucket count used for a request (17 to 9239, odd, divisible by none
  // of 3, 5, 7, 11 and 13).
  static std::uint32_t sizeFor(std::uint32_t request);

 protected:
  struct Bucket {
    std::uint32_t count;
    ZamALink* first;
  };
  ZamALink* findCell(ZamWord key);
  void rehash(std::uint32_t newCount);

 private:
  Bucket* buckets_ = nullptr;
  std::uint32_t bucketCount_ = 0;
  std::uint32_t entryCount_ = 0;
};
