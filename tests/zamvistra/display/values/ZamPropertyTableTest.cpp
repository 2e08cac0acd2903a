/*
 * Exercises a property table directly, without a superclass chain deciding the outcome: its rows
 * are listed, read, applied, described and called by name. Dial supplies plain property rows, and
 * Gauge adds set-only rows, methods and a repeated name. apply reports two things, so the tests
 * look at both: its return value says whether the table took the value at all, and the answer
 * parameter says whether the row accepted it. The error code is kept outside the objects, so the
 * large case table clears it before each apply.
 */
#include "zamvistra/display/values/ZamPropertyTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Dial : ZamValueInterface {
  std::uint32_t turns = 0;
  bool locked = false;
  // Raised by the setter of turns alone, so a test can tell whether a value reached that setter.
  std::uint32_t sets = 0;
  std::uint32_t notch = 0;
  bool spare = false;
};

// Built on the first call and shared by the tests after that. The rows hold no Dial of their own:
// the lambdas capture nothing and get the object to work on as an argument, so one table serves a
// fresh Dial in each test.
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
         // The bound is checked before the field is touched, so a refused value leaves the old one
         // standing: 12 returns false and notch stays 0, while 4 is stored.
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
  // Four rows give three entries, because spare has no type.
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
  // Assigning a number changes the content but not the name, so the same value can be handed to
  // apply and still find the row of turns.
  turns = std::uint32_t(12);
  // Starts as the opposite of what is expected, so the check below proves that apply wrote it.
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
  // A false return means the table has not dealt with the value, which leaves a class free to try
  // its superclass. It differs from a refusal, where apply returns true and answer becomes false.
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
  // Starts true, so the false seen below must come from the row's refuser.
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
  // Passing 1 makes sure the symbol exists, so the names are compared with a real symbol and not
  // with null.
  for (ZamSymbol* name : accessors.names) EXPECT_NE(name, ZamGetSymbol("spare", 1));
  Dial dial;
  ZamValue spare("spare");
  spare = true;
  bool answer = false;
  ASSERT_TRUE(dialTable().apply(dial, spare, answer));
  EXPECT_TRUE(answer);
  EXPECT_TRUE(dial.spare);
  // A fresh value is used for reading, so the true found in it comes from the dial and not from
  // the value just applied.
  ZamValue read("spare");
  ASSERT_TRUE(dialTable().query(dial, read));
  EXPECT_TRUE(read.toBoolean());
}

namespace {

// A gauge whose table holds every kind of row: read and set, read only, set only,
// set or refused with a plain setter beside, unlisted, a method among the properties
// and a method listed after them. It counts the plain setter's and the methods' runs.
struct Gauge : ZamValueInterface {
  // The expected figures in the cases below start from these values: level 1 becomes 0 after a
  // reset and 2 after a bump by 1.
  std::int32_t level = 1;
  std::int32_t limit = 9;
  std::int32_t step = 0;
  std::uint32_t mode = 0;
  bool hidden = false;
  int plainSets = 0;
  int resets = 0;
  int bumps = 0;

  static const ZamPropertyTable<Gauge>& table() {
    using G = Gauge;
    using V = ZamValue;
    using Method = ZamPropertyTable<Gauge>::Method;
    // The first list mixes properties and methods in row order, and the second holds methods that
    // are listed after all of those. A method can stand in either list and is described and called
    // the same way.
    static const ZamPropertyTable<Gauge> rows{
        {
            {"level", ZamTypeOf<ZamTypeCode::Int>, [](G& g, V& v) { v = g.level; },
             [](G& g, V& v) { g.level = v.toInt(); }},
            {"limit", ZamTypeOf<ZamTypeCode::Int>, [](G& g, V& v) { v = g.limit; }, nullptr},
            {"step", ZamTypeOf<ZamTypeCode::Int>, nullptr, [](G& g, V& v) { g.step = v.toInt(); }},
            Method{"reset",
                   nullptr,
                   {},
                   [](G& g, V*) {
                     ++g.resets;
                     // Moves level away from its starting 1, so a run of the method shows in the
                     // object.
                     g.level = 0;
                   }},
            // Takes a mode up to 3.
            {"mode", ZamTypeOf<ZamTypeCode::UInt>, [](G& g, V& v) { v = g.mode; }, [](G& g, V&) { ++g.plainSets; },
             [](G& g, V& v) {
               // The bound itself is allowed: 3 is stored, 4 is refused and mode keeps its old
               // value.
               if (v.toUInt() > 3) return false;
               g.mode = v.toUInt();
               return true;
             }},
            {"hidden", nullptr, [](G& g, V& v) { v = g.hidden; }, [](G& g, V& v) { g.hidden = v.toBoolean(); }},
            // The first row of a name is the one that answers.
            {"level", ZamTypeOf<ZamTypeCode::Int>, [](G&, V& v) { v = std::int32_t(-100); }, nullptr},
        },
        {Method{"bump",
                nullptr,
                {{"by", ZamInitially<std::int32_t(1)>}},
                [](G& g, V* a) {
                  ++g.bumps;
                  // Slot 0 is kept for the result, so the first argument is a[1]. With the default
                  // of 1 for "by", level goes from 1 to 2.
                  g.level += a[1].toInt();
                }}},
    };
    return rows;
  }
  // The table is asked first and the root only when no method row has the name. The call helper
  // below depends on this to get the right number of slots.
  bool getValueDescriptor(ZamValue& value) override {
    return table().describe(value) || ZamValueInterface::getValueDescriptor(value);
  }
};

// The symbol is created if it is missing, so names without a row, such as "other", can be used as
// well.
ZamValue plain(const char* name, std::int32_t number) {
  ZamValue value(ZamGetSymbol(name, 1));
  value = number;
  return value;
}

// A call of the name with its descriptor's slots, or one slot when it has none.
ZamValue call(Gauge& gauge, const char* name) {
  ZamValue value(ZamGetSymbol(name, 1));
  // A property or an unknown name gives no method descriptor. The value is then turned into a call
  // by hand, with the result slot alone, so that the tests can call names that are not methods.
  if (!gauge.getValueDescriptor(value) || value.getTypeCode() != ZamTypeCode::Method) {
    value.empty();
    value.setMethod(1);
  }
  return value;
}

}  // namespace

TEST(ZamPropertyTableTest, PropertiesAndMethodsAreListedInTheirRowsOrderTheMethodsAfterLast) {
  ZamAccessorList accessors;
  Gauge::table().addAccessors(accessors);
  const char* names[] = {"level", "limit", "step", "reset", "mode", "level", "bump"};
  const ZamTypeCode types[] = {ZamTypeCode::Int,  ZamTypeCode::Int, ZamTypeCode::Int,   ZamTypeCode::Method,
                               ZamTypeCode::UInt, ZamTypeCode::Int, ZamTypeCode::Method};
  // There are eight rows in all, and hidden drops out. The second row of level stays in: listing
  // does not merge repeated names, though only the first of them answers a query.
  ASSERT_EQ(accessors.count(), 7) << "the row without a type is not listed";
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(accessors.names[std::size_t(i)], ZamGetSymbol(names[i], 0));
    EXPECT_EQ(accessors.types[std::size_t(i)]->code(), types[i]);
  }
}

TEST(ZamPropertyTableTest, AQueryIsAnsweredByTheFirstRowOfItsNameThatReads) {
  struct Case {
    const char* name;
    bool answered;
    const char* text;
  };
  // The second level row would give -100, so the text "1" shows that the first one answered. step
  // has no reader and the two methods are not properties, so none of them is answered.
  const Case cases[] = {
      {"level", true, "1"},     {"limit", true, "9"}, {"step", false, nullptr},  {"reset", false, nullptr},
      {"bump", false, nullptr}, {"mode", true, "0"},  {"hidden", true, "false"}, {"other", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Gauge gauge;
    // The 77 is a marker: if the table does not answer, it must still be in the value afterwards.
    ZamValue value = plain(c.name, 77);
    EXPECT_EQ(Gauge::table().query(gauge, value), c.answered);
    if (c.answered)
      EXPECT_STREQ(value.toString(), c.text);
    else
      EXPECT_EQ(value.toInt(), 77) << "a name the table does not read keeps its value";
  }
}

TEST(ZamPropertyTableTest, ARowSetsWhenItHasASetterOrARefuser) {
  struct Case {
    const char* name;
    bool sets;
  };
  // limit has a reader but neither setter nor refuser, and methods are run, not set, so all three
  // count as not setting.
  const Case cases[] = {{"level", true},  {"limit", false}, {"step", true},  {"mode", true},
                        {"hidden", true}, {"reset", false}, {"bump", false}, {"other", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Gauge::table().sets(ZamGetSymbol(c.name, 1)), c.sets);
  }
  EXPECT_TRUE(dialTable().sets(ZamGetSymbol("notch", 1))) << "a refuser alone sets";
}

// Each kind of row given a plain value and a call: whether the table takes the value
// (else the class's superclass has it), what it answers, the error and what changed.
TEST(ZamPropertyTableTest, AValueIsSetRefusedRunOrLeftToTheClassByItsRow) {
  struct Case {
    const char* what;
    const char* name;
    bool isCall;
    std::int32_t number;
    // What apply returns. When it is false, answer has no meaning and is not compared.
    bool taken;
    bool answer;
    int error;
    std::int32_t level;
    std::uint32_t mode;
  };
  const int none = kZamValueNoError;
  const int wrongType = kZamValueMethodOrBadArgument;
  // The two mismatches are treated differently. A call of a property's name is taken and refused
  // with an error, even if the property is read only, whereas a plain value for a method's name is
  // not taken and sets no error.
  const Case cases[] = {
      {"a property set", "level", false, 5, true, true, none, 5, 0},
      {"a call of a property's name", "level", true, 5, true, false, wrongType, 1, 0},
      {"a read-only property", "limit", false, 5, false, false, none, 1, 0},
      {"a call of a read-only property's name", "limit", true, 5, true, false, wrongType, 1, 0},
      {"a set-only property", "step", false, 5, true, true, none, 1, 0},
      {"a value its refuser takes, at the bound", "mode", false, 3, true, true, none, 1, 3},
      {"a value its refuser refuses, past the bound", "mode", false, 4, true, false, none, 1, 0},
      {"an unlisted property", "hidden", false, 1, true, true, none, 1, 0},
      {"a call of a method among the properties", "reset", true, 0, true, true, none, 0, 0},
      {"a plain value of a method's name", "reset", false, 5, false, false, none, 1, 0},
      {"a call of a method listed after", "bump", true, 0, true, true, none, 2, 0},
      {"a plain value of that method's name", "bump", false, 5, false, false, none, 1, 0},
      {"another name", "other", false, 5, false, false, none, 1, 0},
      {"a call of another name", "other", true, 5, false, false, none, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Gauge gauge;
    ZamValue value = c.isCall ? call(gauge, c.name) : plain(c.name, c.number);
    ZamSetValueError(kZamValueNoError, 0);
    // Preset to the wrong result, so a row that is taken but leaves answer alone fails the check.
    bool answer = !c.answer;
    EXPECT_EQ(Gauge::table().apply(gauge, value, answer), c.taken);
    if (c.taken) {
      EXPECT_EQ(answer, c.answer);
    }
    EXPECT_EQ(ZamGetValueError(), c.error);
    EXPECT_EQ(gauge.level, c.level);
    EXPECT_EQ(gauge.mode, c.mode);
    EXPECT_EQ(gauge.plainSets, 0) << "a refuser is used in place of the plain setter";
    // step and hidden have no column in Case, so their fields are checked by name.
    if (std::string(c.name) == "step" && c.taken) {
      EXPECT_EQ(gauge.step, 5);
    }
    if (std::string(c.name) == "hidden" && c.taken) {
      EXPECT_TRUE(gauge.hidden);
    }
  }
}

TEST(ZamPropertyTableTest, OnlyMethodsAreDescribedAndCalled) {
  Gauge gauge;
  ZamValue reset(ZamGetSymbol("reset", 1));
  ASSERT_TRUE(Gauge::table().describe(reset));
  // Even a method without arguments has one slot, the one for its result.
  EXPECT_EQ(reset.getArgumentCount(), 1);
  EXPECT_TRUE(Gauge::table().calls(reset));
  ZamValue bump(ZamGetSymbol("bump", 1));
  ASSERT_TRUE(Gauge::table().describe(bump));
  EXPECT_EQ(bump.getArgumentCount(), 2);
  EXPECT_EQ(bump.getArguments()[1].getName(), ZamGetSymbol("by", 0));
  // The descriptor arrives with the default already filled in, so it can be applied as a call
  // without further changes.
  EXPECT_EQ(bump.getArguments()[1].toInt(), 1);
  ZamValue level = plain("level", 4);
  // A property has no descriptor here, and the failed attempt must leave the value's number as it
  // was.
  EXPECT_FALSE(Gauge::table().describe(level));
  EXPECT_EQ(level.toInt(), 4);
  ZamValue levelCall = call(gauge, "level");
  EXPECT_FALSE(Gauge::table().calls(levelCall)) << "a call of a property's name is no method's";
  // The name alone is not enough: the value must be a call too, so a plain 1 under the name
  // "reset" does not count.
  EXPECT_FALSE(Gauge::table().calls(plain("reset", 1)));
}
