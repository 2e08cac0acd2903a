/*
 * Checks how a graphic hands a value to the attributes attached to it. A propagated value goes by
 * class name and by each attribute's own consent, and the result tells whether one took it. The
 * attributes belong to the graphic until they are taken back, which the tests follow through a
 * counter raised by the destructor of a recording subclass.
 */
#include "zamvistra/graphics/internal/ZamValueAttribute.h"

#include "GraphicsBoard.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <string>

namespace {

// Keeps the last value it took; counts its deletions.
class Follower : public ZamValueAttribute {
 public:
  // Keeps both pointers as they are, so the class name and the counter must outlive the object.
  Follower(const char* className, bool accepting, int* deletions)
      : className_(className), accepting_(accepting), deletions_(deletions) {}
  ~Follower() override { ++*deletions_; }
  const char* getClassName() const override { return className_; }
  bool accepts(const ZamGraphic*) const override { return accepting_; }
  // The number and text overloads write to separate members, so a test can tell which one was
  // called. An untouched number stays at -1.
  bool setValue(ZamGraphic*, int value, void* argument) override {
    number = value;
    lastArgument = argument;
    return true;
  }
  bool setValue(ZamGraphic*, const char* value, void*) override {
    text = value;
    return true;
  }
  int number = -1;
  std::string text;
  void* lastArgument = nullptr;

 private:
  const char* className_;
  bool accepting_;
  int* deletions_;
};

TEST(ZamValueAttributeTest, AGraphicWithoutAttributesTakesNoValue) {
  GraphicsBoard b;
  ZamFilledRectangle box(&b.display, ZamRect{0, 0, 5, 5});
  EXPECT_EQ(box.getValueAttributes(), nullptr);
  EXPECT_FALSE(box.propagateAttribute("ZamToggleValueAttribute", 1, nullptr));
  EXPECT_FALSE(box.propagateAttribute("ZamTextFieldValueAttribute", "text", nullptr));
  EXPECT_EQ(box.getProperties(), nullptr);  // asking made no list
}

TEST(ZamValueAttributeTest, OnlyAttributesOfTheClassNameThatAcceptTheGraphicTakeTheValue) {
  GraphicsBoard b;
  int deletions = 0;
  ZamFilledRectangle box(&b.display, ZamRect{0, 0, 5, 5});
  auto* toggle = new Follower("ZamToggleValueAttribute", true, &deletions);
  auto* refusing = new Follower("ZamToggleValueAttribute", false, &deletions);
  auto* field = new Follower("ZamTextFieldValueAttribute", true, &deletions);
  box.addValueAttribute(toggle);
  box.addValueAttribute(refusing);
  box.addValueAttribute(field);
  box.addValueAttribute(field);  // once only
  // Four calls but three entries: adding the same pointer twice would otherwise lead to a double
  // delete when the graphic goes.
  ASSERT_EQ(box.getValueAttributes()->size(), 3u);
  int argument = 0;
  EXPECT_TRUE(box.propagateAttribute("ZamToggleValueAttribute", 1, &argument));
  EXPECT_EQ(toggle->number, 1);
  EXPECT_EQ(toggle->lastArgument, &argument);
  // The refusing one shares the class name with the toggle, so its own refusal is what keeps it at
  // -1; the field is passed over by name.
  EXPECT_EQ(refusing->number, -1);
  EXPECT_EQ(field->number, -1);
  EXPECT_TRUE(box.propagateAttribute("ZamTextFieldValueAttribute", "abc", nullptr));
  EXPECT_EQ(field->text, "abc");
  EXPECT_EQ(toggle->text, "");
  // With no attribute of that name, or with a null name, nothing takes the value and the result is
  // false.
  EXPECT_FALSE(box.propagateAttribute("ZamSliderValueAttribute", 3, nullptr));
  EXPECT_FALSE(box.propagateAttribute(nullptr, 3, nullptr));
}

TEST(ZamValueAttributeTest, TheGraphicDeletesItsAttributesButNotOnesTakenBack) {
  GraphicsBoard b;
  int deletions = 0;
  auto* kept = new Follower("A", true, &deletions);
  {
    ZamFilledRectangle box(&b.display, ZamRect{0, 0, 5, 5});
    box.addValueAttribute(new Follower("A", true, &deletions));
    box.addValueAttribute(kept);
    // Taking it back returns ownership to the test; the second call finds nothing to remove and
    // says so.
    EXPECT_TRUE(box.removeValueAttribute(kept));
    EXPECT_FALSE(box.removeValueAttribute(kept));
    ZamFilledRectangle copy(box);
    EXPECT_EQ(copy.getValueAttributes(), nullptr);  // attributes do not travel with a copy
  }
  // The block's end destroyed the box and its copy: one deletion, for the attribute still
  // attached. Had the copy shared the list, it would be more.
  EXPECT_EQ(deletions, 1);
  delete kept;
  EXPECT_EQ(deletions, 2);
}

}  // namespace
