// A cell that shows a graphic object, which the item owns: scaled onto the
// cell, or kept at its size and placed by the cell's alignment.
#pragma once

#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

class ZamGraphic;
class ZamTransformer;

template <class Object>
class ZamPropertyTable;

class ZamGraphicMatrixItem : public ZamAbstractMatrixItem {
 public:
  explicit ZamGraphicMatrixItem(ZamGraphic* graphic);
  ZamGraphicMatrixItem(const ZamGraphicMatrixItem& other);
  ~ZamGraphicMatrixItem() override;

  ZamClassInfo* getClassInfo() override { return classInfo(); }
  static ZamClassInfo* classInfo();
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  std::uint16_t getType() const override { return kGraphic; }
  void draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port, const ZamRect& rect,
            const ZamRegion* clip) override;
  void setForeground(ZamColor* color) override;
  void setBackground(ZamColor* color) override;
  void setFont(ZamFont* font) override;
  void computeSize(ZamMatrix* matrix, std::uint32_t& width, std::uint32_t& height) override;
  void write(ZamOutputFile& output) const override;
  ZamAbstractMatrixItem* copy() const override { return new ZamGraphicMatrixItem(*this); }

  // Deletes the old graphic.
  void setGraphic(ZamGraphic* graphic);
  ZamGraphic* getGraphic() const { return graphic_; }
  // The graphic of a graphic or gadget item, the gadget of a gadget item;
  // none for other items.
  static ZamGraphic* graphicOf(ZamAbstractMatrixItem* item);
  static ZamGraphic* gadgetOf(ZamAbstractMatrixItem* item);

 protected:
  // Draws the graphic within the rectangle through the transformer.
  void drawGraphic(ZamAbstractPort* port, const ZamTransformer& transformer, const ZamRect& rect,
                   const ZamRegion* clip) const;

 private:
  static void addAccessors(ZamAccessorList& accessors);
  // The item's own properties, one row each.
  static const ZamPropertyTable<ZamGraphicMatrixItem>& propertyTable();

  ZamGraphic* graphic_ = nullptr;
};
