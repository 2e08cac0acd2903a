// The slider's handler, the same in both windows looks: where the thumb
// stands for a value and which value a point stands for, the groove and
// the thumb, and the focus frame.
#pragma once

#include "zamvistra/display/looks/ZamLFHandler.h"

#include <cstdint>

class ZamAbstractPort;
class ZamRegion;
class ZamSlider;
class ZamTransformer;
class ZamWindowsLook;
struct ZamPoint;
struct ZamRect;

class ZamSliderLFHandler : public ZamLFHandler {
 public:
  static constexpr std::int32_t kThumbLength = 10;
  static constexpr std::uint32_t kThumbBreadth = 22;

  using ZamLFHandler::ZamLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  ZamRect thumbRect(const ZamSlider* slider, const ZamTransformer* transformer) const;
  std::int32_t pointToValue(const ZamSlider* slider, const ZamPoint& point, const ZamTransformer* transformer) const;
  void draw(ZamSlider* slider, ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip);
  void drawHighlight(ZamSlider* slider, ZamAbstractPort* port, const ZamTransformer* transformer,
                     const ZamRegion* clip);
  void highlightRegion(ZamSlider* slider, ZamRegion& region, const ZamTransformer* transformer) const;

 private:
  ZamWindowsLook* windowsLook() const;
  void drawThumb(ZamSlider* slider, ZamAbstractPort* port, const ZamRect& thumb, const ZamRegion* clip);
};
