// A value type whose values each own one object on the heap (a copy of some items): the
// object is duplicated when the value is copied and deleted when the value is released.
// The type is told by its object; its code stands for any value, so that a value of
// another type given where such a value is expected passes the check and carries nothing.
#pragma once

#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueTypeClass.h"

#include <cstdint>

template <class Payload>
class ZamOwnedValueType : public ZamValueTypeClass {
 public:
  void copy(ZamValue& to, const ZamValue& from) override {
    const Payload* carried = payload(from);
    datum(to).raw = carried ? reinterpret_cast<std::uintptr_t>(duplicate(*carried)) : 0;
  }
  void release(ZamValue& value) override {
    delete payload(value);
    datum(value).raw = 0;
  }
  const char* toString(const ZamValue& value) override { return value.getType() == this ? name_ : nullptr; }

 protected:
  explicit ZamOwnedValueType(const char* name) : ZamValueTypeClass(name, ZamTypeCode::Any) {}

  // A new object for a copied value.
  virtual Payload* duplicate(const Payload& payload) const = 0;
  // The value's object; none for a value of another type.
  Payload* payload(const ZamValue& value) const {
    return value.getType() == this ? reinterpret_cast<Payload*>(datum(value).raw) : nullptr;
  }
  // The value becomes of this type and owns the object.
  void adopt(ZamValue& value, Payload* payload) {
    value.resetType(this);
    datum(value).raw = reinterpret_cast<std::uintptr_t>(payload);
  }
};
