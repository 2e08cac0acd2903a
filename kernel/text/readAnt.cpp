#include "kernel/text/readAnt.h"

#include "kernel/run/KernelConstants.h"
#include "kernel/run/erreur.h"
#include "kernel/text/FortranFormat.h"
#include "kernel/text/lectureFichierEntree.h"

#include <cmath>
#include <vector>

namespace kernel {

namespace {

constexpr double kSecondDirectionDistance_km = 12000.0;
constexpr double kNoGain_db = -99.9;     // gain of a direction outside the diagram
constexpr double kGridTolerance = 1e-4;  // grid values may differ from the grid by this share of a step
const std::string kItuModel = "Unipolaire_verticale_sans_plan_de_sol_artificiel";

// Reads the lines of one block for one routine, with its read-failure message.
class BlockReader {
 public:
  BlockReader(InputText& in, const AntennaBlock& block, const char* routine, const char* readText)
      : in_(in), block_(block), routine_(routine), readText_(readText) {}

  void line() {
    if (!in_.next()) fail(1, readText_ + block_.nomFichier);
  }
  void tag(int expected) {
    line();
    testBalise(in_.text(1, 1)[0], integer(2, 2), expected, block_.base() + 10);
  }
  void endTag() {
    line();
    int number = integer(2, 2);
    if (number == 92 || number == 93) number = 99;
    testBalise(in_.text(1, 1)[0], number, 99, block_.base() + 10);
  }
  int integer(int column, int width) {
    int value = 0;
    if (!in_.integer(column, width, value)) fail(1, readText_ + block_.nomFichier);
    return value;
  }
  double real(int column, int width, int decimals) {
    double value = 0.0;
    if (!in_.real(column, width, decimals, value)) fail(1, readText_ + block_.nomFichier);
    return value;
  }
  std::string text(int column, int width) const { return in_.text(column, width); }
  [[noreturn]] void fail(int offset, const std::string& message) const {
    erreur(routine_, block_.base() + offset, message);
  }
  // The message is a literal: a message made of read values is made only on failure, by the
  // caller, as a diagram's every line and gain is checked.
  void require(bool good, int offset, const char* message) const {
    if (!good) fail(offset, message);
  }
  int tagBase() const { return block_.emission ? 20 : 30; }

 private:
  InputText& in_;
  const AntennaBlock& block_;
  const char* routine_;
  std::string readText_;
};

// One grid of a measured diagram: minimum, maximum and step as read.
struct Grid {
  double min, max, step;
  // Number of grid values; only called once the grid holds at most `limit` of them.
  int count() const { return step == 0.0 ? 1 : static_cast<int>(std::lround((max - min) / step)) + 1; }
  // A tiny step makes the quotient far too large for an int: it is compared as a real.
  bool countAtMost(int limit) const { return step == 0.0 || std::round((max - min) / step) + 1.0 <= limit; }
  double at(int i) const { return min + i * step; }
  bool matches(double value, int i) const { return std::fabs(value - at(i)) <= std::max(kGridTolerance * step, 1e-6); }
};

Grid readGrid(BlockReader& r, int width) {
  r.line();
  return Grid{r.real(1, width, 1), r.real(1 + (width + 1), width, 1), r.real(1 + 2 * (width + 1), width, 1)};
}

void checkGrids(const BlockReader& r, const Grid& f, const Grid& a, const Grid& e) {
  r.require(f.min >= 2.0 && f.min <= 39.9, 20, "Fmin hors bornes");
  r.require(f.max >= 2.1 && f.max <= 40.0, 21, "Fmax hors bornes");
  r.require(f.step >= 0.1 && f.step <= 38.0, 22, "Fpas hors bornes");
  r.require(a.min >= -180.0 && a.min <= 180.0, 30, "Amin hors borne");
  r.require(a.max >= 0.0 && a.max <= 360.0, 31, "Amax hors borne");
  r.require(a.step >= 0.0 && a.step <= 360.0 && !(a.step == 0.0 && (a.min != 0.0 || a.max != 0.0)), 32,
            "Apas hors borne");
  r.require(e.min >= 0.0 && e.min <= 89.9, 40, "Emin hors borne");
  r.require(e.max >= 0.1 && e.max <= 90.0, 41, "Emax hors borne");
  r.require(e.step >= 0.1 && e.step <= 90.0, 42, "Epas hors borne");
  // A grid whose minimum lies above its maximum has no values: refused before any count.
  r.require(f.min <= f.max, 21, "Fmax hors bornes");
  r.require(a.min <= a.max, 31, "Amax hors borne");
  r.require(e.min <= e.max, 41, "Emax hors borne");
  r.require(f.countAtMost(kMaxDiagramFrequencies), 23, "Nombre de fr\xE9quences trop grand");
  r.require(a.countAtMost(kMaxDiagramAzimuths), 33, "Nombre d'azimuts trop grand");
  r.require(e.countAtMost(kMaxDiagramElevations), 43, "Nombre d'\xE9l\xE9vations trop grand");
}

// Gain at one direction from the gains read at the diagram's azimuths (nA values per e).
double gainAtDirection(const Grid& a, int nA, const double* gains, double direction_deg) {
  if (nA == 1) return gains[0];
  // Directions run from -180 to 180 degrees; a diagram may give the same directions from
  // 0 to 360, where the directions west of its reference lie one turn higher.
  if (direction_deg < a.min) direction_deg += 360.0;
  if (direction_deg < a.min || direction_deg > a.max) return kNoGain_db;
  const double t = (direction_deg - a.min) / a.step;
  const int j = static_cast<int>(t);
  if (j >= nA - 1) return gains[nA - 1];  // at the last azimuth (or past it, within the grid's rounding)
  return gains[j] + (t - j) * (gains[j + 1] - gains[j]);
}

void readAntM(InputText& in, const AntennaBlock& block, descriptionAntenne& antenne) {
  BlockReader r(in, block, "readAntM", "erreur de lecture de ");
  r.tag(r.tagBase() + 1);
  const Grid f = readGrid(r, 4);
  const Grid a = readGrid(r, 6);
  const Grid e = readGrid(r, 4);
  checkGrids(r, f, a, e);
  const int nF = f.count(), nA = a.count(), nE = e.count();

  // gains[(i * nE + k) * nA + j]: frequency i, elevation k, azimuth j.
  std::vector<double> gains(static_cast<std::size_t>(nF * nA * nE));
  r.tag(r.tagBase() + 2);
  for (int i = 0; i < nF; ++i) {
    for (int j = 0; j < nA; ++j) {
      r.line();
      const double frequency = r.real(1, 4, 1);
      const double azimuth = r.real(6, 6, 1);
      if (!f.matches(frequency, i))
        r.fail(24, "Fr\xE9quence (" + formatF(frequency, 4, 1) + ")inattendue dans le diagramme");
      if (!a.matches(azimuth, j)) r.fail(34, "Azimut (" + formatF(azimuth, 6, 1) + ") inattendu dans le diagramme");
      for (int k = 0; k < nE; ++k) {
        const double gain = r.real(13 + 6 * k, 5, 1);
        if (!(gain >= -99.9 && gain < 99.9)) r.fail(50, "gain (" + formatF(gain, 5, 1) + ") hors borne");
        gains[static_cast<std::size_t>((i * nE + k) * nA + j)] = gain;
      }
    }
  }
  r.endTag();

  double directions_deg[2];
  antenne.nombreDirections = directionsLiaison(block.orientationRelative_rad, block.distance_km, directions_deg);
  antenne.fMin_mhz = f.min;
  antenne.fMax_mhz = f.max;
  antenne.fPas_mhz = f.step;
  antenne.eMin_deg = e.min;
  antenne.eMax_deg = e.max;
  antenne.ePas_deg = e.step;
  antenne.nombreFrequences = nF;
  antenne.nombreElevations = nE;
  for (int i = 0; i < nF; ++i)
    for (int d = 0; d < antenne.nombreDirections; ++d)
      for (int k = 0; k < nE; ++k)
        antenne.gain_db[i][d][k] =
            gainAtDirection(a, nA, &gains[static_cast<std::size_t>((i * nE + k) * nA)], directions_deg[d]);
}

void readAntU(InputText& in, const AntennaBlock& block, descriptionAntenne& antenne) {
  BlockReader r(in, block, "readAntU", "erreur de lecture de ");
  r.tag(r.tagBase() + 1);
  r.line();
  r.require(withoutTrailingBlanks(r.text(1, 100)) == kItuModel, 60, "Nom antenne UIT-R inconnu");
  r.line();
  r.tag(r.tagBase() + 2);
  r.line();
  antenne.conductivite_sm = r.real(1, 7, 5);
  r.line();
  antenne.permittivite = r.integer(1, 2);
  r.require(antenne.conductivite_sm >= 0.00001 && antenne.conductivite_sm <= 5.0, 70,
            "Conductivit\xE9 type sol antenne hors borne");
  r.require(antenne.permittivite >= 3 && antenne.permittivite <= 80, 71, "Permittivit\xE9 type sol antenne hors borne");
  r.tag(r.tagBase() + 3);
  r.line();
  antenne.hauteur = r.real(1, 4, 1);
  r.line();
  antenne.gainAdditionnel_db = r.integer(1, 3);
  r.require(antenne.hauteur >= 1.0 && antenne.hauteur <= 30.0, 80, "Hauteur antenne hors borne");
  r.require(antenne.gainAdditionnel_db >= -10 && antenne.gainAdditionnel_db <= 10, 80,
            "Gain additionnel antenne hors borne");
  r.endTag();
}

}  // namespace

int directionsLiaison(double orientationRelative_rad, double distance_km, double directions_deg[2]) {
  directions_deg[0] = orientationRelative_rad * 180.0 / kPi;
  if (distance_km < kSecondDirectionDistance_km) return 1;
  directions_deg[1] = directions_deg[0] + 180.0;
  if (directions_deg[1] > 180.0) directions_deg[1] -= 360.0;
  return 2;
}

void readAnt(InputText& in, const AntennaBlock& block, descriptionAntenne& antenne) {
  BlockReader r(in, block, "readAnt", "erreur de lecture du fichier ");
  r.tag(r.tagBase());
  r.line();
  const std::string session = r.text(1, 4);
  r.line();
  const char kind = r.text(1, 1)[0];
  if (session != padRight(block.numeroSession, 4))
    r.fail(11, "no de session (" + session + ") non valide (attendu:" + block.numeroSession + ")");
  r.require(kind == 'M' || kind == 'U', 12, "type antenne incorrect");
  if (block.mesuree && kind != 'M')
    r.fail(13, std::string("type antenne ") + kind + " different du fichier de parametre");
  if (block.mesuree)
    readAntM(in, block, antenne);
  else
    readAntU(in, block, antenne);
}

}  // namespace kernel
