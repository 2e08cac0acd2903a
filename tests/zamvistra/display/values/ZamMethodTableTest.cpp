#include "zamvistra/display/values/ZamMethodTable.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/values/ZamPointValue.h"

#include <gtest/gtest.h>

namespace {

ZamClassInfo* pointClass() {
  static ZamPointValue sample(0, 0);
  return sample.getClassInfo();
}

// An object whose only accessors are the table's methods.
struct Described : ZamValueInterface {
  static const ZamMethodTable& table() {
    static const ZamMethodTable methods{
        {"plain", nullptr, {}},
        {"find", ZamInitiallyObject<pointClass>, {{"name", ZamInitiallyText}, {"from", ZamInitially<-1>}}},
        {"check", ZamInitially<false>, {{"label", ZamInitiallyNoText}, {"near", ZamInitiallyNoObject}}},
    };
    return methods;
  }
  bool getValueDescriptor(ZamValue& value) override {
    return table().describe(value) || ZamValueInterface::getValueDescriptor(value);
  }
};

TEST(ZamMethodTableTest, EachMethodIsDescribedSlotBySlotInTheRowsOrder) {
  Described object;
  expectMethodsDescribed(object, {{"plain", "return:None"},
                                  {"find", "return:Object[ZamPointValue] name:String= from:Int=-1"},
                                  {"check", "return:Boolean=false label:String=(none) near:Object[]"},
                                  {"other", "(none)"}});
  ZamAccessorList accessors;
  Described::table().addAccessors(accessors);
  ASSERT_EQ(accessors.count(), 3);
  EXPECT_EQ(accessors.names[1], ZamGetSymbol("find", 0));
  EXPECT_EQ(accessors.types[2]->code(), ZamTypeCode::Method);
}

TEST(ZamMethodTableTest, ANameOutsideTheTableIsNeitherHeldNorDescribed) {
  const ZamMethodTable& table = Described::table();
  EXPECT_TRUE(table.has(ZamGetSymbol("check", 1)));
  EXPECT_FALSE(table.has(ZamGetSymbol("missing", 1)));
  EXPECT_FALSE(table.has(nullptr));
  ZamValue value(ZamGetSymbol("missing", 1));
  value = std::int32_t(7);
  EXPECT_FALSE(table.describe(value));
  EXPECT_EQ(value.getTypeCode(), ZamTypeCode::Int);
  EXPECT_EQ(value.toInt(), 7);
}

}  // namespace
