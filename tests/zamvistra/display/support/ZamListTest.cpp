/*
 * Checks the singly linked ZamList, the bare ZamLink chain and the key and value list ZamAList.
 * ZamList also keeps its last link for appending, so each insertion or removal at the end has to
 * move it. Positions count from 0; -1 appends, and a position past the end does the same.
 */
#include "zamvistra/display/support/ZamList.h"

#include "zamvistra/display/support/ZamAList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<ZamWord> valuesOf(const ZamList& list) {
  std::vector<ZamWord> values;
  for (ZamLink* link = list.first(); link != nullptr; link = link->next) values.push_back(link->value);
  return values;
}

TEST(ZamListTest, InsertsAtPositionsAndKeepsTheLastLink) {
  ZamList list;
  EXPECT_EQ(list.getNth(0), 0u);
  list.insert(5, 0);
  EXPECT_EQ(list.first(), list.last());
  list.append(7);
  EXPECT_EQ(list.last()->value, 7u);
  list.insert(6, 1);   // between 5 and 7
  list.insert(9, 99);  // walks to the end: becomes last
  list.insert(1, -1);  // appends
  EXPECT_EQ(valuesOf(list), (std::vector<ZamWord>{5, 6, 7, 9, 1}));
  EXPECT_EQ(list.last()->value, 1u);
  EXPECT_EQ(list.getNth(2), 7u);
  // A position past the end reads as 0, so a stored 0 looks the same as no link.
  EXPECT_EQ(list.getNth(5), 0u);
  EXPECT_EQ(list.length(), 5);
}

TEST(ZamListTest, RemovesAndSwapsValues) {
  ZamList list;
  for (ZamWord v : {1, 2, 3, 2}) list.append(v);
  EXPECT_TRUE(list.remove(2));  // the first 2 only
  EXPECT_EQ(valuesOf(list), (std::vector<ZamWord>{1, 3, 2}));
  // The remaining 2 is the last link, so the list has to step its last pointer back to 3.
  EXPECT_TRUE(list.remove(2));
  EXPECT_EQ(list.last()->value, 3u);
  EXPECT_FALSE(list.remove(8));
  list.swap(1, 42);  // one absent: nothing happens
  EXPECT_EQ(valuesOf(list), (std::vector<ZamWord>{1, 3}));
  list.swap(1, 3);
  EXPECT_EQ(valuesOf(list), (std::vector<ZamWord>{3, 1}));
  EXPECT_TRUE(list.remove(3));
  EXPECT_TRUE(list.remove(1));
  EXPECT_EQ(list.first(), nullptr);
  EXPECT_EQ(list.last(), nullptr);
  list.append(4);  // a list emptied by removal still appends correctly
  EXPECT_EQ(list.first(), list.last());
}

TEST(ZamListTest, ApplyMayFreeTheCurrentLink) {
  ZamList list;
  for (ZamWord v : {1, 2, 3}) list.append(v);
  // Each call removes the link being visited, so apply must have fetched the next link before it
  // calls the function.
  list.apply([](ZamWord value, void* self) { static_cast<ZamList*>(self)->remove(value); }, &list);
  EXPECT_EQ(list.length(), 0);
  for (ZamWord v : {1, 2, 3}) list.append(v);
  // The third argument is the value that means go on. The walk stops at the first other answer,
  // here 99 at the value 2, and gives it back; a walk that reaches the end gives the go-on value,
  // as the empty list shows with 7.
  ZamWord stopped =
      list.applyWhile([](ZamWord value, void*, ZamWord go) { return value == 2 ? ZamWord(99) : go; }, nullptr, 0);
  EXPECT_EQ(stopped, 99u);
  ZamList empty;
  EXPECT_EQ(empty.applyWhile([](ZamWord, void*, ZamWord) { return ZamWord(1); }, nullptr, 7), 7u);
}

TEST(ZamListTest, ChainRemovalGivesTheNewHead) {
  ZamLink* chain = ZamLink::create(1, ZamLink::create(2));
  EXPECT_EQ(chain->find(2)->value, 2u);
  // Removing the first value changes the head, so the result must be stored: the old pointer no
  // longer leads the chain.
  chain = chain->remove(1);
  EXPECT_EQ(chain->value, 2u);
  chain = chain->remove(2);
  EXPECT_EQ(chain, nullptr);
}

TEST(ZamAListTest, FindsTheFirstCellOfAKey) {
  ZamAList list;
  list.append(1, 10);
  list.append(2, 20);
  list.insert(1, 11, 0);   // shadows the older 1
  // The cells are now 1:11, 1:10, 2:20, and the new one goes in front of 1:10.
  list.insert(3, 30, 1);   // before the cell found at position 1
  list.insert(4, 40, -1);  // appends
  EXPECT_EQ(list.get(1), 11u);
  EXPECT_EQ(list.first()->next->key, 3u);
  EXPECT_EQ(list.length(), 5);
  ZamWord value = 0;
  EXPECT_FALSE(list.find(9, &value));
  EXPECT_TRUE(list.find(4, &value));
  EXPECT_EQ(value, 40u);
  EXPECT_FALSE(list.replace(9, 1));
  EXPECT_TRUE(list.replace(2, 21));
  EXPECT_EQ(list.get(2), 21u);
  // Only the newer cell of key 1 goes, which brings the older value 10 back into view.
  EXPECT_TRUE(list.remove(1));
  EXPECT_EQ(list.get(1), 10u);
  EXPECT_EQ(list.length(), 4);
}

}  // namespace
