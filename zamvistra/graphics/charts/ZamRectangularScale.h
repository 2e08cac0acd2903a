// A straight scale: the axis runs from its origin over its size towards one
// side (direction: 1 left, 2 right, 4 top, 8 bottom is where the origin
// lies), with ticks and labels on one side of it (position).
#pragma once

#include "zamvistra/graphics/internal/ZamScale.h"

class ZamRectangularScale : public ZamScale {
 public:
  ZamRectangularScale(ZamDisplay* display, const ZamPoint& origin, std::uint32_t size, std::uint16_t steps,
                      std::uint16_t subSteps, std::uint16_t stepSize, std::uint16_t subStepSize, int direction,
                      int position, ZamPalette* palette = nullptr);
  ZamRectangularScale(const ZamRectangularScale& other);
  ZamRectangularScale(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override { return new ZamRectangularScale(*this); }
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  void applyTransform(const ZamTransformer& transformer) override;
  void write(ZamOutputFile& output) const override;
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;

  // The drawing steps, each one overridable.
  virtual void drawAxis(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip);
  virtual void drawLabel(ZamAbstractPort* port, std::uint16_t index, const ZamFloatPoint& origin,
                         const ZamFloatPoint& step, const ZamFloatPoint& tick, const ZamTransformer* transformer,
                         const ZamRegion* clip);
  // The labels drawn: every label-skip-th one.
  virtual void drawLabels(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip);
  // Major tick i, and the minor ticks after it while no label is skipped.
  virtual void drawStep(ZamAbstractPort* port, std::uint16_t index, const ZamFloatPoint& origin,
                        const ZamFloatPoint& step, const ZamFloatPoint& minor, const ZamFloatPoint& tick,
                        const ZamFloatPoint& minorTick, const ZamTransformer* transformer, const ZamRegion* clip);
  virtual void drawTicks(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip);
  // The rectangle label i occupies.
  virtual ZamRect getLabelRect(std::uint16_t index, const ZamFloatPoint& origin, const ZamFloatPoint& step,
                               const ZamFloatPoint& tick, const ZamTransformer* transformer) const;
  // The union of the rectangles of the labels drawn; empty without labels.
  virtual void getLabelsBBox(ZamRect& rect, const ZamFloatPoint& step, const ZamFloatPoint& tick,
                             const ZamTransformer* transformer) const;
  // The scale's rectangle grown to both ends of each major tick drawn.
  virtual void getTicksBBox(ZamRect& rect, const ZamFloatPoint& step, const ZamFloatPoint& tick,
                            const ZamTransformer* transformer) const;
  // Every skip-th major tick and label is drawn; cached until the layout changes.
  virtual std::uint16_t computeLabelSkip(const ZamPoint& origin, std::uint32_t size, std::uint16_t last,
                                         const ZamFloatPoint& step, const ZamFloatPoint& tick,
                                         const ZamTransformer* transformer) const;

  void setOrigin(const ZamPoint& origin, std::uint32_t size);
  // Answers the size.
  std::uint32_t getOrigin(ZamPoint& origin) const;
  void setOriginPoint(const ZamPoint& origin) { setOrigin(origin, getSize()); }
  void setSize(std::uint32_t size);
  std::uint32_t getSize() const { return horizontal() ? rect_.width : rect_.height; }
  void setDirection(int direction);
  void setPosition(int position);
  int getDirection() const { return direction_; }
  int getPosition() const { return position_; }
  void setStepSizeFixed(bool flag) {
    stepSizeFixed_ = flag;
    layoutDirty_ = true;
  }
  void setVerticalLabels(bool flag) {
    verticalLabels_ = flag;
    layoutDirty_ = true;
  }
  void setCenterLabels(bool flag) {
    centerLabels_ = flag;
    layoutDirty_ = true;
  }
  void setDrawOverlappingLabels(bool flag) {
    drawOverlappingLabels_ = flag;
    layoutDirty_ = true;
  }

  // The step, minor step, major tick and minor tick vectors.
  struct Vectors {
    ZamFloatPoint step, minor, tick, minorTick;
    float length = 0;
  };
  Vectors vectors() const;

 private:
  // The scale's own properties, one row each.
  static const ZamPropertyTable<ZamRectangularScale>& propertyTable();
  // The origin alone, as getOrigin answers it.
  ZamPoint origin() const;
  bool horizontal() const { return direction_ == 1 || direction_ == 2; }
  bool outside() const { return position_ == 1 || position_ == 4; }
  bool applyAccessor(ZamValue& value) override;
  std::uint16_t flagsNumber() const;
  // The point of step i from the origin (components truncated first with
  // stepSizeFixed), truncated and transformed.
  ZamPoint stepPoint(const ZamFloatPoint& origin, double i, const ZamFloatPoint& step,
                     const ZamTransformer* transformer) const;
  // The port's area within the clip, where points are drawn; none when
  // every point is (a dump, a printer).
  const ZamRect* drawingArea(ZamAbstractPort* port, const ZamRegion* clip, ZamRect& area) const;
  bool visible(const ZamPoint& point, const ZamRect* area) const;
  // Where the labels start and the last one drawn; false when none is.
  bool labelOrigin(const ZamPoint& origin, float length, ZamFloatPoint& start, std::uint16_t& last) const;

  std::int32_t direction_ = 1;
  std::int32_t position_ = 8;
  mutable std::uint16_t labelSkip_ = 1;
  bool stepSizeFixed_ = false;
  bool verticalLabels_ = false;
  bool centerLabels_ = false;
  bool drawOverlappingLabels_ = true;
};
