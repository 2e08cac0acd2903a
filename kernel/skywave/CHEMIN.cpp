#include "kernel/skywave/CHEMIN.h"

#include "kernel/geometry/GeometrieSaut.h"
#include "kernel/geometry/PorteeSaut.h"
#include "kernel/geometry/TableModes.h"
#include "kernel/geometry/TablesElevation.h"
#include "kernel/run/erreur.h"
#include "kernel/skywave/PerteMode.h"
#include "kernel/skywave/RechercheFrequence.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kernel {
namespace {

constexpr double kLossAnchor_db = 100.0;  // the loss whose frequency anchors the elevation line
constexpr double kLowestElevation_deg = 0.5;
constexpr int kDebugWriteError = 4202;

double pathLoss(const ModeEtudie& mode, int k, int h, double f_mhz) {
  const GeometrieMode& g = *mode.geometrie;
  return perteMode(mode.absorption(k, h, f_mhz), g.termeA,
                   mode.pertesSol ? mode.pertesSol(f_mhz) : pertesReflexionSol(g, f_mhz));
}

double receiverNoise(const parametresLiaison& liaison, const BruitLiaison& bruit, int k, int h, double f_mhz) {
  return bruit.bruit(liaison.probabilites[k], h, f_mhz);
}

template <typename Critere>
double searchOneHour(const ModeEtudie& mode, int k, int h, double seuil_db, char methode, const Critere& critere) {
  const double found = rechercheFrequence([&](double f) { return critere(k, h, f); }, seuil_db, methode);
  // An F mode cannot get below the frequency the E layer screens off.
  return std::max(found, mode.ecran_mhz[k][h]);
}

template <typename Critere>
void searchEveryHour(const parametresLiaison& liaison, const ModeEtudie& mode, double seuil_db, char methode,
                     const Critere& critere, double frequence_mhz[kMaxProbabilities][kHours]) {
  for (int k = 0; k < liaison.nombreProbabilites; ++k) {
    for (int h = liaison.premiereHeure; h <= liaison.derniereHeure; ++h)
      frequence_mhz[k][h] = searchOneHour(mode, k, h, seuil_db, methode, critere);
  }
}

double signalBruit(const parametresLiaison& liaison, const ModeEtudie& mode, int k, int h, int probabilite,
                   double f_mhz, const BruitLiaison& bruit) {
  return gainsModeSB(liaison, mode, k, h, f_mhz, bruit.bruit(probabilite, h, f_mhz)).signalBruit_db;
}

// The losses the searches of one hour and probability computed: both the LUF search and the
// 100-dB search start from the same grid and halve the same intervals as long as they keep
// the same side, so the second reads many of the first's again.
class PertesVues {
 public:
  PertesVues(const ModeEtudie& mode, int k, int h) : mode_(mode), k_(k), h_(h) {}
  double operator()(double f_mhz) {
    for (int i = 0; i < n_; ++i)
      if (f_mhz_[i] == f_mhz) return perte_db_[i];
    const double perte_db = pathLoss(mode_, k_, h_, f_mhz);
    if (n_ < kGardees) {
      f_mhz_[n_] = f_mhz;
      perte_db_[n_++] = perte_db;
    }
    return perte_db;
  }

 private:
  static constexpr int kGardees = 40;  // a search reads the grid's 5 points and halves at most 12 times
  const ModeEtudie& mode_;
  int k_, h_;
  int n_ = 0;
  double f_mhz_[kGardees];
  double perte_db_[kGardees];
};

// Elevations of the mode's first hop at the high (e_a) and low (e_b) end of its band.
struct ElevationsSaut {
  double ea_deg;
  double eb_deg;
};

ElevationsSaut hopElevations(const ModeEtudie& mode, int h) {
  const char couche = tableModes(mode.mode).couches[0];
  const double range_km = porteeSaut(mode.geometrie->elevation_rad, couche);
  if (couche == 'E' || couche == 'S') return {tableDistance(range_km), tableDistance2(range_km)};
  return {tableClasse(range_km, mode.m3000[h]), tableClasse2(range_km, mode.m3000[h])};
}

PorteesSaut hopRanges(double beta_rad) {
  return {porteeSaut(beta_rad, 'E'), porteeSaut(beta_rad, 'S'), porteeSaut(beta_rad, 'F'), porteeSaut(beta_rad, 'M')};
}

void writeDebugLine(std::ostream& out, const parametresLiaison& liaison, const ModeEtudie& mode, int k, int h,
                    double f_mhz, double elevation_deg, const ValeursMode& v, double bruit_db, double delay_ms) {
  char line[160];
  std::snprintf(line, sizeof line, "%2d %-7.7s %2d:00 %3d %6.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.3f\r\n", mode.chemin,
                tableModes(mode.mode).nom, h, liaison.probabilites[k], f_mhz, elevation_deg, v.signalBruit_db,
                v.perte_db, v.champ_db, bruit_db, delay_ms);
  out << line;
  if (!out) erreur("CHEMIN", kDebugWriteError, "erreur ecriture : " + liaison.fichierDebug);
}

// The mode's LUF (method 'A': where its loss falls to the link's threshold; 'S': where its
// signal-to-noise ratio rises to it) and its 100-dB frequency at probability slot k and hour h,
// each raised to the E-layer screening frequency: as rechercheFrequenceChamp and
// rechercheFrequenceSB search them, with the losses of the first search read again by the second.
void searchesOfTheHour(const parametresLiaison& liaison, const ModeEtudie& mode, const BruitLiaison& bruit, int k,
                       int h, double& luf_mhz, double& frequence100_mhz) {
  PertesVues pertes(mode, k, h);
  if (liaison.methode == 'A') {
    luf_mhz = searchOneHour(mode, k, h, liaison.seuil, 'A', [&](int, int, double f) { return pertes(f); });
  } else {
    luf_mhz = searchOneHour(mode, k, h, liaison.seuil, 'S', [&](int, int, double f) {
      return gainsPerte(liaison, mode, pertes(f), f, bruit.bruit(liaison.probabilites[k], h, f)).signalBruit_db;
    });
  }
  frequence100_mhz = searchOneHour(mode, k, h, kLossAnchor_db, 'A', [&](int, int, double f) { return pertes(f); });
}

}  // namespace

bool aucunMode(const resultatsHoraires& resultats, int i, int k, int h) {
  return resultats.mode[i][k][h].str() == "       ";
}

ValeursMode gainsModeSB(const parametresLiaison& liaison, const ModeEtudie& mode, int k, int h, double f_mhz,
                        double bruit_db) {
  return gainsPerte(liaison, mode, pathLoss(mode, k, h, f_mhz), f_mhz, bruit_db);
}

ValeursMode gainsPerte(const parametresLiaison& liaison, const ModeEtudie& mode, double perte_db, double f_mhz,
                       double bruit_db) {
  ValeursMode v;
  v.perte_db = perte_db;
  const double puissance_dbkw =
      std::isnan(mode.puissance_dbkw) ? puissanceEmise_db(liaison.emetteur.puissance_kw) : mode.puissance_dbkw;
  v.champ_db = champModeDb(puissance_dbkw, mode.gainEmission(f_mhz), mode.gainReception(f_mhz), v.perte_db);
  v.signalBruit_db = v.champ_db - bruit_db;
  return v;
}

ValeursMode valeursBande(const parametresLiaison& liaison, const ModeEtudie& mode, int k, int h, double f_mhz,
                         double bruit_db) {
  ValeursMode v = gainsModeSB(liaison, mode, k, h, f_mhz, bruit_db);
  const double muf[kNombreDecilesMuf] = {mode.mufDecile_mhz[0][h], mode.mufDecile_mhz[1][h], mode.mufDecile_mhz[2][h]};
  const double plafond_db = plafondApprocheMuf_db(tableModes(mode.mode).couches, mode.longueur_km);
  const double approche_db = perteApprocheMuf_db(f_mhz, muf, plafond_db);
  v.perte_db += approche_db;
  v.champ_db -= approche_db;
  v.signalBruit_db -= approche_db;
  return v;
}

void rechercheFrequenceChamp(const parametresLiaison& liaison, const ModeEtudie& mode, double seuil_db,
                             double frequence_mhz[kMaxProbabilities][kHours]) {
  searchEveryHour(
      liaison, mode, seuil_db, 'A', [&](int k, int h, double f) { return pathLoss(mode, k, h, f); }, frequence_mhz);
}

void rechercheFrequenceSB(const parametresLiaison& liaison, const ModeEtudie& mode, double seuil_db,
                          const BruitLiaison& bruit, double frequence_mhz[kMaxProbabilities][kHours]) {
  searchEveryHour(
      liaison, mode, seuil_db, 'S',
      [&](int k, int h, double f) { return signalBruit(liaison, mode, k, h, liaison.probabilites[k], f, bruit); },
      frequence_mhz);
}

double lufModeSB(const parametresLiaison& liaison, const ModeEtudie& mode, int k, int h, int probabilite,
                 double seuil_db, const BruitLiaison& bruit) {
  return searchOneHour(mode, k, h, seuil_db, 'S', [&](int kk, int hh, double f) {
    return signalBruit(liaison, mode, kk, hh, probabilite, f, bruit);
  });
}

double elevationFrequence(double f_mhz, double frequence100_mhz, double muf_mhz, double ea_deg, double eb_deg) {
  // The elevation rises along a straight line from e_b where the loss is 100 dB to
  // e_a at the MUF. When the 100-dB frequency lies at or above the MUF the whole band
  // takes e_a (the line would have no length); when it lies below the LUF the same
  // line still holds over the band. Below the 100-dB frequency the elevation stays at
  // e_b: the line carried on down would leave the mode's own range of angles (a few
  // tenths of a degree is a reflection below the E layer, and a shorter delay than a
  // mode of fewer hops), while e_b is already the angle of its lowest frequencies.
  double e_deg = ea_deg;
  if (frequence100_mhz < muf_mhz) {
    e_deg = eb_deg;
    if (f_mhz > frequence100_mhz)
      e_deg = (f_mhz - frequence100_mhz) * (ea_deg - eb_deg) / (muf_mhz - frequence100_mhz) + eb_deg;
  }
  return std::max(e_deg, kLowestElevation_deg);
}

void CHEMIN(const parametresLiaison& liaison, const BruitLiaison& bruit, const ModeEtudie& mode, EtatEtude& etat,
            resultatsHoraires& resultats, std::ostream* debug) {
  const std::string nom = tableModes(mode.mode).nom;
  const PorteesSaut portees = hopRanges(mode.geometrie->elevation_rad);
  const int n = liaison.nombreFrequences;
  CoucheSaut couches[kMaxPointsReflexion];
  RechercheSaut* recherches = etat.recherchesSaut;
  for (int p = 0; p < kMaxPointsReflexion; ++p) recherches[p].valide = false;  // another mode's hops

  for (int h = liaison.premiereHeure; h <= liaison.derniereHeure; ++h) {
    const ElevationsSaut e = hopElevations(mode, h);
    // An hour whose lowest elevation the link's antennas cannot take is not searched.
    if (e.eb_deg < liaison.elevationMinLiaison_deg) continue;
    for (int k = 0; k < liaison.nombreProbabilites; ++k) {
      const double muf = mode.muf_mhz[k][h];
      double lufMode = 0.0;
      double frequence100 = 0.0;
      searchesOfTheHour(liaison, mode, bruit, k, h, lufMode, frequence100);
      if (!(lufMode < muf)) {
        if (etat.mufRepli_mhz[k][h] < muf) {
          etat.mufRepli_mhz[k][h] = muf;
          etat.lufRepli_mhz[k][h] = lufMode;
          etat.mufRepliMode[k][h].set(nom);
          etat.lufRepliMode[k][h].set(nom);
        }
        continue;
      }
      etat.ouvertureMode[k][h] = true;
      mode.couchesSaut(k, h, couches);
      for (int i = 0; i <= n; ++i) {
        const double f = i < n ? liaison.frequences_mhz[i] : muf;
        if (f < lufMode || f > muf) continue;
        const double bruit_db = i < n ? etat.bruitHoraire_db[i][k][h] : receiverNoise(liaison, bruit, k, h, f);
        const ValeursMode v = valeursBande(liaison, mode, k, h, f, bruit_db);
        const double elevation = elevationFrequence(f, frequence100, muf, e.ea_deg, e.eb_deg);
        // The first mode at a frequency is the best so far whatever its ratio
        // (required ratios go down to -12 dB); after that only a strictly
        // better ratio replaces it, so of equal modes the first evaluated stays.
        const bool meilleur = aucunMode(resultats, i, k, h) || v.signalBruit_db > resultats.signalBruit_db[i][k][h];
        // The group delay is a search of its own per hop: only a mode that shows it computes it,
        // and no result shows it at the mode's own MUF (the extra slot).
        const bool montre = debug != nullptr || (meilleur && i < n);
        if (!meilleur && !montre) continue;
        const double delay_ms =
            montre ? 1000.0 * sautsMode(couches, mode.geometrie->nReflexion, portees, f, elevation, recherches) : 0.0;
        if (debug) writeDebugLine(*debug, liaison, mode, k, h, f, elevation, v, bruit_db, delay_ms);
        if (meilleur) {
          resultats.mode[i][k][h].set(nom);
          resultats.elevation_deg[i][k][h] = elevation;
          resultats.signalBruit_db[i][k][h] = v.signalBruit_db;
          resultats.perte_db[i][k][h] = v.perte_db;
          resultats.tempsGroupe_ms[i][k][h] = delay_ms;
        }
      }
      if (resultats.muf_mhz[k][h] < muf) {
        resultats.muf_mhz[k][h] = muf;
        resultats.mufMode[k][h].set(nom);
        resultats.mufElevation_deg[k][h] = e.ea_deg;
      }
      if (lufMode < resultats.luf_mhz[k][h]) {
        resultats.luf_mhz[k][h] = lufMode;
        resultats.lufMode[k][h].set(nom);
        resultats.lufElevation_deg[k][h] = e.eb_deg;
      }
    }
  }
}

}  // namespace kernel
