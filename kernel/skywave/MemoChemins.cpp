/*
 * Holds one record per path number, replaced whole when its position, length or azimuth changes.
 * The medians template reaches the records through place, which answers only for the geometry this
 * memo itself holds for the path.
 */
#include "kernel/skywave/MemoChemins.h"

#include "kernel/geometry/TableModes.h"

namespace kernel {

struct MemoChemins::Chemin {
  double longueur_km = 0.0;
  double azimut_rad = 0.0;
  double lon_rad = 0.0;
  double lat_rad = 0.0;
  GeometrieMode geometrie;
  std::unique_ptr<Heure[]> heures;  // made at the first hour kept
};

MemoChemins::MemoChemins(bool gardeHeures)
    : gardeHeures_(gardeHeures), chemins_(std::make_unique<std::unique_ptr<Chemin>[]>(kDernierModeEtudie + 1)) {}

MemoChemins::~MemoChemins() = default;

const GeometrieMode& MemoChemins::geometrie(int chemin, double lon_rad, double lat_rad, double longueur_km,
                                            double azimut_rad, const ClasseSolFn& classeSol) {
  std::unique_ptr<Chemin>& place = chemins_[chemin];
  if (place && place->longueur_km == longueur_km && place->azimut_rad == azimut_rad && place->lon_rad == lon_rad &&
      place->lat_rad == lat_rad)
    return place->geometrie;
  // Replacing the record destroys the old geometry and its hours, so a reference returned earlier
  // for this path no longer holds.
  place = std::make_unique<Chemin>();
  place->longueur_km = longueur_km;
  place->azimut_rad = azimut_rad;
  place->lon_rad = lon_rad;
  place->lat_rad = lat_rad;
  listeModes(chemin, lon_rad, lat_rad, longueur_km, azimut_rad, classeSol, place->geometrie);
  return place->geometrie;
}

MemoChemins::Heure* MemoChemins::place(int chemin, const GeometrieMode& geometrie, int h) {
  if (!gardeHeures_ || chemin < 1 || chemin > kDernierModeEtudie || h < 0 || h >= kHours) return nullptr;
  Chemin* c = chemins_[chemin].get();
  // Compared by address, not by value: an equal copy gets null, and its medians are computed
  // without being kept.
  if (c == nullptr || &c->geometrie != &geometrie) return nullptr;
  if (!c->heures) c->heures = std::make_unique<Heure[]>(kHours);
  return &c->heures[h];
}

}  // namespace kernel
