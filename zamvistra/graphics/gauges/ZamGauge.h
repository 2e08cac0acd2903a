// A value between a minimum and a maximum shown as the filled part of a
// rectangle. The value always lies within [min, max].
#pragma once

#include "zamvistra/graphics/shapes/ZamSimpleGraphic.h"

template <class Object>
class ZamPropertyTable;

class ZamGauge : public ZamSimpleGraphic {
 public:
  ZamGauge(ZamDisplay* display, const ZamRect& rect, float min, float max, float value, ZamPalette* palette);
  ZamGauge(const ZamGauge& other);
  // x y w h min max value.
  ZamGauge(ZamInputFile& input, ZamPalette* palette);
  ~ZamGauge() override;

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  void setPalette(ZamPalette* palette) override;
  void setMode(std::int32_t mode) override;
  void applyTransform(const ZamTransformer& transformer) override;
  void write(ZamOutputFile& output) const override;
  const char* getDefaultInteractor() const override { return "Gauge"; }
  // Exchanges the palette and the inverted palette.
  using ZamGraphic::invert;
  virtual void invert();

  // Stores the value, held first to max, then to min.
  virtual void setValue(float value);
  void setMinimum(float min);
  void setMaximum(float max);
  float getValue() const { return value_; }
  float getMinimum() const { return min_; }
  float getMaximum() const { return max_; }
  const ZamRect& rect() const { return rect_; }
  ZamPalette* getInvertedPalette() const { return inverted_; }

 protected:
  // The fraction dropped of (v - min) * extent / (max - min); 0 when the
  // range is empty or a value is not finite.
  std::int32_t lengthFor(float v, std::uint32_t extent) const;
  // The rectangle through the transformer.
  ZamRect transformedRect(const ZamTransformer* transformer) const;
  // Sets a property of the class's table, or of a superclass's; false for
  // another name. A holder calls it back for each setting.
  virtual bool applyAccessor(ZamValue& value);
  // Through the holder when there is one, so that it follows the change
  // (and redraws the gauge when asked).
  bool applyThroughHolder(ZamValue& value, bool redraw = true);
  virtual void palettesChanged();

  ZamRect rect_;
  float min_;
  float max_;
  float value_;
  ZamPalette* inverted_ = nullptr;

 private:
  friend void ZamApplyGaugeValue(ZamGraphic*, void*);
  // The gauge's own properties, one row each.
  static const ZamPropertyTable<ZamGauge>& propertyTable();
  void takeInverted();
};

// The holder's step of setting one of a gauge's own accessors: the argument is
// the setting the gauge passed, which records whether the gauge took it.
void ZamApplyGaugeValue(ZamGraphic* gauge, void* setting);
