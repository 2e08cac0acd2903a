#include "kernel/sortieRes.h"

#include "kernel/KernelState.h"

namespace kernel {

void sortieRes(std::ostream&, const std::string&, const KernelState&, const LinkTiming&) {}

}  // namespace kernel
