#pragma once

#include "kernel/ControlPointIonosphere.h"

#include <memory>

namespace kernel {

// What the maps give at the reflection points of one link, by hour: the path study reads
// them for every point of its modes, and the reliability study reads them again for the same
// points (the same geometry) at each hour it evaluates. Valid while the link's maps are.
class MemoMedianes {
 public:
  MemoMedianes();
  ~MemoMedianes();
  MemoMedianes(const MemoMedianes&) = delete;
  MemoMedianes& operator=(const MemoMedianes&) = delete;

  // The entry for the point at hour heure: true when it holds the point's values already.
  bool trouve(const PointReflexion& point, int heure, MedianesPoint*& valeurs);

 private:
  struct Case;
  std::unique_ptr<Case[]> cases_;
};

}  // namespace kernel
