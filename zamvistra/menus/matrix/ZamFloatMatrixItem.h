// A cell showing a single-precision number, one decimal unless a subclass
// asks for another format.
#pragma once

#include "zamvistra/menus/internal/ZamDecimalMatrixItem.h"

template <class Object>
class ZamPropertyTable;

class ZamFloatMatrixItem : public ZamDecimalMatrixItem<float> {
 public:
  explicit ZamFloatMatrixItem(float value) : ZamDecimalMatrixItem(value) {}

  ZamClassInfo* getClassInfo() override { return classInfo(); }
  static ZamClassInfo* classInfo();
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  std::uint16_t getType() const override { return kFloat; }
  void write(ZamOutputFile& output) const override;
  ZamAbstractMatrixItem* copy() const override { return new ZamFloatMatrixItem(*this); }
  const char* getFormat() const override { return "%.1f"; }

 private:
  static void addAccessors(ZamAccessorList& accessors);
  // The item's own properties, one row each.
  static const ZamPropertyTable<ZamFloatMatrixItem>& propertyTable();
};
