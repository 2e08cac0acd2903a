// The spin box's handler of the win95 look (look 2): the parts inside a
// 2-pixel border, arrows that do not overlap, and a sunken frame.
#pragma once

#include "zamvistra/gadgets/looks/ZamWindowsSpinBoxLFHandler.h"

class ZamWin95SpinBoxLFHandler : public ZamWindowsSpinBoxLFHandler {
 public:
  using ZamWindowsSpinBoxLFHandler::ZamWindowsSpinBoxLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  void drawDecoration(ZamSpinBox* box, ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip) override;

 protected:
  std::int32_t border() const override { return 2; }
  void splitStrip(const ZamRect& strip, bool horizontal, ZamRect& decrement, ZamRect& increment) const override;
};
