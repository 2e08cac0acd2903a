// What the point and rectangle objects share: a reference count (the object deletes
// itself when the last holder lets go), properties read and set through the class's
// table, and the method "constructor", which makes a new object from its arguments.
// The class gives propertyTable (with constructorRow among its rows) and construct
// (from the arguments after the return slot).
#pragma once

#include "zamvistra/display/values/ZamMethodTable.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamValueInterface.h"

#include <cstdint>
#include <utility>
#include <vector>

template <class Derived>
class ZamConstructibleValue : public ZamValueInterface {
 public:
  void queryValue(ZamValue& value) override {
    if (!Derived::propertyTable().query(self(), value)) ZamValueInterface::queryValue(value);
  }
  bool applyValue(ZamValue& value) override {
    bool answer = false;
    if (!Derived::propertyTable().apply(self(), value, answer)) return ZamValueInterface::applyValue(value);
    // A refused call of the constructor leaves no object in its return slot.
    if (!answer && Derived::propertyTable().calls(value) && value.getArgumentCount() > 0)
      value.getArguments()[0].empty();
    return answer;
  }
  bool getValueDescriptor(ZamValue& value) override {
    return Derived::propertyTable().describe(value) || ZamValueInterface::getValueDescriptor(value);
  }
  void lock() override { ++count_; }
  // Deletes the object when the last holder lets go.
  void unLock() override {
    if (--count_ <= 0) delete this;
  }
  std::int32_t getLockCount() const { return count_; }

 protected:
  // The row of the method "constructor": its arguments, then a new object made from
  // them in the return slot.
  static typename ZamPropertyTable<Derived>::Method constructorRow(
      std::vector<typename ZamMethodTable<Derived>::Argument> arguments) {
    return {"constructor", ZamInitiallyObject<Derived::classInfo>, std::move(arguments), [](Derived&, ZamValue* slots) {
              Derived* made = Derived::construct(slots + 1);
              slots[0].setObject(made, made->getClassInfo());
            }};
  }

 private:
  Derived& self() { return static_cast<Derived&>(*this); }

  std::int32_t count_ = 0;
};
