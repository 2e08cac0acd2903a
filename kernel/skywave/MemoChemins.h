#pragma once

#include "kernel/geometry/GeometrieMode.h"
#include "kernel/ionosphere/Absorption.h"
#include "kernel/run/KernelConstants.h"

#include <memory>

namespace kernel {

// A sky-wave path at one hour before any probability: the medians of its absorption and of
// its E-layer screening frequency (negative: none).
struct MedianesChemin {
  AbsorptionMedianes absorption;
  double ecran_mhz = -1.0;
};

// The sky-wave paths of one link: each path's geometry, built once for both studies, and what
// the path study computed of it at each hour before any probability, which the reliability
// study asks for again for the same path and hour.
class MemoChemins {
 public:
  // gardeHeures: keep the hours' medians (only worth it when the reliability study follows).
  explicit MemoChemins(bool gardeHeures);
  ~MemoChemins();
  MemoChemins(const MemoChemins&) = delete;
  MemoChemins& operator=(const MemoChemins&) = delete;

  // The geometry of path chemin (1..25) leaving the transmitter at (lon_rad, lat_rad) with
  // azimut_rad over longueur_km: built the first time, and again (its hours forgotten) when
  // asked with another length or azimuth. It stays in place until then.
  const GeometrieMode& geometrie(int chemin, double lon_rad, double lat_rad, double longueur_km, double azimut_rad,
                                 const ClasseSolFn& classeSol);

  // The medians of path chemin at hour h over geometrie, given by calcule the first time.
  // Only this memo's own geometry of the path keeps them: any other geometry is computed.
  template <class Calcul>
  MedianesChemin medianes(int chemin, const GeometrieMode& geometrie, int h, const Calcul& calcule) {
    Heure* gardee = place(chemin, geometrie, h);
    if (gardee == nullptr) return calcule();
    if (!gardee->calculee) {
      gardee->valeurs = calcule();
      gardee->calculee = true;
    }
    return gardee->valeurs;
  }

 private:
  struct Heure {
    bool calculee = false;
    MedianesChemin valeurs;
  };
  struct Chemin;
  Heure* place(int chemin, const GeometrieMode& geometrie, int h);

  bool gardeHeures_;
  std::unique_ptr<std::unique_ptr<Chemin>[]> chemins_;
};

}  // namespace kernel
