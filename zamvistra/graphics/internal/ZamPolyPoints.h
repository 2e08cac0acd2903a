// The root of shapes built on a list of points; it keeps the box of its
// shape up to date as the points change.
#pragma once

#include "zamvistra/graphics/shapes/ZamSimpleGraphic.h"

#include <cstdint>
#include <vector>

class ZamPolyPoints : public ZamSimpleGraphic {
 public:
  // No points reports an error and leaves the shape without points.
  ZamPolyPoints(ZamDisplay* display, const std::vector<ZamPoint>& points, ZamPalette* palette = nullptr);
  ZamPolyPoints(const ZamPolyPoints& other) = default;
  // The count and the points of a panel file; the box is left to the caller.
  ZamPolyPoints(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  void applyTransform(const ZamTransformer& transformer) override;
  void write(ZamOutputFile& output) const override;

  // The box of the control points (1 x 1 at the first point below 2 points).
  virtual void computeBBox(ZamRect& box) const;
  virtual void addPoint(const ZamPoint& point, std::uint32_t index);
  virtual void addPoints(std::uint32_t n, const ZamPoint* points, std::uint32_t index);
  // Keeps at least one point; a range beyond the end changes nothing.
  virtual void removePoints(std::uint32_t start, std::uint32_t n);
  virtual void translatePoint(const ZamPoint& delta, std::uint32_t index);
  virtual void setPoint(const ZamPoint& point, std::uint32_t index);
  virtual void getPoint(ZamPoint& point, std::uint32_t index) const;
  // The own points, or a copy through the transformer in the shared point
  // pool (valid until the pool's next use).
  virtual const ZamPoint* getTransformedPoints(const ZamTransformer* transformer) const;

  const std::vector<ZamPoint>& getPoints() const { return points_; }
  std::uint32_t getCardinal() const { return std::uint32_t(points_.size()); }
  bool inBBox(const ZamPoint& point) const;
  static ZamClassInfo* classInfo();

 protected:
  void recompute() { computeBBox(box_); }

  std::vector<ZamPoint> points_;
  ZamRect box_;
};
