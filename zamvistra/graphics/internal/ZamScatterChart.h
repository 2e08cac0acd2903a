// One marker per point: a square of side twice the marker size.
#pragma once

#include "zamvistra/graphics/internal/ZamChart.h"

// Draws a chart's data as separate markers and keeps two settings of its own, size and type, next
// to what ZamChart holds. Size and type are set by the constructors and have no setter here. The
// drawing, hit test and region overrides replace the base chart's answers.
class ZamScatterChart : public ZamChart {
 public:
  ZamScatterChart(ZamDisplay* display, ZamChartData* data, std::uint32_t markerSize, std::uint16_t markerType,
                  ZamPalette* palette = nullptr);
  ZamScatterChart(const ZamScatterChart& other) = default;
  // Marker size and type, then the chart fields.
  ZamScatterChart(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override { return new ZamScatterChart(*this); }
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  bool contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) override;
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  void getPointRegion(ZamChartData* data, std::uint32_t index, ZamRect& rect,
                      const ZamTransformer* transformer) const override;
  void write(ZamOutputFile& output) const override;

  std::uint32_t getMarkerSize() const { return markerSize_; }
  std::uint16_t getMarkerType() const { return markerType_; }

 private:
  // Filled before the ZamChart base is built: the marker values come first in the stream, while
  // C++ constructs the base ahead of the members.
  struct Fields {
    std::uint32_t size = 0;
    std::uint32_t type = 0;
  };
  static Fields readFields(ZamInputFile& input);
  // Takes the marker values already read, leaving input at the chart fields.
  ZamScatterChart(const Fields& fields, ZamInputFile& input, ZamPalette* palette);

  std::uint32_t markerSize_;
  std::uint16_t markerType_;
};
