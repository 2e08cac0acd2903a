// What the filled cells share, over the cell kind each extends: a fill of the cell's own
// colours and font under that kind's text, those colours written after its fields, and
// set by name by scripts.
#pragma once

#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/resources/ZamResourceWriters.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/menus/internal/ZamMatrixItemAccessors.h"
#include "zamvistra/menus/matrix/ZamMatrixItemFill.h"

#include <ostream>
#include <utility>

template <class Base>
class ZamFilledMatrixItem : public Base {
 public:
  // The palette gives the fill; the other arguments are the unfilled kind's.
  template <class... Args>
  explicit ZamFilledMatrixItem(ZamPalette* palette, Args&&... args)
      : Base(std::forward<Args>(args)...), fill_(palette) {}

  void draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port, const ZamRect& rect,
            const ZamRegion* clip) override {
    ZamPalette* text = fill_.fill(matrix, column, row, port, rect, clip);
    this->drawText(matrix, column, row, port, text, rect, clip);
  }
  void setForeground(ZamColor* color) override { fill_.setForeground(color); }
  void setBackground(ZamColor* color) override { fill_.setBackground(color); }
  void setFont(ZamFont* font) override { fill_.setFont(font); }
  void write(ZamOutputFile& output) const override {
    Base::write(output);
    output.stream() << ' ';
    ZamWritePaletteResources(output.stream(), fill_.palette());
  }
  // The fill's colours and font, listed after the unfilled kind's properties.
  static const ZamPropertyTable<ZamFilledMatrixItem>& propertyTable() {
    using Rows = ZamPaletteRows<ZamFilledMatrixItem, fillDisplay>;
    static const ZamPropertyTable<ZamFilledMatrixItem> table{Rows::foreground(), Rows::background(), Rows::font()};
    return table;
  }
  static void addAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }
  void queryValue(ZamValue& value) override {
    if (!propertyTable().query(*this, value)) Base::queryValue(value);
  }
  bool applyValue(ZamValue& value) override {
    bool answer = false;
    return propertyTable().apply(*this, value, answer) ? answer : Base::applyValue(value);
  }
  const ZamMatrixItemFill& fill() const { return fill_; }

 private:
  // Colours and font are resolved on the fill's display.
  static bool fillDisplay(ZamFilledMatrixItem& item, ZamDisplay*& display) {
    display = item.fill_.palette() ? item.fill_.palette()->getDisplay() : nullptr;
    return true;
  }

  ZamMatrixItemFill fill_;
};
