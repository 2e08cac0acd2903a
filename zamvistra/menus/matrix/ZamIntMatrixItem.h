// A cell showing a 32-bit integer.
#pragma once

#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

template <class Object>
class ZamPropertyTable;

class ZamIntMatrixItem : public ZamAbstractMatrixItem {
 public:
  explicit ZamIntMatrixItem(std::int32_t value) : value_(value) {}

  ZamClassInfo* getClassInfo() override { return classInfo(); }
  static ZamClassInfo* classInfo();
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  std::uint16_t getType() const override { return kInt; }
  // A decimal integer; text without one gives 0, one beyond 32 bits the
  // nearest limit.
  void setLabel(const char* text, bool copy = true) override;
  // One buffer for all integer items, overwritten by the next call.
  const char* getLabel() const override;
  void draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port, const ZamRect& rect,
            const ZamRegion* clip) override;
  void write(ZamOutputFile& output) const override;
  ZamAbstractMatrixItem* copy() const override { return new ZamIntMatrixItem(*this); }

  std::int32_t getValue() const { return value_; }
  void setValue(std::int32_t value) { value_ = value; }

 private:
  static void addAccessors(ZamAccessorList& accessors);
  // The item's own properties, one row each.
  static const ZamPropertyTable<ZamIntMatrixItem>& propertyTable();

  std::int32_t value_;
};
