// A spreadsheet-like matrix: its first row and first column are headers
// that never scroll and are drawn in relief, and the user changes column
// widths and row heights by dragging the separators between header cells.
// Its panel form is the matrix's, with the scroll-bar field always present.
#pragma once

#include "zamvistra/menus/matrix/ZamMatrix.h"

class ZamSheet : public ZamMatrix {
 public:
  ZamSheet(ZamDisplay* display, const ZamRect& rect, std::uint16_t columns, std::uint16_t rows,
           std::uint32_t columnWidth, std::uint32_t rowHeight, std::uint16_t thickness, bool vertical, bool horizontal,
           ZamPalette* palette);
  // Without stored fixed counts, one fixed row and one fixed column.
  ZamSheet(ZamInputFile& input, ZamPalette* palette);
  ZamSheet(const ZamSheet& other);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override { return new ZamSheet(*this); }
  // Derived sheets keep this name.
  const char* getDefaultInteractor() const override { return "Sheet"; }
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  void drawCell(ZamAbstractPort* port, std::uint16_t column, std::uint16_t row, const ZamRect& rect,
                const ZamRegion* clip) override;
  bool itemBBox(std::uint16_t column, std::uint16_t row, ZamRect& rect,
                const ZamTransformer* transformer) const override;
  void scrollTo(std::uint16_t column, std::uint16_t row) override;
  // The bars run beside the scrolled rows and below the scrolled columns.
  void verticalScrollBarRect(ZamRect& rect, const ZamTransformer* transformer) const override;
  void horizontalScrollBarRect(ZamRect& rect, const ZamTransformer* transformer) const override;

  bool handleCellEvent(ZamEvent& event) override;
  // The three interaction operations; a matrix interactor may take them over.
  virtual bool dragRowSeparator(ZamEvent& event);
  virtual bool dragColumnSeparator(ZamEvent& event);
  virtual bool handleCells(ZamEvent& event);
  static bool isDragging();

  bool inRowSeparatorZone() const { return rowZone_ != 0; }
  bool inColumnSeparatorZone() const { return columnZone_ != 0; }
  // The thickness of the relief that frames each of the four areas.
  std::uint16_t reliefThickness() const;

 private:
  // Cells of the last fixed row or column.
  bool isHeaderCell(std::uint16_t column, std::uint16_t row) const;
  // A header cell's box less its relief.
  void headerRect(std::uint16_t column, std::uint16_t row, ZamRect& rect) const;
  std::uint32_t barThickness(std::uint32_t direction) const;
  void updateZones(const ZamEvent& event);
  int nearEdge(bool rows, const ZamPoint& point, std::uint16_t& column, std::uint16_t& row) const;
  bool dragSeparator(bool rows, ZamEvent& event);
  void drawGhost();
  void releaseSeparator();
  // After a scroll from the first cell (column, row): the relief that frames each area
  // stays where it is while the pixel copy moved the cells' pixels, its lines with them.
  void reDrawMovedFrames(std::uint16_t column, std::uint16_t row);

  int rowZone_ = 0;
  int columnZone_ = 0;
};
