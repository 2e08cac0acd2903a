// The properties of a class declared once: each row names a property, its
// value type, how to read it and how to set it. The table serves the class's
// accessor list, queryValue and applyValue, so that adding a property adds
// one row. Names outside the table stay with the class's other branches and
// its superclass.
#pragma once

#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueInterface.h"
#include "zamvistra/display/values/ZamValueTypeClass.h"

#include <initializer_list>
#include <vector>

// The value type of a row of a plain type code.
template <ZamTypeCode code>
ZamValueTypeClass* ZamTypeOf() {
  return ZamValueType(code);
}

template <class Object>
class ZamPropertyTable {
 public:
  struct Row {
    const char* name;
    // None for a property that is answered and written but not listed
    // among the accessors.
    ZamValueTypeClass* (*type)();
    // Either may be none: the property is then not read, or not set, here.
    void (*get)(Object& object, ZamValue& value);
    void (*set)(Object& object, ZamValue& value);
    // In place of set, for a property that may refuse a value: false, with
    // the value error set, when it does.
    bool (*setOrRefuse)(Object& object, ZamValue& value) = nullptr;
  };

  // The names are interned once, when the table is made.
  ZamPropertyTable(std::initializer_list<Row> rows) : rows_(rows) {
    for (const Row& row : rows_) symbols_.push_back(ZamGetSymbol(row.name, 1));
  }

  // Adds every listed row's name and type, in the rows' order.
  void addAccessors(ZamAccessorList& accessors) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
      if (rows_[i].type != nullptr) accessors.add(symbols_[i], rows_[i].type());
  }
  // Fills the value from the row of its name; false when no row reads it.
  bool query(Object& object, ZamValue& value) const {
    const Row* row = find(value.getName());
    if (row == nullptr || row->get == nullptr) return false;
    row->get(object, value);
    return true;
  }
  // Whether a row sets the property of this name: a class that passes its
  // settings through a holder asks before it applies one.
  bool sets(const ZamSymbol* name) const {
    const Row* row = find(name);
    return row != nullptr && (row->set != nullptr || row->setOrRefuse != nullptr);
  }
  // Sets the property of the value's name, answer telling whether it took
  // the value; false when no row sets it.
  bool apply(Object& object, ZamValue& value, bool& answer) const {
    const Row* row = find(value.getName());
    if (row == nullptr) return false;
    // A call of a property's name is refused as a value of the wrong type,
    // rather than setting the property from whatever the call holds.
    if (value.getTypeCode() == ZamTypeCode::Method && !isMethod(*row)) {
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
  static bool isMethod(const Row& row) { return row.type != nullptr && row.type()->code() == ZamTypeCode::Method; }
  const Row* find(const ZamSymbol* name) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
      if (symbols_[i] == name) return &rows_[i];
    return nullptr;
  }

  std::vector<Row> rows_;
  std::vector<ZamSymbol*> symbols_;
};
