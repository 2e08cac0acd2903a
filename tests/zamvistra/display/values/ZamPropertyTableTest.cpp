#include "zamvistra/display/values/ZamPropertyTable.h"

#include <gtest/gtest.h>

namespace {

struct Dial {
  std::uint32_t turns = 0;
  bool locked = false;
  std::uint32_t sets = 0;
  std::uint32_t notch = 0;
  bool spare = false;
};

const ZamPropertyTable<Dial>& dialTable() {
  static const ZamPropertyTable<Dial> table{
      {"turns", ZamTypeOf<ZamTypeCode::UInt>, [](Dial& d, ZamValue& v) { v = d.turns; },
       [](Dial& d, ZamValue& v) {
         d.turns = v.toUInt();
         ++d.sets;
       }},
      // Read only.
      {"locked", ZamTypeOf<ZamTypeCode::Boolean>, [](Dial& d, ZamValue& v) { v = d.locked; }, nullptr},
      // Takes only a number below 10.
      {"notch", ZamTypeOf<ZamTypeCode::UInt>, [](Dial& d, ZamValue& v) { v = d.notch; }, nullptr,
       [](Dial& d, ZamValue& v) {
         if (v.toUInt() >= 10) return false;
         d.notch = v.toUInt();
         return true;
       }},
      // Answered and written, not listed.
      {"spare", nullptr, [](Dial& d, ZamValue& v) { v = d.spare; },
       [](Dial& d, ZamValue& v) { d.spare = v.toBoolean(); }},
  };
  return table;
}

}  // namespace

TEST(ZamPropertyTableTest, TheAccessorsFollowTheRowsInOrder) {
  ZamAccessorList accessors;
  dialTable().addAccessors(accessors);
  ASSERT_EQ(accessors.count(), 3);
  EXPECT_EQ(accessors.names[0], ZamGetSymbol("turns", 1));
  EXPECT_EQ(accessors.names[1], ZamGetSymbol("locked", 1));
  EXPECT_EQ(accessors.types[0], ZamValueType(ZamTypeCode::UInt));
  EXPECT_EQ(accessors.types[1], ZamValueType(ZamTypeCode::Boolean));
}

TEST(ZamPropertyTableTest, ARowReadsAndSetsItsPropertyByName) {
  Dial dial;
  dial.turns = 7;
  ZamValue turns("turns");
  ASSERT_TRUE(dialTable().query(dial, turns));
  EXPECT_EQ(turns.toUInt(), 7u);
  turns = std::uint32_t(12);
  bool answer = false;
  ASSERT_TRUE(dialTable().apply(dial, turns, answer));
  EXPECT_TRUE(answer);
  EXPECT_EQ(dial.turns, 12u);
  EXPECT_EQ(dial.sets, 1u);
}

TEST(ZamPropertyTableTest, NamesWithoutARowOrASetterAreLeftToTheClass) {
  Dial dial;
  ZamValue locked("locked");
  locked = true;
  bool answer = true;
  EXPECT_FALSE(dialTable().apply(dial, locked, answer)) << "a read-only row sets nothing";
  EXPECT_FALSE(dial.locked);
  ZamValue other("colour");
  EXPECT_FALSE(dialTable().query(dial, other));
  EXPECT_FALSE(dialTable().apply(dial, other, answer));
  EXPECT_EQ(dial.sets, 0u);
}

TEST(ZamPropertyTableTest, ARowMayRefuseAValue) {
  Dial dial;
  ZamValue notch("notch");
  notch = std::uint32_t(12);
  bool answer = true;
  ASSERT_TRUE(dialTable().apply(dial, notch, answer)) << "the row answers for its property";
  EXPECT_FALSE(answer);
  EXPECT_EQ(dial.notch, 0u);
  notch = std::uint32_t(4);
  ASSERT_TRUE(dialTable().apply(dial, notch, answer));
  EXPECT_TRUE(answer);
  EXPECT_EQ(dial.notch, 4u);
}

TEST(ZamPropertyTableTest, AnUnlistedRowIsReadAndSetButNotListed) {
  ZamAccessorList accessors;
  dialTable().addAccessors(accessors);
  for (ZamSymbol* name : accessors.names) EXPECT_NE(name, ZamGetSymbol("spare", 1));
  Dial dial;
  ZamValue spare("spare");
  spare = true;
  bool answer = false;
  ASSERT_TRUE(dialTable().apply(dial, spare, answer));
  EXPECT_TRUE(answer);
  EXPECT_TRUE(dial.spare);
  ZamValue read("spare");
  ASSERT_TRUE(dialTable().query(dial, read));
  EXPECT_TRUE(read.toBoolean());
}
