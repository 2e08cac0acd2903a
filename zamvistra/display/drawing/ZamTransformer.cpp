/*
 * Maps points and rectangles between object and view coordinates through a 2x2 matrix and a
 * translation. Each change of the coefficients ends in update(), which refreshes the determinant
 * and the two shortcut flags from which map() and inverseMap() choose their formula. The mapping
 * is done in double and rounded only when stored into integer points or rectangles. inverseMap()
 * can divide by the determinant, so its callers test isBad() first.
 */
#include "zamvistra/display/drawing/ZamTransformer.h"

#include "zamvistra/display/messages/ZamErrorHandler.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRotationTolerance = 1e-12;
constexpr double kUnitScaleTolerance = 0.0001;
constexpr double kSingularTolerance = 1e-12;

// Subtracts in 64 bits because the distance can exceed INT32_MAX: from -2147483648 to 2147483647
// it is 4294967295, which still fits the unsigned result.
std::uint32_t spanBetween(std::int32_t a, std::int32_t b) {
  return static_cast<std::uint32_t>(std::int64_t(std::max(a, b)) - std::min(a, b));
}

}  // namespace

std::int32_t ZamRoundDouble(double value) {
  // NaN fails both range tests below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  double rounded = std::nearbyint(value);
  if (rounded >= 2147483647.0) return INT32_MAX;
  if (rounded <= -2147483648.0) return INT32_MIN;
  return static_cast<std::int32_t>(rounded);
}

ZamTransformer::ZamTransformer() = default;

ZamTransformer::ZamTransformer(double x11, double x12, double x21, double x22, double x0, double y0) {
  setValues(x11, x12, x21, x22, x0, y0);
}

void ZamTransformer::update() {
  determinant_ = x11_ * x22_ - x12_ * x21_;
  noRotation_ = std::fabs(x12_) < kRotationTolerance && std::fabs(x21_) < kRotationTolerance;
  // The scale tolerance is much looser than the rotation one: a scale of 1.00005 counts as 1, and
  // map() then leaves it out altogether.
  translationOnly_ =
      noRotation_ && std::fabs(x11_ - 1) < kUnitScaleTolerance && std::fabs(x22_ - 1) < kUnitScaleTolerance;
}

void ZamTransformer::setValues(double x11, double x12, double x21, double x22, double x0, double y0) {
  x11_ = x11;
  x12_ = x12;
  x21_ = x21;
  x22_ = x22;
  x0_ = x0;
  y0_ = y0;
  update();
}

void ZamTransformer::setTranslation(double x0, double y0) {
  x0_ = x0;
  y0_ = y0;
  update();
}

void ZamTransformer::translate(double dx, double dy) {
  x0_ += dx;
  y0_ += dy;
  update();
}

void ZamTransformer::getValues(double& x11, double& x12, double& x21, double& x22, double& x0, double& y0) const {
  x11 = x11_;
  x12 = x12_;
  x21 = x21_;
  x22 = x22_;
  x0 = x0_;
  y0 = y0_;
}

void ZamTransformer::getTranslation(double& x0, double& y0) const {
  x0 = x0_;
  y0 = y0_;
}

// The matrix product o * this. A scale by 2 composed with a shift by 5 gives 2x + 5, not 2(x + 5).
// The results go into locals because each formula needs the old values, also when o is this
// object.
void ZamTransformer::compose(const ZamTransformer& o) {
  double x11 = o.x11_ * x11_ + o.x12_ * x21_;
  double x12 = o.x11_ * x12_ + o.x12_ * x22_;
  double x21 = o.x21_ * x11_ + o.x22_ * x21_;
  double x22 = o.x21_ * x12_ + o.x22_ * x22_;
  double x0 = o.x11_ * x0_ + o.x12_ * y0_ + o.x0_;
  double y0 = o.x21_ * x0_ + o.x22_ * y0_ + o.y0_;
  setValues(x11, x12, x21, x22, x0, y0);
}

bool ZamTransformer::isBad() const { return std::fabs(determinant_) < kSingularTolerance; }

bool ZamTransformer::isIdentity() const {
  return noRotation_ && std::fabs(x11_ - 1) < kRotationTolerance && std::fabs(x22_ - 1) < kRotationTolerance &&
         std::fabs(x0_) < kRotationTolerance && std::fabs(y0_) < kRotationTolerance;
}

bool ZamTransformer::computeInverse(ZamTransformer& result) const {
  if (isBad()) return false;
  double d = determinant_;
  // All arguments are computed before setValues stores them, so result may be this object. For 2x
  // + 10 in both axes d is 4, giving the scale 2 / 4 = 0.5 and the translation -20 / 4 = -5.
  result.setValues(x22_ / d, -x12_ / d, -x21_ / d, x11_ / d, (x12_ * y0_ - x22_ * x0_) / d,
                   (x21_ * x0_ - x11_ * y0_) / d);
  return true;
}

void ZamTransformer::map(double x, double y, double& mx, double& my) const {
  if (translationOnly_) {
    mx = x + x0_;
    my = y + y0_;
  } else if (noRotation_) {
    mx = x * x11_ + x0_;
    my = y * x22_ + y0_;
  } else {
    mx = x11_ * x + x12_ * y + x0_;
    my = x21_ * x + x22_ * y + y0_;
  }
}

void ZamTransformer::inverseMap(double px, double py, double& mx, double& my) const {
  double d = determinant_;
  if (translationOnly_) {
    mx = px - x0_;
    my = py - y0_;
  } else if (noRotation_) {
    // Without rotation d is x11 * x22, so x22 / d amounts to 1 / x11.
    mx = (px - x0_) * x22_ / d;
    my = (py - y0_) * x11_ / d;
  } else {
    mx = ((px - x0_) * x22_ - (py - y0_) * x12_) / d;
    my = ((py - y0_) * x11_ - (px - x0_) * x21_) / d;
  }
}

void ZamTransformer::applyPoint(ZamPoint& point) const {
  double x, y;
  map(point.x, point.y, x, y);
  point = ZamPoint{ZamRoundDouble(x), ZamRoundDouble(y)};
}

void ZamTransformer::apply(ZamFloatPoint& point) const {
  double x, y;
  map(point.x, point.y, x, y);
  point = ZamFloatPoint{static_cast<float>(x), static_cast<float>(y)};
}

void ZamTransformer::applyPoints(ZamPoint* points, int count) const {
  for (int i = 0; i < count; ++i) applyPoint(points[i]);
}

void ZamTransformer::applyLinear(ZamPoint& point) const {
  if (translationOnly_) return;
  double x = point.x, y = point.y;
  point = ZamPoint{ZamRoundDouble(x11_ * x + x12_ * y), ZamRoundDouble(x21_ * x + x22_ * y)};
}

// Rounds the corners, not the size, so rectangles sharing an edge still share it afterwards. At
// scale 0.5, x = 3 and width 2 give the corners 1.5 and 2.5, both rounded to 2, and a width of 0.
// Taking the minimum and the span keeps the result valid when a negative scale swaps the corners.
void ZamTransformer::apply(ZamRect& rect) const {
  double ax, ay, bx, by;
  map(rect.x, rect.y, ax, ay);
  // Widened before adding, since x + width may not fit 32 bits.
  map(double(rect.x) + rect.width, double(rect.y) + rect.height, bx, by);
  ZamPoint a{ZamRoundDouble(ax), ZamRoundDouble(ay)};
  ZamPoint b{ZamRoundDouble(bx), ZamRoundDouble(by)};
  rect = ZamRect{std::min(a.x, b.x), std::min(a.y, b.y), spanBetween(a.x, b.x), spanBetween(a.y, b.y)};
}

void ZamTransformer::applyNonEmpty(ZamRect& rect) const {
  apply(rect);
  if (rect.width == 0) rect.width = 1;
  if (rect.height == 0) rect.height = 1;
}

bool ZamTransformer::inverse(ZamPoint& point) const {
  if (isBad()) {
    ZamWarning("ZamTransformer::inverse(ZamPoint&): bad transformer %p", static_cast<const void*>(this));
    return false;
  }
  double x, y;
  inverseMap(point.x, point.y, x, y);
  point = ZamPoint{ZamRoundDouble(x), ZamRoundDouble(y)};
  return true;
}

bool ZamTransformer::inverse(ZamRect& rect) const {
  if (isBad()) {
    ZamWarning("ZamTransformer::inverse(ZamRect&): bad transformer %p", static_cast<const void*>(this));
    return false;
  }
  double ax, ay, bx, by;
  inverseMap(rect.x, rect.y, ax, ay);
  inverseMap(double(rect.x) + rect.width, double(rect.y) + rect.height, bx, by);
  ZamPoint a{ZamRoundDouble(ax), ZamRoundDouble(ay)};
  ZamPoint b{ZamRoundDouble(bx), ZamRoundDouble(by)};
  rect = ZamRect{std::min(a.x, b.x), std::min(a.y, b.y), spanBetween(a.x, b.x), spanBetween(a.y, b.y)};
  return true;
}
