// A cell of text.
#pragma once

#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

class ZamInputFile;

template <class Object>
class ZamPropertyTable;

// The item owns one text buffer, which it frees when the text is replaced or the item is
// destroyed.
class ZamLabelMatrixItem : public ZamAbstractMatrixItem {
 public:
  // Copy false adopts a buffer of new[].
  explicit ZamLabelMatrixItem(const char* label, bool copy = true);
  ZamLabelMatrixItem(const ZamLabelMatrixItem& other);
  ~ZamLabelMatrixItem() override;

  ZamClassInfo* getClassInfo() override { return classInfo(); }
  static ZamClassInfo* classInfo();
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  std::uint16_t getType() const override { return kLabel; }
  // Replaces and frees the old text. With copy false the item later frees the buffer with
  // delete[], so the caller must give it up.
  void setLabel(const char* text, bool copy = true) override;
  // The pointer lasts until the next setLabel or the item's end, and is null when the text was set
  // to null.
  const char* getLabel() const override { return label_; }
  void draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port, const ZamRect& rect,
            const ZamRegion* clip) override;
  void write(ZamOutputFile& output) const override;
  ZamAbstractMatrixItem* copy() const override { return new ZamLabelMatrixItem(*this); }

 private:
  static void addAccessors(ZamAccessorList& accessors);
  // The item's own property, one row.
  static const ZamPropertyTable<ZamLabelMatrixItem>& propertyTable();

  // Must start as null, because the constructor calls setLabel, which deletes the old value.
  char* label_ = nullptr;
};
