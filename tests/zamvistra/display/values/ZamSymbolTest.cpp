/*
 * Checks the process-wide records that values rest on: interned symbols, and class records found
 * by name. Symbols are compared by pointer, so one name must lead to one symbol. Class records
 * enter the registry when constructed and leave it when deleted, which is why the tests use names
 * of their own and delete what they make, subclasses before the superclasses they point to. Where
 * a warning or error is expected, an ErrorRecorder is set up first to collect the lines.
 */
#include "zamvistra/display/values/ZamSymbol.h"

#include "zamvistra/display/ErrorRecorder.h"
#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ZamSymbolTest, InternsEachNameOnce) {
  // With 0 the lookup creates nothing and gives null for an unknown name. This holds only while
  // nothing else in the process has interned the name, so it must be unique to this test.
  EXPECT_EQ(ZamGetSymbol("symbolTestWidth", 0), nullptr);
  std::string name = "symbolTestWidth";
  ZamSymbol* symbol = ZamGetSymbol(name.c_str(), 1);
  ASSERT_NE(symbol, nullptr);
  name[0] = 'X';  // the symbol keeps its own copy
  EXPECT_STREQ(symbol->getName(), "symbolTestWidth");
  EXPECT_EQ(ZamGetSymbol("symbolTestWidth", 0), symbol);
  EXPECT_EQ(ZamGetSymbol("symbolTestWidth", 1), symbol);
  EXPECT_NE(ZamGetSymbol("symbolTestHeight", 1), symbol);
}

TEST(ZamClassInfoTest, FirstRegistrationWinsAndTheCounterAdvances) {
  ErrorRecorder recorder;
  auto* first = new ZamClassInfo("TestGraphic", nullptr);
  auto* second = new ZamClassInfo("TestGraphic", nullptr);
  // A duplicate still uses up a registration number, although it is not entered under its name.
  EXPECT_EQ(second->getRegistrationNumber(), first->getRegistrationNumber() + 1);
  EXPECT_EQ(ZamClassInfo::getClassInfo("TestGraphic"), first);
  delete second;  // never entered: the first stays registered
  EXPECT_EQ(ZamClassInfo::getClassInfo("TestGraphic"), first);
  ASSERT_EQ(recorder.lines.size(), 1u);
  EXPECT_EQ(recorder.lines[0], "W:ZamClassInfo::ZamClassInfo: class TestGraphic is already registered");
  delete first;
  EXPECT_EQ(ZamClassInfo::getClassInfo("TestGraphic"), nullptr);
}

TEST(ZamClassInfoTest, SubtypesFollowTheSuperclassChain) {
  auto* root = new ZamClassInfo("TestAbstractView", nullptr);
  auto* view = new ZamClassInfo("TestView", root);
  auto* other = new ZamClassInfo("TestOther", nullptr);
  EXPECT_TRUE(view->isSubtypeOf("TestAbstractView"));
  EXPECT_TRUE(view->isSubtypeOf(view));
  EXPECT_FALSE(root->isSubtypeOf("TestView"));
  EXPECT_FALSE(view->isSubtypeOf(other));
  EXPECT_FALSE(view->isSubtypeOf(static_cast<const ZamClassInfo*>(nullptr)));
  ErrorRecorder recorder;
  EXPECT_FALSE(view->isSubtypeOf("NoSuchClassAnywhere"));  // silent
  EXPECT_TRUE(recorder.lines.empty());
  // A null class is an error and is reported, unlike the unknown class name above, which simply
  // gives false.
  EXPECT_FALSE(ZamClassInfo::isSubtypeOf(nullptr, "TestView"));
  EXPECT_FALSE(ZamClassInfo::isSubtypeOf(nullptr, view));
  EXPECT_EQ(recorder.lines,
            (std::vector<std::string>{"E:ZamClassInfo::isSubtypeOf: TestView not properly registered",
                                      "E:ZamClassInfo::isSubtypeOf: class of object is not registered"}));
  delete other;
  delete view;
  delete root;
}

TEST(ZamPropClassInfoTest, PropertiesInheritAndShadow) {
  ZamSymbol* key = ZamGetSymbol("testColour", 1);
  auto* parent = new ZamPropClassInfo("TestPropParent", nullptr);
  auto* child = new ZamPropClassInfo("TestPropChild", parent);
  EXPECT_FALSE(child->removeProperty(key));  // no list yet
  parent->addProperty(key, 1);
  EXPECT_EQ(child->getProperty(key, true), 1u);
  // Zero stands for no property when the parent is left out of the search.
  EXPECT_EQ(child->getProperty(key, false), 0u);
  EXPECT_EQ(child->hasProperty(key, true), parent);
  EXPECT_EQ(child->hasProperty(key, false), nullptr);
  child->addProperty(key, 2);
  // A second value for the same key goes in front of the first and does not replace it. One
  // removal therefore takes away 3 and brings back 2, not the parent's 1.
  child->addProperty(key, 3);
  EXPECT_EQ(child->getProperty(key, false), 3u);
  EXPECT_TRUE(child->removeProperty(key));
  EXPECT_EQ(child->getProperty(key, false), 2u);
  delete child;
  delete parent;
}

TEST(ZamPropClassInfoTest, DeleteCallbacksRunInOrder) {
  std::vector<int> calls;
  auto* record = new ZamPropClassInfo("TestPropCallbacks", nullptr);
  // The callback lambda captures nothing, so it cannot reach the local vector. The static pointer
  // gives it a way there and is set anew on each run.
  static std::vector<int>* sink;
  sink = &calls;
  int one = 1, two = 2;
  ZamDeleteCallback callback = [](ZamClassInfo* info, void* argument) {
    EXPECT_STREQ(info->getName(), "TestPropCallbacks");
    sink->push_back(*static_cast<int*>(argument));
  };
  record->addDeleteCallback(callback, &one);
  record->addDeleteCallback(callback, &two);
  delete record;
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

}  // namespace
