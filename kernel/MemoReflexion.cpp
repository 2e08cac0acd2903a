#include "kernel/MemoReflexion.h"

#include "kernel/MemoFrequence.h"

namespace kernel {
namespace {

constexpr int kCasesMemo = 256;

}  // namespace

struct MemoReflexion::Case {
  bool occupee = false;
  Cle cle{};
  ValeursReflexion valeurs;
};

MemoReflexion::MemoReflexion() : cases_(std::make_unique<Case[]>(kCasesMemo)) {}

MemoReflexion::~MemoReflexion() = default;

bool MemoReflexion::trouve(const Cle& cle, ValeursReflexion*& valeurs) {
  Case& c = cases_[caseMemo({cle.fv_mhz, cle.fc_mhz, cle.h0_km, cle.ym_km, cle.theta_rad}, kCasesMemo)];
  valeurs = &c.valeurs;
  const bool memes = c.occupee && c.cle.fv_mhz == cle.fv_mhz && c.cle.fc_mhz == cle.fc_mhz &&
                     c.cle.h0_km == cle.h0_km && c.cle.ym_km == cle.ym_km && c.cle.theta_rad == cle.theta_rad;
  if (!memes) {
    c.occupee = true;
    c.cle = cle;
  }
  return memes;
}

}  // namespace kernel
