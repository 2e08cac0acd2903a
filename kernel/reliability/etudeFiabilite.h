#pragma once
// The reliability study of one link (method "S" with reliability): fills etat.horaires.fiabilite
// for every frequency and hour to compute, after the path study.

namespace kernel {

struct KernelState;

void etudeFiabilite(KernelState& etat);

}  // namespace kernel
