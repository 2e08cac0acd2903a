/*
 * Looks a frequency up by its bits and runs the function only on a miss.
 */
#include "kernel/skywave/MemoFrequence.h"

#include <utility>

namespace kernel {

MemoFrequence::MemoFrequence(std::function<double(double f_mhz)> calcul) : calcul_(std::move(calcul)) {}

MemoFrequence::~MemoFrequence() = default;

double MemoFrequence::operator()(double f_mhz) const {
  const CleMemo cle = CleMemo::de(f_mhz);
  if (const double* valeur = valeurs_.trouve(cle)) return *valeur;
  return valeurs_.garde(cle, calcul_(f_mhz));
}

std::function<double(double)> MemoFrequence::partage(std::function<double(double f_mhz)> calcul) {
  // The lambda shares ownership of the memo, so copies of the returned function see the same kept
  // values and the last one frees it.
  std::shared_ptr<const MemoFrequence> memo = std::make_shared<const MemoFrequence>(std::move(calcul));
  return [memo](double f) { return (*memo)(f); };
}

}  // namespace kernel
