#pragma once

#include "kernel/data/grilleTerre.h"

namespace kernel {

// Ground class 1..5 at longitude lon_rad (east positive) and latitude lat_rad
// from the Earth map's series: 1 polar ice, 3 sea water, 5 average land, 2 and
// 4 the transitions.
int classeSol(double lon_rad, double lat_rad, const grilleTerre& terre);

}  // namespace kernel
