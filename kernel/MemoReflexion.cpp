/*
 * Keeps reflection values in a 256-slot table hashed on the five key numbers. On false the key is
 * already recorded, so the caller must fill the values before the next look-up.
 */
#include "kernel/MemoReflexion.h"

#include "kernel/MemoFrequence.h"
#include "kernel/TableDense.h"

namespace kernel {
namespace {

constexpr int kCasesMemo = 256;

}  // namespace

struct MemoReflexion::Case {
  Cle cle;
  ValeursReflexion valeurs;
};

struct MemoReflexion::Cases {
  TableDense<Case, kCasesMemo> table;
};

MemoReflexion::MemoReflexion() : cases_(std::make_unique<Cases>()) {}

MemoReflexion::~MemoReflexion() = default;

bool MemoReflexion::trouve(const Cle& cle, ValeursReflexion*& valeurs) {
  bool nouvelle = false;
  Case& c = cases_->table.entree(caseMemo({cle.fv_mhz, cle.fc_mhz, cle.h0_km, cle.ym_km, cle.theta_rad}, kCasesMemo),
                                 nouvelle);
  valeurs = &c.valeurs;
  // A new entry's zeroed key would match a key of zeros; nouvelle rules that out.
  const bool memes = !nouvelle && c.cle.fv_mhz == cle.fv_mhz && c.cle.fc_mhz == cle.fc_mhz &&
                     c.cle.h0_km == cle.h0_km && c.cle.ym_km == cle.ym_km && c.cle.theta_rad == cle.theta_rad;
  if (!memes) c.cle = cle;
  return memes;
}

}  // namespace kernel
