#include "kernel/etudeChemins.h"

#include "kernel/KernelState.h"

namespace kernel {

// The path study is not built yet: the results stay as cleared by the run sequence.
void etudeChemins(KernelState&) {}

}  // namespace kernel
