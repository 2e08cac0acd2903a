// A cell showing a single-precision number, one decimal unless a subclass
// asks for another format.
#pragma once

#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

template <class Object>
class ZamPropertyTable;

class ZamFloatMatrixItem : public ZamAbstractMatrixItem {
 public:
  explicit ZamFloatMatrixItem(float value) : value_(value) {}

  ZamClassInfo* getClassInfo() override { return classInfo(); }
  static ZamClassInfo* classInfo();
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  std::uint16_t getType() const override { return kFloat; }
  // A decimal number; text without one gives 0.
  void setLabel(const char* text, bool copy = true) override;
  // One buffer for all float items, overwritten by the next call.
  const char* getLabel() const override;
  void draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port, const ZamRect& rect,
            const ZamRegion* clip) override;
  void write(ZamOutputFile& output) const override;
  ZamAbstractMatrixItem* copy() const override { return new ZamFloatMatrixItem(*this); }
  virtual const char* getFormat() const { return "%.1f"; }

  float getValue() const { return value_; }
  void setValue(float value) { value_ = value; }

 private:
  static void addAccessors(ZamAccessorList& accessors);
  // The item's own properties, one row each.
  static const ZamPropertyTable<ZamFloatMatrixItem>& propertyTable();

  float value_;
};
