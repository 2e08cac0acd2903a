// A cell of text on a fill of its own colours.
#pragma once

#include "zamvistra/menus/ZamLabelMatrixItem.h"
#include "zamvistra/menus/ZamMatrixItemFill.h"

// The text comes from the base class, colours and font from fill_. A cell can thus look different
// from its neighbours while its label is handled like that of any label cell.
class ZamFilledLabelMatrixItem : public ZamLabelMatrixItem {
 public:
  ZamFilledLabelMatrixItem(ZamPalette* palette, const char* label, bool copy = true);
  // The graphic's palette.
  ZamFilledLabelMatrixItem(ZamGraphic* graphic, const char* label, bool copy = true);

  ZamClassInfo* getClassInfo() override { return classInfo(); }
  static ZamClassInfo* classInfo();
  bool applyValue(ZamValue& value) override;
  std::uint16_t getType() const override { return kFilledLabel; }
  void draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port, const ZamRect& rect,
            const ZamRegion* clip) override;
  // The three setters go straight to fill_, the same member that draw uses, so there is no second
  // set of colours to keep in step.
  void setForeground(ZamColor* color) override { fill_.setForeground(color); }
  void setBackground(ZamColor* color) override { fill_.setBackground(color); }
  void setFont(ZamFont* font) override { fill_.setFont(font); }
  void write(ZamOutputFile& output) const override;
  // The copy constructor carries over both the label part and the fill; the caller receives a new
  // heap object.
  ZamAbstractMatrixItem* copy() const override { return new ZamFilledLabelMatrixItem(*this); }
  const ZamMatrixItemFill& fill() const { return fill_; }

 private:
  ZamMatrixItemFill fill_;
};
