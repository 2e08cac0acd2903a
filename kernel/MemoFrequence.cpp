/*
 * Remembers one computed value per slot of a 64-slot hash table; a frequency that lands on a slot
 * held by another recomputes and replaces it.
 */
#include "kernel/MemoFrequence.h"

#include <utility>

namespace kernel {
namespace {

constexpr int kCases = 64;

}  // namespace

struct MemoFrequence::Case {
  bool connue = false;
  double f_mhz = 0.0;
  double valeur = 0.0;
};

MemoFrequence::MemoFrequence(std::function<double(double f_mhz)> calcul)
    : calcul_(std::move(calcul)), cases_(std::make_unique<Case[]>(kCases)) {}

MemoFrequence::~MemoFrequence() = default;

double MemoFrequence::operator()(double f_mhz) const {
  Case& c = cases_[caseMemo({f_mhz}, kCases)];
  if (!c.connue || c.f_mhz != f_mhz) {
    // The value is set before the key: if calcul_ throws, the slot still pairs its former
    // frequency with its former value.
    c.valeur = calcul_(f_mhz);
    c.f_mhz = f_mhz;
    c.connue = true;
  }
  return c.valeur;
}

std::function<double(double)> MemoFrequence::partage(std::function<double(double f_mhz)> calcul) {
  std::shared_ptr<const MemoFrequence> memo = std::make_shared<const MemoFrequence>(std::move(calcul));
  return [memo](double f) { return (*memo)(f); };
}

}  // namespace kernel
