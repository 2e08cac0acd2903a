#pragma once
// The position cells of the station sheet: a number cell that keeps the signed angle in
// the entry unit and shows its absolute value with two decimals (in degrees and minutes,
// whole minutes, 60 of them carried into the degree) and the side of the equator or of
// the prime meridian it lies on.

#include "zamvistra/menus/matrix/ZamDoubleMatrixItem.h"

class AngleItem : public ZamDoubleMatrixItem {
 public:
  // The formats quote the absolute value: the first for 0 and above, the other below.
  AngleItem(double value, int unit, const char* positiveFormat, const char* negativeFormat)
      : ZamDoubleMatrixItem(value), unit_(unit), positiveFormat_(positiveFormat), negativeFormat_(negativeFormat) {}

  const char* getLabel() const override;
  ZamAbstractMatrixItem* copy() const override { return new AngleItem(*this); }

 private:
  int unit_;
  const char* positiveFormat_;
  const char* negativeFormat_;
};

// "12.50 Nord " or "12.50  Sud ".
class LatitudeItem : public AngleItem {
 public:
  LatitudeItem(double value, int unit) : AngleItem(value, unit, "%.2f Nord ", "%.2f  Sud ") {}
  ZamAbstractMatrixItem* copy() const override { return new LatitudeItem(*this); }
};

// "2.35   Est " or "2.35 Ouest ".
class LongitudeItem : public AngleItem {
 public:
  LongitudeItem(double value, int unit) : AngleItem(value, unit, "%.2f   Est ", "%.2f Ouest ") {}
  ZamAbstractMatrixItem* copy() const override { return new LongitudeItem(*this); }
};
