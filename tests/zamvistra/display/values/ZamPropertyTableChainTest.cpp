// The rules a class with a property table decides through its superclass chain
// (ZAM_PROPERTY_TABLE_FIRST): which row answers, what is written, what is refused
// and with which error, for properties, their names called, and method calls whose
// arguments are checked against their rows.
#include "zamvistra/display/values/ZamPropertyTable.h"

#include "zamvistra/display/values/ZamPointValue.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamRectValue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

ZamClassInfo* nearClass() {
  static ZamPointValue sample(0, 0);
  return sample.getClassInfo();
}

// A superclass with a property read and set, one more, one read only, and two
// methods, the second of which takes a number, a text and a point.
struct Dish : ZamValueInterface {
  std::int32_t width = 1;
  std::int32_t depth = 2;
  int pokes = 0;
  std::int32_t placedAt = 0;
  std::string placedName;

  ZamClassInfo* getClassInfo() override { return classInfo(); }
  static ZamClassInfo* classInfo() {
    static ZamClassInfo* record = new ZamPropClassInfo("TestDish", nullptr, addOwnAccessors);
    return record;
  }
  static void addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }
  void queryValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;

  static const ZamPropertyTable<Dish>& propertyTable() {
    using D = Dish;
    using V = ZamValue;
    using Method = ZamPropertyTable<D>::Method;
    static const ZamPropertyTable<Dish> table{
        {"width", ZamTypeOf<ZamTypeCode::Int>, [](D& d, V& v) { v = d.width; },
         [](D& d, V& v) { d.width = v.toInt(); }},
        {"depth", ZamTypeOf<ZamTypeCode::Int>, [](D& d, V& v) { v = d.depth; },
         [](D& d, V& v) { d.depth = v.toInt(); }},
        {"serial", ZamTypeOf<ZamTypeCode::Int>, [](D&, V& v) { v = std::int32_t(4711); }, nullptr},
        Method{"poke", nullptr, {}, [](D& d, V*) { ++d.pokes; }},
        Method{"place",
               ZamInitially<false>,
               {{"at", ZamInitially<std::int32_t(0)>},
                {"label", ZamInitiallyText},
                {"near", ZamInitiallyObject<nearClass>}},
               [](D& d, V* a) {
                 d.placedAt = a[1].toInt();
                 d.placedName = a[2].toString();
                 a[0] = true;
               }},
    };
    return table;
  }
};

ZAM_PROPERTY_TABLE_FIRST(Dish, ZamValueInterface)

// A subclass whose table lists some of its superclass's names again: its own width,
// the depth read only and read otherwise, a poke of its own, and a level it only sets.
struct DeepDish : Dish {
  std::int32_t ownWidth = 10;
  std::int32_t level = 0;
  int ownPokes = 0;

  ZamClassInfo* getClassInfo() override {
    static ZamClassInfo* record = new ZamPropClassInfo("TestDeepDish", Dish::classInfo(), addOwnAccessors);
    return record;
  }
  static void addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }
  void queryValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;

  static const ZamPropertyTable<DeepDish>& propertyTable() {
    using D = DeepDish;
    using V = ZamValue;
    using Method = ZamPropertyTable<D>::Method;
    static const ZamPropertyTable<DeepDish> table{
        {"width", ZamTypeOf<ZamTypeCode::Int>, [](D& d, V& v) { v = d.ownWidth; },
         [](D& d, V& v) { d.ownWidth = v.toInt(); }},
        {"depth", ZamTypeOf<ZamTypeCode::Int>, [](D& d, V& v) { v = -d.depth; }, nullptr},
        {"level", ZamTypeOf<ZamTypeCode::Int>, nullptr, [](D& d, V& v) { d.level = v.toInt(); }},
        Method{"poke", nullptr, {}, [](D& d, V*) { ++d.ownPokes; }},
    };
    return table;
  }
};

ZAM_PROPERTY_TABLE_FIRST(DeepDish, Dish)

ZamValue dishValue(const char* name, std::int32_t number) {
  ZamValue value(ZamGetSymbol(name, 1));
  value = number;
  return value;
}

// A call of the name with its descriptor's slots, or with the slots given.
ZamValue dishCall(ZamValueInterface& object, const char* name, int slots = -1) {
  ZamValue value(ZamGetSymbol(name, 1));
  if (!object.getValueDescriptor(value) || value.getTypeCode() != ZamTypeCode::Method || slots >= 0) {
    value.empty();
    value.setMethod(std::uint16_t(slots < 0 ? 1 : slots));
  }
  return value;
}

// A "place" call that passes the check: at 12, label "rim", near a point.
ZamValue placeCall(DeepDish& dish) {
  ZamValue value = dishCall(dish, "place");
  ZamValue* a = value.getArguments();
  a[1] = std::int32_t(12);
  a[2] = "rim";
  a[3] = ZamPoint{1, 2};
  return value;
}

}  // namespace

TEST(ZamPropertyTableChainTest, AReadIsAnsweredByTheNearestRowThatReadsElseTheRootRefusesIt) {
  struct Case {
    const char* name;
    // The text read, or none when refused.
    const char* text;
    int error;
  };
  const int none = kZamValueNoError;
  const Case cases[] = {
      {"width", "10", none},     // the subclass's row, over the superclass's
      {"depth", "-2", none},     // the subclass's row that only reads
      {"serial", "4711", none},  // the superclass's row
      {"className", "TestDeepDish", none},
      {"level", nullptr, kZamValueNotReadable},  // a row that only sets
      {"poke", nullptr, kZamValueMethodOrBadArgument},
      {"place", nullptr, kZamValueMethodOrBadArgument},
      {"colour", nullptr, kZamValueNoAccessor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeepDish dish;
    ZamValue value = dishValue(c.name, 77);
    ZamSetValueError(none, 0);
    dish.queryValue(value);
    EXPECT_EQ(ZamGetValueError(), c.error);
    if (c.text != nullptr)
      EXPECT_STREQ(value.toString(), c.text);
    else
      EXPECT_EQ(value.getTypeCode(), ZamTypeCode::None);
  }
}

// Each name given a plain value and a call of it: what the chain answers, the error,
// and which of the two classes' fields changed.
TEST(ZamPropertyTableChainTest, AWriteGoesToTheNearestRowThatSetsOrRunsElseTheRootRefusesIt) {
  struct Case {
    const char* what;
    const char* name;
    bool isCall;
    bool answer;
    int error;
    std::int32_t ownWidth, width, depth, level;
    int ownPokes, pokes;
  };
  const int none = kZamValueNoError;
  const int wrongType = kZamValueMethodOrBadArgument;
  const Case cases[] = {
      {"a row of the subclass over one of the superclass", "width", false, true, none, 5, 1, 2, 0, 0, 0},
      {"a row that only reads leaves the setting to the superclass", "depth", false, true, none, 10, 1, 5, 0, 0, 0},
      {"a row that only sets", "level", false, true, none, 10, 1, 2, 5, 0, 0},
      {"a read-only row of the superclass", "serial", false, false, kZamValueNotWritable, 10, 1, 2, 0, 0, 0},
      {"the root's read-only row", "className", false, false, kZamValueNotWritable, 10, 1, 2, 0, 0, 0},
      {"a plain value of a method's name", "poke", false, false, kZamValueNotAPlainValue, 10, 1, 2, 0, 0, 0},
      {"a plain value of the superclass's method", "place", false, false, kZamValueNotAPlainValue, 10, 1, 2, 0, 0, 0},
      {"a name no class lists", "colour", false, false, kZamValueNoAccessor, 10, 1, 2, 0, 0, 0},
      {"a call of the subclass's property", "width", true, false, wrongType, 10, 1, 2, 0, 0, 0},
      {"a call of a property the subclass only reads", "depth", true, false, wrongType, 10, 1, 2, 0, 0, 0},
      {"a call of the superclass's read-only property", "serial", true, false, wrongType, 10, 1, 2, 0, 0, 0},
      {"a call of the subclass's method over the superclass's", "poke", true, true, none, 10, 1, 2, 0, 1, 0},
      {"a call of a name no class lists", "colour", true, false, kZamValueNoAccessor, 10, 1, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeepDish dish;
    ZamValue value = c.isCall ? dishCall(dish, c.name) : dishValue(c.name, 5);
    ZamSetValueError(none, 0);
    EXPECT_EQ(dish.changeValue(value), c.answer);
    EXPECT_EQ(ZamGetValueError(), c.error);
    EXPECT_EQ(dish.ownWidth, c.ownWidth);
    EXPECT_EQ(dish.width, c.width);
    EXPECT_EQ(dish.depth, c.depth);
    EXPECT_EQ(dish.level, c.level);
    EXPECT_EQ(dish.ownPokes, c.ownPokes);
    EXPECT_EQ(dish.pokes, c.pokes);
  }
}

TEST(ZamPropertyTableChainTest, TheSuperclassesMethodIsDescribedAndRunThroughTheSubclass) {
  DeepDish dish;
  ZamValue place = placeCall(dish);
  ASSERT_EQ(place.getArgumentCount(), 4);
  EXPECT_EQ(place.getArguments()[3].getName(), ZamGetSymbol("near", 0));
  ZamSetValueError(kZamValueNoError, 0);
  EXPECT_TRUE(dish.changeValue(place));
  EXPECT_EQ(ZamGetValueError(), kZamValueNoError);
  EXPECT_EQ(dish.placedAt, 12);
  EXPECT_EQ(dish.placedName, "rim");
  EXPECT_TRUE(place.getArguments()[0].toBoolean());
}

// The superclass's "place" (at: Int, label: String, near: a point) called with one
// thing changed: the call is refused, with the error and the slot it names, or runs.
TEST(ZamPropertyTableChainTest, AMethodCallIsRefusedForItsCountItsArgumentsTypesAndNulls) {
  struct Case {
    const char* what;
    int slots;  // -1: as described
    int slot;   // the argument changed, 0 for none
    void (*change)(ZamValue& argument);
    int error;
    int detail;
  };
  const int none = kZamValueNoError;
  const int wrongType = kZamValueMethodOrBadArgument;
  const int count = kZamValueWrongArgumentCount;
  const Case cases[] = {
      {"as described", -1, 0, nullptr, none, 0},
      {"one slot short", 3, 0, nullptr, count, 0},
      {"one slot over", 5, 0, nullptr, count, 0},
      {"a number given as a text", -1, 1, [](ZamValue& a) { a = "34"; }, none, 0},
      {"a number given as a float", -1, 1, [](ZamValue& a) { a = 3.5f; }, none, 0},
      {"a number given as an object", -1, 1,
       [](ZamValue& a) {
         a = ZamPoint{0, 0};
       },
       wrongType, 1},
      {"a text given as a number", -1, 2, [](ZamValue& a) { a = std::int32_t(8); }, none, 0},
      {"a text given as none", -1, 2, [](ZamValue& a) { a = static_cast<const char*>(nullptr); }, kZamValueNull, 2},
      {"a point given as a rectangle", -1, 3,
       [](ZamValue& a) {
         a = ZamRect{0, 0, 1, 1};
       },
       wrongType, 3},
      {"a point given as a text", -1, 3, [](ZamValue& a) { a = "1 2"; }, wrongType, 3},
      {"a point given as none", -1, 3, [](ZamValue& a) { a.setObject(nullptr, nearClass()); }, kZamValueNull, 3},
      {"an object of no class", -1, 3, [](ZamValue& a) { a.setObject(nullptr, nullptr); }, wrongType, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeepDish dish;
    ZamValue value = c.slots < 0 ? placeCall(dish) : dishCall(dish, "place", c.slots);
    if (c.change != nullptr) c.change(value.getArguments()[c.slot]);
    ZamSetValueError(none, 0);
    EXPECT_EQ(dish.changeValue(value), c.error == none);
    int detail = -1;
    EXPECT_EQ(ZamGetValueError(&detail), c.error);
    if (c.error != none) {
      EXPECT_EQ(detail, c.detail);
    }
    EXPECT_EQ(dish.placedName.empty(), c.error != none) << "a refused call runs nothing";
  }
}

// checkValue of a plain value against the type its accessor lists.
TEST(ZamPropertyTableChainTest, APlainValueIsCheckedAgainstItsListedType) {
  struct Case {
    const char* what;
    const char* name;
    void (*give)(ZamValue& value);
    bool fits;
    int error;
  };
  const Case cases[] = {
      {"a number", "width", [](ZamValue& v) { v = std::int32_t(3); }, true, kZamValueNoError},
      {"a number as a text", "width", [](ZamValue& v) { v = "3"; }, true, kZamValueNoError},
      {"a number as an object", "width",
       [](ZamValue& v) {
         v = ZamPoint{0, 0};
       },
       false, kZamValueMethodOrBadArgument},
      {"a number as none", "width", [](ZamValue& v) { v = static_cast<const char*>(nullptr); }, false, kZamValueNull},
      {"a name no class lists", "colour", [](ZamValue& v) { v = std::int32_t(3); }, false, kZamValueNotAPlainValue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeepDish dish;
    ZamValue value(ZamGetSymbol(c.name, 1));
    c.give(value);
    ZamSetValueError(kZamValueNoError, 0);
    EXPECT_EQ(dish.checkValue(value), c.fits);
    EXPECT_EQ(ZamGetValueError(), c.error);
  }
}

TEST(ZamPropertyTableChainTest, TheAccessorsListTheSuperclassesRowsFirstThenTheRoots) {
  DeepDish dish;
  ZamAccessorList accessors;
  dish.getAccessors(accessors);
  const char* names[] = {"width", "depth", "serial", "poke", "place",    "width",
                         "depth", "level", "poke",   "name", "className"};
  ASSERT_EQ(accessors.count(), 11);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(accessors.names[std::size_t(i)], ZamGetSymbol(names[i], 0)) << i;
  EXPECT_EQ(dish.getValueType(ZamGetSymbol("level", 1))->code(), ZamTypeCode::Int);
  EXPECT_EQ(dish.getValueType(ZamGetSymbol("place", 1))->code(), ZamTypeCode::Method);
}
