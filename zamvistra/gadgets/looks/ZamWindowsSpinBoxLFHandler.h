// The spin box's handler of the windows look (look 1): where the arrows and
// the row of fields go in the box, and the one-pixel frame round it.
#pragma once

#include "zamvistra/display/looks/ZamLFHandler.h"

#include <cstdint>

class ZamAbstractPort;
class ZamRegion;
class ZamSpinBox;
class ZamTransformer;
struct ZamRect;

class ZamWindowsSpinBoxLFHandler : public ZamLFHandler {
 public:
  using ZamLFHandler::ZamLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  void computeRects(const ZamSpinBox* box, const ZamRect& rect, ZamRect& decrement, ZamRect& increment,
                    ZamRect& fields) const;
  virtual void drawDecoration(ZamSpinBox* box, ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip);
  // The gap between neighbours of the row.
  std::int32_t gap() const { return 0; }

 protected:
  // The border kept round the parts.
  virtual std::int32_t border() const { return 0; }
  // The two arrows in their strip.
  virtual void splitStrip(const ZamRect& strip, bool horizontal, ZamRect& decrement, ZamRect& increment) const;
};
