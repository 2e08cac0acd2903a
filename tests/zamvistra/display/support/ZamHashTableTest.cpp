/*
 * Checks a chained hash table that keeps several cells for one key, the newest found first, and
 * its variant whose keys are texts compared by content. The bucket count follows a size rule and
 * changes inside insert and remove, so the tests watch it next to the entries.
 */
#include "zamvistra/display/internal/ZamHashTable.h"

#include "zamvistra/display/internal/ZamStringHashTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ZamHashTableTest, NewerCellsShadowOlderOnes) {
  ZamHashTable table(31);
  table.insert(5, 50);
  table.insert(5, 51);
  EXPECT_EQ(table.entryCount(), 2u);
  EXPECT_EQ(table.find(5), 51u);
  EXPECT_TRUE(table.remove(5));
  EXPECT_EQ(table.find(5), 50u);
  EXPECT_TRUE(table.replace(5, 52));
  EXPECT_EQ(table.find(5), 52u);
  EXPECT_TRUE(table.remove(5));
  EXPECT_FALSE(table.contains(5));
  EXPECT_FALSE(table.remove(5));
  EXPECT_FALSE(table.replace(5, 1));
  // A missing key reads as 0, the same as a stored 0. Only contains tells the two apart.
  EXPECT_EQ(table.find(5), 0u);
}

TEST(ZamHashTableTest, SizeRuleSkipsSmallFactors) {
  // The size is the first number from the request up with no small factor, within 17 and 9239. For
  // 49 that is 53, since 49 is 7 * 7, 51 is 3 * 17 and the others are even; 289 passes although it
  // is 17 * 17.
  struct Case {
    std::uint32_t request, size;
  } cases[] = {{0, 17}, {16, 17}, {49, 53}, {288, 289}, {9238, 9239}, {20000, 9239}, {18, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    EXPECT_EQ(ZamHashTable::sizeFor(c.request), c.size);
  }
}

TEST(ZamHashTableTest, ASmallTableIsRehashedTo17OnRemoval) {
  ZamHashTable table(13);
  table.insert(1, 1);
  EXPECT_EQ(table.bucketCount(), 13u);
  table.remove(1);
  EXPECT_EQ(table.bucketCount(), 17u);
}

TEST(ZamHashTableTest, GrowsAtLoadSevenAndKeepsEveryEntry) {
  ZamHashTable table(31);
  for (ZamWord k = 1; k <= 216; ++k) table.insert(k, k * 10);
  EXPECT_EQ(table.bucketCount(), 31u);
  // 217 entries in 31 buckets make a load of exactly 7, which sets off the rehash; 216 stay just
  // below it.
  table.insert(217, 2170);
  EXPECT_EQ(table.bucketCount(), 53u);
  for (ZamWord k = 1; k <= 217; ++k) ASSERT_EQ(table.find(k), k * 10);
  // Removing everything from a table of 17 or more buckets never shrinks it.
  for (ZamWord k = 1; k <= 217; ++k) ASSERT_TRUE(table.remove(k));
  EXPECT_EQ(table.bucketCount(), 53u);
  EXPECT_EQ(table.entryCount(), 0u);
}

TEST(ZamHashTableTest, MapHashVisitsEveryCell) {
  ZamHashTable table(17);
  for (ZamWord k = 0; k < 40; ++k) table.insert(k, 1);
  int count = 0;
  // Each value is 1, so the sum is the number of cells visited. With 40 keys in 17 buckets, the
  // walk must follow the chains too.
  table.mapHash([](ZamWord, ZamWord value, void* total) { *static_cast<int*>(total) += int(value); }, &count);
  EXPECT_EQ(count, 40);
}

TEST(ZamStringHashTableTest, HashesTextsByContent) {
  // Each step multiplies by 16 and adds the next character: 97 * 16 + 98 = 1650, then 1650 * 16 +
  // 99 = 26499. Modulo 31 buckets that is the 25 below.
  EXPECT_EQ(ZamStringHashTable::hashText("abc"), 26499u);
  ZamStringHashTable table(31);
  EXPECT_EQ(table.hash(ZamToWord("")), 0u);
  EXPECT_EQ(table.hash(ZamToWord("abc")), 25u);
  // Bytes from 0x80 up count as negative.
  EXPECT_EQ(ZamStringHashTable::hashText("\xE9"), 0xFFFFFFE9u ^ 0xF0000000u ^ 0xF0u);
  std::string key = "width";
  table.insert(ZamToWord(key.c_str()), 7);
  std::string other = "width";  // another copy of the same text
  EXPECT_EQ(table.find(ZamToWord(other.c_str())), 7u);
  EXPECT_TRUE(table.remove(ZamToWord(other.c_str())));
  EXPECT_EQ(table.entryCount(), 0u);
}

}  // namespace
