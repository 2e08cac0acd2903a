/*
 * Works out once, at construction, the geometry of each mode that can serve the link, on the short
 * path and on a long enough link the long one too. A later request for one path, hour and
 * probability reuses that geometry and yields the path's MUF and LUF. Each request temporarily
 * rewrites the shared link parameters, so two requests on the same state must not overlap.
 */
#include "kernel/CheminsFiabilite.h"

#include "kernel/CheminCiel.h"
#include "kernel/ClasseSol.h"
#include "kernel/KernelState.h"

namespace kernel {

namespace {

constexpr double kCirconference_km = 40031.434;  // the reliability study's Earth circumference
constexpr double kLongChemin_km = 16000.0;        // beyond, the long-path modes are studied

// The link's parameters narrowed to one probability and one hour while a path is evaluated.
class LiaisonRestreinte {
public:
    // Only slot 0 of the probabilities is overwritten, so saving that one value is enough to
    // restore the list. The destructor undoes the change on every exit, exceptions included.
    LiaisonRestreinte(parametresLiaison& liaison, int heure, int probabilite)
        : liaison_(liaison),
          nombre_(liaison.nombreProbabilites),
          premiere_(liaison.probabilites[0]),
          heures_{liaison.premiereHeure, liaison.derniereHeure} {
        liaison_.nombreProbabilites = 1;
        liaison_.probabilites[0] = probabilite;
        liaison_.premiereHeure = heure;
        liaison_.derniereHeure = heure;
    }
    ~LiaisonRestreinte() {
        liaison_.nombreProbabilites = nombre_;
        liaison_.probabilites[0] = premiere_;
        liaison_.premiereHeure = heures_[0];
        liaison_.derniereHeure = heures_[1];
    }
    LiaisonRestreinte(const LiaisonRestreinte&) = delete;
    LiaisonRestreinte& operator=(const LiaisonRestreinte&) = delete;

private:
    parametresLiaison& liaison_;
    int nombre_;
    int premiere_;
    int heures_[2];
};

}  // namespace

CheminsFiabilite::CheminsFiabilite(KernelState& etat, const BruitAtmospherique& bruit)
    : etat_(etat), bruit_(bruit), geometrie_(std::make_unique<GeometrieMode[]>(kDernierModeEtudie + 1)) {
    const parametresLiaison& l = etat.liaison;
    const grilleTerre& terre = etat.terre;
    const ClasseSolFn classe = [&terre](double lon, double lat) { return classeSol(lon, lat, terre); };
    for (int chemin = 1; chemin <= kDernierModeEtudie; ++chemin) {
        const bool long_ = chemin >= kPremierModeLong;
        // At 16000 km exactly the long path is still skipped. A link of 18000 km is studied the
        // long way round over 40031.434 - 18000 = 22031.434 km, leaving in the opposite direction.
        if (long_ && !(l.distance_km > kLongChemin_km)) continue;
        const double longueur = long_ ? kCirconference_km - l.distance_km : l.distance_km;
        if (!modeCandidat(chemin, longueur)) continue;
        const double azimut = long_ ? l.azimutEmetteur_rad + kPi : l.azimutEmetteur_rad;
        listeModes(chemin, l.emetteur.longitude_rad, l.emetteur.latitude_rad, longueur, azimut, classe,
                   geometrie_[chemin]);
        longueur_km_[chemin] = longueur;
        utilise_[chemin] = geometrie_[chemin].elevation_rad / kDegToRad >= l.elevationMinLiaison_deg;
    }
}

bool CheminsFiabilite::bande(int chemin, int heure, int probabilite, BandeLiaison& bande) {
    if (chemin < 1 || chemin > kDernierModeEtudie || !utilise_[chemin]) return false;
    // Must come before the path is built from the same state; being declared first, it is also
    // destroyed last.
    LiaisonRestreinte restreinte(etat_.liaison, heure, probabilite);
    const CheminCiel ciel(etat_, geometrie_[chemin], chemin, longueur_km_[chemin]);
    double luf[kMaxProbabilities][kHours] = {};
    rechercheFrequenceSB(etat_.liaison, ciel.mode(), etat_.liaison.seuil, bruit_, luf);
    // The single probability sits in slot 0, while hours keep their own index.
    bande.muf_mhz = ciel.mode().muf_mhz[0][heure];
    bande.luf_mhz = luf[0][heure];
    return true;
}

}  // namespace kernel
