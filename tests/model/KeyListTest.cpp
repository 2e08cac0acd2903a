/*
 * Checks KeyList, an ordered list of owned values with a cursor, and KeyTable, which files such
 * values under a type and a name. Both are walked the same way: reset puts the cursor on the first
 * entry, current gives null when there is none, and advance returns false at the end.
 */
#include "model/KeyList.h"
#include "model/KeyTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string walk(KeyList<int>& list) {
  std::string keys;
  list.reset();
  // An empty list has no current key, so the loop below, which reads before it advances, must not
  // start.
  if (list.current() == nullptr) {
    return keys;
  }
  do {
    keys += list.currentKey()->str() + "=" + std::to_string(*list.current()) + " ";
  } while (list.advance());
  return keys;
}

TEST(KeyListTest, KeepsKeysInByteOrder) {
  KeyList<int> list;
  EXPECT_EQ(list.insert("b", std::make_unique<int>(2)), 0);
  EXPECT_EQ(list.insert("a", std::make_unique<int>(1)), 0);
  EXPECT_EQ(list.insert("c", std::make_unique<int>(3)), 0);
  EXPECT_EQ(list.insert("\xE9t\xE9", std::make_unique<int>(4)), 0);
  EXPECT_EQ(list.insert("B", std::make_unique<int>(5)), 0);
  // Bytes compare as unsigned: B (0x42) comes before a (0x61), and 0xE9 after all ASCII letters. A
  // signed comparison would put the accented key first.
  EXPECT_EQ(walk(list), "B=5 a=1 b=2 c=3 \xE9t\xE9=4 ");
  auto duplicate = std::make_unique<int>(9);
  // std::move is only a cast here. The pointer stays filled because insert takes the value over
  // only once the key is accepted.
  EXPECT_EQ(list.insert("a", std::move(duplicate)), -1);
  ASSERT_NE(duplicate, nullptr);  // a refused value stays with the caller
  EXPECT_EQ(*list.find("a"), 1);
  EXPECT_EQ(list.find("d"), nullptr);
  EXPECT_EQ(list.count(), 5u);
  EXPECT_EQ(list.keyAt(1)->str(), "a");
  EXPECT_EQ(list.keyAt(5), nullptr);
}

TEST(KeyListTest, RemovesByKey) {
  KeyList<int> list;
  list.insert("a", std::make_unique<int>(1));
  list.insert("b", std::make_unique<int>(2));
  list.reset();
  // The cursor now stands on b, the last entry, so its removal leaves no current one.
  list.advance();
  std::unique_ptr<int> removed = list.remove("b");
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(*removed, 2);
  EXPECT_EQ(list.current(), nullptr);  // the cursor left the removed entry
  EXPECT_EQ(list.remove("b"), nullptr);
  EXPECT_EQ(walk(list), "a=1 ");
  list.clear();
  EXPECT_EQ(walk(list), "");
  EXPECT_FALSE(list.advance());
}

TEST(KeyTableTest, FilesNamesUnderTypes) {
  KeyTable<int> table;
  EXPECT_EQ(table.insert("Yagi", "Y2", std::make_unique<int>(2)), 0);
  EXPECT_EQ(table.insert("Dipole", "D1", std::make_unique<int>(1)), 0);
  EXPECT_EQ(table.insert("Yagi", "Y1", std::make_unique<int>(3)), 0);
  EXPECT_EQ(table.insert("Yagi", "Y1", std::make_unique<int>(4)), -1);
  EXPECT_EQ(table.total(), 3u);
  EXPECT_EQ(table.outerCount(), 2u);
  EXPECT_EQ(table.outerKeyAt(0)->str(), "Dipole");
  EXPECT_EQ(*table.find("Yagi", "Y1"), 3);
  EXPECT_EQ(table.find("Yagi", "D1"), nullptr);
  EXPECT_EQ(table.findList("Yagi")->count(), 2u);

  std::string order;
  table.reset();
  do {
    order += std::to_string(*table.current());
  } while (table.advance());
  // Types come in key order, then names within each: Dipole D1 holds 1, Yagi Y1 holds 3 and Yagi
  // Y2 holds 2. The refused 4 does not appear.
  EXPECT_EQ(order, "132");

  EXPECT_NE(table.remove("Dipole", "D1"), nullptr);
  EXPECT_EQ(table.findList("Dipole"), nullptr);  // the only name went, so did its type
  EXPECT_EQ(table.remove("Dipole", "D1"), nullptr);
  EXPECT_EQ(table.total(), 2u);
  EXPECT_EQ(table.outerCount(), 1u);
}

TEST(KeyTableTest, EmptyTableHasNoCurrentValue) {
  KeyTable<int> table;
  table.reset();
  EXPECT_EQ(table.current(), nullptr);
  EXPECT_FALSE(table.advance());
}

}  // namespace
