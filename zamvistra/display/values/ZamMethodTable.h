// The script methods of a class declared once: each row names a method, the first
// value of its "return" slot and the name and first value of each argument (the first
// value gives the slot its type). The table tells whether a name is one of its
// methods, lists them among the accessors and fills their descriptors; running a
// method stays with the class.
#pragma once

#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueInterface.h"

#include <cstdint>
#include <initializer_list>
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
  };

  // The names are interned once, when the table is made.
  ZamMethodTable(std::initializer_list<Row> rows) : rows_(rows), returned_(ZamGetSymbol("return", 1)) {
    for (const Row& row : rows_) {
      names_.push_back(ZamGetSymbol(row.name, 1));
      for (const Argument& argument : row.arguments) argumentNames_.push_back(ZamGetSymbol(argument.name, 1));
    }
  }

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

 private:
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
