#include "zamvistra/display/values/ZamPropertyTable.h"

#include <gtest/gtest.h>

namespace {

struct Dial {
  std::uint32_t turns = 0;
  bool locked = false;
  std::uint32_t sets = 0;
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
  };
  return table;
}

}  // namespace

TEST(ZamPropertyTableTest, TheAccessorsFollowTheRowsInOrder) {
  ZamAccessorList accessors;
  dialTable().addAccessors(accessors);
  ASSERT_EQ(accessors.count(), 2);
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
  ASSERT_TRUE(dialTable().apply(dial, turns));
  EXPECT_EQ(dial.turns, 12u);
  EXPECT_EQ(dial.sets, 1u);
}

TEST(ZamPropertyTableTest, NamesWithoutARowOrASetterAreLeftToTheClass) {
  Dial dial;
  ZamValue locked("locked");
  locked = true;
  EXPECT_FALSE(dialTable().apply(dial, locked)) << "a read-only row sets nothing";
  EXPECT_FALSE(dial.locked);
  ZamValue other("colour");
  EXPECT_FALSE(dialTable().query(dial, other));
  EXPECT_FALSE(dialTable().apply(dial, other));
  EXPECT_EQ(dial.sets, 0u);
}
