/*
 * Tests how objects answer by name through the root interface, using rectangles, points and small
 * local classes. A value carries a name: queryValue fills it from the object, while changeValue
 * and applyValue write it or run it as a method, with the result in slot 0 of the arguments.
 * Failures show in a separate error code, which some tests clear first so that an older code
 * cannot pass for a new one. The rest covers lock counts, a batch of changes whose object
 * disappears midway, and which types convert to which.
 */
#include "zamvistra/display/values/ZamValueInterface.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/values/ZamPointValue.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamRectValue.h"
#include "zamvistra/display/values/ZamSymbol.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives an empty value under the name, creating the symbol when it is missing.
ZamValue named(const char* name) { return ZamValue(ZamGetSymbol(name, 1)); }

TEST(ZamRectValueTest, EdgesAreReadOnly) {
  ZamRectValue rect(10, 20, 30, 40);
  ZamValue right = named("right");
  rect.queryValue(right);
  // The edges are worked out from position and size: 10 + 30 = 40 here, and 20 + 40 = 60 for the
  // bottom.
  EXPECT_EQ(right.toInt(), 40);
  ZamValue bottom = named("bottom");
  rect.queryValue(bottom);
  EXPECT_EQ(bottom.toInt(), 60);
  EXPECT_FALSE(rect.applyValue(right));
  EXPECT_EQ(ZamGetValueError(), kZamValueNotWritable);
  ZamValue width = named("width");
  // A text is accepted for a number and converted when applied. Reading the property back gives a
  // UInt again, not the text.
  width = "12";
  EXPECT_TRUE(rect.applyValue(width));
  EXPECT_EQ(rect.rect().width, 12u);
  rect.queryValue(width);
  EXPECT_EQ(width.getTypeCode(), ZamTypeCode::UInt);
}

TEST(ZamRectValueTest, ConstructorMakesANewObject) {
  ZamRectValue prototype(5, 5, 5, 5);
  ZamValue call = named("constructor");
  ASSERT_TRUE(prototype.getValueDescriptor(call));
  ASSERT_EQ(call.getTypeCode(), ZamTypeCode::Method);
  // One slot for the result and four for x, y, width and height.
  ASSERT_EQ(call.getArgumentCount(), 5);
  ASSERT_TRUE(prototype.applyValue(call));
  auto* made = dynamic_cast<ZamRectValue*>(call.getArguments()[0].getObject());
  ASSERT_NE(made, nullptr);
  // The descriptor's defaults decide the new rectangle. The prototype's own fives are not copied.
  EXPECT_EQ(made->rect(), (ZamRect{0, 0, 1, 1}));
  // An argument that does not convert fails and empties the result.
  call.getArguments()[1].setMethod(0);
  EXPECT_FALSE(prototype.applyValue(call));
  EXPECT_EQ(ZamGetValueError(), kZamValueMethodOrBadArgument);
  // The slot still held the rectangle from the successful call. It must be emptied on failure, or
  // a caller could take the old object for the new result.
  EXPECT_EQ(call.getArguments()[0].getTypeCode(), ZamTypeCode::None);
}

TEST(ZamRectValueTest, PropertiesReadSetAndReadAgain) {
  ZamRectValue rect(10, 20, 30, 40);
  expectAccessorsInOrder(rect, {"x", "y", "width", "height", "right", "bottom", "constructor"});
  expectMethodsDescribed(rect,
                         {{"constructor", "return:Object[ZamRectValue] x:Int=0 y:Int=0 width:Int=1 height:Int=1"}});
  expectPropertiesRoundTrip(
      rect, nullptr,
      {{"x", "-5"}, {"y", "7"}, {"width", "12"}, {"height", "9"}, {"right", nullptr}, {"bottom", nullptr}});
  // The edges follow from the values just written: -5 + 12 = 7 for the right one and 7 + 9 = 16
  // for the bottom one.
  EXPECT_EQ(rect.rect(), (ZamRect{-5, 7, 12, 9}));
  EXPECT_EQ(queriedText(rect, "right"), "7");
  EXPECT_EQ(queriedText(rect, "bottom"), "16");
  expectUnknownNameRefused(rect);
  ZamValue point;
  // A point is an object, which does not convert to the number that width takes.
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(rect, "width", point);
}

TEST(ZamPointValueTest, PropertiesReadSetAndReadAgain) {
  ZamPointValue point(3, 4);
  expectAccessorsInOrder(point, {"x", "y", "constructor"});
  expectMethodsDescribed(point, {{"constructor", "return:Object[ZamPointValue] x:Int=0 y:Int=0"}});
  expectPropertiesRoundTrip(point, nullptr, {{"x", "-8"}, {"y", "11"}});
  EXPECT_EQ(point.point(), (ZamPoint{-8, 11}));
  expectUnknownNameRefused(point);
  ZamValue method;
  method.setMethod(0);
  expectWrongTypeRefused(point, "x", method);
}

TEST(ZamPointValueTest, ConstructsAndCountsItsHolders) {
  ZamPointValue prototype(0, 0);
  ZamValue call = named("constructor");
  ASSERT_TRUE(prototype.getValueDescriptor(call));
  call.getArguments()[1] = std::int32_t(3);
  // A number and a text are mixed on purpose: both convert to the Int their argument asks for,
  // which gives the point 3, 4.
  call.getArguments()[2] = "4";
  ASSERT_TRUE(prototype.applyValue(call));
  auto* made = dynamic_cast<ZamPointValue*>(call.getArguments()[0].getObject());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->point(), (ZamPoint{3, 4}));
  // The result slot is the new object's one holder, so the object lives as long as that slot keeps
  // it.
  EXPECT_EQ(made->getLockCount(), 1);
  ZamValue point;
  // Assigning the plain struct wraps it in a ZamPointValue object, which can then be queried by
  // name like any other.
  point = ZamPoint{7, 8};
  ASSERT_EQ(point.getTypeCode(), ZamTypeCode::Object);
  EXPECT_EQ(point.getObjectClass(), ZamClassInfo::getClassInfo("ZamPointValue"));
  ZamValue y = named("y");
  point.getObject()->queryValue(y);
  EXPECT_EQ(y.toInt(), 8);
}

// Points and rectangles alike.
template <class Value, class... Arguments>
void expectDestroyedAtTheLastUnlock(Arguments... arguments) {
  // A local class cannot use the automatic variables of the function around it, so the counter is
  // static. It therefore outlives the call and has to be set back to 0 each time.
  static int destroyed;
  destroyed = 0;
  struct Watched : Value {
    explicit Watched(Arguments... a) : Value(a...) {}
    ~Watched() override { ++destroyed; }
  };
  // Made with new because the last unLock deletes it. The pointer must not be used after that, so
  // the final check reads the counter alone.
  auto* value = new Watched(arguments...);
  value->lock();
  value->lock();
  value->unLock();
  EXPECT_EQ(destroyed, 0);
  value->unLock();
  EXPECT_EQ(destroyed, 1);
}

TEST(ZamPointValueTest, DestroysItselfAtTheLastUnlock) {
  expectDestroyedAtTheLastUnlock<ZamPointValue>(std::int32_t(1), std::int32_t(2));
  expectDestroyedAtTheLastUnlock<ZamRectValue>(std::int32_t(1), std::int32_t(2), std::uint32_t(3), std::uint32_t(4));
}

TEST(ZamValueInterfaceTest, RootAnswersNamesAndErrors) {
  ZamRectValue rect(0, 0, 1, 1);
  ZamValue name = named("name");
  rect.queryValue(name);
  EXPECT_EQ(name.getTypeCode(), ZamTypeCode::String);
  // An object without a name still answers with a String value, whose text is null.
  EXPECT_EQ(name.getString(), nullptr);
  ZamValue className = named("className");
  rect.queryValue(className);
  EXPECT_STREQ(className.getString(), "ZamRectValue");
  ZamValue missing = named("noSuchAccessor");
  missing = std::int32_t(1);
  EXPECT_FALSE(rect.changeValue(missing));
  EXPECT_EQ(ZamGetValueError(), kZamValueNoAccessor);
  rect.queryValue(missing);
  // The 1 put in above is gone: a failed read empties the value.
  EXPECT_EQ(missing.getTypeCode(), ZamTypeCode::None);
  ZamValue constructor = named("constructor");
  rect.queryValue(constructor);
  // The name exists, but it belongs to a method, so reading it gives a different error from that
  // of an unknown name.
  EXPECT_EQ(ZamGetValueError(), kZamValueMethodOrBadArgument);
  ZamAccessorList accessors;
  rect.getAccessors(accessors);
  // The rectangle's own seven come first, then the root's name and className, which puts "name" at
  // index 7.
  ASSERT_EQ(accessors.count(), 9);
  EXPECT_EQ(accessors.names[7], ZamGetSymbol("name", 0));
  EXPECT_EQ(rect.getValueType(ZamGetSymbol("width", 1))->code(), ZamTypeCode::UInt);
  EXPECT_EQ(rect.getValueType(ZamGetSymbol("nothing", 1))->code(), ZamTypeCode::None);
}

// The root's own two properties are read only; without a class record there is no
// class name to give, and an object that names itself gives its name.
TEST(ZamValueInterfaceTest, TheRootsNameAndClassNameAreReadOnly) {
  // getClassInfo is not overridden, so this object has a name of its own but no class record.
  struct Named : ZamValueInterface {
    const char* getName() override { return "beacon"; }
  } named;
  ZamValue name = ZamValue(ZamGetSymbol("name", 1));
  named.queryValue(name);
  EXPECT_STREQ(name.getString(), "beacon");
  ZamValue className = ZamValue(ZamGetSymbol("className", 1));
  ZamSetValueError(kZamValueNoError, 0);
  named.queryValue(className);
  EXPECT_EQ(ZamGetValueError(), kZamValueNotReadable);
  EXPECT_EQ(className.getTypeCode(), ZamTypeCode::None);
  for (const char* property : {"name", "className"}) {
    SCOPED_TRACE(property);
    ZamValue value = ZamValue(ZamGetSymbol(property, 1));
    value = "other";
    ZamSetValueError(kZamValueNoError, 0);
    EXPECT_FALSE(named.changeValue(value));
    EXPECT_EQ(ZamGetValueError(), kZamValueNotWritable);
    // The listed type stays String in both cases, even for className, which this object could not
    // read.
    EXPECT_EQ(named.getValueType(ZamGetSymbol(property, 1))->code(), ZamTypeCode::String);
  }
  ZamAccessorList accessors;
  named.getAccessors(accessors);
  ASSERT_EQ(accessors.count(), 2);
  EXPECT_EQ(accessors.names[0], ZamGetSymbol("name", 0));
  EXPECT_EQ(accessors.names[1], ZamGetSymbol("className", 0));
}

// An object that destroys itself when its "die" accessor is applied.
class Fragile : public ZamValueInterface {
 public:
  // The counter belongs to the test, so it can still be read once the object has deleted itself.
  explicit Fragile(int* afterCalls) : afterCalls_(afterCalls) {}
  bool applyValue(ZamValue& value) override {
    if (value.getName() == ZamGetSymbol("die", 1)) {
      // Nothing may touch a member after this, so the function returns at once.
      delete this;
      return true;
    }
    ++applied;
    return true;
  }
  void afterChangeValues() override { ++*afterCalls_; }
  int applied = 0;

 private:
  int* afterCalls_;
};

TEST(ZamValueInterfaceTest, ABatchStopsWhenTheObjectIsDestroyed) {
  int afterCalls = 0;
  auto* fragile = new Fragile(&afterCalls);
  // The name after "die" matters: a batch that went on would apply "b" to an object that no longer
  // exists.
  ZamValue values[3] = {named("a"), named("die"), named("b")};
  // Runs the inner batch from within its own change, so that two changes are nested. When the
  // inner one ends early, the record of the object being changed has to go back to this one.
  struct Outer : ZamRectValue {
    Outer(Fragile* inner, ZamValue* batch) : ZamRectValue(0, 0, 1, 1), inner_(inner), batch_(batch) {}
    bool applyValue(ZamValue&) override {
      inner_->changeValues(batch_, 3);
      // Read while the outer change is still going on, after the inner object has gone.
      seenAfter = objectBeingChanged();
      return true;
    }
    Fragile* inner_;
    ZamValue* batch_;
    ZamValueInterface* seenAfter = nullptr;
  } wrapper(fragile, values);
  ZamValue any = named("x");
  // The name is of no importance, since applyValue is overridden and ignores its argument. The
  // call just has to start an outer change.
  wrapper.changeValue(any);
  EXPECT_EQ(wrapper.seenAfter, &wrapper);  // the outer object is restored
  EXPECT_EQ(afterCalls, 0);                // no afterChangeValues on a dead object
  // With both changes over, no object is recorded as being changed.
  EXPECT_EQ(ZamValueInterface::objectBeingChanged(), nullptr);
}

TEST(ZamValueInterfaceTest, CheckRefusesNullStrings) {
  struct Labelled : ZamValueInterface {
    // The label is listed, but nothing in this class reads or writes it. That is why checkValue
    // can accept a value which applyValue then refuses as not writable.
    static void describe(ZamAccessorList& list) { list.add("label", ZamTypeCode::String); }
    ZamClassInfo* getClassInfo() override {
      static ZamClassInfo* record = new ZamPropClassInfo("TestLabelled", nullptr, describe);
      return record;
    }
  } object;
  ZamValue label = named("label");
  label = static_cast<const char*>(nullptr);
  // A null text is refused although its type is right, and with an error code of its own.
  EXPECT_FALSE(object.checkValue(label));
  EXPECT_EQ(ZamGetValueError(), kZamValueNull);
  label = "text";
  EXPECT_TRUE(object.checkValue(label));
  label = std::int32_t(3);  // any value has a text form to convert to
  EXPECT_TRUE(object.checkValue(label));
  EXPECT_FALSE(object.applyValue(label));
  EXPECT_EQ(ZamGetValueError(), kZamValueNotWritable);
}

// Which value converts to which listed type: the same type, a text or anything as
// text, numbers among themselves and from text, resources, codes and arrays from
// text only, an object to an object of its class or a subclass (any class when none
// is asked for); nothing else.
TEST(ZamValueInterfaceTest, AValueConvertsToItsOwnTypeTextNumbersAndObjectsOfASubclass) {
  // A small family for the object cases: circle derives from shape, and other is unrelated to
  // both. The records are static, so they stay registered under these names once this test has
  // run.
  static ZamClassInfo shape("TestShape", nullptr);
  static ZamClassInfo circle("TestCircle", &shape);
  static ZamClassInfo other("TestOther", nullptr);
  using T = ZamTypeCode;
  struct Case {
    T from;
    ZamClassInfo* fromClass;
    T to;
    ZamClassInfo* toClass;
    bool converts;
  };
  // Direction matters for objects: a circle serves where a shape is wanted, but not the other way
  // round. An object without a class fits no wanted class, while a descriptor without a class
  // takes an object of another class.
  const Case cases[] = {
      {T::Time, nullptr, T::Time, nullptr, true},
      {T::String, nullptr, T::Time, nullptr, false},
      {T::Object, &circle, T::String, nullptr, true},
      {T::Time, nullptr, T::Any, nullptr, true},
      {T::UInt, nullptr, T::Int, nullptr, true},
      {T::Boolean, nullptr, T::Double, nullptr, true},
      {T::Double, nullptr, T::Boolean, nullptr, true},
      {T::String, nullptr, T::Float, nullptr, true},
      {T::Color, nullptr, T::Int, nullptr, false},
      {T::Object, &shape, T::UInt, nullptr, false},
      {T::UIntArray, nullptr, T::Int, nullptr, false},
      {T::String, nullptr, T::Color, nullptr, true},
      {T::Int, nullptr, T::Color, nullptr, false},
      {T::Font, nullptr, T::Color, nullptr, false},
      {T::Int, nullptr, T::Direction, nullptr, false},
      {T::String, nullptr, T::Bitmap, nullptr, true},
      {T::Object, &shape, T::Bitmap, nullptr, false},
      {T::String, nullptr, T::StringArray, nullptr, true},
      {T::UIntArray, nullptr, T::StringArray, nullptr, false},
      {T::String, nullptr, T::UIntArray, nullptr, true},
      {T::Int, nullptr, T::UIntArray, nullptr, false},
      {T::Object, &shape, T::Object, &shape, true},
      {T::Object, &circle, T::Object, &shape, true},
      {T::Object, &shape, T::Object, &circle, false},
      {T::Object, &other, T::Object, &shape, false},
      {T::Object, nullptr, T::Object, &shape, false},
      {T::Object, &other, T::Object, nullptr, true},
      {T::String, nullptr, T::Object, nullptr, false},
      {T::Int, nullptr, T::Object, &shape, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ZamValueType(c.from)->getName()) + " to " + ZamValueType(c.to)->getName() +
                 (c.fromClass ? std::string(" of ") + c.fromClass->getName() : "") +
                 (c.toClass ? std::string(" wanted ") + c.toClass->getName() : ""));
    ZamValue value;
    ZamValue descriptor;
    // Object values get a null pointer and just a class, so the outcome rests on the class records
    // and needs no instances. The other types are set without giving them any content.
    if (c.from == T::Object)
      value.setObject(nullptr, c.fromClass);
    else
      value.resetType(ZamValueType(c.from));
    if (c.to == T::Object)
      descriptor.setObject(nullptr, c.toClass);
    else
      descriptor.resetType(ZamValueType(c.to));
    EXPECT_EQ(ZamValueConverts(value, descriptor), c.converts);
  }
}

}  // namespace
