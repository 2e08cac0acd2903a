// A gauge filled from one side of its rectangle (direction: 1 or 32 left,
// 2 right, 4 top, 8 or 64 bottom), optionally over a box of the whole
// rectangle in the inverted palette.
#pragma once

#include "zamvistra/graphics/gauges/ZamGauge.h"

class ZamRectangularGauge : public ZamGauge {
 public:
  ZamRectangularGauge(ZamDisplay* display, const ZamRect& rect, float min, float max, float value, int direction = 1,
                      bool showBox = true, ZamPalette* palette = nullptr);
  ZamRectangularGauge(const ZamRectangularGauge& other) = default;
  // The gauge fields, then direction and showBox.
  ZamRectangularGauge(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override { return new ZamRectangularGauge(*this); }
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  void write(ZamOutputFile& output) const override;
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;

  virtual void drawValue(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip);
  // The value under a point, within [min, max]; flag set to 1.
  virtual float valueAt(const ZamPoint& point, const ZamTransformer* transformer, int& flag) const;
  // The band between the fill ends of two values.
  virtual ZamRect getValueRegion(float a, float b, const ZamTransformer* transformer);
  virtual ZamRect getValueRect(const ZamTransformer* transformer) const;

  int getDirection() const { return direction_; }
  void setDirection(int direction) { direction_ = direction; }
  bool getShowBox() const { return showBox_; }
  void setShowBox(bool flag) { showBox_ = flag; }

 protected:
  ZamRectangularGauge(ZamInputFile& input, ZamPalette* palette, bool readFlags);
  bool horizontal() const { return direction_ == 1 || direction_ == 2 || direction_ == 32; }
  bool applyAccessor(ZamValue& value) override;

  std::int32_t direction_ = 1;
  bool showBox_ = true;

 private:
  // The gauge's own properties, one row each.
  static const ZamPropertyTable<ZamRectangularGauge>& propertyTable();
};
