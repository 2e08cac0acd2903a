#pragma once

#include "kernel/GeometrieSaut.h"

#include <memory>

namespace kernel {

// The layer values computed for the hops of one mode, kept while the same layers are
// sounded for its other frequencies (the search of a hop's highest frequency mostly
// samples the same vertical frequencies whatever the frequency carried).
class MemoReflexion {
 public:
  MemoReflexion();
  ~MemoReflexion();
  MemoReflexion(const MemoReflexion&) = delete;
  MemoReflexion& operator=(const MemoReflexion&) = delete;

  struct Cle {
    double fv_mhz, fc_mhz, h0_km, ym_km, theta_rad;
  };
  // The entry for the key: true when it holds the key's values already.
  bool trouve(const Cle& cle, ValeursReflexion*& valeurs);

 private:
  struct Case;
  struct Cases;
  std::unique_ptr<Cases> cases_;
};

}  // namespace kernel
