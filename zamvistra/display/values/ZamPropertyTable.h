// The properties and script methods of a class declared once: each property row
// names a property, its value type, how to read it and how to set it; each method
// row (ZamMethodTable) names a method, its arguments and what a call runs. The
// table serves the class's accessor list, queryValue, getValueDescriptor and
// applyValue, so that adding a property or a method adds one row. Names outside
// the table stay with the class's other branches and its superclass.
#pragma once

#include "zamvistra/display/values/ZamMethodTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueInterface.h"
#include "zamvistra/display/values/ZamValueTypeClass.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

// The value type of a row of a plain type code.
template <ZamTypeCode code>
ZamValueTypeClass* ZamTypeOf() {
  return ZamValueType(code);
}

template <class Object>
class ZamPropertyTable {
 public:
  using Method = typename ZamMethodTable<Object>::Row;
  struct Row {
    // A property. Its type may be none: the property is then answered and
    // written but not listed among the accessors. get or set may be none: the
    // property is then not read, or not set, here. setOrRefuse, in place of set,
    // is for a property that may refuse a value: false, with the value error set,
    // when it does.
    Row(const char* name, ZamValueTypeClass* (*type)(), void (*get)(Object&, ZamValue&),
        void (*set)(Object&, ZamValue&), bool (*setOrRefuse)(Object&, ZamValue&) = nullptr)
        : name(name), type(type), get(get), set(set), setOrRefuse(setOrRefuse) {}
    // A method, listed in its place among the properties.
    Row(Method row) : name(row.name), method(std::move(row)) {}

    const char* name;
    ZamValueTypeClass* (*type)() = nullptr;
    void (*get)(Object& object, ZamValue& value) = nullptr;
    void (*set)(Object& object, ZamValue& value) = nullptr;
    bool (*setOrRefuse)(Object& object, ZamValue& value) = nullptr;
    // The method's row, for a method.
    std::optional<Method> method;
  };

  // The names are interned once, when the table is made.
  ZamPropertyTable(std::initializer_list<Row> rows) : ZamPropertyTable(AllRows{}, rows, {}) {}
  // The rows, then the methods of a table of their own listed after them (a class
  // that keeps its methods in a file of their own).
  ZamPropertyTable(std::initializer_list<Row> rows, const ZamMethodTable<Object>& methodsAfter)
      : ZamPropertyTable(AllRows{}, rows, methodsAfter.rows()) {}

  // Adds every listed row's name and type, in the rows' order; a method's type is
  // the method type.
  void addAccessors(ZamAccessorList& accessors) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      if (isMethod(rows_[i]))
        accessors.add(symbols_[i], ZamValueType(ZamTypeCode::Method));
      else if (rows_[i].type != nullptr)
        accessors.add(symbols_[i], rows_[i].type());
    }
  }
  // Fills the value from the row of its name; false when no row reads it.
  bool query(Object& object, ZamValue& value) const {
    const Row* row = find(value.getName());
    if (row == nullptr || row->get == nullptr) return false;
    row->get(object, value);
    return true;
  }
  // Makes the value the descriptor of the method of its name; false, the value
  // unchanged, when the name is no method of the table.
  bool describe(ZamValue& value) const { return methods_.describe(value); }
  // Whether the value is a call of one of the table's methods.
  bool calls(const ZamValue& value) const { return methods_.calls(value); }
  // Whether a row sets the property of this name: a class that passes its
  // settings through a holder asks before it applies one.
  bool sets(const ZamSymbol* name) const {
    const Row* row = find(name);
    return row != nullptr && (row->set != nullptr || row->setOrRefuse != nullptr);
  }
  // Sets the property of the value's name, or runs the call of the method of its
  // name, answer telling whether it took the value; false when no row sets or runs
  // it (a plain value of a method's name among them).
  bool apply(Object& object, ZamValue& value, bool& answer) const {
    const Row* row = find(value.getName());
    if (row == nullptr) return false;
    if (isMethod(*row)) return methods_.apply(object, value, answer);
    // A call of a property's name is refused as a value of the wrong type,
    // rather than setting the property from whatever the call holds.
    if (value.getTypeCode() == ZamTypeCode::Method) {
      ZamSetValueError(kZamValueMethodOrBadArgument, 0);
      answer = false;
      return true;
    }
    if (row->setOrRefuse != nullptr) {
      answer = row->setOrRefuse(object, value);
      return true;
    }
    if (row->set == nullptr) return false;
    row->set(object, value);
    answer = true;
    return true;
  }

 private:
  struct AllRows {};
  ZamPropertyTable(AllRows, std::initializer_list<Row> rows, const std::vector<Method>& methodsAfter)
      : rows_(rows), methods_(methodRows(rows_, methodsAfter)) {
    rows_.insert(rows_.end(), methodsAfter.begin(), methodsAfter.end());
    for (const Row& row : rows_) symbols_.push_back(ZamGetSymbol(row.name, 1));
  }
  static bool isMethod(const Row& row) { return row.method.has_value(); }
  static std::vector<Method> methodRows(const std::vector<Row>& rows, const std::vector<Method>& after) {
    std::vector<Method> methods;
    for (const Row& row : rows)
      if (isMethod(row)) methods.push_back(*row.method);
    methods.insert(methods.end(), after.begin(), after.end());
    return methods;
  }
  const Row* find(const ZamSymbol* name) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
      if (symbols_[i] == name) return &rows_[i];
    return nullptr;
  }

  std::vector<Row> rows_;
  ZamMethodTable<Object> methods_;
  std::vector<ZamSymbol*> symbols_;
};

// A class's queryValue, getValueDescriptor and applyValue when its table says it all:
// the table's rows first, then the superclass. One line in the class's source in place
// of the three functions (the class declares them as overrides).
#define ZAM_PROPERTY_TABLE_FIRST(Class, Superclass)                                              \
  void Class::queryValue(ZamValue& value) {                                                      \
    if (!propertyTable().query(*this, value)) Superclass::queryValue(value);                     \
  }                                                                                              \
  bool Class::getValueDescriptor(ZamValue& value) {                                              \
    return propertyTable().describe(value) || Superclass::getValueDescriptor(value);             \
  }                                                                                              \
  bool Class::applyValue(ZamValue& value) {                                                      \
    bool answer = false;                                                                         \
    return propertyTable().apply(*this, value, answer) ? answer : Superclass::applyValue(value); \
  }
