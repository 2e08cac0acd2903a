/*
 * Computes the absorption of a sky-wave mode in stages. absorptionMedianes takes the incidence
 * terms from the geometry and, at each absorption point, the regular index, the longitudinal
 * gyrofrequency and, where they apply, the auroral term and foE. absorptionProbabilites spreads
 * the indices over the requested probabilities, and AbsorptionMode::terme sums the points for one
 * probability slot and frequency. The second stage reads only the medians, so one set can serve
 * several lists of probabilities.
 */
#include "kernel/ionosphere/Absorption.h"

#include "kernel/geometry/CoordonneesGeomCor.h"
#include "kernel/ionosphere/CoucheE.h"
#include "kernel/ionosphere/ValeurProbabilite.h"

#include <algorithm>
#include <cmath>

namespace kernel {

namespace {

constexpr double kHauteurIncidenceE_km = 110.0;  // where P.533 takes the incidence of E hops

double cosZenith(double lat_rad, double lon_rad, double declinaison_rad, int heure) {
  // The angle is zero at local noon, with hours in universal time and longitude positive eastward:
  // at 15 degrees east, hour 11 gives 165 - 180 + 15 = 0.
  const double hourAngle = (15.0 * heure - 180.0) * kDegToRad + lon_rad;
  return std::sin(lat_rad) * std::sin(declinaison_rad) +
         std::cos(lat_rad) * std::cos(declinaison_rad) * std::cos(hourAngle);
}

// Winter months of the hemisphere of the point at high latitude.
bool hiverHauteLatitude(double lat_rad, int mois) {
  const double limit = 40.0 * kDegToRad;
  if (lat_rad > limit) return mois == 11 || mois == 12 || mois == 1 || mois == 2;
  if (lat_rad < -limit) return mois >= 5 && mois <= 8;
  return false;
}

// Cosine of the angle between the ray and the geomagnetic field at a point.
double cosAngleChamp(const PointAbsorption& p, double elevation_rad) {
  // Ray: horizontal part along the direction of travel, vertical part up.
  // Field: horizontal part along the declination, vertical part down.
  return std::cos(elevation_rad) * std::cos(p.inclinaison_rad) * std::cos(p.azimut_rad - p.declinaison_rad) -
         std::sin(elevation_rad) * std::sin(p.inclinaison_rad);
}

}  // namespace

double indiceAbsorption(double lon_rad, double lat_rad, int mois, int ir5, int heure) {
  const double r = ir5;
  const double delta = declinaisonMois(mois);
  const double cosChi = cosZenith(lat_rad, lon_rad, delta, heure);
  // With the sun at or below the horizon the index depends on r alone: 0.54 * 2.3 = 1.242 for r =
  // 100. Leaving here also keeps a negative cosine out of the fractional power below, which would
  // give NaN.
  if (cosChi <= 0.0) return 0.54 * (1.0 + 0.013 * r);
  double w = 1.0;
  if (hiverHauteLatitude(lat_rad, mois)) {
    // Winter anomaly: absorption as strong as at 40 degrees of the same
    // hemisphere, whatever the low noon sun at the point.
    const double lat40 = (lat_rad > 0.0 ? 40.0 : -40.0) * kDegToRad;
    // At latitude 60 with a declination of -23.4 degrees, the noon cosine is cos 83.4 = 0.115
    // against cos 63.4 = 0.448 at latitude 40, so w is about 2.8.
    const double cosNoon = std::sin(lat_rad) * std::sin(delta) + std::cos(lat_rad) * std::cos(delta);
    const double cos40 = std::sin(lat40) * std::sin(delta) + std::cos(lat40) * std::cos(delta);
    if (cosNoon > 0.0) w = std::pow(cos40 / cosNoon, 0.75);
  }
  return w * 21.5 * (1.0 + 0.0035 * r) * std::pow(cosChi, 0.75);
}

double absorptionAurorale(const grilleGeomCor& grille, double lon_rad, double lat_rad, int ir5, int annee, int mois,
                          double declinaison_rad, int heure) {
  const double r = ir5;
  const CoordonneesGeomCor cgm = coordonneesGeomCor(grille, lat_rad / kDegToRad, lon_rad / kDegToRad);
  const double phi = cgm.latitude_deg;
  const double lambda = cgm.longitude_deg;
  const double mlt = heureMagnetiqueLocale(grille, annee, mois, heure, static_cast<int>(lambda));

  const double rad = 0.017453292;
  double t4 = 0.0;
  if (lambda < 10.0)
    t4 = 0.58 - 0.42 * std::sin(54.26 * (lambda + 85.0) * rad);
  else if (lambda < 80.0)
    t4 = 0.16;
  else if (lambda < 180.0)
    t4 = 0.58 + 0.42 * std::sin(103.13 * (lambda - 130.0) * rad);
  else
    t4 = 0.58 - 0.42 * std::sin(54.26 * (lambda - 275.0) * rad);

  // Oval of absorption round the night side.
  double c0 = 68.0 * (1.0 - 0.0004 * r);
  // The centre takes the sign of the geomagnetic latitude, so both hemispheres get the same zone.
  // For r = 100 it lies at 65.28 or -65.28 degrees.
  if (phi < 0.0) c0 = -c0;
  const double w = 3.0 * (1.0 + 0.004 * r);
  const double t1 = std::exp(-((phi - c0) * (phi - c0) / (w * w)) / 2.0);
  const double m0 = 10.0 * (1.0 - 0.002 * r);
  // Moves late hours to the previous day so that the distance to m0 stays within 12 hours. For r =
  // 100, m0 is 8 and hour 21 becomes -3, 11 hours before the peak instead of 13 after it.
  const double t = (mlt > m0 + 12.0) ? mlt - 24.0 : mlt;
  const double t2 = std::exp(-(t - m0) * (t - m0) / 15.7);
  const double t3 = 1.0 + 0.014 * r;
  // Seasonal factor: 221.16 turns the declination in radians into degrees
  // reaching about 90 at the solstices.
  const double t5 = 1.0 - 0.3 * std::sin(221.16 * declinaison_rad * rad);
  // The seasonal factor t5 weighs this zone only; a2 below has none.
  const double a1 = 21.0 * t1 * t2 * t3 * t4 * t5;

  // Second zone, on the morning side.
  const double t2b = (mlt <= 15.0) ? mlt - 3.0 : mlt - 27.0;
  // The centre moves poleward with the hours elapsed from 3 h magnetic time: for r = 0, hour 9
  // gives 67 + 0.3 * 6 = 68.8 degrees.
  double c1 = 67.0 * (1.0 - 0.0006 * r) + 0.3 * (1.0 + 0.012 * r) * std::fabs(t2b);
  if (phi < 0.0) c1 = -c1;
  const double t6 = std::exp(-((phi - c1) * (phi - c1) / (w * w)) / 2.0);
  // Counts hours from magnetic midnight, where t7 peaks: hour 22 becomes -2.
  const double t3b = (mlt <= 12.0) ? mlt : mlt - 24.0;
  const double t7 = std::exp(-t3b * t3b / 15.7);
  const double t8 = 1.0 + 0.009 * r;
  const double a2 = 12.0 * t6 * t7 * t8 * t4;

  const double a = a1 + a2;
  // The two laws nearly meet at a = 1, where the first gives 0.23 and the second (31 / 80)^1.54,
  // about 0.232.
  return (a < 1.0) ? 0.23 * std::pow(a, 0.2) : std::pow((a + 30.0) / 80.0, 1.54);
}

// Dividing by 0.34 makes the factor 1 from t = 10 upwards, and the 0.53 ceiling holds it to about
// 1.56. At t = 1.65, x is 0 and the factor is 0.375 / 0.34, about 1.10. The linear part starts
// from 0.36 at t = 2.2, the value the second polynomial reaches there.
double facteurPenetrationE(double t) {
  double phi = 0.34;
  if (t < 0.0) {
    phi = 0.0;
  } else if (t <= 1.0) {
    const double x = (t - 0.475) / 0.475;
    phi = std::min((((((-0.093 * x + 0.04) * x + 0.127) * x - 0.027) * x + 0.044) * x + 0.159) * x + 0.225, 0.53);
  } else if (t <= 2.2) {
    const double x = (t - 1.65) / 0.55;
    phi = std::min((((((0.043 * x - 0.07) * x - 0.027) * x + 0.034) * x + 0.054) * x - 0.049) * x + 0.375, 0.53);
  } else if (t <= 10.0) {
    phi = 0.34 + (10.0 - t) * 0.02 / 7.8;
  }
  return phi / 0.34;
}

double AbsorptionMode::terme(int k, double f_mhz) const {
  double sum = 0.0;
  for (int j = 0; j < nombrePoints; ++j) {
    const double d = f_mhz + gyroLongitudinale_mhz[j];
    double share = 1.0;
    // Without a positive foE the point keeps its full share, which also avoids a division by zero.
    if (foE_mhz[j] > 0.0) share = facteurPenetrationE(f_mhz * cosIncidence110 / foE_mhz[j]);
    sum += share * indice[j][k] / (d * d);
  }
  return secanteIncidence / 2.0 * sum;
}

AbsorptionMedianes absorptionMedianes(const GeometrieMode& g, const ContexteAbsorption& ctx, int heure) {
  AbsorptionMedianes a;
  const double beta = g.elevation_rad;
  const double c = kRatio80km * std::cos(beta);
  a.secanteIncidence = 1.0 / std::sqrt(1.0 - c * c);
  // Sine of the incidence angle at 110 km. The ratio of radii is below 1, so the root below stays
  // positive even at elevation 0.
  const double c110 = kEarthRadius_km / (kEarthRadius_km + kHauteurIncidenceE_km) * std::cos(beta);
  a.cosIncidence110 = std::sqrt(1.0 - c110 * c110);
  a.nombrePoints = std::clamp(g.nAbsorption, 0, kMaxPointsAbsorption);
  a.mois = ctx.mois;
  const double delta = declinaisonMois(ctx.mois);
  const double limitAurorale = 50.0 * kDegToRad;

  for (int j = 0; j < a.nombrePoints; ++j) {
    const PointAbsorption& p = g.absorption[j];
    // On a descending leg, pi - beta reverses the horizontal part and keeps the vertical one. That
    // is the ray's own line travelled backwards, which changes only the sign of the cosine, and
    // fabs removes it.
    const double elevation = p.montant ? beta : kPi - beta;
    a.gyroLongitudinale_mhz[j] = std::fabs(cosAngleChamp(p, elevation)) * p.gyrofrequence_mhz;
    a.lat_rad[j] = p.lat_rad;
    a.regulier[j] = indiceAbsorption(p.lon_rad, p.lat_rad, ctx.mois, ctx.ir5, heure);
    // Without a geomagnetic grid the auroral term is left out, whatever the latitude.
    a.aurorale[j] = std::fabs(p.lat_rad) > limitAurorale && ctx.geomCor != nullptr;
    if (a.aurorale[j])
      a.auroral[j] = absorptionAurorale(*ctx.geomCor, p.lon_rad, p.lat_rad, ctx.ir5, ctx.annee, ctx.mois, delta, heure);
    // foE is taken at the linked reflection point, not at the absorption point. An index outside
    // the list leaves foE_mhz[j] at its initial value.
    if (p.reflexionE >= 0 && p.reflexionE < g.nReflexion) {
      const PointReflexion& r = g.reflexion[p.reflexionE];
      a.foE_mhz[j] = foE(r.lon_rad, r.lat_rad, ctx.mois, ctx.ir5, heure);
    }
  }
  return a;
}

AbsorptionMode absorptionProbabilites(const AbsorptionMedianes& m, int nombreProbabilites, const int* probabilites) {
  AbsorptionMode a;
  const int nProb = std::clamp(nombreProbabilites, 0, kMaxProbabilities);
  a.secanteIncidence = m.secanteIncidence;
  a.cosIncidence110 = m.cosIncidence110;
  a.nombrePoints = m.nombrePoints;
  for (int j = 0; j < m.nombrePoints; ++j) {
    a.gyroLongitudinale_mhz[j] = m.gyroLongitudinale_mhz[j];
    a.foE_mhz[j] = m.foE_mhz[j];
    // The median enters in slot 0, and decileSaison works on the array in place.
    double regular[kMaxProbabilities] = {m.regulier[j]};
    decileSaison(regular, m.mois, m.lat_rad[j], nProb, probabilites);
    double auroral[kMaxProbabilities] = {};
    if (m.aurorale[j]) {
      auroral[0] = m.auroral[j];
      decileBruit(auroral, nProb, probabilites);
    }
    // The two parts are added only now because each is spread by its own law; away from the
    // auroral zone the second is zero.
    for (int k = 0; k < nProb; ++k) a.indice[j][k] = regular[k] + auroral[k];
  }
  return a;
}

AbsorptionMode absorptionMode(const GeometrieMode& g, const ContexteAbsorption& ctx, int heure, int nombreProbabilites,
                              const int* probabilites) {
  return absorptionProbabilites(absorptionMedianes(g, ctx, heure), nombreProbabilites, probabilites);
}

}  // namespace kernel
