/*
 * Drives a container as a script would, by accessor name and value instead of direct calls. A
 * ZamValue named after a property is read with queryValue and set with changeValue; one named
 * after a method carries an argument array and is run by changeValue, which leaves the result in
 * slot 0. The tests then compare the outcome with the container's direct interface, its pixels or
 * the accessor descriptions.
 */
#include "zamvistra/graphics/ZamContainer.h"

#include "PanelBoard.h"
#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

namespace {

// Two red boxes, drawn at once: the first covers x 10 to 20, the second x 40 to 50, both y 10 to
// 20.
struct Panel : PanelBoard {
  Panel() {
    first = new ZamFilledRectangle(display.get(), ZamRect{10, 10, 10, 10}, red);
    second = new ZamFilledRectangle(display.get(), ZamRect{40, 10, 10, 10}, red);
    panel.addObject("First", first, true);
    panel.addObject("Second", second, true);
  }
  // The count includes slot 0 for the result, so a method with one argument needs 2. The caller
  // fills the slots from 1 on.
  ZamValue call(const char* name, std::uint16_t count) {
    ZamValue value(name);
    value.setMethod(count);
    return value;
  }
  // Members are initialised before the constructor's body runs, so the body can already use this
  // reference to the base's container.
  ZamContainer& panel = *container;
  ZamGraphic* first;
  ZamGraphic* second;
};

TEST(ZamContainerAccessorsTest, ObjectsByNameIndexAndPosition) {
  Panel p;
  ZamValue cardinal("cardinal");
  p.panel.queryValue(cardinal);
  EXPECT_EQ(cardinal.toUInt(), 2u);
  ZamValue byName = p.call("getObject", 2);
  byName.getArguments()[1] = "Second";
  ASSERT_TRUE(p.panel.changeValue(byName));
  EXPECT_EQ(byName.getArguments()[0].getObject(), p.second);
  ZamValue byIndex = p.call("getObjectAt", 2);
  // There are just two objects, so index 5 finds none: the call still succeeds, with a null object
  // as its result.
  byIndex.getArguments()[1] = std::int32_t(5);
  ASSERT_TRUE(p.panel.changeValue(byIndex));
  EXPECT_EQ(byIndex.getArguments()[0].getObject(), nullptr);
  ZamValue index = p.call("getIndex", 2);
  index.getArguments()[1].setObject(p.second, p.second->getClassInfo());
  ASSERT_TRUE(p.panel.changeValue(index));
  EXPECT_EQ(index.getArguments()[0].toInt(), 1);
  ZamValue under = p.call("contains", 2);
  under.getArguments()[1] = ZamPoint{15, 15};
  ASSERT_TRUE(p.panel.changeValue(under));
  EXPECT_EQ(under.getArguments()[0].getObject(), p.first);
}

TEST(ZamContainerAccessorsTest, ScriptsRemoveObjectsAndMoveTheView) {
  Panel p;
  ZamValue remove = p.call("removeObject", 2);
  remove.getArguments()[1].setObject(p.first, p.first->getClassInfo());
  ASSERT_TRUE(p.panel.changeValue(remove));
  EXPECT_TRUE(remove.getArguments()[0].toBoolean());
  EXPECT_EQ(p.panel.getObjects().size(), 1u);
  // Empties the value before the object it refers to is deleted.
  remove.empty();
  delete p.first;  // given back to the caller
  ZamValue zoom = p.call("zoomView", 4);
  zoom.getArguments()[1] = ZamPoint{0, 0};
  zoom.getArguments()[2] = 2.0f;
  // A vertical scale of 0 means the same as the horizontal one. The second box grows to x 80 to
  // 100 and y 20 to 40, which covers (85, 25); with a vertical scale of 1 it would end at y 20.
  zoom.getArguments()[3] = 0.0f;
  ASSERT_TRUE(p.panel.changeValue(zoom));
  ASSERT_NE(p.panel.getTransformer(), nullptr);
  EXPECT_TRUE(p.inked(85, 25));
  // swap takes two objects and a result slot, so 2 is one short. The call is refused and the
  // reason is kept for ZamGetValueError.
  ZamValue wrong = p.call("swap", 2);
  EXPECT_FALSE(p.panel.changeValue(wrong));
  EXPECT_EQ(ZamGetValueError(), kZamValueWrongArgumentCount);
}

// A method of the view a container is (resize, raise...) is the view's to run: the container
// runs only its own methods.
TEST(ZamContainerAccessorsTest, TheViewsMethodsReachTheViewOfAContainer) {
  Panel p;
  // Three slots: the result, the width and the height.
  ZamValue resize = p.call("resize", 3);
  resize.getArguments()[1] = std::uint32_t(123);
  resize.getArguments()[2] = std::uint32_t(77);
  ASSERT_TRUE(p.panel.changeValue(resize));
  ZamValue width("width");
  ZamValue height("height");
  p.panel.queryValue(width);
  p.panel.queryValue(height);
  EXPECT_EQ(width.toUInt(), 123u);
  EXPECT_EQ(height.toUInt(), 77u);
}

TEST(ZamContainerAccessorsTest, DoubleBufferingDrawsTheSamePixels) {
  Panel p;
  ZamValue buffering("doubleBuffering");
  buffering = true;
  ASSERT_TRUE(p.panel.changeValue(buffering));
  EXPECT_TRUE(p.panel.isDoubleBuffered());
  // Moving the object directly draws nothing. The redraw has to clear its old place at y 10 to 20
  // and show it at y 40 to 50.
  p.first->translate(0, 30);
  p.panel.reDraw(nullptr);
  EXPECT_TRUE(p.inked(15, 45));
  EXPECT_FALSE(p.inked(15, 15));
  EXPECT_TRUE(p.inked(45, 15));
  ZamValue read("doubleBuffering");
  p.panel.queryValue(read);
  EXPECT_TRUE(read.toBoolean());
  // Turning the buffering off returns false and reports no error, so false here is no sign of
  // failure.
  EXPECT_FALSE(p.panel.setDoubleBuffering(false));
  EXPECT_TRUE(p.errors.lines.empty());
}

TEST(ZamContainerAccessorsTest, PropertiesReadSetAndReadAgain) {
  Panel p;
  // The order counts as well as the names, so a new accessor must be entered here at its own
  // place.
  expectAccessorsInOrder(p.panel, {"doubleBuffering", "cardinal", "getObject", "getObjectAt", "getIndex",
                                   "removeObject", "removeObjects", "contains", "swap", "translateView", "zoomView",
                                   "fitToContents", "fit", "redraw", "readFile", "onShow", "onHide", "onClose"});
  expectPropertiesRoundTrip(p.panel, p.display.get(), {{"doubleBuffering", "true"}, {"cardinal", nullptr}});
  EXPECT_TRUE(p.panel.isDoubleBuffered());
  // A panel script is any object; a value that holds none clears it.
  ZamValueInterface script;
  for (const char* name : {"onShow", "onHide", "onClose"}) {
    SCOPED_TRACE(name);
    ZamValue set(name);
    set.setObject(&script);
    EXPECT_TRUE(p.panel.changeValue(set));
    ZamValue read(name);
    p.panel.queryValue(read);
    EXPECT_EQ(read.getObject(), &script);
    ZamValue none(name);
    // A boolean holds no object, so it clears the script. This also keeps the panel, which
    // outlives the local script object, from being left with a pointer to it.
    none = true;
    EXPECT_TRUE(p.panel.changeValue(none));
    p.panel.queryValue(read);
    EXPECT_EQ(read.getObject(), nullptr);
  }
  expectUnknownNameRefused(p.panel);
  // Each method's descriptor: its return slot and its arguments' names, types and first values.
  expectMethodsDescribed(p.panel,
                         {{"getObject", "return:None name:String="},
                          {"getObjectAt", "return:None index:Int=0"},
                          {"getIndex", "return:None object:Object[ZamGraphic]"},
                          {"removeObject", "return:None object:Object[ZamGraphic]"},
                          {"removeObjects", "return:None destroy:Boolean=true"},
                          {"contains", "return:None position:Object[ZamPointValue]"},
                          {"swap", "return:None object1:Object[ZamGraphic] object2:Object[ZamGraphic]"},
                          {"translateView", "return:None dx:Int=0 dy:Int=0"},
                          {"zoomView", "return:None center:Object[ZamPointValue] scaleX:Float=1 scaleY:Float=0"},
                          {"fitToContents", "return:None"},
                          {"fit", "return:None"},
                          {"redraw", "return:None"},
                          {"readFile", "return:None file:String="}});
  // A point can't become a boolean, so doubleBuffering must refuse it.
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(p.panel, "doubleBuffering", point);
}

}  // namespace
