// A cell showing a double-precision number, six decimals unless a subclass
// asks for another format.
#pragma once

#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

template <class Object>
class ZamPropertyTable;

class ZamDoubleMatrixItem : public ZamAbstractMatrixItem {
 public:
  explicit ZamDoubleMatrixItem(double value) : value_(value) {}

  ZamClassInfo* getClassInfo() override { return classInfo(); }
  static ZamClassInfo* classInfo();
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  std::uint16_t getType() const override { return kDouble; }
  // A decimal number; text without one gives 0.
  void setLabel(const char* text, bool copy = true) override;
  // One buffer for all double items, overwritten by the next call.
  const char* getLabel() const override;
  void draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port, const ZamRect& rect,
            const ZamRegion* clip) override;
  void write(ZamOutputFile& output) const override;
  ZamAbstractMatrixItem* copy() const override { return new ZamDoubleMatrixItem(*this); }
  virtual const char* getFormat() const { return "%f"; }

  double getValue() const { return value_; }
  void setValue(double value) { value_ = value; }

 private:
  static void addAccessors(ZamAccessorList& accessors);
  // The item's own properties, one row each.
  static const ZamPropertyTable<ZamDoubleMatrixItem>& propertyTable();

  double value_;
};
