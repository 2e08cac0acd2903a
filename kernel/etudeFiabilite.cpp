#include "kernel/etudeFiabilite.h"

#include "kernel/KernelState.h"

namespace kernel {

// The reliability study is not built yet: the reliability stays as cleared.
void etudeFiabilite(KernelState&) {}

}  // namespace kernel
