#pragma once

#include "kernel/geometry/TableModes.h"

#include <array>
#include <functional>

namespace kernel {

// Where one sky-wave mode meets the ionosphere and the ground on a path
// (`geometrieMode`), built by listeModes.

constexpr int kMaxPointsReflexion = 7;
constexpr int kMaxPointsAbsorption = 14;
constexpr int kMaxPointsTraverseeE = 14;
constexpr int kMaxPointsSol = 7;

struct PointReflexion {
  double lon_rad = 0.0;
  double lat_rad = 0.0;
  char couche = 'F';             // 'E', 'F', 'M' or 'S'
  double inclinaison_rad = 0.0;  // dip at the reflection height
  double gyrofrequence_mhz = 0.0;
};

struct PointAbsorption {
  double lon_rad = 0.0;
  double lat_rad = 0.0;
  double declinaison_rad = 0.0;  // field at 80 km
  double inclinaison_rad = 0.0;
  double gyrofrequence_mhz = 0.0;
  double azimut_rad = 0.0;  // direction of travel along the path here
  bool montant = true;      // ray on its way up (else down)
  int reflexionE = -1;      // reflection point of its hop when an E hop, else -1
};

struct PointChemin {
  double lon_rad = 0.0;
  double lat_rad = 0.0;
};

struct PointSol {
  double lon_rad = 0.0;
  double lat_rad = 0.0;
  int classe = 0;  // ground class 1..5, 0 when not asked
};

struct GeometrieMode {
  int mode = 0;
  ComptesCouches comptes;
  double elevation_rad = 0.0;  // beta
  int nReflexion = 0;
  std::array<PointReflexion, kMaxPointsReflexion> reflexion{};
  int nAbsorption = 0;
  std::array<PointAbsorption, kMaxPointsAbsorption> absorption{};
  int nTraverseeE = 0;
  std::array<PointChemin, kMaxPointsTraverseeE> traverseeE{};
  int nSol = 0;
  std::array<PointSol, kMaxPointsSol> sol{};
  double termeA = 0.0;  // mode constant A
};

// Ground class (1..5) at a ground point; supplied by the Earth map.
using ClasseSolFn = std::function<int(double lon_rad, double lat_rad)>;

// Elevation at which the mode's hops exactly cover length_km.
double elevationMode(int mode, double length_km);

// Builds the geometry of `mode` on the path leaving the transmitter at
// (lonTx, latTx) with azimuth azimuthTx_rad over length_km. Ground classes
// are filled when classeSol is given.
void listeModes(int mode, double lonTx_rad, double latTx_rad, double length_km, double azimuthTx_rad,
                const ClasseSolFn& classeSol, GeometrieMode& geometrie);

}  // namespace kernel
