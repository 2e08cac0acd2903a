// A gauge drawn as a square knob that moves along the rectangle.
#pragma once

#include "zamvistra/graphics/internal/ZamRectangularGauge.h"

class ZamSliderGauge : public ZamRectangularGauge {
 public:
  ZamSliderGauge(ZamDisplay* display, const ZamRect& rect, float min, float max, float value, int direction,
                 std::uint16_t sliderSize, ZamPalette* palette = nullptr);
  ZamSliderGauge(const ZamSliderGauge& other) = default;
  // The rectangular gauge fields, then sliderSize.
  ZamSliderGauge(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override { return new ZamSliderGauge(*this); }
  void write(ZamOutputFile& output) const override;
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;

  void drawValue(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  // The value that puts the knob's centre under the point; the current
  // value (flag untouched) when there is no knob.
  float valueAt(const ZamPoint& point, const ZamTransformer* transformer, int& flag) const override;
  ZamRect getValueRegion(float a, float b, const ZamTransformer* transformer) override;
  // The knob; empty when smaller than 2.
  ZamRect getValueRect(const ZamTransformer* transformer) const override;

  std::uint16_t getSliderSize() const { return sliderSize_; }

 protected:
  bool applyAccessor(ZamValue& value) override;

 private:
  // The slider's own property, one row.
  static const ZamPropertyTable<ZamSliderGauge>& propertyTable();

  std::uint16_t sliderSize_ = 0;
};
