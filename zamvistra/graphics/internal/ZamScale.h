// A graduated axis: evenly spaced major ticks, minor ticks between them and
// a text label per major tick, generated from a range and a printf format
// or given one by one. The straight scale draws it.
#pragma once

#include "zamvistra/graphics/shapes/ZamSimpleGraphic.h"

#include <optional>
#include <string>
#include <vector>

template <class Object>
class ZamPropertyTable;

class ZamScale : public ZamSimpleGraphic {
 public:
  ZamScale(ZamDisplay* display, const ZamRect& rect, std::uint16_t steps, std::uint16_t subSteps,
           std::uint16_t stepSize, std::uint16_t subStepSize, ZamPalette* palette);
  ZamScale(const ZamScale& other);
  // x y w h steps subSteps stepSize subStepSize, the optional letter block
  // and the labels.
  ZamScale(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  void setFont(ZamFont* font) override;
  void setPalette(ZamPalette* palette) override;
  void applyTransform(const ZamTransformer& transformer) override;
  void write(ZamOutputFile& output) const override;

  // Labels from the range: steps values from min to max (none when steps is
  // below 2 or there is no format).
  void setValues(std::uint16_t steps, float min, float max, const char* format);
  // Zeros past the labels.
  void getLabelSize(std::uint16_t index, int& width, int& ascent, int& descent) const;
  // None when absent.
  const char* getLabel(std::uint16_t index) const;

  std::uint16_t getSteps() const { return steps_; }
  std::uint16_t getSubSteps() const { return subSteps_; }
  std::uint16_t getStepSize() const { return stepSize_; }
  std::uint16_t getSubStepSize() const { return subStepSize_; }
  void setSubSteps(std::uint16_t n) {
    subSteps_ = n;
    layoutDirty_ = true;
  }
  void setStepSize(std::uint16_t n) {
    stepSize_ = n;
    layoutDirty_ = true;
  }
  void setSubStepSize(std::uint16_t n) {
    subStepSize_ = n;
    layoutDirty_ = true;
  }
  float getMin() const { return min_; }
  float getMax() const { return max_; }
  const char* getFormat() const { return format_ ? format_->c_str() : nullptr; }
  bool isGenerated() const { return generated_; }
  const ZamRect& rect() const { return rect_; }

 protected:
  // Sets a property of this class's table; false for another name.
  bool applyOwn(ZamValue& value);
  void measureLabels();
  // Applies own accessors through the holder when there is one.
  bool applyThroughHolder(ZamValue& value);

  ZamRect rect_;
  std::uint16_t steps_ = 0;
  std::uint16_t subSteps_ = 0;
  std::uint16_t stepSize_ = 0;
  std::uint16_t subStepSize_ = 0;
  std::vector<std::optional<std::string>> labels_;
  std::vector<int> widths_;
  std::vector<int> ascents_;
  std::vector<int> descents_;
  mutable bool layoutDirty_ = true;
  float min_ = 0;
  float max_ = 100;
  std::optional<std::string> format_;
  bool generated_ = false;

 private:
  friend void ZamApplyScaleValue(ZamGraphic*, void*);
  // The scale's own properties, one row each.
  static const ZamPropertyTable<ZamScale>& propertyTable();
  const char* formatOrDefault() const { return getFormat() ? getFormat() : "%g"; }
  virtual bool applyAccessor(ZamValue& value) { return applyOwn(value); }
};

// The label of a value: the format applied to it when the format holds one
// floating conversion and nothing unsafe, else the value by "%g".
std::string ZamFormatScaleLabel(const char* format, double value);
