// A gauge whose filled part is drawn as a raised relief of a thickness,
// shaded from the palette's background.
#pragma once

#include "zamvistra/graphics/internal/ZamRectangularGauge.h"

class ZamReliefGauge : public ZamRectangularGauge {
 public:
  ZamReliefGauge(ZamDisplay* display, const ZamRect& rect, float min, float max, float value, int direction,
                 std::uint16_t thickness, bool showBox = true, ZamPalette* palette = nullptr);
  ZamReliefGauge(const ZamReliefGauge& other);
  // The gauge fields, direction, thickness, then showBox.
  ZamReliefGauge(ZamInputFile& input, ZamPalette* palette);
  ~ZamReliefGauge() override;

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override { return new ZamReliefGauge(*this); }
  void write(ZamOutputFile& output) const override;
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  void setMode(std::int32_t mode) override;
  // Exchanges the light and dark shades, and the inverted palette with the middle shade.
  void invert() override;

  void drawValue(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  // The band widened by the thickness at both ends along the axis.
  ZamRect getValueRegion(float a, float b, const ZamTransformer* transformer) override;

  std::uint16_t getThickness() const { return thickness_; }
  ZamPalette* getReliefPalette(int i) const { return relief_[i]; }

 protected:
  bool applyAccessor(ZamValue& value) override;
  void palettesChanged() override;

 private:
  // The gauge's own property, one row.
  static const ZamPropertyTable<ZamReliefGauge>& propertyTable();

  void takeRelief();
  void releaseRelief();

  std::uint16_t thickness_ = 0;
  ZamPalette* relief_[3] = {nullptr, nullptr, nullptr};  // light, dark, middle
};
