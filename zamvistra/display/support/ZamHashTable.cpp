/*
 * Maps one-word keys to one-word values through an array of buckets, each the head of a chain of
 * cells. A key goes through hash() to its bucket and through match() along the chain, so the two
 * must agree: keys that match have to hash alike. Insertions watch the load and call rehash(),
 * which moves the existing cells into a new array.
 */
#include "zamvistra/display/internal/ZamHashTable.h"

#include <cstdlib>

// A request for 0 buckets gives one, since hash() divides by the count.
ZamHashTable::ZamHashTable(std::uint32_t bucketCount)
    : buckets_(static_cast<Bucket*>(std::calloc(bucketCount ? bucketCount : 1, sizeof(Bucket)))),
      bucketCount_(bucketCount ? bucketCount : 1) {}

ZamHashTable::~ZamHashTable() {
  for (std::uint32_t i = 0; i < bucketCount_; ++i) {
    while (buckets_[i].first != nullptr) {
      ZamALink* next = buckets_[i].first->next;
      ZamALink::destroy(buckets_[i].first);
      buckets_[i].first = next;
    }
  }
  std::free(buckets_);
}

// Between the limits, takes the next odd number from the request up that has no factor from 3 to
// 13, to spread keys with a regular stride: 120 becomes 121 (11 * 11), then 123, 125 and at last
// 127.
std::uint32_t ZamHashTable::sizeFor(std::uint32_t request) {
  if (request < kSmallestSize) return kSmallestSize;
  if (request > kLargestSize) return kLargestSize;
  std::uint32_t size = request | 1u;
  while (size % 3 == 0 || size % 5 == 0 || size % 7 == 0 || size % 11 == 0 || size % 13 == 0) size += 2;
  return size;
}

std::uint32_t ZamHashTable::hash(ZamWord key) {
  // Folds bits 16 to 31 onto the low 16: 0x12345678 gives 0x444C, which is bucket 11 of 101.
  return static_cast<std::uint32_t>(((key ^ (key >> 16)) & 0xFFFF) % bucketCount_);
}

bool ZamHashTable::match(ZamWord key1, ZamWord key2) { return key1 == key2; }

// Does not look for the key first: inserting it twice makes two cells. Use replace() to change a
// value in place.
void ZamHashTable::insert(ZamWord key, ZamWord value) {
  Bucket& bucket = buckets_[hash(key)];
  bucket.first = ZamALink::create(key, value, bucket.first);
  ++bucket.count;
  ++entryCount_;
  std::uint32_t load = entryCount_ / bucketCount_;
  // The load is a whole-number quotient, so with 101 buckets a chain of 13 counts as crowded from
  // 303 entries, and any chain from 707. Growth then asks for 161 and gets 163.
  bool crowded = (bucket.count >= 13 && load > 2) || load >= 7;
  if (crowded && bucketCount_ != kLargestSize) rehash(sizeFor(static_cast<std::uint32_t>(bucketCount_ * 1.6)));
}

ZamALink* ZamHashTable::findCell(ZamWord key) {
  for (ZamALink* cell = buckets_[hash(key)].first; cell != nullptr; cell = cell->next)
    if (match(cell->key, key)) return cell;
  return nullptr;
}

bool ZamHashTable::replace(ZamWord key, ZamWord value) {
  ZamALink* cell = findCell(key);
  if (cell == nullptr) return false;
  cell->value = value;
  return true;
}

bool ZamHashTable::contains(ZamWord key) { return findCell(key) != nullptr; }

// A 0 can also be a stored value; contains() tells the two cases apart.
ZamWord ZamHashTable::find(ZamWord key) {
  ZamALink* cell = findCell(key);
  return cell ? cell->value : 0;
}

bool ZamHashTable::remove(ZamWord key) {
  Bucket& bucket = buckets_[hash(key)];
  // Walks the pointers that lead to the cells, so the first cell of a chain is unlinked like any
  // other.
  for (ZamALink** place = &bucket.first; *place != nullptr; place = &(*place)->next) {
    if (!match((*place)->key, key)) continue;
    ZamALink* cell = *place;
    *place = cell->next;
    ZamALink::destroy(cell);
    --bucket.count;
    --entryCount_;
    if (entryCount_ / bucketCount_ < 2 && bucketCount_ < kSmallestSize)
      rehash(sizeFor(static_cast<std::uint32_t>(bucketCount_ * 0.5)));
    return true;
  }
  return false;
}

void ZamHashTable::rehash(std::uint32_t newCount) {
  Bucket* old = buckets_;
  std::uint32_t oldCount = bucketCount_;
  auto* fresh = static_cast<Bucket*>(std::calloc(newCount, sizeof(Bucket)));
  if (fresh == nullptr) return;  // keep the old buckets: still a valid table
  // Both fields change before the cells move, because hash() reads bucketCount_.
  buckets_ = fresh;
  bucketCount_ = newCount;
  for (std::uint32_t i = 0; i < oldCount; ++i) {
    for (ZamALink* cell = old[i].first; cell != nullptr;) {
      ZamALink* next = cell->next;
      Bucket& bucket = buckets_[hash(cell->key)];
      cell->next = bucket.first;
      bucket.first = cell;
      ++bucket.count;
      cell = next;
    }
  }
  std::free(old);
}

void ZamHashTable::mapHash(ZamMapHashFunction function, void* argument) {
  for (std::uint32_t i = 0; i < bucketCount_; ++i)
    for (ZamALink* cell = buckets_[i].first; cell != nullptr;) {
      // Taken before the call, so the function may remove the cell at hand. It must not insert: a
      // rehash would replace the buckets under this walk.
      ZamALink* next = cell->next;
      function(cell->key, cell->value, argument);
      cell = next;
    }
}
