/*
 * Renders the computed state of one link as fixed-column text, section by section, ending with a
 * trailer line. sortieRes calls the section writers in order; they read KernelState without
 * changing it and pass finished lines to one shared ResultWriter, which buffers them ahead of the
 * stream. Table rows are built in a Ligne that is reused from row to row, so a row must be handed
 * on before the next one is started. fin has to be the last call, since the end of the text may
 * still be in the buffer until then.
 */
#include "kernel/text/sortieRes.h"

#include "kernel/run/KernelState.h"
#include "kernel/run/erreur.h"
#include "kernel/text/FortranFormat.h"

#include <algorithm>
#include <fstream>

namespace kernel {

namespace {

constexpr int kLinkNameColumns = 40;

// Gathers the lines of the result text, each with CR LF, and hands them to the stream in large
// pieces and last at its end with one flush (a write per line costs the stream's checks each,
// a flush per line a system call); a failed write ends the run with code 4102.
class ResultWriter {
 public:
  // Both out and name are kept by reference and must outlive the writer.
  ResultWriter(std::ostream& out, const std::string& name) : out_(out), name_(name) { texte_.reserve(kMorceau); }
  void line(const std::string& text) { line(text.data(), text.data() + text.size()); }
  // The size is tested after the append, so a piece may run past kMorceau by up to one line, and a
  // line is not split between two pieces.
  void line(const char* text, const char* end) {
    texte_.append(text, static_cast<std::size_t>(end - text));
    texte_.append("\r\n", 2);
    if (texte_.size() >= kMorceau) ecrit();
  }
  // Nothing is written on destruction: without this call the lines still buffered, up to 65535
  // bytes, would be lost. The second check is for a failure that shows only on the flush.
  void fin() {
    ecrit();
    out_.flush();
    verifie();
  }

 private:
  static constexpr std::size_t kMorceau = 1 << 16;

  void ecrit() {
    out_.write(texte_.data(), static_cast<std::streamsize>(texte_.size()));
    texte_.clear();
    verifie();
  }
  void verifie() {
    if (!out_)
      erreur("sortieRes", 4102,
             "erreur \xE9"
             "criture du fichier resultat : " +
                 name_);
  }

  std::ostream& out_;
  const std::string& name_;
  std::string texte_;
};

// A line of fixed-column fields, built in place: the longest line of the tables is under
// 60 characters.
struct Ligne {
  // Not null-terminated: only the characters from texte up to fin count. The members do not check
  // the room left, so a new column must keep the row within 128 characters. A copied Ligne would
  // have a fin pointing into the source's buffer, so pass it by reference.
  char texte[128];
  char* fin = texte;

  void i(long value, int width) { fin = writeI(fin, value, width); }
  void f(double value, int width, int decimals) { fin = writeF(fin, value, width, decimals); }
  void tronque(double value, int width) { fin = writeTruncated(fin, value, width); }
  void texteFixe(const char* text, std::size_t n) { fin = std::copy(text, text + n, fin); }
  void c(char caractere) { *fin++ = caractere; }
  void vide() { fin = texte; }
};

// A value of section "#42": missing values are written as 0.
double shown(double value) { return valeurManquante(value) ? 0.0 : value; }

void appendMode(Ligne& text, const ModeName& mode) { text.fin = mode.copie(text.fin); }

// One end of the band in section "#42": its frequency, mode and elevation.
void appendBandEnd(Ligne& text, double frequency_mhz, const ModeName& mode, double elevation_deg) {
  text.f(shown(frequency_mhz), 5, 2);
  text.c(' ');
  appendMode(text, mode);
  text.c(' ');
  text.f(shown(elevation_deg), 4, 1);
}

void hourLine(Ligne& text, const resultatsHoraires& r, int probability, int p, int h) {
  text.vide();
  text.i(probability, 2);
  text.c(' ');
  text.i(h, 2);
  text.texteFixe(":00 ", 4);
  appendBandEnd(text, r.luf_mhz[p][h], r.lufMode[p][h], r.lufElevation_deg[p][h]);
  text.c(' ');
  appendBandEnd(text, r.muf_mhz[p][h], r.mufMode[p][h], r.mufElevation_deg[p][h]);
}

void minuteLine(Ligne& text, const resultatsMinutes& r, int probability, int p, int m) {
  text.vide();
  text.i(probability, 2);
  text.c(' ');
  // m counts minutes from midnight: m = 125 gives hour 2 and minutes 05.
  text.i(m / 60, 2);
  text.c(':');
  const int minutes = m % 60;  // two digits, as I2.2 writes them
  text.c(static_cast<char>('0' + minutes / 10));
  text.c(static_cast<char>('0' + minutes % 10));
  text.c(' ');
  text.f(shown(r.luf_mhz[p][m]), 5, 2);
  // Takes the place of blank, mode, blank, four-column elevation and blank, which keeps the MUF
  // under its hour-line column; a mode field of 7 columns makes up the 14.
  text.texteFixe("              ", 14);
  text.f(shown(r.muf_mhz[p][m]), 5, 2);
}

void writeHeading(ResultWriter& w, const KernelState& etat, const LinkTiming& timing) {
  w.line("#40");
  w.line("Noyau de calcul propagation ionospherique Halvane");
  w.line(padRight(formatF(kVersion, 3, 1), 12) + "Version du noyau de calcul");
  // The value part is filled to 12 columns, here 4 + 8, so the description starts in column 13.
  w.line(padRight(etat.liaison.numeroSession, 4) + std::string(8, ' ') + "Numero de session");
  w.line(padRight(timing.dateFin, 24) + " " + formatI(timing.duree_s, 3) + " " +
         "Date fin de calcul, dur\xE9"
         "e du calcul en secondes");
}

void writeConditions(ResultWriter& w, const parametresLiaison& l) {
  w.line("#41 conditions de propagation");
  w.line(withoutTrailingBlanks(l.nomLiaison.substr(0, kLinkNameColumns)));
  std::string method = l.methode == 'S' ? "SB" : "AF";
  // Debug takes over the second letter: method 'S' gives SB, or SD with debug.
  if (l.debug) method = std::string(1, l.methode) + "D";
  w.line(method + std::string(10, ' ') + "Methode de calcul");
  w.line(formatI(l.annee, 4) + " " + formatI(l.mois, 2) + std::string(5, ' ') + "Annee Mois");
  w.line(formatI(l.ir5, 3) + std::string(9, ' ') + "IR5");
  if (l.methode == 'S')
    w.line(formatI(l.rapportSignalBruit_db, 3) + " " + formatF(l.largeurBande_hz, 6, 0) + "   " +
           "signal/bruit largeur de bande");
  else
    w.line(formatI(l.affaiblissementMax_db, 3) + std::string(9, ' ') + "affaiblissement maximal");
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
  Ligne text;
  for (int p = 0; p < l.nombreProbabilites; ++p) {
    const int probability = l.probabilites[p];
    if (!l.lissage()) {
      for (int h = l.premiereHeure; h <= l.derniereHeure; ++h) {
        hourLine(text, etat.horaires, probability, p, h);
        w.line(text.texte, text.fin);
      }
      continue;
    }
    // With lissage the table covers the whole day, whatever premiereHeure and derniereHeure hold.
    // For pas_min = 15, m = 0 and 60 give full lines from the hourly results, while 15, 30 and 45
    // give lines from the minute results, without mode or elevation. pas_min must be above 0, or
    // the loop would not advance.
    for (int m = 0; m < kHours * 60; m += l.pas_min) {
      if (m % 60 == 0)
        hourLine(text, etat.horaires, probability, p, m / 60);
      else
        minuteLine(text, etat.minutes, probability, p, m);
      w.line(text.texte, text.fin);
    }
  }
}

// One row of section "#43", with the values it shows.
struct FrequencyRow {
  int probability, hour;
  // frequencyRow fills these by position; as they are all doubles, a changed order would still
  // compile and put values in the wrong columns.
  double frequency_mhz, elevation_deg, delay_ms, signalBruit_db, perte_db;
  ModeName mode;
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
                   r.mode[f][p][h]};
  // The substitutes go into the row's own copy, so the hourly results stay as computed. perte_db
  // is tested before it is itself replaced by -1.
  if (row.perte_db == 0.0) {  // no mode at this frequency
    row.elevation_deg = -1.0;
    row.delay_ms = -1.0;
    row.signalBruit_db = -99.0;
    row.perte_db = -1.0;
    row.mode.clear();
  }
  return row;
}

// A real field and the blank that follows it.
void appendFBlank(Ligne& text, double value, int width, int decimals) {
  text.f(value, width, decimals);
  text.c(' ');
}

// signalToNoise must be the flag that chose the heading: the S/B field and its blank take 4
// columns, and the loss and mode after them would otherwise shift.
void rowText(Ligne& text, const FrequencyRow& row, bool signalToNoise) {
  text.vide();
  text.i(row.probability, 2);
  text.c(' ');
  text.i(row.hour, 2);
  text.texteFixe(":00 ", 4);
  appendFBlank(text, row.frequency_mhz, 4, 1);
  appendFBlank(text, row.elevation_deg, 4, 1);
  appendFBlank(text, row.delay_ms, 6, 3);
  if (signalToNoise) {
    text.tronque(row.signalBruit_db, 3);
    text.c(' ');
  }
  text.tronque(row.perte_db, 3);
  text.c(' ');
  appendMode(text, row.mode);
}

// The same row in another layout: mode first, two decimals, loss before delay. It empties text at
// the start, so the result row must already have gone to the writer.
void debugRowText(Ligne& text, const FrequencyRow& row, bool signalToNoise) {
  text.vide();
  text.c(' ');
  appendMode(text, row.mode);
  text.i(row.hour, 3);
  text.i(row.probability, 3);
  appendFBlank(text, row.frequency_mhz, 6, 2);
  appendFBlank(text, row.elevation_deg, 6, 2);
  if (signalToNoise) appendFBlank(text, row.signalBruit_db, 6, 2);
  appendFBlank(text, row.perte_db, 6, 2);
  appendFBlank(text, row.delay_ms, 6, 2);
}

void writeFrequencyRows(ResultWriter& w, const KernelState& etat) {
  const parametresLiaison& l = etat.liaison;
  const bool sn = l.methode == 'S';
  std::ofstream debug;
  const std::string debugName = "debug_e22.txt";
  if (l.debug) {
    // Binary mode keeps the CR LF as written where text mode would expand the newline. With trunc,
    // each link that has debug set replaces the rows of the one before.
    debug.open(debugName, std::ios::binary | std::ios::trunc);
    debug << " Liaison : " << l.nomLiaison << "\r\n";
    debug << " trajet  h prob freq   elev   S/B   AFF     groupe\r\n";
  }
  w.line("#43 autres parametres calcules");
  w.line(sn ? "P  Heure Freq Elev TpsGrp S/B AFF Trajet" : "P  Heure Freq Elev TpsGrp AFF Trajet");
  Ligne text;
  for (int p = 0; p < l.nombreProbabilites; ++p) {
    for (int h = l.premiereHeure; h <= l.derniereHeure; ++h) {
      for (int f = 0; f < l.nombreFrequences; ++f) {
        const FrequencyRow row = frequencyRow(etat, p, h, f);
        rowText(text, row, sn);
        w.line(text.texte, text.fin);
        if (l.debug) {
          debugRowText(text, row, sn);
          debug.write(text.texte, text.fin - text.texte) << "\r\n";
        }
      }
    }
  }
  // A stream's failure state persists, so this one test after the loops also covers a failed open
  // and earlier failed writes.
  if (l.debug && !debug)
    erreur("sortieRes", 4102,
           "erreur \xE9"
           "criture du fichier resultat : " +
               debugName);
}

// One value per hour and frequency: fiabilite has no probability index, hence no probability loop.
void writeReliability(ResultWriter& w, const KernelState& etat) {
  const parametresLiaison& l = etat.liaison;
  w.line("#44 Fiabilite");
  w.line("Heure Freq Fiabilite");
  Ligne text;
  for (int h = l.premiereHeure; h <= l.derniereHeure; ++h) {
    for (int f = 0; f < l.nombreFrequences; ++f) {
      text.vide();
      text.i(h, 2);
      text.texteFixe(":00 ", 4);
      text.f(l.frequences_mhz[f], 4, 1);
      text.c(' ');
      text.i(etat.horaires.fiabilite[f][h], 3);
      w.line(text.texte, text.fin);
    }
  }
}

}  // namespace

void sortieRes(std::ostream& out, const std::string& nomFichier, const KernelState& etat, const LinkTiming& timing) {
  const parametresLiaison& l = etat.liaison;
  ResultWriter w(out, nomFichier);
  writeHeading(w, etat, timing);
  writeConditions(w, l);
  writeMufLuf(w, etat);
  // Without frequencies, sections "#43" and "#44" are left out, headings included, and no debug
  // rows are written.
  if (l.nombreFrequences > 0) {
    writeFrequencyRows(w, etat);
    if (l.fiabilite && l.methode == 'S') writeReliability(w, etat);
  }
  if (l.debug) {
    w.line("#45 informations de debug");
    w.line("consultez le fichier de debug : " + withoutTrailingBlanks(l.fichierDebug));
  }
  w.line(l.derniereLiaison ? "#94" : "#98");
  w.fin();
}

}  // namespace kernel
