#include "kernel/run/calculLiaison.h"

#include "kernel/data/DataLoaders.h"
#include "kernel/geometry/GrandCercle.h"
#include "kernel/groundwave/OndeSolLiaison.h"
#include "kernel/ionosphere/MemoMedianes.h"
#include "kernel/noise/BruitLiaison.h"
#include "kernel/reliability/etudeFiabilite.h"
#include "kernel/run/KernelState.h"
#include "kernel/run/TraceOutput.h"
#include "kernel/run/erreur.h"
#include "kernel/skywave/MemoChemins.h"
#include "kernel/skywave/etudeChemins.h"
#include "kernel/skywave/lissageMufLuf.h"
#include "kernel/text/FortranFormat.h"
#include "kernel/text/lectureFichierEntree.h"
#include "kernel/text/sortieRes.h"

#include <algorithm>
#include <fstream>
#include <memory>

namespace kernel {

namespace {

constexpr double kMaxGroundWaveDistance_km = 2000.0;
constexpr int kLinkNameWidth = 255;

void prepareGeometry(parametresLiaison& l) {
  for (stationLiaison* s : {&l.emetteur, &l.recepteur}) {
    s->latitude_rad = s->latitude_deg * kDegToRad;
    s->longitude_rad = s->longitude_deg * kDegToRad;
    s->alpha_rad = s->alpha_deg * kDegToRad;
  }
  distanceAzimut(l.emetteur.latitude_rad, l.emetteur.longitude_rad, l.recepteur.latitude_rad, l.recepteur.longitude_rad,
                 l.distance_km, l.azimutRecepteur_rad);
  double distance_km = 0.0;
  distanceAzimut(l.recepteur.latitude_rad, l.recepteur.longitude_rad, l.emetteur.latitude_rad, l.emetteur.longitude_rad,
                 distance_km, l.azimutEmetteur_rad);
  l.elevationMinLiaison_deg = std::max(l.emetteur.elevationMin_deg, l.recepteur.elevationMin_deg);
}

void prepareAntennas(KernelState& etat, InputText& text, RunMemory& memory) {
  parametresLiaison& l = etat.liaison;
  if (l.methode == 'A') {
    l.seuil = l.affaiblissementMax_db;
    for (descriptionAntenne* a : {&etat.antenneEmission, &etat.antenneReception}) {
      a->efface();
      a->type = kAntenneGainConstant;
      a->gainConstant_db = 0;
    }
    // Those constant gains replace any description read from a file before: a later
    // link naming that file again must read it again.
    memory.emission = AntennaMemory{};
    memory.reception = AntennaMemory{};
    return;
  }
  l.seuil = l.rapportSignalBruit_db;
  lectureAntenne(etat, true, text, memory.emission);
  lectureAntenne(etat, false, text, memory.reception);
}

void prepareGroundWaveAndHours(parametresLiaison& l) {
  if (l.ondeSol && l.distance_km > kMaxGroundWaveDistance_km) l.ondeSol = false;
  l.distanceOndeSol_km = l.ondeSol ? static_cast<int>(l.distance_km) : 0;
  l.premiereHeure = l.heure == 24 ? 0 : l.heure;
  l.derniereHeure = l.heure == 24 ? kHours - 1 : l.heure;
}

void loadMaps(KernelState& etat, RunMemory& memory) {
  const parametresLiaison& l = etat.liaison;
  if (l.mois != memory.mois) loadRS(etat.repertoireDonnees, l.mois, etat.rs);
  if (l.mois != memory.mois || l.ir5 != memory.ir5) {
    memory.mois = l.mois;
    memory.ir5 = l.ir5;
    loadUsk(etat.repertoireDonnees, l.mois, l.ir5, etat.usk);
  }
}

void writeDebugHeaderLine(std::ofstream& out, const std::string& line, const std::string& name) {
  out << line << "\r\n";
  if (!out)
    erreur("Zolmar", 4202,
           "erreur \xE9"
           "criture :" +
               name);
}

void openDebugFile(std::ofstream& debug, const parametresLiaison& l) {
  const std::string name = withoutTrailingBlanks(l.fichierDebug);
  debug.open(name, std::ios::binary | std::ios::trunc);
  if (!debug) erreur("Zolmar", 4200, "erreur ouverture :" + name);
  writeDebugHeaderLine(debug, "Liaison : " + padRight(l.nomLiaison, kLinkNameWidth), name);
  writeDebugHeaderLine(debug, "No Chemin  Heure  P   Freq     Elev   S/B     AFF    CHAMP   BRUIT  TpsGrp", name);
}

// The hourly MUF and LUF table of the path study, before smoothing ("debug_e21.txt").
void writeMufLufDebug(const KernelState& etat) {
  std::ofstream out("debug_e21.txt", std::ios::binary | std::ios::trunc);
  if (!out) erreur("Zolmar", 4204, "erreur ouverture fichier MUF/LUF");
  const parametresLiaison& l = etat.liaison;
  out << "Liaison : " << padRight(l.nomLiaison, kLinkNameWidth) << "\r\n";
  out << "prob  h    MUF    LUF\r\n";
  for (int p = 0; p < kMaxProbabilities; ++p) {
    for (int h = 0; h < kHours; ++h) {
      out << formatI(l.probabilites[p], 4) << formatI(h, 4) << formatF(etat.horaires.muf_mhz[p][h], 7, 2)
          << formatF(etat.horaires.luf_mhz[p][h], 7, 2) << "\r\n";
    }
  }
}

// Smoothed curves when all hours are computed with a step below an hour; the hourly table
// then takes the curves' values at the full hours.
void smoothMufLuf(KernelState& etat) {
  parametresLiaison& l = etat.liaison;
  if (!l.lissage()) {
    coherenceMufLufHoraire(l.nombreProbabilites, etat.horaires, l.premiereHeure, l.derniereHeure);
    return;
  }
  lissageMufLuf(l.nombreProbabilites, etat.horaires, l.pas_min, etat.minutes);
  coherenceMufLuf(l.nombreProbabilites, l.pas_min, etat.minutes);
  for (int p = 0; p < l.nombreProbabilites; ++p) {
    for (int h = 0; h < kHours; ++h) {
      etat.horaires.muf_mhz[p][h] = etat.minutes.muf_mhz[p][60 * h];
      etat.horaires.luf_mhz[p][h] = etat.minutes.luf_mhz[p][60 * h];
    }
  }
}

// The link's memos, in the state while the link is computed (the next link reads other maps
// and another receiver's noise): the maps' values at its reflection points and its paths'
// medians by hour, which only the reliability study asks for again (without it they would only
// cost), its paths' geometries, and the receiver's noise and ground wave, which the reliability
// study asks for at the frequencies the path study searched.
class MemoDuLien {
 public:
  MemoDuLien(KernelState& etat, bool utile, const MemosLiaison& memos)
      : etat_(etat), chemins_(utile && memos.chemins), bruit_(etat.liaison, etat.bruit) {
    if (utile && memos.medianes) memo_ = std::make_unique<MemoMedianes>();
    etat_.medianes = memo_.get();
    etat_.chemins = &chemins_;
    etat_.bruitLiaison = memos.bruit ? &bruit_ : nullptr;
    if (memos.ondeSol && etat.liaison.ondeSol)
      ondeSol_ = std::make_unique<OndeSolLiaison>(ondeSolDeLaLiaison(etat, bruit_));
    etat_.ondeSol = ondeSol_.get();
  }
  ~MemoDuLien() {
    etat_.medianes = nullptr;
    etat_.chemins = nullptr;
    etat_.bruitLiaison = nullptr;
    etat_.ondeSol = nullptr;
  }
  MemoDuLien(const MemoDuLien&) = delete;
  MemoDuLien& operator=(const MemoDuLien&) = delete;

 private:
  KernelState& etat_;
  std::unique_ptr<MemoMedianes> memo_;
  MemoChemins chemins_;
  const BruitLiaison bruit_;  // reads the month's noise once the path study has loaded it
  std::unique_ptr<OndeSolLiaison> ondeSol_;
};

}  // namespace

void calculLiaison(KernelState& etat, InputText& text, RunMemory& memory, std::ostream& result,
                   const std::string& resultName, const RunEnvironment& env) {
  const long linkStart = env.seconds();
  parametresLiaison& l = etat.liaison;
  lectureFichierEntree(text, l);
  prepareGeometry(l);
  prepareAntennas(etat, text, memory);
  prepareGroundWaveAndHours(l);
  etat.trace->Trace("Liaison : " + l.nomLiaison);
  loadMaps(etat, memory);
  effaceResultatsHoraires(etat.horaires, l.premiereHeure, l.derniereHeure, l.nombreFrequences, l.nombreProbabilites);

  std::ofstream debug;
  etat.debug = nullptr;
  if (l.debug) {
    openDebugFile(debug, l);
    etat.debug = &debug;
  }
  {
    const MemoDuLien memo(etat, l.fiabilite, memory.memos);
    etudeChemins(etat);
    if (l.debug) writeMufLufDebug(etat);
    smoothMufLuf(etat);
    if (l.fiabilite) {
      const long start = env.seconds();
      etudeFiabilite(etat);
      etat.horaires.dureeFiabilite_s = static_cast<double>(env.seconds() - start);
    }
  }
  LinkTiming timing;
  timing.duree_s = env.seconds() - linkStart;
  timing.dateFin = env.localDate();
  etat.trace->Trace(l.derniereLiaison ? "#96" : "#97");
  sortieRes(result, resultName, etat, timing);
  if (!l.derniereLiaison) etat.trace->traceHeader();
  etat.debug = nullptr;
  if (debug.is_open()) {
    debug.close();
    if (debug.fail()) erreur("Zolmar", 4203, "erreur fermeture :" + withoutTrailingBlanks(l.fichierDebug));
  }
}

}  // namespace kernel
