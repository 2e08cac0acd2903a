/*
 * Turns a mode into the points where its ray meets the absorption height, the E layer, the
 * reflecting layers and the ground. An elevation is first found by bisection so that the summed
 * hop ranges match the path length. The mode's layer letters are then read in order, and a walker
 * adds up ground distance from the transmitter, appending a point to the shared result at each
 * stage. A point takes the distance reached so far, so the order of advances and recordings fixes
 * its position.
 */
#include "kernel/geometry/GeometrieMode.h"

#include "kernel/geometry/AngleWrap.h"
#include "kernel/geometry/ChampGeomagnetique.h"
#include "kernel/geometry/GrandCercle.h"
#include "kernel/geometry/PorteeSaut.h"

#include <algorithm>
#include <cmath>

namespace kernel {

namespace {

// R / (R + 100 km), for where a ray crosses the E layer.
constexpr double kRatio100 = 0.98454690;

// Ground range from the ground to height h along a ray of elevation beta.
double porteeVersHauteur(double beta_rad, double ratio) {
  // The ray meets height h at elevation acos(cos(beta) * ratio), and the excess over beta is the
  // angle at the Earth's centre. With the 100 km ratio, beta 0 gives about 0.176 rad and a
  // vertical ray gives 0.
  return kEarthRadius_km * (std::acos(std::cos(beta_rad) * ratio) - beta_rad);
}

// Height at which the field is evaluated for a reflection; E and M both take the default.
double hauteurReflexion_km(char couche) {
  switch (couche) {
    case 'F':
      return 240.0;
    case 'S':
      return 110.0;
    default:
      return 100.0;
  }
}

double distanceModele(const ComptesCouches& n, double beta_rad) {
  const double rF = porteeSaut(beta_rad, 'F');
  // An M hop is two F hops less the part below the M reflection: with rF 3000 and rM 1800 it
  // covers 4200 km.
  return n.nM * (2.0 * rF - porteeSaut(beta_rad, 'M')) + n.nF * rF + n.nE * porteeSaut(beta_rad, 'E') +
         n.nS * porteeSaut(beta_rad, 'S');
}

// Walks along the great circle and records the points of every hop.
class Marche {
 public:
  Marche(double lon, double lat, double az, GeometrieMode& g) : lon0_(lon), lat0_(lat), az0_(az), g_(g) {}

  void avance(double km) { p_ += km; }

  void absorption(bool montant) {
    // A full array drops further points, while the walk's distance still advances.
    if (g_.nAbsorption >= kMaxPointsAbsorption) return;
    PointAbsorption& a = g_.absorption[g_.nAbsorption++];
    point(a.lon_rad, a.lat_rad);
    a.azimut_rad = azimutLeLongDuChemin(lat0_, az0_, p_);
    a.montant = montant;
    const ChampGeomagnetique f = champGeomagnetique(a.lat_rad, a.lon_rad, 80.0);
    a.declinaison_rad = f.declinaison_rad;
    a.inclinaison_rad = f.inclinaison_rad;
    a.gyrofrequence_mhz = f.gyrofrequence_mhz;
  }

  void traverseeE() {
    if (g_.nTraverseeE >= kMaxPointsTraverseeE) return;
    PointChemin& e = g_.traverseeE[g_.nTraverseeE++];
    point(e.lon_rad, e.lat_rad);
  }

  void reflexion(char couche) {
    if (g_.nReflexion >= kMaxPointsReflexion) return;
    PointReflexion& r = g_.reflexion[g_.nReflexion++];
    point(r.lon_rad, r.lat_rad);
    r.couche = couche;
    const ChampGeomagnetique f = champGeomagnetique(r.lat_rad, r.lon_rad, hauteurReflexion_km(couche));
    r.inclinaison_rad = f.inclinaison_rad;
    r.gyrofrequence_mhz = f.gyrofrequence_mhz;
  }

  // The last two absorption points belong to the E hop just walked.
  void sautE() {
    // Needs the hop's reflection and both absorption points recorded first: after two E hops,
    // entries 2 and 3 receive index 1.
    for (int j = std::max(g_.nAbsorption - 2, 0); j < g_.nAbsorption; ++j)
      g_.absorption[j].reflexionE = g_.nReflexion - 1;
  }

  void sol(const ClasseSolFn& classeSol) {
    if (g_.nSol >= kMaxPointsSol) return;
    PointSol& s = g_.sol[g_.nSol++];
    point(s.lon_rad, s.lat_rad);
    // An empty function leaves class 0.
    s.classe = classeSol ? classeSol(s.lon_rad, s.lat_rad) : 0;
  }

 private:
  // Computed from the start each time, so position errors do not build up from point to point.
  void point(double& lon, double& lat) const { geometrieControle(lon0_, lat0_, az0_, p_, lon, lat); }

  double lon0_, lat0_, az0_;
  GeometrieMode& g_;
  double p_ = 0.0;
};

}  // namespace

double elevationMode(int mode, double length_km) {
  const ComptesCouches n = compterCouches(mode);
  double low = 0.0;
  double high = kPi / 2.0;
  double beta = (low + high) / 2.0;
  // The windows of the mode table keep the length within reach; the bound
  // on halvings only guards against a length no elevation can give.
  for (int i = 0; i < 200; ++i) {
    beta = (low + high) / 2.0;
    const double gap = length_km - distanceModele(n, beta);
    if (std::fabs(gap) <= 1.0) break;
    // Assumes range shrinks as elevation grows. For 2000 km, a first try at 45 degrees reaching
    // 500 km leaves a gap of 1500, so high drops to 45 and the next try is 22.5.
    if (gap <= 0.0)
      low = beta;
    else
      high = beta;
  }
  return beta;
}

void listeModes(int mode, double lonTx_rad, double latTx_rad, double length_km, double azimuthTx_rad,
                const ClasseSolFn& classeSol, GeometrieMode& g) {
  // The walker appends at the stored counts, so they must restart from zero.
  g = GeometrieMode{};
  g.mode = mode;
  g.comptes = compterCouches(mode);
  const double beta = elevationMode(mode, length_km);
  g.elevation_rad = beta;

  const double x80 = porteeVersHauteur(beta, kRatio80km);
  const double x100 = porteeVersHauteur(beta, kRatio100);
  const double rF = porteeSaut(beta, 'F');
  const double rM = porteeSaut(beta, 'M');
  // Ground range between an F reflection and the M reflection, (rF - rM) / 2.
  const double halfFEF = (2.0 * rF - rM) / 2.0 - rF / 2.0;

  Marche walk(lonTx_rad, latTx_rad, azimuthTx_rad, g);
  for (const char* c = tableModes(mode).couches; *c && *c != 'X'; ++c) {
    switch (*c) {
      case 'E':
      case 'S': {
        const double half = porteeSaut(beta, *c) / 2.0;
        walk.avance(x80);
        walk.absorption(true);
        // Advances are relative: x80 is already walked, so only the rest of the half hop remains.
        walk.avance(half - x80);
        walk.reflexion(*c);
        walk.avance(half - x80);
        walk.absorption(false);
        if (*c == 'E') walk.sautE();
        walk.avance(x80);
        walk.sol(classeSol);
        break;
      }
      case 'F':
      case 'M':
        walk.avance(x80);
        walk.absorption(true);
        walk.avance(x100 - x80);
        walk.traverseeE();
        walk.avance(rF / 2.0 - x100);
        walk.reflexion('F');
        if (*c == 'M') {
          walk.avance(halfFEF);
          walk.reflexion('M');
          walk.avance(halfFEF);
          walk.reflexion('F');
        }
        walk.avance(rF / 2.0 - x100);
        walk.traverseeE();
        walk.avance(x100 - x80);
        walk.absorption(false);
        walk.avance(x80);
        walk.sol(classeSol);
        break;
      default:
        break;
    }
  }
  const ComptesCouches& n = g.comptes;
  g.termeA = termeMode(length_km, beta, n.nE, n.nF, n.nM, n.nS);
}

}  // namespace kernel
