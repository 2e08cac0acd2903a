#pragma once

#include "kernel/ionosphere/IonoPointControle.h"

#include <memory>

namespace kernel {

// What the maps give at the reflection points of one link, by point then hour: the path study
// reads them for every point of its modes, and the reliability study reads them again for the
// same points (the same geometry) at each hour it evaluates. Valid while the link's maps are.
// A point's hours are made when the point is first seen, so the memo holds what the link
// uses (a few dozen points on most links) and nothing is ever replaced; beyond kPoints points
// the further ones are not kept.
class MemoMedianes {
 public:
  MemoMedianes();
  ~MemoMedianes();
  MemoMedianes(const MemoMedianes&) = delete;
  MemoMedianes& operator=(const MemoMedianes&) = delete;

  static constexpr int kPoints = 512;  // more than the reflection points of all 25 modes

  // The entry for the point at hour heure: true when it holds the point's values already.
  // False with a null entry for a point or hour the memo does not keep.
  bool trouve(const PointReflexion& point, int heure, MedianesPoint*& valeurs);

  int pointsGardes() const { return points_; }

 private:
  struct Heure;
  struct Point;
  std::unique_ptr<Point[]> table_;
  int points_ = 0;
};

}  // namespace kernel
