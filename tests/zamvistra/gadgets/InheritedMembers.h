// The members a class inherits, used by name as panel files and scripts use
// them: the graphic's methods and properties, the gadget's, the root's
// "name" and "className", and names no class has. Each row of the table is
// one member with what its base gives; every row is tried on every object
// whose class derives from the row's base.
#pragma once

#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/display/values/ZamRectValue.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueInterface.h"
#include "zamvistra/display/views/ZamAbstractView.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace inherited {

inline ZamRect boxOf(ZamGraphic& graphic) {
  ZamRect box;
  graphic.boundingBox(box, nullptr);
  return box;
}

// A call of the method, its arguments as its descriptor gives them.
inline ZamValue call(ZamValueInterface& object, const char* name) {
  ZamValue value(name);
  EXPECT_TRUE(object.getValueDescriptor(value)) << "no descriptor";
  EXPECT_EQ(value.getTypeCode(), ZamTypeCode::Method);
  value.setName(ZamGetSymbol(name, 1));
  return value;
}

inline ZamValue queried(ZamValueInterface& object, const char* name) {
  ZamValue value(name);
  ZamSetValueError(kZamValueNoError, 0);
  object.queryValue(value);
  return value;
}

// Sets the property; true when the object took the value.
template <class T>
bool set(ZamValueInterface& object, const char* name, T written) {
  ZamValue value(name);
  value = written;
  ZamSetValueError(kZamValueNoError, 0);
  return object.changeValue(value);
}

// The root's answer to a name no class has: neither read, set nor run.
inline void expectUnknownNameRefused(ZamValueInterface& object) {
  ZamValue value = queried(object, "noSuchMember");
  EXPECT_EQ(value.getTypeCode(), ZamTypeCode::None);
  EXPECT_EQ(ZamGetValueError(), kZamValueNoAccessor);
  EXPECT_FALSE(set(object, "noSuchMember", true));
  EXPECT_EQ(ZamGetValueError(), kZamValueNoAccessor);
  ZamValue method("noSuchMember");
  method.setMethod(1);
  ZamSetValueError(kZamValueNoError, 0);
  EXPECT_FALSE(object.changeValue(method));
  EXPECT_EQ(ZamGetValueError(), kZamValueNoAccessor);
}

// A call of a property's name, with one argument: refused, the property kept.
inline void expectPropertyNotRun(ZamValueInterface& object, const char* name) {
  std::int32_t before = queried(object, name).toInt();
  ZamValue call(name);
  call.setMethod(2);
  call.getArguments()[1] = std::int32_t(before + 20);
  ZamSetValueError(kZamValueNoError, 0);
  EXPECT_FALSE(object.changeValue(call));
  EXPECT_EQ(ZamGetValueError(), kZamValueMethodOrBadArgument);
  EXPECT_EQ(queried(object, name).toInt(), before);
}

// A plain value of a method's name: refused, nothing run.
inline void expectMethodNotSet(ZamValueInterface& object, const char* name) {
  EXPECT_FALSE(set(object, name, std::int32_t(1)));
  EXPECT_EQ(ZamGetValueError(), kZamValueNotAPlainValue);
  queried(object, name);
  EXPECT_EQ(ZamGetValueError(), kZamValueMethodOrBadArgument);
}

struct Member {
  const char* member;
  // The base whose member it is: the row is tried on the objects of its subclasses.
  ZamClassInfo* (*base)();
  void (*check)(ZamGraphic& object);
};

inline ZamClassInfo* root() { return nullptr; }

inline const Member kMembers[] = {
    {"move", ZamGraphic::classInfo,
     [](ZamGraphic& g) {
       ZamValue move = call(g, "move");
       move.getArguments()[1] = ZamPoint{7, 9};
       EXPECT_TRUE(g.changeValue(move));
       EXPECT_EQ(boxOf(g).x, 7);
       EXPECT_EQ(boxOf(g).y, 9);
     }},
    {"translate", ZamGraphic::classInfo,
     [](ZamGraphic& g) {
       ZamRect before = boxOf(g);
       ZamValue translate = call(g, "translate");
       translate.getArguments()[1] = std::int32_t(3);
       translate.getArguments()[2] = std::int32_t(4);
       EXPECT_TRUE(g.changeValue(translate));
       EXPECT_EQ(boxOf(g).x, before.x + 3);
       EXPECT_EQ(boxOf(g).y, before.y + 4);
     }},
    {"boundingBox", ZamGraphic::classInfo,
     [](ZamGraphic& g) {
       ZamValue box = call(g, "boundingBox");
       EXPECT_TRUE(g.changeValue(box));
       auto* answer = dynamic_cast<ZamRectValue*>(box.getArguments()[0].getObject());
       ASSERT_NE(answer, nullptr);
       EXPECT_EQ(answer->rect(), boxOf(g));
     }},
    {"x and y", ZamGraphic::classInfo,
     [](ZamGraphic& g) {
       EXPECT_TRUE(set(g, "x", std::int32_t(11)));
       EXPECT_TRUE(set(g, "y", std::int32_t(13)));
       EXPECT_EQ(boxOf(g).x, 11);
       EXPECT_EQ(boxOf(g).y, 13);
       EXPECT_EQ(queried(g, "x").toInt(), 11);
       EXPECT_EQ(queried(g, "y").toInt(), 13);
     }},
    {"width and height", ZamGraphic::classInfo,
     [](ZamGraphic& g) {
       EXPECT_EQ(queried(g, "width").toUInt(), boxOf(g).width);
       EXPECT_EQ(queried(g, "height").toUInt(), boxOf(g).height);
     }},
    {"sensitive", ZamGraphic::classInfo,
     [](ZamGraphic& g) {
       EXPECT_TRUE(set(g, "sensitive", false));
       EXPECT_FALSE(g.isSensitive());
       EXPECT_FALSE(queried(g, "sensitive").toBoolean());
     }},
    {"lineWidth", ZamSimpleGraphic::classInfo,
     [](ZamGraphic& g) {
       EXPECT_TRUE(set(g, "lineWidth", std::uint32_t(3)));
       EXPECT_EQ(queried(g, "lineWidth").toUInt(), 3u);
     }},
    {"focusable", ZamGadget::classInfo,
     [](ZamGraphic& g) {
       auto& gadget = dynamic_cast<ZamGadget&>(g);
       bool was = gadget.isFocusable();
       EXPECT_TRUE(set(g, "focusable", !was));
       EXPECT_EQ(gadget.isFocusable(), !was);
       EXPECT_EQ(queried(g, "focusable").toBoolean(), !was);
     }},
    {"redraw", ZamGadget::classInfo,
     [](ZamGraphic& g) {
       ZamValue redraw = call(g, "redraw");
       EXPECT_TRUE(g.changeValue(redraw));
     }},
    {"name and className", root,
     [](ZamGraphic& g) {
       EXPECT_STREQ(queried(g, "name").toString(), g.getName());
       EXPECT_STREQ(queried(g, "className").toString(), g.getClassInfo()->getName());
     }},
    {"an unknown name", root, [](ZamGraphic& g) { expectUnknownNameRefused(g); }},
    // A method is not a property to set, nor a property a method to run.
    {"a method set as a property", ZamGraphic::classInfo,
     [](ZamGraphic& g) {
       ZamRect before = boxOf(g);
       expectMethodNotSet(g, "move");
       EXPECT_EQ(boxOf(g), before);
     }},
    {"redraw set as a property", ZamGadget::classInfo, [](ZamGraphic& g) { expectMethodNotSet(g, "redraw"); }},
    {"a property run as a method", ZamGraphic::classInfo, [](ZamGraphic& g) { expectPropertyNotRun(g, "x"); }},
    // Gauges and scales set their own properties through their holder, which must
    // give back their refusal.
    {"a gauge's max run as a method", [] { return ZamClassInfo::getClassInfo("ZamGauge"); },
     [](ZamGraphic& g) { expectPropertyNotRun(g, "max"); }},
    {"a scale's steps run as a method", [] { return ZamClassInfo::getClassInfo("ZamScale"); },
     [](ZamGraphic& g) { expectPropertyNotRun(g, "steps"); }},
};

// Every row whose base the object's class derives from, each on the object as it was made.
inline void expectInheritedMembers(ZamGraphic& object) {
  ZamClassInfo* own = object.getClassInfo();
  ASSERT_NE(own, nullptr);
  for (const Member& row : kMembers) {
    if (row.base != root && !own->isSubtypeOf(row.base())) continue;
    SCOPED_TRACE(std::string(own->getName()) + ": " + row.member);
    ZamRect start = boxOf(object);
    row.check(object);
    // The next row starts where this one did.
    if (ZamGraphicHolder* holder = object.getHolder())
      holder->moveObject(&object, ZamPoint{start.x, start.y}, false);
    else
      object.move(start.x, start.y);
    object.setSensitive(true);
  }
}

// The view's members, on a view of any class: its methods move and resize
// it, its properties place it.
struct ViewMember {
  const char* member;
  void (*check)(ZamAbstractView& view);
};

inline const ViewMember kViewMembers[] = {
    {"resize",
     [](ZamAbstractView& v) {
       ZamValue resize = call(v, "resize");
       resize.getArguments()[1] = std::uint32_t(123);
       resize.getArguments()[2] = std::uint32_t(77);
       EXPECT_TRUE(v.changeValue(resize));
       EXPECT_EQ(queried(v, "width").toUInt(), 123u);
       EXPECT_EQ(queried(v, "height").toUInt(), 77u);
     }},
    {"move",
     [](ZamAbstractView& v) {
       ZamValue move = call(v, "move");
       move.getArguments()[1] = ZamPoint{5, 6};
       EXPECT_TRUE(v.changeValue(move));
       EXPECT_EQ(queried(v, "x").toInt(), 5);
       EXPECT_EQ(queried(v, "y").toInt(), 6);
     }},
    {"x, y, width and height",
     [](ZamAbstractView& v) {
       EXPECT_TRUE(set(v, "x", std::int32_t(8)));
       EXPECT_TRUE(set(v, "y", std::int32_t(9)));
       EXPECT_TRUE(set(v, "width", std::uint32_t(60)));
       EXPECT_TRUE(set(v, "height", std::uint32_t(40)));
       EXPECT_EQ(queried(v, "x").toInt(), 8);
       EXPECT_EQ(queried(v, "y").toInt(), 9);
       EXPECT_EQ(queried(v, "width").toUInt(), 60u);
       EXPECT_EQ(queried(v, "height").toUInt(), 40u);
     }},
    {"name and className",
     [](ZamAbstractView& v) {
       EXPECT_STREQ(queried(v, "name").toString(), v.getName());
       EXPECT_STREQ(queried(v, "className").toString(), v.getClassInfo()->getName());
     }},
    {"an unknown name", [](ZamAbstractView& v) { expectUnknownNameRefused(v); }},
    {"a method set as a property", [](ZamAbstractView& v) { expectMethodNotSet(v, "resize"); }},
    {"a property run as a method", [](ZamAbstractView& v) { expectPropertyNotRun(v, "width"); }},
};

inline void expectInheritedViewMembers(ZamAbstractView& view) {
  ASSERT_NE(view.getClassInfo(), nullptr);
  for (const ViewMember& row : kViewMembers) {
    SCOPED_TRACE(std::string(view.getClassInfo()->getName()) + ": " + row.member);
    row.check(view);
  }
}

}  // namespace inherited
