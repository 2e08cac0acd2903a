// Script access to the attributes of the matrix items.
#include "zamvistra/menus/internal/ZamMatrixItemAccessors.h"

#include "zamvistra/menus/MatrixBoard.h"
#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/graphics/ZamGraphicSet.h"
#include "zamvistra/graphics/shapes/ZamRectangle.h"
#include "zamvistra/menus/internal/ZamBitmapMatrixItem.h"
#include "zamvistra/menus/matrix/ZamDoubleMatrixItem.h"
#include "zamvistra/menus/internal/ZamFilledDoubleMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFilledFloatMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFilledIntMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFilledLabelMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFloatMatrixItem.h"
#include "zamvistra/menus/matrix/ZamGadgetMatrixItem.h"
#include "zamvistra/menus/matrix/ZamIntMatrixItem.h"

#include <gtest/gtest.h>

namespace {

// Checks that scripts can read and write matrix item attributes by name, and that bad names, types
// and values are refused. read() wraps a name in a ZamValue and passes it to queryValue();
// write(), further down, does the same with a text and applyValue(). An attribute that cannot be
// read leaves the value with type None. The reason for a refusal sits in an error code shared by
// all calls, so tests that look at it clear it first. Each test creates a MatrixBoard before its
// items.
ZamValue read(ZamAbstractMatrixItem& item, const char* name) {
  ZamValue value(ZamGetSymbol(name, 1));
  item.queryValue(value);
  return value;
}

}  // namespace

TEST(ZamMatrixItemAccessorsTest, NumbersAreReadAndWrittenByValueAndLabel) {
  MatrixBoard board;
  ZamFloatMatrixItem single(1.0f);
  ZamValue value(ZamGetSymbol("value", 1));
  value = 3.7;
  EXPECT_TRUE(single.applyValue(value));
  // The double 3.7 is narrowed when stored, so the comparison needs the float literal; 3.7f and
  // 3.7 are different numbers.
  EXPECT_EQ(3.7f, single.getValue());
  EXPECT_EQ(ZamTypeCode::Float, read(single, "value").getTypeCode());
  EXPECT_EQ(3.7f, read(single, "value").toFloat());
  EXPECT_STREQ("%.1f", read(single, "format").toString());
  ZamValue format(ZamGetSymbol("format", 1));
  format = "%g";
  EXPECT_FALSE(single.applyValue(format)) << "the format is read only";

  ZamIntMatrixItem whole(42);
  EXPECT_STREQ("42", read(whole, "label").toString());
  ZamValue label(ZamGetSymbol("label", 1));
  // Writing the label goes the other way from reading it: the text is parsed and becomes the
  // value, 17.
  label = "17";
  EXPECT_TRUE(whole.applyValue(label));
  EXPECT_EQ(17, whole.getValue());
  ZamDoubleMatrixItem wide(0.5);
  // Reuses the ZamValue made for "value": its name stays and only the content is replaced. -2.25
  // is exact in binary, so it can be compared for equality.
  value = -2.25;
  EXPECT_TRUE(wide.applyValue(value));
  EXPECT_EQ(-2.25, read(wide, "value").toDouble());
}

TEST(ZamMatrixItemAccessorsTest, ALabelItemWithoutLabelReadsAsAnEmptyValue) {
  MatrixBoard board;
  ZamLabelMatrixItem item(nullptr);
  // A null label is told apart from a text: the type is None, not an empty string.
  EXPECT_EQ(ZamTypeCode::None, read(item, "label").getTypeCode());
  ZamValue label(ZamGetSymbol("label", 1));
  // The escape ends before the q, which is no hexadecimal digit. The byte lies outside ASCII and
  // must come back unchanged.
  label = "Fr\xE9quence";
  EXPECT_TRUE(item.applyValue(label));
  EXPECT_STREQ("Fr\xE9quence", item.getLabel());
  EXPECT_STREQ("Fr\xE9quence", read(item, "label").toString());
}

TEST(ZamMatrixItemAccessorsTest, TextAndNumberItemPropertiesReadSetAndReadAgain) {
  MatrixBoard board;
  ZamDisplay* display = &board.display;
  ZamLabelMatrixItem text("Nord");
  // The list is complete and ordered, so a new accessor on the item has to be added here too.
  expectAccessorsInOrder(text, {"label"});
  expectPropertiesRoundTrip(text, display, {{"label", "Sud"}});
  EXPECT_STREQ(text.getLabel(), "Sud");
  ZamIntMatrixItem whole(42);
  expectAccessorsInOrder(whole, {"label", "value"});
  // The steps run in order on one item, so the last write, "7", is the value checked afterwards.
  expectPropertiesRoundTrip(whole, display, {{"value", "-3"}, {"label", "12"}, {"value", "7"}});
  EXPECT_EQ(whole.getValue(), 7);
  // The label of a number item is its value in its format, which is read only.
  ZamFloatMatrixItem single(1.0f);
  expectAccessorsInOrder(single, {"label", "value", "format"});
  // The third text is what reads back when it differs from what was written, and nullptr marks a
  // read-only property. Writing "7.25" as the label stores 7.25, but the format "%.1f" shows it as
  // "7.2".
  expectPropertiesRoundTrip(single, display, {{"value", "2.5"}, {"label", "7.25", "7.2"}, {"format", nullptr}});
  EXPECT_EQ(single.getValue(), 7.25f);
  ZamDoubleMatrixItem wide(0.5);
  expectAccessorsInOrder(wide, {"label", "value", "format"});
  // The label "3" is stored as 3.0 and reads back with the six decimals of this item's format.
  expectPropertiesRoundTrip(wide, display, {{"value", "-2.25"}, {"label", "3", "3.000000"}, {"format", nullptr}});
  EXPECT_EQ(wide.getValue(), 3.0);
  expectUnknownNameRefused(text);
  ZamAbstractMatrixItem* numbers[] = {&whole, &single, &wide};
  ZamValue point;
  // A point cannot be turned into a number, so one value serves as the wrong type for all three
  // items.
  point = ZamPoint{1, 2};
  for (ZamAbstractMatrixItem* item : numbers) {
    SCOPED_TRACE(item->className());
    expectUnknownNameRefused(*item);
    expectWrongTypeRefused(*item, "value", point);
  }
}

namespace {

// The items whose colours, font, graphic or bitmap scripts write by name.
struct ObjectItems {
  // The shape and the button are also kept as plain pointers, so that tests can look at the very
  // objects the items hold: these constructors keep the object they are given, while a later write
  // of "graphic" stores a copy.
  explicit ObjectItems(ZamDisplay* display)
      : shape(new ZamRectangle(display, ZamRect{0, 0, 10, 10})),
        graphic(shape),
        empty(nullptr),
        group(new ZamGraphicSet()),
        button(new ZamButton(display, "OK", ZamRect{0, 0, 40, 20}, 2)),
        gadget(button),
        bitmap(new ZamBitmap(display, 4, 4, 1), false, display->getDefaultPalette()),
        filled(display->getDefaultPalette(), "text"),
        number(display->getDefaultPalette(), 3) {}
  // Must stay declared before graphic, as button must before gadget: members are initialised in
  // declaration order, and each item is built from the pointer above it.
  ZamRectangle* shape;
  ZamGraphicMatrixItem graphic;
  // Holds no graphic, so there is nothing to set a font on and the write is refused with 7.
  ZamGraphicMatrixItem empty;
  // Holds a set of graphics, for which a colour is refused with 7 as well.
  ZamGraphicMatrixItem group;
  ZamButton* button;
  ZamGadgetMatrixItem gadget;
  ZamBitmapMatrixItem bitmap;
  ZamFilledLabelMatrixItem filled;
  ZamFilledIntMatrixItem number;
};

// Passes the text as it is and leaves the item to look up the colour, font or bitmap of that name.
// The result tells whether the item accepted it.
bool write(ZamAbstractMatrixItem& item, const char* name, const char* text) {
  ZamValue value(ZamGetSymbol(name, 1));
  value = text;
  // Clears the shared error, so that a code read after a refusal belongs to this write and not to
  // an earlier one.
  ZamSetValueError(0, 0);
  return item.applyValue(value);
}

}  // namespace

TEST(ZamMatrixItemAccessorsTest, ColoursFontsAndBitmapsAreWrittenByNameOrRefusedWithTheirError) {
  MatrixBoard board;
  ZamDisplay* display = &board.display;
  ObjectItems items(display);
  ZamColor* red = display->getColor("red");
  const char* font = display->getDefaultPalette()->font()->getName();
  // The name comes from a font already in use, so looking it up must succeed; the pointer is
  // compared with the shape's font at the end.
  ZamFont* named = display->getFont(font);
  // Kept to show that a refused write leaves the palette alone.
  ZamPalette* shapeBefore = items.shape->getPalette();
  struct Case {
    // Rows share these items, so writes add up: the graphic gets its colour in one row and its
    // font in the next, and both are checked after the loop.
    ZamAbstractMatrixItem* item;
    const char* accessor;
    const char* text;
    bool written;
    // A name that finds no colour or bitmap gives 5, the code checked as kZamValueNull in the
    // filled item test. The bitmap item gives 1 for "font", an accessor it does not have.
    int error;
  };
  const Case cases[] = {
      {&items.graphic, "foreground", "no such colour", false, 5},
      {&items.graphic, "foreground", "red", true, 0},
      {&items.graphic, "font", font, true, 0},
      {&items.empty, "font", font, false, 7},
      {&items.group, "background", "red", false, 7},
      {&items.gadget, "background", "red", true, 0},
      {&items.bitmap, "background", "no such colour", false, 5},
      {&items.bitmap, "foreground", "red", true, 0},
      {&items.bitmap, "bitmap", "no such bitmap", false, 5},
      {&items.bitmap, "font", font, false, 1},
      {&items.filled, "background", "no such colour", false, 5},
      {&items.filled, "foreground", "red", true, 0},
      {&items.filled, "label", "other", true, 0},
      {&items.number, "background", "red", true, 0},
      {&items.number, "value", "12", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.item->className() << " " << c.accessor << " " << c.text);
    EXPECT_EQ(write(*c.item, c.accessor, c.text), c.written);
    // Starts at a value that is not expected, so the 0 below must have been stored by
    // ZamGetValueError().
    int detail = -1;
    if (!c.written) {
      EXPECT_EQ(ZamGetValueError(&detail), c.error);
      EXPECT_EQ(detail, 0);
    }
    // The comparison only makes sense before an accepted write to the shape, so the refused row
    // has to stay ahead of the one that writes red.
    if (c.item == &items.graphic && !c.written) {
      EXPECT_EQ(items.shape->getPalette(), shapeBefore);
    }
  }
  EXPECT_EQ(items.shape->getPalette()->foreground(), red);
  EXPECT_EQ(items.shape->getPalette()->font(), named);
  // Writing through the gadget item changed the palette of the button itself.
  EXPECT_EQ(items.button->getPalette()->background(), red);
  EXPECT_EQ(items.bitmap.getItemPalette()->foreground(), red);
  EXPECT_EQ(items.filled.fill().palette()->foreground(), red);
  EXPECT_STREQ(items.filled.getLabel(), "other");
  EXPECT_EQ(items.number.fill().palette()->background(), red);
  EXPECT_EQ(items.number.getValue(), 12);
}

TEST(ZamMatrixItemAccessorsTest, GraphicGadgetAndBitmapItemsAnswerTheirObjectsAndFlags) {
  MatrixBoard board;
  ZamDisplay* display = &board.display;
  ObjectItems items(display);
  EXPECT_EQ(read(items.graphic, "graphic").getObject(), items.shape);
  EXPECT_EQ(read(items.empty, "graphic").getTypeCode(), ZamTypeCode::None);
  // Takes the column first. Two different numbers make a swap of focusRow and focusColumn show up.
  items.gadget.setFocusCell(2, 5);
  items.gadget.setHasFocus(true);
  EXPECT_EQ(read(items.gadget, "focusRow").toUInt(), 5u);
  EXPECT_EQ(read(items.gadget, "focusColumn").toUInt(), 2u);
  EXPECT_TRUE(read(items.gadget, "hasFocus").toBoolean());
  EXPECT_TRUE(read(items.gadget, "interactive").toBoolean());
  ZamValue interactive(ZamGetSymbol("interactive", 1));
  interactive = false;
  EXPECT_TRUE(items.gadget.applyValue(interactive));
  EXPECT_FALSE(items.gadget.isInteractive());
  EXPECT_EQ(read(items.bitmap, "bitmap").getObject(), items.bitmap.getBitmap());
  EXPECT_FALSE(read(items.bitmap, "transparent").toBoolean());
  ZamValue transparent(ZamGetSymbol("transparent", 1));
  transparent = true;
  EXPECT_TRUE(items.bitmap.applyValue(transparent));
  EXPECT_TRUE(items.bitmap.isTransparent());
  // The graphic is described by its class: a gadget item takes only gadgets.
  ZamValue described(ZamGetSymbol("graphic", 1));
  EXPECT_TRUE(items.gadget.getValueDescriptor(described));
  EXPECT_EQ(described.getObjectClass(), ZamGadget::classInfo());
  EXPECT_TRUE(items.graphic.getValueDescriptor(described));
  EXPECT_EQ(described.getObjectClass(), ZamGraphic::classInfo());
  ZamRectangle other(display, ZamRect{0, 0, 5, 5});
  ZamValue shape(ZamGetSymbol("graphic", 1));
  shape.setObject(&other, other.getClassInfo());
  // A rectangle is a graphic but not a gadget, so the gadget item refuses it and keeps its button,
  // while the plain graphic item below takes the same value.
  EXPECT_FALSE(items.gadget.applyValue(shape));
  EXPECT_EQ(items.gadget.getGraphic(), items.button);
  EXPECT_TRUE(items.graphic.applyValue(shape));
  ASSERT_NE(items.graphic.getGraphic(), nullptr);
  // The rectangle is a local of this test, so an item that kept the pointer would hold a dead
  // object once it goes out of scope.
  EXPECT_NE(items.graphic.getGraphic(), &other) << "the item keeps a copy of its own";
  ZamButton button(display, "Other", ZamRect{0, 0, 40, 20}, 2);
  ZamValue gadget(ZamGetSymbol("graphic", 1));
  gadget.setObject(&button, button.getClassInfo());
  EXPECT_TRUE(items.gadget.applyValue(gadget));
  // The button given at construction has been replaced, again by a copy.
  EXPECT_NE(items.gadget.getGraphic(), items.button);
}

TEST(ZamMatrixItemAccessorsTest, GraphicItemPropertiesReadSetAndReadAgain) {
  MatrixBoard board;
  ZamDisplay* display = &board.display;
  ObjectItems items(display);
  ZamGraphicMatrixItem& item = items.graphic;
  expectAccessorsInOrder(item, {"foreground", "background", "font", "graphic"});
  // The graphic is an object: set by value, kept as a copy of its own.
  ZamRectangle other(display, ZamRect{0, 0, 5, 5});
  ZamValue graphic(ZamGetSymbol("graphic", 1));
  graphic.setObject(&other, other.getClassInfo());
  EXPECT_TRUE(item.checkValue(graphic));
  EXPECT_TRUE(item.changeValue(graphic));
  ZamValue again = read(item, "graphic");
  EXPECT_EQ(again.getTypeCode(), ZamTypeCode::Object);
  EXPECT_EQ(again.getObject(), item.getGraphic());
  EXPECT_NE(item.getGraphic(), &other);
  // The colours and the font are written, never read.
  for (const char* name : {"foreground", "background", "font"}) {
    // Without this reset, an error left by the previous name could pass for the one expected here.
    ZamSetValueError(kZamValueNoError, 0);
    EXPECT_EQ(read(item, name).getTypeCode(), ZamTypeCode::None) << name;
    EXPECT_EQ(ZamGetValueError(), kZamValueNotReadable) << name;
  }
  expectUnknownNameRefused(item);
  ZamValue flag;
  flag = true;
  // A boolean is neither an object nor the name of a colour, so it is wrong for both properties.
  expectWrongTypeRefused(item, "graphic", flag);
  expectWrongTypeRefused(item, "foreground", flag);
}

TEST(ZamMatrixItemAccessorsTest, GadgetItemPropertiesReadSetAndReadAgain) {
  MatrixBoard board;
  ZamDisplay* display = &board.display;
  ObjectItems items(display);
  ZamGadgetMatrixItem& item = items.gadget;
  // The graphic is listed again by the gadget item, described as a gadget.
  expectAccessorsInOrder(item, {"foreground", "background", "font", "graphic", "graphic", "interactive", "hasFocus",
                                "focusRow", "focusColumn"});
  // Set before the round trip, whose read-only entries must not change it: focusRow still reads
  // "5" afterwards.
  item.setFocusCell(2, 5);
  expectPropertiesRoundTrip(
      item, display,
      {{"interactive", "false"}, {"hasFocus", nullptr}, {"focusRow", nullptr}, {"focusColumn", nullptr}});
  EXPECT_FALSE(item.isInteractive());
  EXPECT_EQ(queriedText(item, "focusRow"), "5");
  EXPECT_EQ(read(item, "graphic").getObject(), items.button);
  expectUnknownNameRefused(item);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(item, "interactive", point);
  ZamRectangle shape(display, ZamRect{0, 0, 5, 5});
  ZamValue notAGadget;
  notAGadget.setObject(&shape, shape.getClassInfo());
  // The value has the right type code, an object, but its class is not a gadget, which is refused
  // as a wrong type too.
  expectWrongTypeRefused(item, "graphic", notAGadget);
}

TEST(ZamMatrixItemAccessorsTest, BitmapItemPropertiesReadSetAndReadAgain) {
  MatrixBoard board;
  ZamDisplay* display = &board.display;
  ObjectItems items(display);
  ZamBitmapMatrixItem& item = items.bitmap;
  expectAccessorsInOrder(item, {"foreground", "background", "bitmap", "transparent"});
  expectPropertiesRoundTrip(item, display, {{"bitmap", "default"}, {"transparent", "true"}});
  // The item holds the display's own bitmap of that name, not a copy, so the pointers are equal.
  EXPECT_EQ(item.getBitmap(), display->getBitmap("default"));
  EXPECT_TRUE(item.isTransparent());
  ZamSetValueError(kZamValueNoError, 0);
  EXPECT_EQ(read(item, "foreground").getTypeCode(), ZamTypeCode::None);
  EXPECT_EQ(ZamGetValueError(), kZamValueNotReadable);
  expectUnknownNameRefused(item);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(item, "transparent", point);
}

TEST(ZamMatrixItemAccessorsTest, FilledItemPropertiesReadSetAndReadAgain) {
  MatrixBoard board;
  ZamDisplay* display = &board.display;
  ZamPalette* palette = display->getDefaultPalette();
  // The four items start from the same palette; what each one uses after a write is read back
  // through its own fill.
  ZamFilledLabelMatrixItem text(palette, "Nord");
  ZamFilledIntMatrixItem whole(palette, 42);
  ZamFilledFloatMatrixItem single(palette, 1.0f);
  ZamFilledDoubleMatrixItem wide(palette, 0.5);
  // The fill's colours and font follow the unfilled kind's own properties.
  expectAccessorsInOrder(text, {"label", "foreground", "background", "font"});
  expectAccessorsInOrder(whole, {"label", "value", "foreground", "background", "font"});
  expectAccessorsInOrder(single, {"label", "value", "format", "foreground", "background", "font"});
  expectAccessorsInOrder(wide, {"label", "value", "format", "foreground", "background", "font"});
  expectPropertiesRoundTrip(text, display, {{"label", "Sud"}});
  expectPropertiesRoundTrip(whole, display, {{"value", "-3"}, {"label", "12"}});
  expectPropertiesRoundTrip(single, display, {{"value", "2.5"}, {"format", nullptr}});
  expectPropertiesRoundTrip(wide, display, {{"value", "-2.25"}, {"format", nullptr}});
  const char* font = palette->font()->getName();
  ZamColor* red = display->getColor("red");
  ZamColor* blue = display->getColor("blue");
  // Held here: a colour no palette holds any more is freed, and a wrong
  // setter would leave the comparisons below with a freed one.
  red->lock();
  blue->lock();
  // Runs parallel to items below: entry i of both must be the same item, and the loop count must
  // follow when a kind is added.
  const ZamMatrixItemFill* fills[] = {&text.fill(), &whole.fill(), &single.fill(), &wide.fill()};
  ZamAbstractMatrixItem* items[] = {&text, &whole, &single, &wide};
  ZamValue point;
  point = ZamPoint{1, 2};
  for (int i = 0; i < 4; ++i) {
    ZamAbstractMatrixItem& item = *items[i];
    SCOPED_TRACE(item.className());
    // The colours and the font are written, never read.
    for (const char* name : {"foreground", "background", "font"}) {
      ZamSetValueError(kZamValueNoError, 0);
      EXPECT_EQ(read(item, name).getTypeCode(), ZamTypeCode::None) << name;
      EXPECT_EQ(ZamGetValueError(), kZamValueNotReadable) << name;
      expectWrongTypeRefused(item, name, point);
    }
    EXPECT_TRUE(write(item, "foreground", "red"));
    EXPECT_TRUE(write(item, "background", "blue"));
    EXPECT_TRUE(write(item, "font", font));
    // Checked after all three writes, so a write that dropped the colour or font set before it
    // would show.
    EXPECT_EQ(fills[i]->palette()->foreground(), red);
    EXPECT_EQ(fills[i]->palette()->background(), blue);
    EXPECT_EQ(fills[i]->palette()->font(), display->getFont(font));
    EXPECT_FALSE(write(item, "background", "no such colour"));
    EXPECT_EQ(ZamGetValueError(), kZamValueNull);
    // The refused name must leave the blue written before it in place.
    EXPECT_EQ(fills[i]->palette()->background(), blue);
    expectUnknownNameRefused(item);
  }
  // Each lock is given back once the last comparison is done. The loop uses EXPECT checks, which
  // do not leave the test, so a failure there still reaches these lines.
  red->unLock();
  blue->unLock();
}
