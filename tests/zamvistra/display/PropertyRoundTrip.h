// Reads, sets and reads again the properties of an object by name, as panel
// files and scripts do, from a table of cases in text form; checks the refusal
// of an unknown name, of a value of the wrong type and of a read-only property.
#pragma once

#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

struct PropertyCase {
  const char* name;
  // The value set, in its type's text form; none for a read-only property,
  // whose setting must be refused.
  const char* text;
  // What a query answers afterwards; none when it is the text itself.
  const char* expected = nullptr;
};

// The text a query of the property answers.
inline std::string queriedText(ZamValueInterface& object, const char* name) {
  ZamValue value(ZamGetSymbol(name, 1));
  object.queryValue(value);
  const char* text = value.toString();
  return text ? text : "(none)";
}

// Each case: the query answers the accessor's type, a setting changes what the
// query answers to the expected text (a read-only property refuses it and
// keeps its value).
inline void expectPropertiesRoundTrip(ZamValueInterface& object, ZamDisplay* display,
                                      std::initializer_list<PropertyCase> cases) {
  for (const PropertyCase& c : cases) {
    SCOPED_TRACE(c.name);
    ZamValue value(ZamGetSymbol(c.name, 1));
    ASSERT_TRUE(object.getValueDescriptor(value)) << "no accessor";
    ZamTypeCode type = value.getTypeCode();
    ZamValue before(ZamGetSymbol(c.name, 1));
    object.queryValue(before);
    EXPECT_EQ(before.getTypeCode(), type) << "the query answers another type than the accessor's";
    std::string was = queriedText(object, c.name);
    if (c.text == nullptr) {
      before.setName(ZamGetSymbol(c.name, 1));
      ZamSetValueError(kZamValueNoError, 0);
      EXPECT_FALSE(object.changeValue(before));
      EXPECT_EQ(ZamGetValueError(), kZamValueNotWritable);
      EXPECT_EQ(queriedText(object, c.name), was);
      continue;
    }
    std::string expected = c.expected ? c.expected : c.text;
    ASSERT_NE(was, expected) << "the case would not show a change";
    ASSERT_TRUE(value.fromString(c.text, display)) << c.text;
    EXPECT_TRUE(object.checkValue(value));
    EXPECT_TRUE(object.changeValue(value));
    EXPECT_EQ(queriedText(object, c.name), expected);
  }
}

// A name the class does not know is neither read nor set.
inline void expectUnknownNameRefused(ZamValueInterface& object) {
  ZamValue value(ZamGetSymbol("noSuchProperty", 1));
  ZamSetValueError(kZamValueNoError, 0);
  object.queryValue(value);
  EXPECT_EQ(value.getTypeCode(), ZamTypeCode::None);
  EXPECT_EQ(ZamGetValueError(), kZamValueNoAccessor);
  value = true;
  ZamSetValueError(kZamValueNoError, 0);
  EXPECT_FALSE(object.changeValue(value));
  EXPECT_EQ(ZamGetValueError(), kZamValueNoAccessor);
}

// A value that does not convert to the property's type fails the check.
inline void expectWrongTypeRefused(ZamValueInterface& object, const char* name, const ZamValue& wrong) {
  ZamValue value(wrong);
  value.setName(ZamGetSymbol(name, 1));
  ZamSetValueError(kZamValueNoError, 0);
  EXPECT_FALSE(object.checkValue(value)) << name;
  EXPECT_EQ(ZamGetValueError(), kZamValueMethodOrBadArgument) << name;
}

// The class's own accessors, in this order, one after the other.
inline void expectAccessorsInOrder(ZamValueInterface& object, std::initializer_list<const char*> names) {
  ZamAccessorList accessors;
  object.getAccessors(accessors);
  std::vector<ZamSymbol*> wanted;
  for (const char* name : names) wanted.push_back(ZamGetSymbol(name, 1));
  auto first = std::search(accessors.names.begin(), accessors.names.end(), wanted.begin(), wanted.end());
  EXPECT_NE(first, accessors.names.end()) << "the accessors are not listed in this order";
}

// A value of the listed property's type, in its text form, named `name`.
inline ZamValue valueOfListedType(ZamValueInterface& object, ZamDisplay* display, const char* listedName,
                                  const char* name, const char* text) {
  ZamValue value(ZamGetSymbol(listedName, 1));
  EXPECT_TRUE(object.getValueDescriptor(value)) << listedName << ": no accessor";
  EXPECT_TRUE(value.fromString(text, display)) << text;
  value.setName(ZamGetSymbol(name, 1));
  return value;
}

// A second name of a listed property: it is not in the accessor list,
// yet it reads what the listed name reads and sets the same value; a value the
// listed name refuses it refuses with the same error, keeping the value.
inline void expectUnlistedAlias(ZamValueInterface& object, ZamDisplay* display, const char* alias,
                                const char* listedName, const char* newText, const char* refusedText) {
  SCOPED_TRACE(alias);
  ZamAccessorList accessors;
  object.getAccessors(accessors);
  ZamSymbol* aliasSymbol = ZamGetSymbol(alias, 1);
  bool listed = std::find(accessors.names.begin(), accessors.names.end(), aliasSymbol) != accessors.names.end();
  EXPECT_FALSE(listed) << "the second name is listed";
  EXPECT_EQ(queriedText(object, alias), queriedText(object, listedName));
  ASSERT_NE(queriedText(object, listedName), newText) << "the case would not show a change";
  ZamValue set = valueOfListedType(object, display, listedName, alias, newText);
  EXPECT_TRUE(object.changeValue(set));
  EXPECT_EQ(queriedText(object, listedName), newText);
  ZamValue refusedListed = valueOfListedType(object, display, listedName, listedName, refusedText);
  ZamSetValueError(kZamValueNoError, 0);
  EXPECT_FALSE(object.changeValue(refusedListed));
  int listedError = ZamGetValueError();
  EXPECT_NE(listedError, kZamValueNoError) << refusedText << " is not refused under the listed name";
  ZamValue refused = valueOfListedType(object, display, listedName, alias, refusedText);
  ZamSetValueError(kZamValueNoError, 0);
  EXPECT_FALSE(object.changeValue(refused));
  EXPECT_EQ(ZamGetValueError(), listedError);
  EXPECT_EQ(queriedText(object, listedName), newText);
}

// A method's descriptor in text form: each slot as name, type (with the class an object
// slot wants) and first value, "return:Object[ZamGraphic]" or "index:UInt=0"; "(none)"
// when the name is no method.
inline std::string describedMethod(ZamValueInterface& object, const char* method) {
  ZamValue value(ZamGetSymbol(method, 1));
  if (!object.getValueDescriptor(value) || value.getTypeCode() != ZamTypeCode::Method) return "(none)";
  std::string text;
  for (int i = 0; i < value.getArgumentCount(); ++i) {
    const ZamValue& slot = value.getArguments()[i];
    if (i > 0) text += ' ';
    text += std::string(slot.getName() ? slot.getName()->getName() : "?") + ':' + slot.getType()->getName();
    if (slot.getTypeCode() == ZamTypeCode::Object) {
      text += std::string("[") + (slot.getObjectClass() ? slot.getObjectClass()->getName() : "") + "]";
    } else if (slot.getTypeCode() != ZamTypeCode::None) {
      const char* shown = slot.toString();
      text += std::string("=") + (shown ? shown : "(none)");
    }
  }
  return text;
}

// Each method's descriptor, as describedMethod gives it.
inline void expectMethodsDescribed(ZamValueInterface& object,
                                   std::initializer_list<std::pair<const char*, const char*>> methods) {
  for (const auto& [method, expected] : methods) EXPECT_EQ(describedMethod(object, method), expected) << method;
}
