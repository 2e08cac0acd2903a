// The matrices' handler of the win95 look (look 2): a sunken frame two
// units thick, bars set into it, and selected relief cells drawn sunken.
#pragma once

#include "zamvistra/menus/looks/ZamWindowsMatrixLFHandler.h"

class ZamWin95MatrixLFHandler : public ZamWindowsMatrixLFHandler {
 public:
  using ZamWindowsMatrixLFHandler::ZamWindowsMatrixLFHandler;

  void drawFrame(ZamAbstractMatrix* matrix, ZamAbstractPort* port, const ZamTransformer* transformer,
                 const ZamRegion* clip) override;
  void innerRect(const ZamAbstractMatrix* matrix, ZamRect& rect, const ZamTransformer* transformer) const override;
  void scrollBarRect(const ZamAbstractMatrix* matrix, std::uint32_t direction, ZamRect& rect,
                     const ZamTransformer* transformer) const override;
  void drawRelief(ZamMatrix* matrix, ZamAbstractPort* port, std::uint16_t column, std::uint16_t row,
                  const ZamRect& rect, const ZamRegion* clip) override;
  std::uint16_t reliefThickness() const override { return 2; }

  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);
};
