// A cell that holds a gadget: the gadget lives in the matrix's holder,
// takes the cell's place when drawn, and may take the keyboard focus.
#pragma once

#include "zamvistra/menus/internal/ZamGraphicMatrixItem.h"

template <class Object>
class ZamPropertyTable;

class ZamGadgetMatrixItem : public ZamGraphicMatrixItem {
 public:
  // A graphic that is no gadget is kept, with a warning.
  explicit ZamGadgetMatrixItem(ZamGraphic* gadget);
  ZamGadgetMatrixItem(const ZamGadgetMatrixItem& other);

  ZamClassInfo* getClassInfo() override { return classInfo(); }
  static ZamClassInfo* classInfo();
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  std::uint16_t getType() const override { return kGadget; }
  void draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port, const ZamRect& rect,
            const ZamRegion* clip) override;
  void write(ZamOutputFile& output) const override;
  ZamAbstractMatrixItem* copy() const override { return new ZamGadgetMatrixItem(*this); }

  // Refuses a graphic that is no gadget, with an error.
  void setGadget(ZamGraphic* gadget);
  bool isInteractive() const { return interactive_; }
  void setInteractive(bool flag) { interactive_ = flag; }
  bool hasFocus() const { return hasFocus_; }
  void setHasFocus(bool flag) { hasFocus_ = flag; }
  std::uint16_t getFocusRow() const { return focusRow_; }
  std::uint16_t getFocusColumn() const { return focusColumn_; }
  void setFocusCell(std::uint16_t column, std::uint16_t row) {
    focusColumn_ = column;
    focusRow_ = row;
  }

 private:
  static void addAccessors(ZamAccessorList& accessors);
  // The item's own properties, one row each.
  static const ZamPropertyTable<ZamGadgetMatrixItem>& propertyTable();
  static bool isGadget(ZamGraphic* graphic);

  std::uint16_t focusRow_ = 0;
  std::uint16_t focusColumn_ = 0;
  bool interactive_ = true;
  bool hasFocus_ = false;
};
