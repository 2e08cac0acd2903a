// A cell showing a bitmap, opaque or transparent, in the item's palette
// when it has one.
#pragma once

#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

class ZamBitmap;
class ZamDisplay;

template <class Object>
class ZamPropertyTable;

class ZamBitmapMatrixItem : public ZamAbstractMatrixItem {
 public:
  // Transparency that cannot be had (a colour bitmap without mask, for
  // which none can be made) is dropped with a warning.
  ZamBitmapMatrixItem(ZamBitmap* bitmap, bool transparent, ZamPalette* palette = nullptr);
  ZamBitmapMatrixItem(const ZamBitmapMatrixItem& other);
  ~ZamBitmapMatrixItem() override;

  ZamClassInfo* getClassInfo() override { return classInfo(); }
  static ZamClassInfo* classInfo();
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  std::uint16_t getType() const override { return kBitmap; }
  void draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port, const ZamRect& rect,
            const ZamRegion* clip) override;
  void setForeground(ZamColor* color) override;
  void setBackground(ZamColor* color) override;
  void computeSize(ZamMatrix* matrix, std::uint32_t& width, std::uint32_t& height) override;
  void write(ZamOutputFile& output) const override;
  ZamAbstractMatrixItem* copy() const override { return new ZamBitmapMatrixItem(*this); }

  void setBitmap(ZamBitmap* bitmap);
  ZamBitmap* getBitmap() const { return bitmap_; }
  ZamPalette* getItemPalette() const { return palette_; }
  bool isTransparent() const { return transparent_; }
  // Whether the bitmap can be drawn transparent (making its mask if it must).
  static bool canBeTransparent(ZamBitmap* bitmap);

 private:
  static void addAccessors(ZamAccessorList& accessors);
  // The item's own properties, one row each.
  static const ZamPropertyTable<ZamBitmapMatrixItem>& propertyTable();
  // The display colours and bitmaps are named on.
  ZamDisplay* display() const;
  // The same, as the colour rows ask for it.
  static bool paletteDisplay(ZamBitmapMatrixItem& item, ZamDisplay*& display);
  void replacePalette(ZamColor* background, ZamColor* foreground);

  ZamPalette* palette_ = nullptr;
  ZamBitmap* bitmap_ = nullptr;
  bool transparent_ = false;
};
