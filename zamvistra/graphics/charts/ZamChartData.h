// The points a chart draws: a plain object shared by the charts that show
// it through a reference count, written into and read from the chart's
// entry of a panel file, and carrying graphics attached to single points.
#pragma once

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/graphics/internal/ZamChartDataBox.h"
#include "zamvistra/graphics/internal/ZamChartDataItem.h"

#include <cstdint>
#include <vector>

class ZamClassInfo;
class ZamGraphic;
class ZamInputFile;
class ZamOutputFile;

class ZamChartData {
 public:
  // More points than this in a panel file are refused rather than allocated.
  static constexpr std::uint32_t kMaxReadCount = 1u << 20;

  ZamChartData(float xMin, float xMax, std::uint32_t count);
  ZamChartData(const ZamChartData& other);
  ZamChartData& operator=(const ZamChartData&) = delete;
  virtual ~ZamChartData();

  // Callers pass 0 <= index < count.
  virtual ZamFloatPoint getPoint(std::uint32_t index) const = 0;
  virtual void setPoint(std::uint32_t, const ZamFloatPoint&) {}
  // The points whose x lies in the box's x range and one beyond each end.
  virtual const ZamFloatPoint* getPointsInRange(const ZamChartDataBox& box, std::uint32_t& count);
  // Valid until the next request to this set.
  virtual const ZamFloatPoint* getPoints(std::uint32_t& count);
  virtual void getBox(ZamChartDataBox& box);
  virtual bool isReadOnly() const { return true; }
  virtual ZamChartData* copy() const = 0;
  virtual void write(ZamOutputFile& output) const = 0;
  virtual ZamClassInfo* getClassInfo() const;
  static ZamClassInfo* classInfo();

  // Reference counting: a new set has 0; release deletes at 0.
  void reference() { ++references_; }
  void release();
  std::uint32_t getReferences() const { return references_; }

  std::uint32_t getCount() const { return count_; }
  float getXMin() const { return xMin_; }
  float getXMax() const { return xMax_; }
  float getXStep() const { return xStep_; }

  // Items: the set owns them.
  void addItem(ZamChartDataItem* item);
  ZamChartDataItem* getItem(std::int32_t index) const;
  const std::vector<ZamChartDataItem*>& getItems() const { return items_; }
  // Calls the function with the graphic of every item that has one.
  void applyToItems(void (*function)(ZamGraphic* graphic, void* argument), void* argument) const;

  // The " I" part after the values, and its reading (false on a fault).
  void writeItems(ZamOutputFile& output) const;
  bool readItems(ZamInputFile& input);

 protected:
  // x min 0, x max count - 1, the step.
  void resetRange(std::uint32_t count);
  std::vector<ZamFloatPoint>& scratch(std::size_t count);
  // "count", a line feed, then "x y " per point.
  void writePairs(ZamOutputFile& output) const;

  float xMin_;
  float xMax_;
  std::uint32_t count_;
  float xStep_;

 private:
  std::uint32_t references_ = 0;
  std::vector<ZamChartDataItem*> items_;
  std::vector<ZamFloatPoint> scratch_;
};

// A chart value that counts in a box: NaN and infinities are left out.
bool ZamChartFinite(float value);
