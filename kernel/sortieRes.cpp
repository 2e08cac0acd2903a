/*
 * Writes the result text of one link as numbered sections, from the heading "#40" to a closing
 * marker. Every line goes through one ResultWriter, which adds the line end and checks the stream,
 * while small functions turn the hourly and minute tables into fixed-width rows. The values must
 * be complete beforehand, as nothing is computed here beyond formatting and the replacement of
 * absent values. With the debug option the frequency rows also go to a second file, in another
 * layout.
 */
#include "kernel/sortieRes.h"

#include "kernel/FortranFormat.h"
#include "kernel/KernelState.h"
#include "kernel/erreur.h"

#include <fstream>

namespace kernel {

namespace {

constexpr int kLinkNameColumns = 40;

// Writes the lines of the result text, each with CR LF, and flushes the whole text once at its
// end (a write per line costs a system call each); a failed write ends the run with code 4102.
class ResultWriter {
 public:
  ResultWriter(std::ostream& out, const std::string& name) : out_(out), name_(name) {}
  void line(const std::string& text) {
    // The line end is written out in full, so the stream should be in binary mode: on Windows a
    // text stream would add a second CR.
    out_ << text << "\r\n";
    verifie();
  }
  void fin() {
    out_.flush();
    verifie();
  }

 private:
  void verifie() {
    // The literal is split after \xE9 because a hex escape takes in every hex digit that follows,
    // and the c of the next word is one.
    if (!out_)
      erreur("sortieRes", 4102,
             "erreur \xE9"
             "criture du fichier resultat : " +
                 name_);
  }

  std::ostream& out_;
  // Held by reference, like the stream: the caller's name must outlive the writer.
  const std::string& name_;
};

// A value of section "#42": missing values are written as 0.
double shown(double value) { return valeurManquante(value) ? 0.0 : value; }

// p is the index into the tables, probability the percentage printed for it.
std::string hourLine(const resultatsHoraires& r, int probability, int p, int h) {
  return formatI(probability, 2) + " " + formatI(h, 2) + ":00 " + formatF(shown(r.luf_mhz[p][h]), 5, 2) + " " +
         r.lufMode[p][h].str() + " " + formatF(shown(r.lufElevation_deg[p][h]), 4, 1) + " " +
         formatF(shown(r.muf_mhz[p][h]), 5, 2) + " " + r.mufMode[p][h].str() + " " +
         formatF(shown(r.mufElevation_deg[p][h]), 4, 1);
}

// The 14 blanks stand for a 7-character mode, a 4-character elevation and their separators, which
// keeps the MUF under that of the hourly rows. Minute 65 is shown as 1:05, the minutes always with
// two digits.
std::string minuteLine(const resultatsMinutes& r, int probability, int p, int m) {
  return formatI(probability, 2) + " " + formatI(m / 60, 2) + ":" + formatI2_2(m % 60) + " " +
         formatF(shown(r.luf_mhz[p][m]), 5, 2) + std::string(14, ' ') + formatF(shown(r.muf_mhz[p][m]), 5, 2);
}

void writeHeading(ResultWriter& w, const KernelState& etat, const LinkTiming& timing) {
  w.line("#40");
  w.line("Noyau de calcul propagation ionospherique Halvane");
  w.line(padRight(formatF(kVersion, 3, 1), 12) + "Version du noyau de calcul");
  w.line(padRight(etat.liaison.numeroSession, 4) + std::string(8, ' ') + "Numero de session");
  w.line(padRight(timing.dateFin, 24) + " " + formatI(timing.duree_s, 3) + " " +
         "Date fin de calcul, dur\xE9"
         "e du calcul en secondes");
}

void writeConditions(ResultWriter& w, const parametresLiaison& l) {
  w.line("#41 conditions de propagation");
  // The name is cut to 40 characters before its blanks are removed, so a blank left at the cut
  // goes too.
  w.line(withoutTrailingBlanks(l.nomLiaison.substr(0, kLinkNameColumns)));
  std::string method = l.methode == 'S' ? "SB" : "AF";
  // Debug replaces the second letter, giving SD or AD, so the code keeps its two columns. The
  // padding then brings the label to column 13, as 3 + 9 does for IR5.
  if (l.debug) method = std::string(1, l.methode) + "D";
  w.line(method + std::string(10, ' ') + "Methode de calcul");
  w.line(formatI(l.annee, 4) + " " + formatI(l.mois, 2) + std::string(5, ' ') + "Annee Mois");
  w.line(formatI(l.ir5, 3) + std::string(9, ' ') + "IR5");
  if (l.methode == 'S')
    w.line(formatI(l.rapportSignalBruit_db, 3) + " " + formatF(l.largeurBande_hz, 6, 0) + "   " +
           "signal/bruit largeur de bande");
  else
    w.line(formatI(l.affaiblissementMax_db, 3) + std::string(9, ' ') + "affaiblissement maximal");
  // The distance is truncated, not rounded: 1234.9 km is written as 1234.
  w.line(formatTruncated(l.distance_km, 5) + std::string(7, ' ') + "distance de la liaison");
  w.line(formatF(l.azimutEmetteur_rad / kDegToRad, 5, 1) + std::string(7, ' ') +
         "azimut du recepteur vu de l emetteur");
  w.line(formatF(l.azimutRecepteur_rad / kDegToRad, 5, 1) + std::string(7, ' ') +
         "azimut de l,emetteur vu du recepteur");
  w.line(l.ondeSol ? "G           avec onde de sol" : "0           sans onde de sol");
}

void writeMufLuf(ResultWriter& w, const KernelState& etat) {
  const parametresLiaison& l = etat.liaison;
  w.line("#42 MUF-LUF");
  w.line("P  Heure  LUF   CHLUF  eLUF  MUF   CHMUF  eMUF");
  for (int p = 0; p < l.nombreProbabilites; ++p) {
    const int probability = l.probabilites[p];
    // Without smoothing only the link's hours are listed; with it the rows cover the whole day,
    // whatever the first and last hour.
    if (!l.lissage()) {
      for (int h = l.premiereHeure; h <= l.derniereHeure; ++h) w.line(hourLine(etat.horaires, probability, p, h));
      continue;
    }
    // The step must be at least 1, or m would never advance.
    for (int m = 0; m < kHours * 60; m += l.pas_min) {
      // Rows on a full hour come from the hourly table, which alone has modes and elevations. A
      // step of 15 gives one such row in four; a step of 45 reaches a full hour only every 180
      // minutes.
      if (m % 60 == 0)
        w.line(hourLine(etat.horaires, probability, p, m / 60));
      else
        w.line(minuteLine(etat.minutes, probability, p, m));
    }
  }
}

// One row of section "#43", with the values it shows.
struct FrequencyRow {
  // frequencyRow fills this struct by position, so the order of the members must match its
  // initialiser.
  int probability, hour;
  double frequency_mhz, elevation_deg, delay_ms, signalBruit_db, perte_db;
  std::string mode;
};

FrequencyRow frequencyRow(const KernelState& etat, int p, int h, int f) {
  const resultatsHoraires& r = etat.horaires;
  FrequencyRow row{etat.liaison.probabilites[p],
                   h,
                   etat.liaison.frequences_mhz[f],
                   r.elevation_deg[f][p][h],
                   r.tempsGroupe_ms[f][p][h],
                   r.signalBruit_db[f][p][h],
                   r.perte_db[f][p][h],
                   r.mode[f][p][h].str()};
  // A loss of exactly 0 is the mark of an empty slot. The replacements are made here so that the
  // result file and the debug file show the same ones.
  if (row.perte_db == 0.0) {  // no mode at this frequency
    row.elevation_deg = -1.0;
    row.delay_ms = -1.0;
    row.signalBruit_db = -99.0;
    row.perte_db = -1.0;
    row.mode = std::string(7, ' ');
  }
  return row;
}

std::string rowText(const FrequencyRow& row, bool signalToNoise) {
  std::string text = formatI(row.probability, 2) + " " + formatI(row.hour, 2) + ":00 " +
                     formatF(row.frequency_mhz, 4, 1) + " " + formatF(row.elevation_deg, 4, 1) + " " +
                     formatF(row.delay_ms, 6, 3) + " ";
  // Truncation goes towards zero, so 12.9 gives 12. The -99 of an empty slot just fills the three
  // columns.
  if (signalToNoise) text += formatTruncated(row.signalBruit_db, 3) + " ";
  return text + formatTruncated(row.perte_db, 3) + " " + padRight(row.mode, 7);
}

// Same values as rowText, but with the mode first, the hour before the probability, the delay last
// and two decimals.
std::string debugRowText(const FrequencyRow& row, bool signalToNoise) {
  std::string text = " " + padRight(row.mode, 7) + formatI(row.hour, 3) + formatI(row.probability, 3) +
                     formatF(row.frequency_mhz, 6, 2) + " " + formatF(row.elevation_deg, 6, 2) + " ";
  if (signalToNoise) text += formatF(row.signalBruit_db, 6, 2) + " ";
  return text + formatF(row.perte_db, 6, 2) + " " + formatF(row.delay_ms, 6, 2) + " ";
}

void writeFrequencyRows(ResultWriter& w, const KernelState& etat) {
  const parametresLiaison& l = etat.liaison;
  const bool sn = l.methode == 'S';
  std::ofstream debug;
  const std::string debugName = "debug_e22.txt";
  if (l.debug) {
    // The name is fixed and relative to the working directory, and the file is emptied at each
    // opening, so it keeps only the rows of the last link written with debug.
    debug.open(debugName, std::ios::binary | std::ios::trunc);
    debug << " Liaison : " << l.nomLiaison << "\r\n";
    debug << " trajet  h prob freq   elev   S/B   AFF     groupe\r\n";
  }
  w.line("#43 autres parametres calcules");
  // The heading and both row layouts depend on the same flag, so the S/B column appears in all of
  // them or in none.
  w.line(sn ? "P  Heure Freq Elev TpsGrp S/B AFF Trajet" : "P  Heure Freq Elev TpsGrp AFF Trajet");
  for (int p = 0; p < l.nombreProbabilites; ++p) {
    for (int h = l.premiereHeure; h <= l.derniereHeure; ++h) {
      for (int f = 0; f < l.nombreFrequences; ++f) {
        const FrequencyRow row = frequencyRow(etat, p, h, f);
        w.line(rowText(row, sn));
        if (l.debug) debug << debugRowText(row, sn) << "\r\n";
      }
    }
  }
  // A stream stays in its failed state, so one test after the loop covers the opening and every
  // insertion before it.
  if (l.debug && !debug)
    erreur("sortieRes", 4102,
           "erreur \xE9"
           "criture du fichier resultat : " +
               debugName);
}

// Reliability is stored by frequency and hour only, hence no loop over the probabilities.
void writeReliability(ResultWriter& w, const KernelState& etat) {
  const parametresLiaison& l = etat.liaison;
  w.line("#44 Fiabilite");
  w.line("Heure Freq Fiabilite");
  for (int h = l.premiereHeure; h <= l.derniereHeure; ++h)
    for (int f = 0; f < l.nombreFrequences; ++f)
      w.line(formatI(h, 2) + ":00 " + formatF(l.frequences_mhz[f], 4, 1) + " " +
             formatI(etat.horaires.fiabilite[f][h], 3));
}

}  // namespace

void sortieRes(std::ostream& out, const std::string& nomFichier, const KernelState& etat, const LinkTiming& timing) {
  const parametresLiaison& l = etat.liaison;
  ResultWriter w(out, nomFichier);
  writeHeading(w, etat, timing);
  writeConditions(w, l);
  writeMufLuf(w, etat);
  // A link without frequencies has neither "#43" nor "#44"; reliability also needs method 'S', the
  // one based on signal-to-noise ratio.
  if (l.nombreFrequences > 0) {
    writeFrequencyRows(w, etat);
    if (l.fiabilite && l.methode == 'S') writeReliability(w, etat);
  }
  if (l.debug) {
    w.line("#45 informations de debug");
    w.line("consultez le fichier de debug : " + withoutTrailingBlanks(l.fichierDebug));
  }
  w.line(l.derniereLiaison ? "#94" : "#98");
  // Lines may still sit in the stream's buffer, so a failure that shows only when they are flushed
  // is caught here.
  w.fin();
}

}  // namespace kernel
