// The matrices' handler of the windows look (look 1): the frame, the inner
// rectangle and the scroll bars' places of every matrix, and for matrices of
// cells the relief and selection of a cell, the four areas and the palettes
// of cell text.
#pragma once

#include "zamvistra/display/looks/ZamLFHandler.h"

#include <cstdint>

class ZamAbstractMatrix;
class ZamAbstractPort;
class ZamMatrix;
class ZamPalette;
class ZamRegion;
class ZamTransformer;
class ZamWindowsLook;
struct ZamMatrixAreas;
struct ZamRect;

class ZamWindowsMatrixLFHandler : public ZamLFHandler {
 public:
  ZamWindowsMatrixLFHandler(ZamDisplay* display, ZamLookFeel* look) : ZamLFHandler(display, look) {}

  virtual void drawFrame(ZamAbstractMatrix* matrix, ZamAbstractPort* port, const ZamTransformer* transformer,
                         const ZamRegion* clip);
  // The grid's palette.
  virtual ZamPalette* palette() const;
  virtual void innerRect(const ZamAbstractMatrix* matrix, ZamRect& rect, const ZamTransformer* transformer) const;
  virtual void scrollBarRect(const ZamAbstractMatrix* matrix, std::uint32_t direction, ZamRect& rect,
                             const ZamTransformer* transformer) const;
  virtual void setDrawingMode(ZamAbstractMatrix* matrix, std::int32_t mode);
  virtual void setPaletteAttribute(ZamAbstractMatrix* matrix, std::int32_t word);
  virtual bool barsUseMatrixPalette() const { return false; }

  // Cells: a raised relief, pressed (or sunken) when selected.
  virtual void drawRelief(ZamMatrix* matrix, ZamAbstractPort* port, std::uint16_t column, std::uint16_t row,
                          const ZamRect& rect, const ZamRegion* clip);
  virtual void fillSelection(ZamMatrix* matrix, ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip);
  virtual void areas(const ZamAbstractMatrix* matrix, ZamMatrixAreas& areas, const ZamTransformer* transformer) const;
  virtual std::uint16_t reliefThickness() const { return 1; }
  // The palettes of selected cells and of cell text in the default colours.
  ZamPalette* makeSelectionPalette() const;
  ZamPalette* makeLookCellPalette() const;
  // The palette that fills the matrix: the look's while the matrix keeps
  // the display's colours.
  ZamPalette* framePalette(const ZamAbstractMatrix* matrix) const;

  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

 protected:
  ZamWindowsLook* windowsLook() const;
  // A sheet with a scroll bar gets a one-pixel outline on the rectangle
  // (Windows bounds: right and bottom edges outside), which parts its cells
  // from the bars.
  void drawSheetOutline(ZamAbstractMatrix* matrix, ZamAbstractPort* port, ZamPalette* palette, const ZamRect& rect,
                        const ZamRegion* clip) const;
  // The face, light and dark palettes of a cell relief.
  void reliefPalettes(const ZamAbstractMatrix* matrix, ZamPalette*& face, ZamPalette*& light, ZamPalette*& dark) const;
};
