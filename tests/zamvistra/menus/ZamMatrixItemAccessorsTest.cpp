// Script access to the label, value and format of text and number items.
#include "zamvistra/menus/ZamMatrixItemAccessors.h"

#include "MatrixBoard.h"
#include "zamvistra/display/ZamSymbol.h"
#include "zamvistra/display/ZamValue.h"
#include "zamvistra/menus/ZamDoubleMatrixItem.h"
#include "zamvistra/menus/ZamFloatMatrixItem.h"
#include "zamvistra/menus/ZamIntMatrixItem.h"

#include <gtest/gtest.h>

namespace {

// Reads and changes matrix items through values that carry a property name. A value built from a
// symbol names the property; queryValue fills it in from the item, and applyValue writes it back,
// returning whether the item took it. The tests check each write through the item's own getter or
// a fresh read.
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
  // A double goes in, but the item holds a float, so 3.7 comes back as 3.7f and its type as Float.
  value = 3.7;
  EXPECT_TRUE(single.applyValue(value));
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
  // Writing the label changes the number too: the text "17" becomes the int 17.
  label = "17";
  EXPECT_TRUE(whole.applyValue(label));
  EXPECT_EQ(17, whole.getValue());
  ZamDoubleMatrixItem wide(0.5);
  // Assigning again keeps the symbol, so this value still names "value".
  value = -2.25;
  EXPECT_TRUE(wide.applyValue(value));
  EXPECT_EQ(-2.25, read(wide, "value").toDouble());
}

TEST(ZamMatrixItemAccessorsTest, ALabelItemWithoutLabelReadsAsAnEmptyValue) {
  MatrixBoard board;
  ZamLabelMatrixItem item(nullptr);
  EXPECT_EQ(ZamTypeCode::None, read(item, "label").getTypeCode());
  ZamValue label(ZamGetSymbol("label", 1));
  // The hex escape ends at the q, which is no hex digit, so the literal needs no split.
  label = "Fr\xE9quence";
  EXPECT_TRUE(item.applyValue(label));
  EXPECT_STREQ("Fr\xE9quence", item.getLabel());
  EXPECT_STREQ("Fr\xE9quence", read(item, "label").toString());
}
