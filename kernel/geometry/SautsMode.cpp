/*
 * Walks a mode's reflection points in order, passes each to geometrieSaut with its layer's height,
 * semi-thickness and ground range, and accumulates the signed delays.
 */
#include "kernel/geometry/SautsMode.h"

#include "kernel/geometry/GeometrieSaut.h"

namespace kernel {

double sautsMode(const CoucheSaut* points, int count, const PorteesSaut& portees, double f_mhz, double elevation_deg,
                 RechercheSaut* recherches) {
  double delay_s = 0.0;
  for (int i = 0; i < count; ++i) {
    const CoucheSaut& p = points[i];
    // Entry i belongs to point i, so a given array needs at least count entries.
    RechercheSaut* recherche = recherches != nullptr ? &recherches[i] : nullptr;
    switch (p.couche) {
      case 'E':
        delay_s += geometrieSaut(f_mhz, p.fc_mhz, 100.0, 25.0, portees.e_km, elevation_deg, recherche);
        break;
      case 'S':
        delay_s += geometrieSaut(f_mhz, p.fc_mhz, 110.0, 25.0, portees.s_km, elevation_deg, recherche);
        break;
      case 'M':
        // Only the E hop is taken off here; the element's two F hops must be 'F' points of their
        // own.
        delay_s -= geometrieSaut(f_mhz, p.fc_mhz, 100.0, 25.0, portees.m_km, elevation_deg, recherche);
        break;
      default:
        delay_s += geometrieSaut(f_mhz, p.fc_mhz, p.hauteurF_km, 96.0, portees.f_km, elevation_deg, recherche);
        break;
    }
  }
  return delay_s;
}

}  // namespace kernel
