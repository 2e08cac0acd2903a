/*
 * These tests read and change a view through named values instead of direct method calls. A
 * ZamValue carries a name and a value: queryValue() fills it from the view, and changeValue()
 * applies it or returns false and leaves an error code. Methods such as resize go the same way,
 * but need a descriptor that supplies their argument slots. Changes of geometry are followed by a
 * dispatch before the view is asked again, and the switch of the display's current view is checked
 * as well.
 */
#include "zamvistra/display/views/ZamView.h"

#include "zamvistra/display/DisplayFixture.h"
#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/values/ZamPointValue.h"
#include "zamvistra/display/values/ZamRectValue.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/views/ZamEventLoop.h"

#include <gtest/gtest.h>

namespace {

class ZamViewAccessorsTest : public DisplayFixture {
 protected:
  // Each call makes a new top view that the test has to delete itself.
  ZamView* makeTop() {
    return new ZamView(display.get(), "acc", "Title", ZamRect{40, 30, 120, 80}, ZamViewPopup, true, 0);
  }
};

TEST_F(ZamViewAccessorsTest, ReadsGeometryAndFlags) {
  ZamView* view = makeTop();
  // Numbers, flags and strings are all compared as text, since toString() converts each kind.
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {{"x", "40"},          {"y", "30"},           {"width", "120"},        {"height", "80"},
               {"grab", "false"},    {"scrolled", "false"}, {"sensitive", "true"},   {"title", "Title"},
               {"isModal", "false"}, {"name", "acc"},       {"className", "ZamView"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The name chosen here selects which property queryValue() reads.
    ZamValue value(c.name);
    view->queryValue(value);
    ASSERT_NE(value.toString(), nullptr);
    EXPECT_STREQ(value.toString(), c.text);
  }
  ZamValue box("globalBBox");
  view->queryValue(box);
  // A rectangle comes back as an object and not as plain text, so its type is checked before it is
  // read.
  auto* rect = dynamic_cast<ZamRectValue*>(box.getObject());
  ASSERT_NE(rect, nullptr);
  // The view is a top-level popup, so its global box equals the rectangle it was created with.
  EXPECT_EQ(rect->rect(), (ZamRect{40, 30, 120, 80}));
  delete view;
}

TEST_F(ZamViewAccessorsTest, WritesMoveResizeAndRefuseReadOnlyOnes) {
  ZamView* view = makeTop();
  ZamValue width("width");
  width = std::uint32_t(200);
  EXPECT_TRUE(view->changeValue(width));
  ZamDispatchPending();
  EXPECT_EQ(view->width(), 200u);
  // The box can be read, but position and size are changed through their own properties. The error
  // code tells this refusal from one caused by a wrong type or name.
  ZamValue box("globalBBox");
  box = ZamRect{0, 0, 1, 1};
  EXPECT_FALSE(view->changeValue(box));
  EXPECT_EQ(ZamGetValueError(), kZamValueNotWritable);
  ZamValue call("resize");
  // Fills in the argument slots that belong to the method; without this step there would be
  // nothing to assign to.
  ASSERT_TRUE(view->getValueDescriptor(call));
  ASSERT_EQ(call.getArgumentCount(), 3);
  // Width and height sit in slots 1 and 2 of the three, so the first argument is not at index 0.
  call.getArguments()[1] = std::uint32_t(60);
  call.getArguments()[2] = std::uint32_t(50);
  EXPECT_TRUE(view->changeValue(call));
  ZamDispatchPending();
  EXPECT_EQ(view->width(), 60u);
  EXPECT_EQ(view->height(), 50u);
  ZamValue sensitive("sensitive");
  sensitive = false;
  EXPECT_TRUE(view->changeValue(sensitive));
  // The property reaches the system window too, which stops being enabled, and not just a flag in
  // the view.
  EXPECT_FALSE(ws().isEnabled(view->getSystemView()));
  delete view;
}

TEST_F(ZamViewAccessorsTest, TheCurrentViewSwitchTellsTheOldView) {
  ZamView* first = makeTop();
  ZamView* second = makeTop();
  // Counts only the notices of a current view switch; other events that reach the callback are
  // ignored.
  int told = 0;
  first->addInputCallback(
      [](ZamView*, ZamEvent* event, void* argument) {
        if (event->type == ZamCurrentViewChanged) ++*static_cast<int*>(argument);
      },
      &told);
  // Returns 0 as no view was current before, while the next call returns 1 because it replaces
  // first.
  EXPECT_EQ(first->setCurrent(), 0);
  EXPECT_EQ(second->setCurrent(), 1);
  // One notice in all: first hears that it was replaced, but not that it became current.
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(first->isCurrent());
  EXPECT_TRUE(second->isCurrent());
  EXPECT_EQ(display->getCurrentView(), second);
  // Deleting the current view leaves the display with none. It does not fall back to first, and
  // the display keeps no pointer to the deleted view.
  delete second;
  EXPECT_EQ(display->getCurrentView(), nullptr);
  delete first;
}

TEST_F(ZamViewAccessorsTest, PropertiesReadSetAndReadAgain) {
  ZamView* view = makeTop();
  // The order is part of the check, so a new accessor has to be entered here at its own place in
  // the sequence.
  expectAccessorsInOrder(*view, {"x",
                                 "y",
                                 "width",
                                 "height",
                                 "background",
                                 "backgroundBitmap",
                                 "boundingBox",
                                 "globalBBox",
                                 "grab",
                                 "scrolled",
                                 "sensitive",
                                 "sizeVisible",
                                 "move",
                                 "resize",
                                 "ensurePointVisible",
                                 "ensureRectVisible",
                                 "raise",
                                 "lower",
                                 "visible",
                                 "title",
                                 "iconified",
                                 "isModal",
                                 "showModal"});
  expectPropertiesRoundTrip(*view, display.get(),
                            {{"x", "12"},
                             {"y", "14"},
                             {"width", "90"},
                             {"height", "70"},
                             {"background", "red"},
                             {"grab", nullptr},
                             {"scrolled", nullptr},
                             {"sensitive", "false"},
                             {"title", "Other"},
                             {"iconified", "true"},
                             {"isModal", nullptr}});
  expectUnknownNameRefused(*view);
  ZamValue point;
  // A point cannot be turned into a flag, so assigning it to sensitive must be refused.
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(*view, "sensitive", point);
  // "visible" answers whether the view was shown; setting it hides the window.
  ZamValue visible("visible");
  visible = false;
  EXPECT_TRUE(view->changeValue(visible));
  EXPECT_FALSE(ws().isVisible(view->getSystemView()));
  ZamValue raise("raise");
  // Unlike resize above, raise is given a plain value with no descriptor, and that is refused with
  // an error code of its own.
  raise = true;
  EXPECT_FALSE(view->changeValue(raise)) << "a method is not set as a plain value";
  EXPECT_EQ(ZamGetValueError(), kZamValueNotAPlainValue);
  delete view;
}

}  // namespace
