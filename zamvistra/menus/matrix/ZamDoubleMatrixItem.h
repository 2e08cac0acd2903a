// A cell showing a double-precision number, six decimals unless a subclass
// asks for another format.
#pragma once

#include "zamvistra/menus/internal/ZamDecimalMatrixItem.h"

template <class Object>
class ZamPropertyTable;

class ZamDoubleMatrixItem : public ZamDecimalMatrixItem<double> {
 public:
  explicit ZamDoubleMatrixItem(double value) : ZamDecimalMatrixItem(value) {}

  ZamClassInfo* getClassInfo() override { return classInfo(); }
  static ZamClassInfo* classInfo();
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  std::uint16_t getType() const override { return kDouble; }
  void write(ZamOutputFile& output) const override;
  ZamAbstractMatrixItem* copy() const override { return new ZamDoubleMatrixItem(*this); }
  const char* getFormat() const override { return "%f"; }

 private:
  static void addAccessors(ZamAccessorList& accessors);
  // The item's own properties, one row each.
  static const ZamPropertyTable<ZamDoubleMatrixItem>& propertyTable();
};
