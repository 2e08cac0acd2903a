// The value type "MenuItemArray": values that carry copies of a menu's
// items, owned by the value.
#pragma once

#include "zamvistra/display/values/ZamOwnedValueType.h"

#include <memory>
#include <vector>

class ZamMenuItem;

class ZamMenuItemArrayType : public ZamOwnedValueType<std::vector<std::unique_ptr<ZamMenuItem>>> {
 public:
  using Items = std::vector<std::unique_ptr<ZamMenuItem>>;

  static ZamMenuItemArrayType* get();
  // The value takes copies of the items.
  static void setItems(ZamValue& value, const std::vector<const ZamMenuItem*>& items);
  // Copies of the value's items; none for a value of another type.
  static Items copyItems(const ZamValue& value);

 private:
  ZamMenuItemArrayType();
  Items* duplicate(const Items& items) const override;
};
