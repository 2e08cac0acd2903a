// A 2-D affine transformation from object to view coordinates. A point (x, y)
// maps to (x11 x + x12 y + x0, x21 x + x22 y + y0); integer results are taken
// to the nearest integer, halves to the even neighbour.
#pragma once

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/display/drawing/ZamRect.h"

#include <cstdint>

// The nearest integer, halves going to the even neighbour.
std::int32_t ZamRoundDouble(double value);

class ZamTransformer {
 public:
  ZamTransformer();  // the identity
  ZamTransformer(double x11, double x12, double x21, double x22, double x0, double y0);

  void setValues(double x11, double x12, double x21, double x22, double x0, double y0);
  void setTranslation(double x0, double y0);
  // Adds to the translation.
  void translate(double dx, double dy);
  void getValues(double& x11, double& x12, double& x21, double& x22, double& x0, double& y0) const;
  void getTranslation(double& x0, double& y0) const;
  double getX11() const { return x11_; }
  double getX12() const { return x12_; }
  double getX21() const { return x21_; }
  double getX22() const { return x22_; }
  double getDeterminant() const { return determinant_; }
  bool isTranslationOnly() const { return translationOnly_; }
  bool hasNoRotation() const { return noRotation_; }

  // This becomes the transformation applying this one first, then other.
  void compose(const ZamTransformer& other);
  // Writes the inverse into result; false (result untouched) when not invertible.
  bool computeInverse(ZamTransformer& result) const;
  bool isIdentity() const;
  // Not invertible.
  bool isBad() const;

  void applyPoint(ZamPoint& point) const;
  void apply(ZamFloatPoint& point) const;
  void applyPoints(ZamPoint* points, int count) const;
  // The linear part only (nothing for a translation-only transformer).
  void applyLinear(ZamPoint& point) const;
  // The bounding box of the two mapped corners (x, y) and (x + w, y + h).
  void apply(ZamRect& rect) const;
  // The same, with a width or height of 0 raised to 1.
  void applyNonEmpty(ZamRect& rect) const;

  // Inverse mapping in place; a transformer that is not invertible warns and
  // leaves the point or rectangle unchanged.
  bool inverse(ZamPoint& point) const;
  bool inverse(ZamRect& rect) const;

 private:
  void update();
  void map(double x, double y, double& mx, double& my) const;
  void inverseMap(double x, double y, double& mx, double& my) const;

  double x11_ = 1, x12_ = 0, x21_ = 0, x22_ = 1;
  double x0_ = 0, y0_ = 0;
  double determinant_ = 1;
  bool translationOnly_ = true;
  bool noRotation_ = true;
};
