// The script methods of a class declared once: each row names a method, the first
// value of its "return" slot, the name and first value of each argument (the first
// value gives the slot its type) and what a call runs. The table tells whether a
// name is one of its methods, lists them among the accessors, fills their
// descriptors and runs their calls. A class's property table holds its method rows
// among its properties, in the order its accessors are listed.
#pragma once

#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueInterface.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

class ZamClassInfo;

// First values of descriptor slots.
template <auto first>
void ZamInitially(ZamValue& slot) {
  slot = first;
}
inline void ZamInitiallyText(ZamValue& slot) { slot = ""; }
inline void ZamInitiallyNoText(ZamValue& slot) { slot = static_cast<const char*>(nullptr); }
// No object yet, of any class.
inline void ZamInitiallyNoObject(ZamValue& slot) { slot.setObject(nullptr, nullptr); }
// No object yet, of the class given. (Not one template with a null default: g++ does not
// take a function pointer's comparison with null as a constant under -fsanitize=null.)
template <ZamClassInfo* (*classInfo)()>
void ZamInitiallyObject(ZamValue& slot) {
  slot.setObject(nullptr, classInfo());
}

template <class Object>
class ZamMethodTable {
 public:
  using Initial = void (*)(ZamValue& slot);
  struct Argument {
    const char* name;
    Initial initial;
  };
  struct Row {
    const char* name;
    // None: the return slot is only named.
    Initial returned;
    std::vector<Argument> arguments;
    // Runs a call that passed the check: its arguments from slot 1 on, its answer
    // into slot 0.
    void (*run)(Object& object, ZamValue* slots);
    // In place of run, for a method that may refuse a call: false when it does.
    bool (*runOrRefuse)(Object& object, ZamValue* slots) = nullptr;
    // In place of the class's checkValue, for a call checked otherwise: false, with
    // the value error set, refuses it.
    bool (*check)(Object& object, ZamValue& call) = nullptr;
  };

  // The names are interned once, when the table is made.
  ZamMethodTable(std::initializer_list<Row> rows) : ZamMethodTable(std::vector<Row>(rows)) {}
  explicit ZamMethodTable(std::vector<Row> rows) : rows_(std::move(rows)), returned_(ZamGetSymbol("return", 1)) {
    for (const Row& row : rows_) {
      names_.push_back(ZamGetSymbol(row.name, 1));
      for (const Argument& argument : row.arguments) argumentNames_.push_back(ZamGetSymbol(argument.name, 1));
    }
  }

  const std::vector<Row>& rows() const { return rows_; }
  bool has(const ZamSymbol* name) const { return find(name) != nullptr; }
  // Whether the value is a call of one of the table's methods (a plain value of a
  // method's name is not: it goes where plain values go).
  bool calls(const ZamValue& value) const { return value.getTypeCode() == ZamTypeCode::Method && has(value.getName()); }
  // Adds every method's name with the method type, in the rows' order.
  void addAccessors(ZamAccessorList& accessors) const {
    for (ZamSymbol* name : names_) accessors.add(name, ZamValueType(ZamTypeCode::Method));
  }
  // Makes the value the descriptor of the method of its name: the return slot, then
  // the arguments, each named and given its first value. False, and the value
  // unchanged, when the name is none of the table's.
  bool describe(ZamValue& value) const {
    std::size_t first = 0;
    const Row* row = find(value.getName(), &first);
    if (row == nullptr) return false;
    value.setMethod(std::uint16_t(1 + row->arguments.size()));
    ZamValue* slots = value.getArguments();
    slots[0].setName(returned_);
    if (row->returned != nullptr) row->returned(slots[0]);
    for (std::size_t i = 0; i < row->arguments.size(); ++i) {
      slots[i + 1].setName(argumentNames_[first + i]);
      row->arguments[i].initial(slots[i + 1]);
    }
    return true;
  }
  // Runs a call of one of the table's methods once its check passes, answer telling
  // whether the call was taken. False, the value untouched, for anything else: a
  // plain value of a method's name, another name, a row that runs nothing.
  bool apply(Object& object, ZamValue& value, bool& answer) const {
    const Row* row = find(value.getName());
    if (row == nullptr || value.getTypeCode() != ZamTypeCode::Method) return false;
    if (row->run == nullptr && row->runOrRefuse == nullptr) return false;
    bool fits = row->check != nullptr ? row->check(object, value) : object.checkValue(value);
    answer = fits && run(*row, object, value.getArguments());
    return true;
  }

 private:
  static bool run(const Row& row, Object& object, ZamValue* slots) {
    if (row.runOrRefuse != nullptr) return row.runOrRefuse(object, slots);
    row.run(object, slots);
    return true;
  }
  // The row of the name, and where its arguments' names start.
  const Row* find(const ZamSymbol* name, std::size_t* firstArgument = nullptr) const {
    std::size_t first = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      if (names_[i] == name) {
        if (firstArgument != nullptr) *firstArgument = first;
        return &rows_[i];
      }
      first += rows_[i].arguments.size();
    }
    return nullptr;
  }

  std::vector<Row> rows_;
  std::vector<ZamSymbol*> names_;
  std::vector<ZamSymbol*> argumentNames_;
  ZamSymbol* returned_;
};
