// The ".frq" import: a plan read whole is written and read back equal.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "model/FrequencyPlan.h"

#include <cstdlib>
#include <sstream>

HLV_FUZZ_TARGET(FrequencyPlan) {
  std::istringstream in(fuzz::text(data, size));
  FrequencyPlan plan;
  if (plan.read(in) != FrequencyPlan::kOk) return 0;
  if (plan.frequencies().size() > FrequencyPlan::kMaxFrequencies) std::abort();
  std::istringstream written(plan.text());
  FrequencyPlan again;
  if (again.read(written) != FrequencyPlan::kOk || again.frequencies() != plan.frequencies()) std::abort();
  return 0;
}
