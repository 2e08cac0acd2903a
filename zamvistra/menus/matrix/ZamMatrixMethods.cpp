// The matrix's script methods: their descriptors, the checks of their
// cell arguments, and what each one does.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueInterface.h"
#include "zamvistra/display/values/ZamValueTypeClass.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

#include <array>
#include <string_view>

namespace {

enum class Arg : char { None, UInt, Flag, Direction, Item };
enum class Result : char { None, Flag, UInt, Direction, Rect, Item };
// Which arguments are cells: a column, a row (counted from 0, or from 1
// for the resize methods), both, or the two counts of a new store.
enum class Check : char { None, Column, Row, Cell, ColumnFrom1, RowFrom1, Counts };

struct Method {
  const char* name;
  Result result;
  Check check;
  std::array<std::pair<const char*, Arg>, 3> arguments;
};

constexpr std::pair<const char*, Arg> kColumn{"col", Arg::UInt}, kRow{"row", Arg::UInt}, kNone{nullptr, Arg::None};

const Method kMethods[] = {
    {"set", Result::None, Check::Cell, {{{"column", Arg::UInt}, {"row", Arg::UInt}, {"item", Arg::Item}}}},
    {"add", Result::None, Check::None, {{{"item", Arg::Item}, kNone, kNone}}},
    {"remove", Result::Flag, Check::Cell, {{kColumn, kRow, {"destroy", Arg::Flag}}}},
    {"itemBBox", Result::Rect, Check::Cell, {{kColumn, kRow, kNone}}},
    {"deSelect", Result::None, Check::None, {{kNone, kNone, kNone}}},
    {"columnPosition", Result::UInt, Check::Column, {{kColumn, kNone, kNone}}},
    {"rowPosition", Result::UInt, Check::Row, {{kRow, kNone, kNone}}},
    {"columnSize", Result::UInt, Check::Column, {{kColumn, kNone, kNone}}},
    {"rowSize", Result::UInt, Check::Row, {{kRow, kNone, kNone}}},
    {"resizeColumn", Result::None, Check::ColumnFrom1, {{kColumn, {"size", Arg::UInt}, kNone}}},
    {"resizeRow", Result::None, Check::RowFrom1, {{kRow, {"size", Arg::UInt}, kNone}}},
    {"selectColumn", Result::None, Check::Column, {{kColumn, {"select", Arg::Flag}, kNone}}},
    {"selectRow", Result::None, Check::Row, {{kRow, {"select", Arg::Flag}, kNone}}},
    {"selectItem", Result::None, Check::Cell, {{kColumn, kRow, {"select", Arg::Flag}}}},
    {"isItemSelected", Result::Flag, Check::Cell, {{kColumn, kRow, kNone}}},
    {"getItem", Result::Item, Check::Cell, {{kColumn, kRow, kNone}}},
    {"getItemAlignment", Result::Direction, Check::Cell, {{kColumn, kRow, kNone}}},
    {"setItemAlignment", Result::None, Check::Cell, {{kColumn, kRow, {"align", Arg::Direction}}}},
    {"isItemSensitive", Result::Flag, Check::Cell, {{kColumn, kRow, kNone}}},
    {"setItemSensitive", Result::None, Check::Cell, {{kColumn, kRow, {"sensitive", Arg::Flag}}}},
    {"isItemGrayed", Result::Flag, Check::Cell, {{kColumn, kRow, kNone}}},
    {"setItemGrayed", Result::None, Check::Cell, {{kColumn, kRow, {"grayed", Arg::Flag}}}},
    {"isItemFillingBackground", Result::Flag, Check::Cell, {{kColumn, kRow, kNone}}},
    {"setItemFillingBackground", Result::None, Check::Cell, {{kColumn, kRow, {"filling", Arg::Flag}}}},
    {"isItemReadOnly", Result::Flag, Check::Cell, {{kColumn, kRow, kNone}}},
    {"setItemReadOnly", Result::None, Check::Cell, {{kColumn, kRow, {"readOnly", Arg::Flag}}}},
    {"isItemRelief", Result::Flag, Check::Cell, {{kColumn, kRow, kNone}}},
    {"setItemRelief", Result::None, Check::Cell, {{kColumn, kRow, {"relief", Arg::Flag}}}},
    {"fitToSize", Result::None, Check::None, {{kNone, kNone, kNone}}},
    {"insertColumn", Result::None, Check::Column, {{kColumn, {"count", Arg::UInt}, kNone}}},
    {"insertRow", Result::None, Check::Row, {{kRow, {"count", Arg::UInt}, kNone}}},
    {"removeColumn", Result::None, Check::Column, {{kColumn, {"destroy", Arg::Flag}, kNone}}},
    {"removeRow", Result::None, Check::Row, {{kRow, {"destroy", Arg::Flag}, kNone}}},
    {"reinitialize", Result::None, Check::Counts, {{{"columns", Arg::UInt}, {"rows", Arg::UInt}, kNone}}},
    {"setEditedItem", Result::None, Check::Cell, {{kColumn, kRow, kNone}}},
    {"showTextField", Result::None, Check::None, {{kNone, kNone, kNone}}},
    {"hideTextField", Result::None, Check::None, {{kNone, kNone, kNone}}},
    {"setFocus", Result::None, Check::None, {{{"column", Arg::UInt}, {"row", Arg::UInt}, {"gadItem", Arg::Item}}}},
};
constexpr std::size_t kMethodCount = sizeof kMethods / sizeof kMethods[0];

const Method* findMethod(ZamSymbol* name) {
  static const std::array<ZamSymbol*, kMethodCount> symbols = [] {
    std::array<ZamSymbol*, kMethodCount> made{};
    for (std::size_t i = 0; i < kMethodCount; ++i) made[i] = ZamGetSymbol(kMethods[i].name, 1);
    return made;
  }();
  for (std::size_t i = 0; i < kMethodCount; ++i)
    if (symbols[i] == name) return &kMethods[i];
  return nullptr;
}

int argumentCount(const Method& method) {
  int count = 0;
  while (count < 3 && method.arguments[std::size_t(count)].first != nullptr) ++count;
  return count;
}

void describe(ZamValue& value, Arg kind) {
  switch (kind) {
    case Arg::UInt:
      value = std::uint32_t(0);
      break;
    case Arg::Flag:
      value = true;
      break;
    case Arg::Direction:
      value = ZamDirection(1);
      break;
    case Arg::Item:
      value.setObject(nullptr, ZamAbstractMatrixItem::classInfo());
      break;
    case Arg::None:
      break;
  }
}

void describeResult(ZamValue& value, Result kind) {
  switch (kind) {
    case Result::Flag:
      value = false;
      break;
    case Result::UInt:
      value = std::uint32_t(0);
      break;
    case Result::Direction:
      value = ZamDirection(1);
      break;
    case Result::Rect:
      value = ZamRect{};
      break;
    case Result::Item:
      value.setObject(nullptr, ZamAbstractMatrixItem::classInfo());
      break;
    case Result::None:
      break;
  }
}

// Refuses an index out of range with the argument's position.
bool refuseArgument(int position) {
  ZamSetValueError(kZamValueNull, position);
  return false;
}

bool checkCells(const Method& method, const ZamValue* arguments, std::uint32_t columns, std::uint32_t rows) {
  std::uint32_t first = method.arguments[0].second == Arg::UInt ? arguments[1].toUInt() : 0;
  std::uint32_t second = method.arguments[1].second == Arg::UInt ? arguments[2].toUInt() : 0;
  switch (method.check) {
    case Check::Column:
      return first < columns || refuseArgument(1);
    case Check::Row:
      return first < rows || refuseArgument(1);
    case Check::Cell:
      if (first >= columns) return refuseArgument(1);
      return second < rows || refuseArgument(2);
    case Check::ColumnFrom1:
      return first == 0 || first - 1 < columns || refuseArgument(1);
    case Check::RowFrom1:
      return first == 0 || first - 1 < rows || refuseArgument(1);
    case Check::Counts:
      if (first == 0 || first > 65534) return refuseArgument(1);
      return (second != 0 && second <= 65534) || refuseArgument(2);
    case Check::None:
      break;
  }
  return true;
}

}  // namespace

void ZamMatrix::addMethodAccessors(ZamAccessorList& accessors) {
  for (const Method& method : kMethods) accessors.add(method.name, ZamTypeCode::Method);
}

bool ZamMatrix::getValueDescriptor(ZamValue& value) {
  ZamSymbol* name = value.getName();
  if (name == ZamGetSymbol("textField", 1)) {
    value.setObject(nullptr, ZamTextField::classInfo());
    return true;
  }
  const Method* method = findMethod(name);
  if (method == nullptr) return ZamAbstractMatrix::getValueDescriptor(value);
  int count = argumentCount(*method);
  value.setMethod(std::uint16_t(count + 1));
  ZamValue* arguments = value.getArguments();
  arguments[0].setName(ZamGetSymbol("return", 1));
  describeResult(arguments[0], method->result);
  for (int i = 0; i < count; ++i) {
    arguments[i + 1].setName(ZamGetSymbol(method->arguments[std::size_t(i)].first, 1));
    describe(arguments[i + 1], method->arguments[std::size_t(i)].second);
  }
  return true;
}

bool ZamMatrix::applyMethod(ZamValue& value, bool& handled) {
  const Method* method = findMethod(value.getName());
  handled = method != nullptr && value.getTypeCode() == ZamTypeCode::Method;
  if (!handled || !checkValue(value)) return false;
  ZamValue* arguments = value.getArguments();
  if (value.getArgumentCount() < argumentCount(*method) + 1) return refuseArgument(value.getArgumentCount());
  if (!checkCells(*method, arguments, columnCount_, rowCount_)) return false;
  runMethod(method->name, arguments);
  return true;
}

void ZamMatrix::runMethod(const char* name, ZamValue* arguments) {
  std::string_view n = name;
  auto index = [&](int i) { return std::uint16_t(arguments[i].toUInt()); };
  auto item = [&](int i) { return dynamic_cast<ZamAbstractMatrixItem*>(arguments[i].getObject()); };
  if (n == "set")
    set(index(1), index(2), item(3));
  else if (n == "add") {
    if (ZamAbstractMatrixItem* added = item(1)) add(added);
  } else if (n == "remove")
    arguments[0] = remove(index(1), index(2), arguments[3].toBoolean());
  else if (n == "itemBBox") {
    ZamRect box;
    cellBBox(index(1), index(2), box, nullptr);
    arguments[0] = box;
  } else if (n == "deSelect")
    deSelectAll();
  else if (n == "columnPosition")
    arguments[0] = columnPosition(index(1));
  else if (n == "rowPosition")
    arguments[0] = rowPosition(index(1));
  else if (n == "columnSize")
    arguments[0] = columnSize(index(1));
  else if (n == "rowSize")
    arguments[0] = rowSize(index(1));
  else if (n == "resizeColumn")
    resizeColumn(index(1), arguments[2].toUInt());
  else if (n == "resizeRow")
    resizeRow(index(1), arguments[2].toUInt());
  else if (n == "selectColumn")
    selectColumn(index(1), arguments[2].toBoolean());
  else if (n == "selectRow")
    selectRow(index(1), arguments[2].toBoolean());
  else if (n == "selectItem")
    selectItem(index(1), index(2), arguments[3].toBoolean());
  else if (n == "getItem") {
    if (ZamAbstractMatrixItem* found = getItem(index(1), index(2)))
      arguments[0].setObject(found, found->getClassInfo());
    else
      arguments[0].empty();
  } else if (n == "getItemAlignment")
    arguments[0] = ZamDirection(getItemAlignment(index(1), index(2)));
  else if (n == "setItemAlignment")
    setItemAlignment(index(1), index(2), arguments[3].toDirection());
  else if (!runCellFlagMethod(n, index(1), index(2), arguments))
    runStoreMethod(n, arguments);
}

// The is-item and set-item methods of the cell attributes.
bool ZamMatrix::runCellFlagMethod(std::string_view n, std::uint16_t c, std::uint16_t r, ZamValue* arguments) {
  if (n.size() < 7 || (n.substr(0, 6) != "isItem" && n.substr(0, 7) != "setItem")) return false;
  bool setting = n[0] == 's';
  std::string_view what = n.substr(setting ? 7 : 6);
  bool on = setting && arguments[3].toBoolean();
  if (what == "Selected") {
    arguments[0] = isItemSelected(c, r);
  } else if (what == "Sensitive") {
    if (setting)
      setItemSensitive(c, r, on);
    else
      arguments[0] = isItemSensitive(c, r);
  } else if (what == "Grayed") {
    if (setting)
      setItemGrayed(c, r, on);
    else
      arguments[0] = isItemGrayed(c, r);
  } else if (what == "FillingBackground") {
    if (setting)
      setItemFillingBackground(c, r, on);
    else
      arguments[0] = isItemFillingBackground(c, r);
  } else if (what == "ReadOnly") {
    if (setting)
      setItemReadOnly(c, r, on);
    else
      arguments[0] = isItemReadOnly(c, r);
  } else if (what == "Relief") {
    if (setting)
      setItemRelief(c, r, on);
    else
      arguments[0] = isItemRelief(c, r);
  } else {
    return false;
  }
  return true;
}

void ZamMatrix::runStoreMethod(std::string_view n, ZamValue* arguments) {
  auto index = [&](int i) { return std::uint16_t(arguments[i].toUInt()); };
  if (n == "fitToSize")
    fitToSize();
  else if (n == "insertColumn")
    insertColumn(index(1), index(2));
  else if (n == "insertRow")
    insertRow(index(1), index(2));
  else if (n == "removeColumn")
    removeColumn(index(1), arguments[2].toBoolean());
  else if (n == "removeRow")
    removeRow(index(1), arguments[2].toBoolean());
  else if (n == "reinitialize")
    reinitialize(index(1), index(2));
  else if (n == "setEditedItem")
    setEditedItem(index(1), index(2));
  else if (n == "showTextField")
    showTextField();
  else if (n == "hideTextField")
    hideTextField();
  else if (n == "setFocus")
    setFocusItem(dynamic_cast<ZamAbstractMatrixItem*>(arguments[3].getObject()), index(1), index(2));
}
