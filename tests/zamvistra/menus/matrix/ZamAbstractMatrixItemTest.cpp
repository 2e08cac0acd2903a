/*
 * Makes matrix items of several kinds on their own, outside any matrix, and holds their text, type
 * number, copies and ownership rules against fixed expectations. Most tests go through the base
 * class pointer, so the label, type and copy calls are exercised as virtual behaviour of the kind
 * behind it. Where an item needs colours or a display, a MatrixBoard supplies them and records the
 * library's warnings and errors as lines to compare. The texts of numeric items live in buffers
 * shared by all items of a kind, which decides the order in which labels may be read.
 */
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/graphics/shapes/ZamRectangle.h"
#include "zamvistra/menus/MatrixBoard.h"
#include "zamvistra/menus/internal/ZamBitmapMatrixItem.h"
#include "zamvistra/menus/internal/ZamFilledDoubleMatrixItem.h"
#include "zamvistra/menus/matrix/ZamDoubleMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFilledFloatMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFilledIntMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFilledLabelMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFloatMatrixItem.h"
#include "zamvistra/menus/matrix/ZamGadgetMatrixItem.h"
#include "zamvistra/menus/matrix/ZamIntMatrixItem.h"
#include "zamvistra/menus/matrix/ZamLabelMatrixItem.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <initializer_list>
#include <cstring>
#include <memory>
#include <string>

TEST(ZamAbstractMatrixItemTest, EachKindShowsItsValueInItsFormatUnderItsTypeNumber) {
  MatrixBoard board;
  ZamPalette* ink = board.palette("yellow", "blue");
  // The table holds factories and not items, so each item is made and destroyed within its own
  // pass of the loop. The expected texts fix the formats: floats show one digit after the point,
  // doubles six. -0.25 lies exactly between -0.2 and -0.3 and is expected as "-0.2".
  static const struct {
    std::function<ZamAbstractMatrixItem*(ZamPalette*)> make;
    const char* className;
    std::uint16_t type;
    const char* label;
  } cases[] = {
      {[](ZamPalette*) { return new ZamLabelMatrixItem("Paris"); }, "ZamLabelMatrixItem", 1, "Paris"},
      {[](ZamPalette*) { return new ZamIntMatrixItem(-7); }, "ZamIntMatrixItem", 2, "-7"},
      {[](ZamPalette*) { return new ZamFloatMatrixItem(2.5f); }, "ZamFloatMatrixItem", 3, "2.5"},
      {[](ZamPalette* p) { return new ZamFilledLabelMatrixItem(p, "Lyon"); }, "ZamFilledLabelMatrixItem", 6, "Lyon"},
      {[](ZamPalette* p) { return new ZamFilledIntMatrixItem(p, 12); }, "ZamFilledIntMatrixItem", 7, "12"},
      {[](ZamPalette* p) { return new ZamFilledFloatMatrixItem(p, -0.25f); }, "ZamFilledFloatMatrixItem", 8, "-0.2"},
      {[](ZamPalette*) { return new ZamDoubleMatrixItem(1); }, "ZamDoubleMatrixItem", 10, "1.000000"},
      {[](ZamPalette* p) { return new ZamFilledDoubleMatrixItem(p, 0.5); }, "ZamFilledDoubleMatrixItem", 11,
       "0.500000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    std::unique_ptr<ZamAbstractMatrixItem> item(c.make(ink));
    EXPECT_STREQ(c.className, item->className());
    EXPECT_EQ(c.type, item->getType());
    EXPECT_STREQ(c.label, item->getLabel());
    // The copy is held against the table's text and not against item->getLabel(): int, float and
    // double items return a shared buffer, so two such labels would be equal whatever the copy
    // held.
    std::unique_ptr<ZamAbstractMatrixItem> copy(item->copy());
    EXPECT_STREQ(c.className, copy->className());
    EXPECT_STREQ(c.label, copy->getLabel());
  }
  // The palette is given back after the loop, when the items and copies made with it are already
  // destroyed.
  ink->unLock();
}

TEST(ZamAbstractMatrixItemTest, SetLabelReadsNumbersTheWayTheCConversionsDo) {
  // Every numeric case starts from 5, a value no case expects, so a setLabel that did nothing
  // would show. Text without a leading number gives zero ("abc" gives "0"), trailing text is
  // ignored ("42 km" gives "42"), and an integer out of range stops at the nearest int limit, so
  // 99999999999 becomes 2147483647. Doubles accept an exponent: -1.25e1 is -12.5.
  static const struct {
    std::function<ZamAbstractMatrixItem*()> make;
    const char* text;
    const char* label;
  } cases[] = {
      {[] { return new ZamIntMatrixItem(5); }, "abc", "0"},
      {[] { return new ZamIntMatrixItem(5); }, "42 km", "42"},
      {[] { return new ZamIntMatrixItem(5); }, "99999999999", "2147483647"},
      {[] { return new ZamIntMatrixItem(5); }, "-99999999999", "-2147483648"},
      {[] { return new ZamFloatMatrixItem(5); }, "3.5", "3.5"},
      {[] { return new ZamFloatMatrixItem(5); }, "x3", "0.0"},
      {[] { return new ZamDoubleMatrixItem(5); }, "-1.25e1", "-12.500000"},
      {[] { return new ZamLabelMatrixItem("old"); }, "new", "new"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::unique_ptr<ZamAbstractMatrixItem> item(c.make());
    item->setLabel(c.text);
    EXPECT_STREQ(c.label, item->getLabel());
  }
}

TEST(ZamAbstractMatrixItemTest, NumericKindsShareOneTextBufferPerKind) {
  ZamIntMatrixItem first(1), second(2);
  const char* a = first.getLabel();
  const char* b = second.getLabel();
  // On two char pointers EXPECT_EQ compares addresses, while EXPECT_STREQ compares the characters.
  EXPECT_EQ(a, b);
  // The pointer came from first, whose value is 1, but second.getLabel() has since written over
  // the buffer. A label that must outlive the next getLabel() of the same kind has to be copied.
  EXPECT_STREQ("2", a);
  ZamFloatMatrixItem firstFloat(1.5f), secondFloat(2.5f);
  ZamDoubleMatrixItem firstDouble(1.5), secondDouble(2.5);
  const char* floats = firstFloat.getLabel();
  EXPECT_EQ(floats, secondFloat.getLabel());
  const char* doubles = firstDouble.getLabel();
  EXPECT_EQ(doubles, secondDouble.getLabel());
  EXPECT_NE(floats, doubles);
  EXPECT_NE(floats, a);
  // The last float label asked for was that of secondFloat, so the shared buffer now reads 2.5 and
  // not 1.5. The doubles behave alike in a buffer of their own.
  EXPECT_STREQ("2.5", floats);
  EXPECT_STREQ("2.500000", doubles);
  // A text handed over without a copy is read, then let go.
  for (ZamAbstractMatrixItem* item : std::initializer_list<ZamAbstractMatrixItem*>{&firstFloat, &firstDouble}) {
    // Three characters and the terminator. The test does not free the array after the call,
    // because passing false hands it to the item.
    char* text = new char[4];
    std::strcpy(text, "7.5");
    item->setLabel(text, false);
  }
  EXPECT_FLOAT_EQ(firstFloat.getValue(), 7.5f);
  EXPECT_DOUBLE_EQ(firstDouble.getValue(), 7.5);
}

TEST(ZamAbstractMatrixItemTest, ALabelMadeWithoutCopyAdoptsTheBuffer) {
  char* buffer = new char[6];
  std::strcpy(buffer, "adopt");
  ZamLabelMatrixItem item(buffer, false);
  // The item returns the very address it was given, so nothing was copied. From here on the array
  // belongs to the item, and the test has no delete for it.
  EXPECT_EQ(buffer, item.getLabel());
  char* next = new char[5];
  std::strcpy(next, "next");
  item.setLabel(next, false);
  EXPECT_EQ(next, item.getLabel());
}

TEST(ZamAbstractMatrixItemTest, AFilledItemKeepsItsPalettesForTheSameColour) {
  MatrixBoard board;
  ZamPalette* ink = board.palette("yellow", "blue");
  ZamFilledLabelMatrixItem item(ink, "x");
  // These two pointers are kept to show later whether the item has exchanged its palettes. The
  // inverted one has the same two colours with foreground and background swapped.
  ZamPalette* palette = item.fill().palette();
  ZamPalette* inverted = item.fill().inverted();
  EXPECT_EQ(ink->foreground(), inverted->background());
  EXPECT_EQ(ink->background(), inverted->foreground());
  // Setting the background it already has must leave both palette objects in place, hence the
  // comparison of pointers and not of colours.
  item.setBackground(ink->background());
  EXPECT_EQ(palette, item.fill().palette());
  EXPECT_EQ(inverted, item.fill().inverted());
  // A new background has to reach both palettes: red becomes the background of the normal one and
  // the foreground of the inverted one, while the normal foreground stays as it was.
  item.setBackground(board.display.getColor("red"));
  EXPECT_EQ(board.display.getColor("red"), item.fill().palette()->background());
  EXPECT_EQ(board.display.getColor("red"), item.fill().inverted()->foreground());
  EXPECT_EQ(ink->foreground(), item.fill().palette()->foreground());
  ink->unLock();
}

TEST(ZamAbstractMatrixItemTest, GadgetItemsWarnAboutAndRefuseGraphicsThatAreNoGadget) {
  MatrixBoard board;
  auto* rectangle = new ZamRectangle(&board.display, ZamRect{0, 0, 10, 10}, nullptr);
  ZamGadgetMatrixItem item(rectangle);
  EXPECT_EQ(rectangle, item.getGraphic()) << "kept all the same";
  // An assertion that ends the test, since the next line indexes the first entry and needs it to
  // exist.
  ASSERT_EQ(1u, board.errors.lines.size());
  EXPECT_EQ("W:ZamGadgetMatrixItem::ZamGadgetMatrixItem: not an ZamGadget", board.errors.lines[0]);
  auto* other = new ZamRectangle(&board.display, ZamRect{0, 0, 5, 5}, nullptr);
  item.setGadget(other);
  EXPECT_EQ(rectangle, item.getGraphic());
  EXPECT_EQ("E:ZamGadgetMatrixItem::setGadget: not an ZamGadget", board.errors.lines.back());
  // The refused graphic was not taken over, so it still belongs to the test and is deleted here.
  // The rectangle accepted by the constructor is left to the item.
  delete other;
  item.setGadget(new ZamGadget(&board.display, ZamRect{0, 0, 5, 5}, 1, nullptr));
  // From here rectangle serves as an address to compare with and is no longer read through.
  EXPECT_NE(rectangle, item.getGraphic());
  EXPECT_TRUE(item.isInteractive());
  EXPECT_FALSE(item.hasFocus());
}

TEST(ZamAbstractMatrixItemTest, AColourBitmapWithoutMaskIsDrawnOpaque) {
  MatrixBoard board;
  auto* bitmap = new ZamBitmap(&board.display, 8, 8, 24);
  // Transparency is asked for, but a bitmap of depth 24 without a mask cannot give it, so the item
  // falls back to opaque and leaves a warning.
  ZamBitmapMatrixItem item(bitmap, true);
  EXPECT_FALSE(item.isTransparent());
  EXPECT_EQ("W:ZamBitmapMatrixItem::ZamBitmapMatrixItem: bitmap will not be transparent", board.errors.lines.back());
  EXPECT_EQ(1, bitmap->lockCount()) << "the item holds the bitmap";
  std::uint32_t width = 0, height = 0;
  item.computeSize(nullptr, width, height);
  EXPECT_EQ(8u, width);
  // With depth 1 the same request is granted without a mask.
  auto mono = new ZamBitmap(&board.display, 4, 4, 1);
  ZamBitmapMatrixItem transparent(mono, true);
  EXPECT_TRUE(transparent.isTransparent());
}
