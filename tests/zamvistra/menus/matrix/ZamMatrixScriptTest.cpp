// The matrix's script properties and methods.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueInterface.h"
#include "zamvistra/menus/MatrixBoard.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// A method call with its arguments after "return".
ZamValue call(ZamMatrix& m, const char* name, std::initializer_list<std::uint32_t> numbers) {
  ZamValue value(name);
  EXPECT_TRUE(m.getValueDescriptor(value)) << name;
  int i = 1;
  for (std::uint32_t number : numbers) value.getArguments()[i++] = number;
  return value;
}

}  // namespace

TEST(ZamMatrixScriptTest, MethodsRefuseCellsOutOfRangeWithTheArgumentsPosition) {
  static const struct {
    const char* method;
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
    ZamSetValueError(0, 0);
    EXPECT_EQ(c.accepted, m->applyValue(value));
    int detail = 0;
    EXPECT_EQ(c.accepted ? 0 : 5, ZamGetValueError(&detail));
    EXPECT_EQ(c.detail, detail);
  }
}

TEST(ZamMatrixScriptTest, RefusedStructuralCallsLeaveTheStoreAsItWas) {
  MatrixBoard board;
  auto m = board.matrix(3, 2);
  m->set(2, 1, new CountedItem("kept"));
  ZamValue reinitialize = call(*m, "reinitialize", {0, 5});
  EXPECT_FALSE(m->applyValue(reinitialize));
  ZamValue insert = call(*m, "insertColumn", {3, 4});
  EXPECT_FALSE(m->applyValue(insert));
  EXPECT_EQ(3, m->columnCount());
  EXPECT_EQ(2, m->rowCount());
  ASSERT_NE(nullptr, m->getItem(2, 1));
  m->insertColumn(3, 1);
  EXPECT_EQ(4, m->columnCount()) << "called directly, an index past the end appends";
}

TEST(ZamMatrixScriptTest, MethodsReachTheCellsAndTheirAttributes) {
  MatrixBoard board;
  auto m = board.matrix(3, 2);
  m->set(1, 0, new CountedItem("got"));
  ZamValue get = call(*m, "getItem", {1, 0});
  ASSERT_TRUE(m->applyValue(get));
  EXPECT_EQ(m->getItem(1, 0), get.getArguments()[0].getObject());
  ZamValue readOnly = call(*m, "setItemReadOnly", {1, 0, 1});
  ASSERT_TRUE(m->applyValue(readOnly));
  EXPECT_TRUE(m->isItemReadOnly(1, 0));
  ZamValue insensitive = call(*m, "setItemSensitive", {2, 1, 0});
  ASSERT_TRUE(m->applyValue(insensitive));
  EXPECT_TRUE(m->isItemGrayed(2, 1));
  ZamValue size = call(*m, "columnSize", {2});
  ASSERT_TRUE(m->applyValue(size));
  EXPECT_EQ(20u, size.getArguments()[0].toUInt());
  ZamValue resize = call(*m, "resizeColumn", {1, 35});
  ASSERT_TRUE(m->applyValue(resize));
  EXPECT_EQ(35u, m->columnSize(0));
}

TEST(ZamMatrixScriptTest, PropertiesReadAndWriteTheSwitches) {
  MatrixBoard board;
  auto m = board.matrix(3, 2);
  auto apply = [&](const char* name, bool flag) {
    ZamValue value(ZamGetSymbol(name, 1));
    value = flag;
    return m->applyValue(value);
  };
  auto read = [&](const char* name) {
    ZamValue value(ZamGetSymbol(name, 1));
    m->queryValue(value);
    return value.toBoolean();
  };
  EXPECT_TRUE(apply("autoLineSelection", true));
  EXPECT_TRUE(apply("autoColumnSelection", true));
  EXPECT_FALSE(read("autoLineSelection")) << "one automatic selection at a time";
  EXPECT_TRUE(apply("adjustLast", true));
  EXPECT_TRUE(read("autoFitToSize"));
  apply("autoFitToSize", false);
  apply("adjustLast", false);
  EXPECT_FALSE(read("autoFitToSize"));
  apply("adjustLast", true);
  apply("adjustLast", false);
  EXPECT_TRUE(read("autoFitToSize")) << "turning adjustLast off leaves it";
  apply("browseSelect", false);
  EXPECT_FALSE(m->isBrowseSelect());
  apply("directEdition", true);
  EXPECT_TRUE(m->isDirectEdition());
  ZamValue items(ZamGetSymbol("items", 1));
  m->set(2, 1, new CountedItem("last"));
  m->queryValue(items);
  ZamValue back(ZamGetSymbol("items", 1));
  auto other = board.matrix(3, 2);
  back = items;
  EXPECT_TRUE(other->applyValue(back));
  ASSERT_NE(nullptr, other->getItem(2, 1));
  EXPECT_STREQ("last", other->getItem(2, 1)->getLabel());
}
