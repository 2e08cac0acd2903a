// The value type "MenuItemArray": values that carry copies of a menu's
// items, owned by the value.
#pragma once

#include "zamvistra/display/ZamValueTypeClass.h"

#include <memory>
#include <vector>

class ZamMenuItem;

class ZamMenuItemArrayType : public ZamValueTypeClass {
 public:
  using Items = std::vector<std::unique_ptr<ZamMenuItem>>;

  static ZamMenuItemArrayType* get();
  // The value takes copies of the items.
  static void setItems(ZamValue& value, const std::vector<const ZamMenuItem*>& items);
  // Copies of the value's items; none for a value of another type.
  static Items copyItems(const ZamValue& value);

  void copy(ZamValue& to, const ZamValue& from) override;
  void release(ZamValue& value) override;
  const char* toString(const ZamValue& value) override;

 private:
  ZamMenuItemArrayType();
  static Items* payload(const ZamValue& value);
};
