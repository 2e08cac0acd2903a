// The matrix's script properties and methods.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueInterface.h"
#include "zamvistra/menus/MatrixBoard.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// A method call with its arguments after "return".
ZamValue call(ZamMatrix& m, const char* name, std::initializer_list<std::uint32_t> numbers) {
  ZamValue value(name);
  // Looking up the descriptor gives the value its argument slots, so it has to come before the
  // numbers are stored.
  EXPECT_TRUE(m.getValueDescriptor(value)) << name;
  // Slot 0 is kept for the result, so the first number goes to slot 1: {1, 0, 1} for
  // setItemReadOnly fills column, row and flag in slots 1, 2 and 3. Slots without a number keep
  // what the descriptor put there, and a caller must not pass more numbers than the method has
  // slots after the first.
  int i = 1;
  for (std::uint32_t number : numbers) value.getArguments()[i++] = number;
  return value;
}

}  // namespace

// Runs each call on a fresh 3 x 2 matrix, where columns 0 to 2 and rows 0 to 1 exist. The expected
// detail is the slot of the refused argument: isItemSelected(2, 2) has a good column and a bad
// row, so it gives 2, while getItem(3, 0) gives 1. The resize calls count differently: 3 is still
// accepted for three columns and 4 is the first one refused.
TEST(ZamMatrixScriptTest, MethodsRefuseCellsOutOfRangeWithTheArgumentsPosition) {
  static const struct {
    const char* method;
    // Needs at least one number, since the trace below reads the first one. A flag left out, such
    // as destroy in removeColumn, stays at its default.
    std::initializer_list<std::uint32_t> arguments;
    bool accepted;
    int detail;
  } cases[] = {
      {"insertColumn", {3, 1}, false, 1}, {"insertColumn", {2, 1}, true, 0},  {"insertRow", {2, 1}, false, 1},
      {"removeColumn", {3}, false, 1},    {"removeRow", {1}, true, 0},        {"isItemSelected", {2, 2}, false, 2},
      {"getItem", {3, 0}, false, 1},      {"resizeColumn", {0, 5}, true, 0},  {"resizeColumn", {3, 5}, true, 0},
      {"resizeColumn", {4, 5}, false, 1}, {"reinitialize", {0, 4}, false, 1}, {"reinitialize", {4, 65535}, false, 2},
      {"columnSize", {2}, true, 0},       {"rowPosition", {2}, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + std::to_string(*c.arguments.begin()));
    MatrixBoard board;
    auto m = board.matrix(3, 2);
    ZamValue value = call(*m, c.method, c.arguments);
    // The last error is kept outside the matrix and outlives a call. Without this reset an
    // accepted call could report the error of the case before it.
    ZamSetValueError(0, 0);
    EXPECT_EQ(c.accepted, m->applyValue(value));
    int detail = 0;
    // A refused call reports code 5 with the slot of the argument; an accepted one leaves both
    // numbers at 0.
    EXPECT_EQ(c.accepted ? 0 : 5, ZamGetValueError(&detail));
    EXPECT_EQ(c.detail, detail);
  }
}

// The range checks belong to the script path and run before anything changes, so a refused call
// loses neither cells nor items.
TEST(ZamMatrixScriptTest, RefusedStructuralCallsLeaveTheStoreAsItWas) {
  MatrixBoard board;
  auto m = board.matrix(3, 2);
  // Put in the last cell, which a partly done reinitialize or insertion would be likely to
  // disturb.
  m->set(2, 1, new CountedItem("kept"));
  // Zero columns are refused although 5 rows would be acceptable.
  ZamValue reinitialize = call(*m, "reinitialize", {0, 5});
  EXPECT_FALSE(m->applyValue(reinitialize));
  // Column 3 is one past the last index of a three-column matrix, so the script call refuses it.
  ZamValue insert = call(*m, "insertColumn", {3, 4});
  EXPECT_FALSE(m->applyValue(insert));
  EXPECT_EQ(3, m->columnCount());
  EXPECT_EQ(2, m->rowCount());
  ASSERT_NE(nullptr, m->getItem(2, 1));
  // The same index as in the refused script call, now without the script's check: the new column
  // goes to the end and 3 becomes 4.
  m->insertColumn(3, 1);
  EXPECT_EQ(4, m->columnCount()) << "called directly, an index past the end appends";
}

TEST(ZamMatrixScriptTest, MethodsReachTheCellsAndTheirAttributes) {
  MatrixBoard board;
  auto m = board.matrix(3, 2);
  m->set(1, 0, new CountedItem("got"));
  ZamValue get = call(*m, "getItem", {1, 0});
  ASSERT_TRUE(m->applyValue(get));
  // The result comes back in slot 0 and is the very item the matrix holds, not a copy, so a script
  // that changes it changes the cell.
  EXPECT_EQ(m->getItem(1, 0), get.getArguments()[0].getObject());
  ZamValue readOnly = call(*m, "setItemReadOnly", {1, 0, 1});
  ASSERT_TRUE(m->applyValue(readOnly));
  EXPECT_TRUE(m->isItemReadOnly(1, 0));
  // The flag 0 clears the sensitivity, and the cell then answers as grayed: both names look at one
  // state from opposite sides.
  ZamValue insensitive = call(*m, "setItemSensitive", {2, 1, 0});
  ASSERT_TRUE(m->applyValue(insensitive));
  EXPECT_TRUE(m->isItemGrayed(2, 1));
  ZamValue size = call(*m, "columnSize", {2});
  ASSERT_TRUE(m->applyValue(size));
  // The result is again in slot 0; 20 is the column width the board gives its matrices.
  EXPECT_EQ(20u, size.getArguments()[0].toUInt());
  // The resize methods count columns from 1 while columnSize counts from 0, so resizing column 1
  // to 35 shows up as the size of column 0.
  ZamValue resize = call(*m, "resizeColumn", {1, 35});
  ASSERT_TRUE(m->applyValue(resize));
  EXPECT_EQ(35u, m->columnSize(0));
}

// Checks the switches that influence one another, so the order of the calls matters: each
// expectation rests on the state left by the lines before it.
TEST(ZamMatrixScriptTest, PropertiesReadAndWriteTheSwitches) {
  MatrixBoard board;
  auto m = board.matrix(3, 2);
  // Writes a switch through the property interface, as a script would, and hands back whether the
  // matrix accepted it.
  auto apply = [&](const char* name, bool flag) {
    ZamValue value(ZamGetSymbol(name, 1));
    value = flag;
    return m->applyValue(value);
  };
  // Reads a switch back by name: queryValue fills in the value that holds only the property's
  // symbol until then.
  auto read = [&](const char* name) {
    ZamValue value(ZamGetSymbol(name, 1));
    m->queryValue(value);
    return value.toBoolean();
  };
  EXPECT_TRUE(apply("autoLineSelection", true));
  // Accepted, but it turns the line selection off again, as the next read shows.
  EXPECT_TRUE(apply("autoColumnSelection", true));
  EXPECT_FALSE(read("autoLineSelection")) << "one automatic selection at a time";
  // Turning adjustLast on also turns autoFitToSize on. The link works in that direction only,
  // which the next steps show by switching the two off separately.
  EXPECT_TRUE(apply("adjustLast", true));
  EXPECT_TRUE(read("autoFitToSize"));
  apply("autoFitToSize", false);
  apply("adjustLast", false);
  EXPECT_FALSE(read("autoFitToSize"));
  // Switches autoFitToSize on again, so that the following line can show that adjustLast leaves it
  // on when it goes off.
  apply("adjustLast", true);
  apply("adjustLast", false);
  EXPECT_TRUE(read("autoFitToSize")) << "turning adjustLast off leaves it";
  apply("browseSelect", false);
  EXPECT_FALSE(m->isBrowseSelect());
  apply("directEdition", true);
  EXPECT_TRUE(m->isDirectEdition());
  // The items property carries the whole grid of cells. It is read from one matrix, passed through
  // a second value and applied to another matrix of the same 3 x 2 size.
  ZamValue items(ZamGetSymbol("items", 1));
  // The last cell is used because a grid cut short or with columns and rows exchanged would not
  // bring it to (2, 1).
  m->set(2, 1, new CountedItem("last"));
  m->queryValue(items);
  ZamValue back(ZamGetSymbol("items", 1));
  auto other = board.matrix(3, 2);
  back = items;
  EXPECT_TRUE(other->applyValue(back));
  ASSERT_NE(nullptr, other->getItem(2, 1));
  EXPECT_STREQ("last", other->getItem(2, 1)->getLabel());
}

TEST(ZamMatrixScriptTest, TheMethodsFollowThePropertiesEachDescribedSlotBySlot) {
  MatrixBoard board;
  auto m = board.matrix(3, 2);
  // The order is part of what is checked: three properties first, then the methods. A new method
  // therefore needs an entry here at its own place as well as a description below.
  expectAccessorsInOrder(*m, {"Xgrid",
                              "Ygrid",
                              "textField",
                              "set",
                              "add",
                              "remove",
                              "itemBBox",
                              "deSelect",
                              "columnPosition",
                              "rowPosition",
                              "columnSize",
                              "rowSize",
                              "resizeColumn",
                              "resizeRow",
                              "selectColumn",
                              "selectRow",
                              "selectItem",
                              "isItemSelected",
                              "getItem",
                              "getItemAlignment",
                              "setItemAlignment",
                              "isItemSensitive",
                              "setItemSensitive",
                              "isItemGrayed",
                              "setItemGrayed",
                              "isItemFillingBackground",
                              "setItemFillingBackground",
                              "isItemReadOnly",
                              "setItemReadOnly",
                              "isItemRelief",
                              "setItemRelief",
                              "fitToSize",
                              "insertColumn",
                              "insertRow",
                              "removeColumn",
                              "removeRow",
                              "reinitialize",
                              "setEditedItem",
                              "showTextField",
                              "hideTextField",
                              "setFocus"});
  // A description lists the slots in order, each as name:Type=default, with the result first under
  // the name return. These pieces are shared by the methods that work on one cell.
  const std::string cell = "col:UInt=0 row:UInt=0";
  const std::string item = "Object[ZamAbstractMatrixItem]";
  const std::string alignment = "Direction=left";
  const std::string onCell = "return:None " + cell;
  // The argument names are checked too, and they differ: set and setFocus call the first one
  // column, while the other cell methods call it col. The strings joined here are temporaries that
  // last until the end of the whole call, so their c_str() pointers stay valid while the helper
  // runs. textField stands at the end as a property, which has no method description.
  expectMethodsDescribed(*m, {{"set", ("return:None column:UInt=0 row:UInt=0 item:" + item).c_str()},
                              {"add", ("return:None item:" + item).c_str()},
                              {"remove", ("return:Boolean=false " + cell + " destroy:Boolean=true").c_str()},
                              {"itemBBox", ("return:Object[ZamRectValue] " + cell).c_str()},
                              {"deSelect", "return:None"},
                              {"columnPosition", "return:UInt=0 col:UInt=0"},
                              {"rowPosition", "return:UInt=0 row:UInt=0"},
                              {"columnSize", "return:UInt=0 col:UInt=0"},
                              {"rowSize", "return:UInt=0 row:UInt=0"},
                              {"resizeColumn", "return:None col:UInt=0 size:UInt=0"},
                              {"resizeRow", "return:None row:UInt=0 size:UInt=0"},
                              {"selectColumn", "return:None col:UInt=0 select:Boolean=true"},
                              {"selectRow", "return:None row:UInt=0 select:Boolean=true"},
                              {"selectItem", (onCell + " select:Boolean=true").c_str()},
                              {"isItemSelected", ("return:Boolean=false " + cell).c_str()},
                              {"getItem", ("return:" + item + " " + cell).c_str()},
                              {"getItemAlignment", ("return:" + alignment + " " + cell).c_str()},
                              {"setItemAlignment", (onCell + " align:" + alignment).c_str()},
                              {"isItemSensitive", ("return:Boolean=false " + cell).c_str()},
                              {"setItemSensitive", (onCell + " sensitive:Boolean=true").c_str()},
                              {"isItemGrayed", ("return:Boolean=false " + cell).c_str()},
                              {"setItemGrayed", (onCell + " grayed:Boolean=true").c_str()},
                              {"isItemFillingBackground", ("return:Boolean=false " + cell).c_str()},
                              {"setItemFillingBackground", (onCell + " filling:Boolean=true").c_str()},
                              {"isItemReadOnly", ("return:Boolean=false " + cell).c_str()},
                              {"setItemReadOnly", (onCell + " readOnly:Boolean=true").c_str()},
                              {"isItemRelief", ("return:Boolean=false " + cell).c_str()},
                              {"setItemRelief", (onCell + " relief:Boolean=true").c_str()},
                              {"fitToSize", "return:None"},
                              {"insertColumn", "return:None col:UInt=0 count:UInt=0"},
                              {"insertRow", "return:None row:UInt=0 count:UInt=0"},
                              {"removeColumn", "return:None col:UInt=0 destroy:Boolean=true"},
                              {"removeRow", "return:None row:UInt=0 destroy:Boolean=true"},
                              {"reinitialize", "return:None columns:UInt=0 rows:UInt=0"},
                              {"setEditedItem", onCell.c_str()},
                              {"showTextField", "return:None"},
                              {"hideTextField", "return:None"},
                              {"setFocus", ("return:None column:UInt=0 row:UInt=0 gadItem:" + item).c_str()},
                              {"textField", "(none)"}});
}

// A call without arguments holds its return slot alone: nothing reads past it.
TEST(ZamMatrixScriptTest, MethodsWithoutArgumentsRun) {
  MatrixBoard board;
  auto m = board.matrix(3, 2);
  // Gives deSelect something to clear; the other methods in the list do not need it.
  m->selectItem(1, 1, true);
  for (const char* method : {"fitToSize", "showTextField", "hideTextField", "deSelect"}) {
    SCOPED_TRACE(method);
    ZamValue value = call(*m, method, {});
    // Stops here if the descriptor made more slots than the one for the result, since the call
    // would then not test the case without arguments.
    ASSERT_EQ(value.getArgumentCount(), 1);
    EXPECT_TRUE(m->applyValue(value));
  }
  // Shows that deSelect really ran and was not merely accepted.
  EXPECT_FALSE(m->isItemSelected(1, 1));
}
