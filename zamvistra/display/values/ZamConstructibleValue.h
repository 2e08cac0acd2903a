// What the point and rectangle objects share: a reference count (the object deletes
// itself when the last holder lets go), properties read and set through the class's
// table, and the method "constructor", which makes a new object from its arguments.
// The class gives propertyTable, methodTable (the constructor's row) and construct
// (from the arguments after the return slot).
#pragma once

#include "zamvistra/display/values/ZamMethodTable.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamValueInterface.h"

#include <cstdint>

template <class Derived>
class ZamConstructibleValue : public ZamValueInterface {
 public:
  void queryValue(ZamValue& value) override {
    if (!Derived::propertyTable().query(self(), value)) ZamValueInterface::queryValue(value);
  }
  bool applyValue(ZamValue& value) override {
    bool answer = false;
    if (Derived::propertyTable().apply(self(), value, answer)) return answer;
    if (value.getName() != ZamValueSymbols::get().constructor || value.getTypeCode() != ZamTypeCode::Method)
      return ZamValueInterface::applyValue(value);
    ZamValue* arguments = value.getArguments();
    if (!checkValue(value)) {
      if (arguments != nullptr) arguments[0].empty();
      return false;
    }
    Derived* made = Derived::construct(arguments + 1);
    arguments[0].setObject(made, made->getClassInfo());
    return true;
  }
  bool getValueDescriptor(ZamValue& value) override {
    return Derived::methodTable().describe(value) || ZamValueInterface::getValueDescriptor(value);
  }
  void lock() override { ++count_; }
  // Deletes the object when the last holder lets go.
  void unLock() override {
    if (--count_ <= 0) delete this;
  }
  std::int32_t getLockCount() const { return count_; }

 private:
  Derived& self() { return static_cast<Derived&>(*this); }

  std::int32_t count_ = 0;
};
