#include "zamvistra/display/values/ZamMethodTable.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/values/ZamPointValue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

ZamClassInfo* pointClass() {
  static ZamPointValue sample(0, 0);
  return sample.getClassInfo();
}

// An object whose only accessors are the table's methods. It counts what its
// methods run, the checks its class makes and the values it leaves to its
// superclass.
struct Described : ZamValueInterface {
  int runs = 0;
  int checks = 0;
  int toSuperclass = 0;

  static const ZamMethodTable<Described>& table() {
    using D = Described;
    using V = ZamValue;
    static const ZamMethodTable<Described> methods{
        {"plain", nullptr, {}, [](D& d, V*) { ++d.runs; }},
        // Refuses an empty name, with the argument's error; answers the name's length.
        {"find",
         ZamInitiallyObject<pointClass>,
         {{"name", ZamInitiallyText}, {"from", ZamInitially<-1>}},
         nullptr,
         [](D& d, V* a) {
           ++d.runs;
           if (*a[1].toString() == '\0') {
             ZamSetValueError(kZamValueNull, 1);
             return false;
           }
           a[0] = std::int32_t(std::strlen(a[1].toString()));
           return true;
         }},
        // Checked by its row, which takes any call of three slots (a null label too).
        {"check",
         ZamInitially<false>,
         {{"label", ZamInitiallyNoText}, {"near", ZamInitiallyNoObject}},
         [](D& d, V* a) {
           ++d.runs;
           a[0] = true;
         },
         nullptr,
         [](D&, V& call) {
           if (call.getArgumentCount() == 3) return true;
           ZamSetValueError(kZamValueWrongArgumentCount, 0);
           return false;
         }},
        // Both ways of running: the one that may refuse is the one run.
        {"both",
         nullptr,
         {},
         [](D& d, V*) { d.runs += 100; },
         [](D& d, V*) {
           ++d.runs;
           return false;
         }},
        // Runs nothing: its calls are the class's.
        {"idle", nullptr, {}, nullptr},
    };
    return methods;
  }
  bool getValueDescriptor(ZamValue& value) override {
    return table().describe(value) || ZamValueInterface::getValueDescriptor(value);
  }
  bool checkValue(ZamValue& value) override {
    ++checks;
    return ZamValueInterface::checkValue(value);
  }
  bool applyValue(ZamValue& value) override {
    bool answer = false;
    if (table().apply(*this, value, answer)) return answer;
    ++toSuperclass;
    return ZamValueInterface::applyValue(value);
  }
};

// A call of the method as its descriptor makes it, or with slots of its own count.
ZamValue callOf(Described& object, const char* method, int slots = -1) {
  ZamValue call(ZamGetSymbol(method, 1));
  if (!object.getValueDescriptor(call) || slots >= 0) {
    call.empty();
    call.setMethod(std::uint16_t(slots < 0 ? 1 : slots));
  }
  return call;
}

ZamValue plainValueOf(const char* name) {
  ZamValue value(ZamGetSymbol(name, 1));
  value = std::int32_t(3);
  return value;
}

}  // namespace

TEST(ZamMethodTableTest, EachMethodIsDescribedSlotBySlotInTheRowsOrder) {
  Described object;
  expectMethodsDescribed(object, {{"plain", "return:None"},
                                  {"find", "return:Object[ZamPointValue] name:String= from:Int=-1"},
                                  {"check", "return:Boolean=false label:String=(none) near:Object[]"},
                                  {"both", "return:None"},
                                  {"other", "(none)"}});
  ZamAccessorList accessors;
  Described::table().addAccessors(accessors);
  ASSERT_EQ(accessors.count(), 5);
  EXPECT_EQ(accessors.names[0], ZamGetSymbol("plain", 0));
  EXPECT_EQ(accessors.names[1], ZamGetSymbol("find", 0));
  EXPECT_EQ(accessors.names[4], ZamGetSymbol("idle", 0));
  for (ZamValueTypeClass* type : accessors.types) EXPECT_EQ(type->code(), ZamTypeCode::Method);
}

TEST(ZamMethodTableTest, ANameOutsideTheTableIsNeitherHeldNorDescribed) {
  const ZamMethodTable<Described>& table = Described::table();
  EXPECT_TRUE(table.has(ZamGetSymbol("check", 1)));
  EXPECT_FALSE(table.has(ZamGetSymbol("missing", 1)));
  EXPECT_FALSE(table.has(nullptr));
  ZamValue value(ZamGetSymbol("missing", 1));
  value = std::int32_t(7);
  EXPECT_FALSE(table.describe(value));
  EXPECT_EQ(value.getTypeCode(), ZamTypeCode::Int);
  EXPECT_EQ(value.toInt(), 7);
}

// A describing replaces whatever the value held.
TEST(ZamMethodTableTest, ADescriptorReplacesTheValue) {
  ZamValue value(ZamGetSymbol("find", 1));
  value = "text";
  ASSERT_TRUE(Described::table().describe(value));
  EXPECT_EQ(value.getTypeCode(), ZamTypeCode::Method);
  EXPECT_EQ(value.getArgumentCount(), 3);
}

// Only a call of one of the table's own methods is the table's call.
TEST(ZamMethodTableTest, ACallIsAMethodValueOfOneOfTheTablesNames) {
  Described object;
  struct Case {
    const char* what;
    ZamValue value;
    bool calls;
  };
  const Case cases[] = {
      {"a call of a method", callOf(object, "plain"), true},
      {"a plain value of a method's name", plainValueOf("plain"), false},
      {"a call of another name", callOf(object, "missing", 1), false},
      {"a plain value of another name", plainValueOf("missing"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Described::table().calls(c.value), c.calls);
  }
}

// What apply does with each kind of value: whether the table takes it or leaves it to
// the class's superclass, what it answers, what it runs and checks, the error it leaves.
TEST(ZamMethodTableTest, ACallIsCheckedThenRunAndAnythingElseGoesToTheSuperclass) {
  struct Case {
    const char* what;
    const char* method;
    // Slots of the call; -1 as its descriptor makes it, 0 a plain value.
    int slots;
    const char* name;  // the "find" call's name argument
    bool answer;
    int runs;
    int checks;
    bool toSuperclass;
    int error;
  };
  const Case cases[] = {
      {"a call of a method that runs", "plain", -1, nullptr, true, 1, 1, false, kZamValueNoError},
      {"a plain value of a method's name", "plain", 0, nullptr, false, 0, 0, true, kZamValueNoAccessor},
      {"a call that fails the class's check", "plain", 2, nullptr, false, 0, 1, false, kZamValueWrongArgumentCount},
      {"a call its method takes", "find", -1, "abc", true, 1, 1, false, kZamValueNoError},
      {"a call its method refuses", "find", -1, "", false, 1, 1, false, kZamValueNull},
      {"a call its row checks, with a null label", "check", -1, nullptr, true, 1, 0, false, kZamValueNoError},
      {"a call its row's check refuses", "check", 2, nullptr, false, 0, 0, false, kZamValueWrongArgumentCount},
      {"a row that runs or refuses, and runs too", "both", -1, nullptr, false, 1, 1, false, kZamValueNoError},
      {"a row that runs nothing", "idle", 1, nullptr, false, 0, 0, true, kZamValueNoAccessor},
      {"a call of none of the table's methods", "missing", 1, nullptr, false, 0, 0, true, kZamValueNoAccessor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Described object;
    ZamValue value = c.slots == 0 ? plainValueOf(c.method) : callOf(object, c.method, c.slots);
    if (c.name != nullptr) value.getArguments()[1] = c.name;
    ZamSetValueError(kZamValueNoError, 0);
    EXPECT_EQ(object.changeValue(value), c.answer);
    EXPECT_EQ(object.runs, c.runs);
    EXPECT_EQ(object.checks, c.checks);
    EXPECT_EQ(object.toSuperclass, c.toSuperclass ? 1 : 0);
    EXPECT_EQ(ZamGetValueError(), c.error);
  }
}

TEST(ZamMethodTableTest, TheRunAnswersInTheReturnSlot) {
  Described object;
  ZamValue find = callOf(object, "find");
  find.getArguments()[1] = "four";
  ASSERT_TRUE(object.changeValue(find));
  EXPECT_EQ(find.getArguments()[0].getTypeCode(), ZamTypeCode::Int);
  EXPECT_EQ(find.getArguments()[0].toInt(), 4);
  // Left to the class, a value keeps what it held.
  ZamValue plain = plainValueOf("find");
  bool answer = true;
  EXPECT_FALSE(Described::table().apply(object, plain, answer));
  EXPECT_TRUE(answer);
  EXPECT_EQ(plain.toInt(), 3);
}

namespace {

// A subclass with methods of its own over Described: a call of one of the
// superclass's methods runs there.
struct Extended : Described {
  int ownRuns = 0;
  static const ZamMethodTable<Extended>& ownTable() {
    static const ZamMethodTable<Extended> methods{
        {"extra", nullptr, {}, [](Extended& e, ZamValue*) { ++e.ownRuns; }},
    };
    return methods;
  }
  bool getValueDescriptor(ZamValue& value) override {
    return ownTable().describe(value) || Described::getValueDescriptor(value);
  }
  bool applyValue(ZamValue& value) override {
    bool answer = false;
    return ownTable().apply(*this, value, answer) ? answer : Described::applyValue(value);
  }
};

}  // namespace

TEST(ZamMethodTableTest, ASuperclassMethodRunsInTheSuperclass) {
  Extended object;
  ZamValue extra(ZamGetSymbol("extra", 1));
  ASSERT_TRUE(object.getValueDescriptor(extra));
  EXPECT_TRUE(object.changeValue(extra));
  EXPECT_EQ(object.ownRuns, 1);
  EXPECT_EQ(object.toSuperclass, 0);
  ZamValue plain(ZamGetSymbol("plain", 1));
  ASSERT_TRUE(object.getValueDescriptor(plain));
  EXPECT_TRUE(object.changeValue(plain));
  EXPECT_EQ(object.runs, 1);
  EXPECT_EQ(object.ownRuns, 1);
}
