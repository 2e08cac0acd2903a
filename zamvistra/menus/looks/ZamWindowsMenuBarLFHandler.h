// The menu bars' handler of the windows look (look 1): the titles' cells
// from the left edge (the right one right to left), the last one against
// the far edge when asked, the highlighted title filled with the selection
// colour, and what Escape does.
#pragma once

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/looks/ZamLFHandler.h"

#include <cstdint>
#include <vector>

class ZamAbstractPort;
class ZamMenuBar;
class ZamPalette;
class ZamRegion;
class ZamTransformer;
class ZamWindowsLook;

class ZamWindowsMenuBarLFHandler : public ZamLFHandler {
 public:
  using ZamLFHandler::ZamLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  // One title's cell: where it starts and how wide it is (the label's
  // width and a margin on each side).
  struct Cell {
    std::int32_t start;
    std::uint32_t width;
  };
  // The cells as drawn and hit; with placing, the last one of a flush
  // right bar always against the far edge.
  std::vector<Cell> cells(ZamMenuBar* bar, const ZamTransformer* transformer, bool placing) const;
  // The margin on each side of a label: a blank of the bar's font and the thickness.
  std::uint32_t margin(ZamMenuBar* bar) const;
  std::uint32_t labelWidth(ZamMenuBar* bar, std::uint16_t index) const;

  virtual void draw(ZamMenuBar* bar, ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip);
  // The bar's rectangle less its top and bottom rows.
  ZamRect innerRectangle(ZamMenuBar* bar, const ZamTransformer* transformer) const;
  void itemBBox(ZamMenuBar* bar, std::uint16_t index, ZamRect& rect, const ZamTransformer* transformer) const;
  std::uint16_t whichItem(ZamMenuBar* bar, const ZamPoint& point, const ZamTransformer* transformer) const;
  // Escape with a title highlighted: an open drop-down closes and the
  // title stays highlighted; else the bar goes idle.
  virtual void escape(ZamMenuBar* bar);

 protected:
  ZamWindowsLook* windowsLook() const;
  ZamRect boxOf(ZamMenuBar* bar, const ZamTransformer* transformer) const;
  // The area's fill, and the palettes of the labels.
  virtual ZamPalette* barFill(ZamMenuBar* bar) const;
  // What the labels are measured and drawn in.
  virtual ZamPalette* labelPalette(ZamMenuBar* bar) const;
  virtual void drawLabel(ZamMenuBar* bar, ZamAbstractPort* port, std::uint16_t index, const ZamRect& rect,
                         bool highlighted, const ZamRegion* clip);
};
