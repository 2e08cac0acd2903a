// The matrix's script methods: their descriptors, the checks of their
// cell arguments, and what each one does.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/values/ZamMethodTable.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueInterface.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

namespace {

// Which arguments are cells: a column, a row (counted from 0, or from 1
// for the resize methods), both, or the two counts of a new store.
enum class Cells : char { Column, Row, Cell, ColumnFrom1, RowFrom1, Counts };

// Refuses an index out of range with the argument's position.
bool refuseArgument(int position) {
  // The constant false result lets a check be written as "condition || refuseArgument(n)", which
  // sets the error only when the condition fails.
  ZamSetValueError(kZamValueNull, position);
  return false;
}

// Compares the arguments as 32-bit numbers, before indexAt cuts them to 16 bits. Checked after the
// cut, column 65536 would pass as column 0. The two limits are counts, so the highest valid index
// is one below them. Arguments start at 1 because slot 0 holds the result.
bool cellsInside(Cells cells, const ZamValue* arguments, std::uint32_t columns, std::uint32_t rows) {
  std::uint32_t first = arguments[1].toUInt();
  switch (cells) {
    case Cells::Column:
      return first < columns || refuseArgument(1);
    case Cells::Row:
      return first < rows || refuseArgument(1);
    case Cells::Cell:
      // The column is tested first, so when both are out of range the error names argument 1.
      if (first >= columns) return refuseArgument(1);
      return arguments[2].toUInt() < rows || refuseArgument(2);
    case Cells::ColumnFrom1:
      // Zero is accepted as well as 1 to the count: with 5 columns, 0 to 5 pass and 6 is refused.
      // Zero needs its own test, because 0 - 1 wraps round to the largest unsigned number and
      // would fail the comparison. The index then reaches the resize method unchanged.
      return first == 0 || first - 1 < columns || refuseArgument(1);
    case Cells::RowFrom1:
      return first == 0 || first - 1 < rows || refuseArgument(1);
    case Cells::Counts: {
      // These are sizes, not positions, so the matrix's present counts play no part. Each must be
      // 1 to 65534, which also means that indexAt passes them on unaltered.
      if (first == 0 || first > 65534) return refuseArgument(1);
      std::uint32_t second = arguments[2].toUInt();
      return (second != 0 && second <= 65534) || refuseArgument(2);
    }
  }
  // Each enumerator returns inside the switch; this gives the function a result on the path after
  // it.
  return true;
}

// A call whose cell arguments lie inside the matrix, after the value check.
template <Cells cells>
bool cellsFit(ZamMatrix& matrix, ZamValue& call) {
  // The order matters: the arguments are looked at only once checkValue has accepted the call. The
  // limits are the matrix's counts at the time of the call, so they follow inserted and removed
  // columns and rows.
  return matrix.checkValue(call) && cellsInside(cells, call.getArguments(), matrix.columnCount(), matrix.rowCount());
}

// Narrows without a check of its own; a position that has passed cellsInside fits in 16 bits.
std::uint16_t indexAt(const ZamValue* arguments, int i) { return std::uint16_t(arguments[i].toUInt()); }

ZamAbstractMatrixItem* itemAt(const ZamValue* arguments, int i) {
  // The cast gives null for an empty object slot and for an object of another class alike, so
  // callers must expect null.
  return dynamic_cast<ZamAbstractMatrixItem*>(arguments[i].getObject());
}

}  // namespace

// Each entry lists the method's name, what its result starts as (null for no result), its
// arguments with their starting values, and the code to run; most add the check of their cells. In
// that code a[0] is the result and the arguments count from a[1]. An entry checked by inCell must
// therefore have its column as first argument and its row as second, as cellsInside looks for them
// there.
const ZamMethodTable<ZamMatrix>& ZamMatrix::methodTable() {
  using M = ZamMatrix;
  using V = ZamValue;
  using Argument = ZamMethodTable<M>::Argument;
  // These starting values serve result and argument slots alike. The two booleans differ in what
  // holds before anything is stored: remove starts with a false result, but with its "destroy"
  // argument true.
  constexpr auto number = ZamInitially<std::uint32_t(0)>;
  constexpr auto yes = ZamInitially<true>;
  constexpr auto no = ZamInitially<false>;
  constexpr auto direction = ZamInitially<ZamDirection(1)>;
  constexpr auto item = ZamInitiallyObject<ZamAbstractMatrixItem::classInfo>;
  const Argument column{"col", number};
  const Argument row{"row", number};
  constexpr auto inColumn = cellsFit<Cells::Column>;
  constexpr auto inRow = cellsFit<Cells::Row>;
  constexpr auto inCell = cellsFit<Cells::Cell>;
  // Built on the first call and shared by all matrices, so the entries capture nothing and receive
  // their matrix as m.
  static const ZamMethodTable<ZamMatrix> table{
      {"set",
       nullptr,
       {{"column", number}, {"row", number}, {"item", item}},
       [](M& m, V* a) { m.set(indexAt(a, 1), indexAt(a, 2), itemAt(a, 3)); },
       nullptr,
       inCell},
      {"add",
       nullptr,
       {{"item", item}},
       [](M& m, V* a) {
         // An argument without a matrix item is passed over, so add is never called from here with
         // null.
         if (ZamAbstractMatrixItem* added = itemAt(a, 1)) m.add(added);
       }},
      {"remove",
       no,
       {column, row, {"destroy", yes}},
       [](M& m, V* a) { a[0] = m.remove(indexAt(a, 1), indexAt(a, 2), a[3].toBoolean()); },
       nullptr,
       inCell},
      {"itemBBox",
       [](V& v) { v = ZamRect{}; },
       {column, row},
       [](M& m, V* a) {
         ZamRect box;
         // The box is answered through a reference parameter, so it goes by way of a local before
         // it becomes the result.
         m.cellBBox(indexAt(a, 1), indexAt(a, 2), box, nullptr);
         a[0] = box;
       },
       nullptr,
       inCell},
      {"deSelect", nullptr, {}, [](M& m, V*) { m.deSelectAll(); }},
      {"columnPosition",
       number,
       {column},
       [](M& m, V* a) { a[0] = m.columnPosition(indexAt(a, 1)); },
       nullptr,
       inColumn},
      {"rowPosition", number, {row}, [](M& m, V* a) { a[0] = m.rowPosition(indexAt(a, 1)); }, nullptr, inRow},
      {"columnSize", number, {column}, [](M& m, V* a) { a[0] = m.columnSize(indexAt(a, 1)); }, nullptr, inColumn},
      {"rowSize", number, {row}, [](M& m, V* a) { a[0] = m.rowSize(indexAt(a, 1)); }, nullptr, inRow},
      {"resizeColumn",
       nullptr,
       {column, {"size", number}},
       [](M& m, V* a) { m.resizeColumn(indexAt(a, 1), a[2].toUInt()); },
       nullptr,
       cellsFit<Cells::ColumnFrom1>},
      {"resizeRow",
       nullptr,
       {row, {"size", number}},
       [](M& m, V* a) { m.resizeRow(indexAt(a, 1), a[2].toUInt()); },
       nullptr,
       cellsFit<Cells::RowFrom1>},
      {"selectColumn",
       nullptr,
       {column, {"select", yes}},
       [](M& m, V* a) { m.selectColumn(indexAt(a, 1), a[2].toBoolean()); },
       nullptr,
       inColumn},
      {"selectRow",
       nullptr,
       {row, {"select", yes}},
       [](M& m, V* a) { m.selectRow(indexAt(a, 1), a[2].toBoolean()); },
       nullptr,
       inRow},
      {"selectItem",
       nullptr,
       {column, row, {"select", yes}},
       [](M& m, V* a) { m.selectItem(indexAt(a, 1), indexAt(a, 2), a[3].toBoolean()); },
       nullptr,
       inCell},
      {"isItemSelected",
       no,
       {column, row},
       [](M& m, V* a) { a[0] = m.isItemSelected(indexAt(a, 1), indexAt(a, 2)); },
       nullptr,
       inCell},
      {"getItem",
       item,
       {column, row},
       [](M& m, V* a) {
         // The result carries the class record the item itself reports, in place of the abstract
         // item class that the slot is declared with. A cell without an item empties the result.
         if (ZamAbstractMatrixItem* found = m.getItem(indexAt(a, 1), indexAt(a, 2)))
           a[0].setObject(found, found->getClassInfo());
         else
           a[0].empty();
       },
       nullptr,
       inCell},
      {"getItemAlignment",
       direction,
       {column, row},
       [](M& m, V* a) { a[0] = ZamDirection(m.getItemAlignment(indexAt(a, 1), indexAt(a, 2))); },
       nullptr,
       inCell},
      {"setItemAlignment",
       nullptr,
       {column, row, {"align", direction}},
       [](M& m, V* a) { m.setItemAlignment(indexAt(a, 1), indexAt(a, 2), a[3].toDirection()); },
       nullptr,
       inCell},
      {"isItemSensitive",
       no,
       {column, row},
       [](M& m, V* a) { a[0] = m.isItemSensitive(indexAt(a, 1), indexAt(a, 2)); },
       nullptr,
       inCell},
      {"setItemSensitive",
       nullptr,
       {column, row, {"sensitive", yes}},
       [](M& m, V* a) { m.setItemSensitive(indexAt(a, 1), indexAt(a, 2), a[3].toBoolean()); },
       nullptr,
       inCell},
      {"isItemGrayed",
       no,
       {column, row},
       [](M& m, V* a) { a[0] = m.isItemGrayed(indexAt(a, 1), indexAt(a, 2)); },
       nullptr,
       inCell},
      {"setItemGrayed",
       nullptr,
       {column, row, {"grayed", yes}},
       [](M& m, V* a) { m.setItemGrayed(indexAt(a, 1), indexAt(a, 2), a[3].toBoolean()); },
       nullptr,
       inCell},
      {"isItemFillingBackground",
       no,
       {column, row},
       [](M& m, V* a) { a[0] = m.isItemFillingBackground(indexAt(a, 1), indexAt(a, 2)); },
       nullptr,
       inCell},
      {"setItemFillingBackground",
       nullptr,
       {column, row, {"filling", yes}},
       [](M& m, V* a) { m.setItemFillingBackground(indexAt(a, 1), indexAt(a, 2), a[3].toBoolean()); },
       nullptr,
       inCell},
      {"isItemReadOnly",
       no,
       {column, row},
       [](M& m, V* a) { a[0] = m.isItemReadOnly(indexAt(a, 1), indexAt(a, 2)); },
       nullptr,
       inCell},
      {"setItemReadOnly",
       nullptr,
       {column, row, {"readOnly", yes}},
       [](M& m, V* a) { m.setItemReadOnly(indexAt(a, 1), indexAt(a, 2), a[3].toBoolean()); },
       nullptr,
       inCell},
      {"isItemRelief",
       no,
       {column, row},
       [](M& m, V* a) { a[0] = m.isItemRelief(indexAt(a, 1), indexAt(a, 2)); },
       nullptr,
       inCell},
      {"setItemRelief",
       nullptr,
       {column, row, {"relief", yes}},
       [](M& m, V* a) { m.setItemRelief(indexAt(a, 1), indexAt(a, 2), a[3].toBoolean()); },
       nullptr,
       inCell},
      {"fitToSize", nullptr, {}, [](M& m, V*) { m.fitToSize(); }},
      {"insertColumn",
       nullptr,
       {column, {"count", number}},
       [](M& m, V* a) { m.insertColumn(indexAt(a, 1), indexAt(a, 2)); },
       nullptr,
       inColumn},
      {"insertRow",
       nullptr,
       {row, {"count", number}},
       [](M& m, V* a) { m.insertRow(indexAt(a, 1), indexAt(a, 2)); },
       nullptr,
       inRow},
      {"removeColumn",
       nullptr,
       {column, {"destroy", yes}},
       [](M& m, V* a) { m.removeColumn(indexAt(a, 1), a[2].toBoolean()); },
       nullptr,
       inColumn},
      {"removeRow",
       nullptr,
       {row, {"destroy", yes}},
       [](M& m, V* a) { m.removeRow(indexAt(a, 1), a[2].toBoolean()); },
       nullptr,
       inRow},
      {"reinitialize",
       nullptr,
       {{"columns", number}, {"rows", number}},
       [](M& m, V* a) { m.reinitialize(indexAt(a, 1), indexAt(a, 2)); },
       nullptr,
       cellsFit<Cells::Counts>},
      {"setEditedItem",
       nullptr,
       {column, row},
       [](M& m, V* a) { m.setEditedItem(indexAt(a, 1), indexAt(a, 2)); },
       nullptr,
       inCell},
      {"showTextField", nullptr, {}, [](M& m, V*) { m.showTextField(); }},
      {"hideTextField", nullptr, {}, [](M& m, V*) { m.hideTextField(); }},
      {"setFocus",
       nullptr,
       {{"column", number}, {"row", number}, {"gadItem", item}},
       [](M& m, V* a) { m.setFocusItem(itemAt(a, 3), indexAt(a, 1), indexAt(a, 2)); }},
  };
  return table;
}

// "textField" is a property whose object is a text field.
bool ZamMatrix::getValueDescriptor(ZamValue& value) {
  // Only the property's type is described here: the object is null and the class record says what
  // kind of object belongs there. The test comes before the tables, so this answer wins over any
  // entry of the same name.
  if (value.getName() == ZamGetSymbol("textField", 1)) {
    value.setObject(nullptr, ZamTextField::classInfo());
    return true;
  }
  // The matrix's own properties are asked first and the base class only when they do not know the
  // name, so a property listed here hides an inherited one.
  return propertyTable().describe(value) || ZamAbstractMatrix::getValueDescriptor(value);
}
