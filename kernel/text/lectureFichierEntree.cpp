/*
 * Reads the fixed-column input text into parametresLiaison, section by section, each opened by a
 * tag line such as #12. lectureEnTete takes sections 10 and 11, then each call of
 * lectureFichierEntree takes one link, sections 12 to 16 and an end tag. The method read in
 * section 12 decides which lines the later sections hold, so the order of the calls is that of the
 * text. A bad line, tag or value ends in erreur, which does not return; values are therefore often
 * stored first and checked after, and a failed read leaves the parameters partly filled.
 */
#include "kernel/text/lectureFichierEntree.h"

#include "kernel/run/erreur.h"
#include "kernel/text/FortranFormat.h"

namespace kernel {

namespace {

const char* const kRoutine = "lectureFichierEntree";

// A text that ends too early and a field that is not a number share code 1001; the line number
// tells where. Callers count on this not returning.
[[noreturn]] void readFailure(const InputText& in) {
  erreur(kRoutine, 1001, messageLecture(in.name(), in.lineNumber()));
}

// The text starts with the parenthesis that closes the one opened here, as in "(stdin) date
// invalide".
[[noreturn]] void valueFailure(const InputText& in, int code, const std::string& text) {
  erreur(kRoutine, code, "(" + in.name() + text);
}

// A blank field reads as 0 and is no read failure: a blank month is refused by its range check
// (1029), not with code 1001.
int integerAt(const InputText& in, int column, int width) {
  int value = 0;
  if (!in.integer(column, width, value)) readFailure(in);
  return value;
}

// The decimals count only when the field has no point: with 2 of them, "4885" and "48.85" both
// give 48.85.
double realAt(const InputText& in, int column, int width, int decimals) {
  double value = 0.0;
  if (!in.real(column, width, decimals, value)) readFailure(in);
  return value;
}

// Returns only when the condition holds, so the code after a check may rely on it.
void check(const InputText& in, bool good, int code, const std::string& text) {
  if (!good) valueFailure(in, code, text);
}

// The texts of the checks that differ between the transmitter and the receiver.
struct StationChecks {
  // Initialised by position: the seven codes, then the seven texts in the same order. Codes 1041
  // (power) and 1049 (noise category) are absent because each concerns one station only and is
  // given in readStation.
  int latitude, longitude, elevation, kind, gain, orientation, alpha;
  const char *latitudeText, *longitudeText, *elevationText, *kindText, *gainText, *orientationText, *alphaText;
};

const StationChecks kTransmitterChecks{1039,
                                       1040,
                                       1042,
                                       1043,
                                       1044,
                                       1045,
                                       1046,
                                       ") latitude emetteur hors bornes",
                                       ") longitude emetteur hors bornes",
                                       ") angle elevation emetteur hors bornes",
                                       ") type antenne emission invalide",
                                       ") gain antenne emission a gain constant invalide",
                                       ") orientation antenne emission invalide",
                                       ") angle orientation antenne emission invalide"};

const StationChecks kReceiverChecks{1047,
                                    1048,
                                    1050,
                                    1051,
                                    1052,
                                    1053,
                                    1054,
                                    ") latitude recepteur hors bornes",
                                    ") longitude recepteur hors bornes",
                                    ") angle elevation recepteur hors bornes",
                                    ") type antenne reception invalide",
                                    ") gain antenne reception a gain constant invalide",
                                    ") orientation antenne reception invalide",
                                    ") angle orientation antenne reception invalide"};

// The line naming the debug file is there only with option 'D', and the reliability line only with
// method 'S'. Reading either without its condition would shift every later line.
void readSection12(InputText& in, parametresLiaison& l) {
  lireBalise(in, 12, 1010);
  lireLigne(in);
  l.methode = in.text(1, 1)[0];
  l.option = in.text(2, 1)[0];
  check(in, l.methode == 'A' || l.methode == 'S', 1026, ") methode de calcul inconnue");
  // The literal is cut after \xE9 because the next letter, b, is a hexadecimal digit and would be
  // taken into the escape. The same holds wherever an e follows it.
  check(in, l.option == 'D' || l.option == 'F' || l.option == 'B', 1027,
        ") methode de d\xE9"
        "buggage inconnue");
  l.debug = l.option == 'D';
  l.fichierDebug.clear();
  if (l.debug) {
    lireLigne(in);
    l.fichierDebug = in.whole();
  }
  l.fiabilite = false;
  if (l.methode == 'S') {
    lireLigne(in);
    char f = in.text(1, 1)[0];
    check(in, f == '0' || f == 'F', 1028, ") fiabilite inconnue");
    l.fiabilite = f == 'F';
  }
}

// The count has its own line; the values share the next one, two columns each and one between:
// columns 1, 4, 7 and so on. They must strictly increase, so a repeated value is refused. Entries
// past the count keep what they held.
void readProbabilities(InputText& in, parametresLiaison& l) {
  lireLigne(in);
  l.nombreProbabilites = integerAt(in, 1, 2);
  check(in, l.nombreProbabilites >= 1 && l.nombreProbabilites <= kMaxProbabilities, 1025,
        ") nombre de probabilit\xE9s incorrect");
  lireLigne(in);
  for (int k = 0; k < l.nombreProbabilites; ++k) {
    int p = integerAt(in, 1 + 3 * k, 2);
    check(in, p >= 30 && p <= 95, 1033, ") valeur de probabilit\xE9 hors bornes");
    check(in, k == 0 || p > l.probabilites[k - 1], 1058, ") valeur de probabilit\xE9s non croissantes");
    l.probabilites[k] = p;
  }
}

void readSection13(InputText& in, parametresLiaison& l) {
  lireBalise(in, 13, 1010);
  lireLigne(in);
  l.nomLiaison = in.whole();
  lireLigne(in);
  l.annee = integerAt(in, 1, 4);
  l.mois = integerAt(in, 6, 2);
  check(in, l.mois >= 1 && l.mois <= 12 && l.annee >= 1900 && l.annee <= 2100, 1029, ") date invalide");
  lireLigne(in);
  l.ir5 = integerAt(in, 1, 3);
  check(in, l.ir5 >= 0 && l.ir5 <= 250, 1030, ") IR5 hors bornes");
  lireLigne(in);
  l.heure = integerAt(in, 1, 2);
  check(in, l.heure >= 0 && l.heure <= 24, 1031, ") heure hors bornes");
  l.pas_min = 60;
  // Only hour 24 is followed by a line with the step; a single hour keeps 60.
  if (l.heure == 24) {
    lireLigne(in);
    l.pas_min = integerAt(in, 1, 2);
    check(in, l.pas_min >= 1 && l.pas_min <= 60, 1032, ") pas LUF-MUF invalide");
    // The range check before this one has excluded 0, so the remainder is defined. A step of 15
    // passes, 25 leaves 10 and is refused.
    check(in, 60 % l.pas_min == 0, 1059, ") 60 minutes n est pas un multiple du pas");
  }
  readProbabilities(in, l);
  // Method 'S' has two lines here, signal-to-noise ratio and bandwidth; method 'A' has one, the
  // greatest loss.
  if (l.methode == 'S') {
    lireLigne(in);
    l.rapportSignalBruit_db = integerAt(in, 1, 3);
    check(in, l.rapportSignalBruit_db >= -12 && l.rapportSignalBruit_db <= 88, 1034,
          ") rapport signal/bruit hors bornes");
    lireLigne(in);
    l.largeurBande_hz = integerAt(in, 1, 5);
    check(in, l.largeurBande_hz >= 1 && l.largeurBande_hz <= 10000, 1057, ") largeur de bande hors bornes");
  } else {
    lireLigne(in);
    l.affaiblissementMax_db = integerAt(in, 1, 3);
    check(in, l.affaiblissementMax_db >= 70 && l.affaiblissementMax_db <= 130, 1035, ") affaiblissement hors bornes");
  }
  lireLigne(in);
  char sw = in.text(1, 1)[0];
  // The second column is not checked: anything but T or t reads as false.
  char flag = in.text(2, 1)[0];
  check(in, sw == '0' || sw == 'G', 1036, ") prise en compte onde de sol : commutateur incorrect");
  l.ondeSol = sw == 'G';
  l.drapeauSol = flag == 'T' || flag == 't';
  l.conductivite_sm = 0.0;
  l.permittivite = 0;
  if (l.ondeSol) {
    lireLigne(in);
    // Seven columns with five implied decimals: "500" without a point is 0.005.
    l.conductivite_sm = realAt(in, 1, 7, 5);
    l.permittivite = integerAt(in, 9, 2);
    check(in, l.conductivite_sm >= 0.00001 && l.conductivite_sm <= 5.0, 1037, ") conductivit\xE9 hors bornes");
    check(in, l.permittivite >= 3 && l.permittivite <= 80, 1038, ") permittivite hors bornes");
  }
}

// Kind 'C' is followed by its gain line alone. The others have a file name and an orientation,
// then an angle line only when the orientation starts with 'A'. The fields are reset first, so
// those a kind does not use hold no value from an earlier link.
void readAntennaLines(InputText& in, stationLiaison& s, const StationChecks& c) {
  lireLigne(in);
  s.typeAntenne = in.text(1, 1)[0];
  check(in, s.typeAntenne == 'C' || s.typeAntenne == 'M' || s.typeAntenne == 'U', c.kind, c.kindText);
  s.gainConstant_db = 0;
  s.fichierAntenne.clear();
  s.orientation = "0L";
  s.alpha_deg = 0.0;
  if (s.typeAntenne == 'C') {
    lireLigne(in);
    s.gainConstant_db = integerAt(in, 1, 3);
    check(in, s.gainConstant_db >= -10 && s.gainConstant_db <= 10, c.gain, c.gainText);
    return;
  }
  lireLigne(in);
  s.fichierAntenne = withoutTrailingBlanks(in.text(1, 255));
  lireLigne(in);
  s.orientation = in.text(1, 2);
  const std::string& o = s.orientation;
  check(in, o == "0N" || o == "0L" || o == "AN" || o == "AL", c.orientation, c.orientationText);
  if (o[0] == 'A') {
    lireLigne(in);
    s.alpha_deg = realAt(in, 1, 5, 1);
    check(in, s.alpha_deg >= 0.0 && s.alpha_deg <= 359.9, c.alpha, c.alphaText);
  }
}

// Latitude takes columns 1 to 6 and longitude 8 to 14. With method 'S' one more line follows, the
// power for the transmitter or the noise category for the receiver, and the antenna lines close
// the section. With method 'A' those fields are set later by completePropagationLoss.
void readStation(InputText& in, parametresLiaison& l, stationLiaison& s, bool transmitter) {
  const StationChecks& c = transmitter ? kTransmitterChecks : kReceiverChecks;
  lireBalise(in, transmitter ? 14 : 15, 1010);
  lireLigne(in);
  s.latitude_deg = realAt(in, 1, 6, 2);
  s.longitude_deg = realAt(in, 8, 7, 2);
  check(in, s.latitude_deg >= -90.0 && s.latitude_deg <= 90.0, c.latitude, c.latitudeText);
  check(in, s.longitude_deg >= -180.0 && s.longitude_deg <= 180.0, c.longitude, c.longitudeText);
  if (l.methode == 'S' && transmitter) {
    lireLigne(in);
    s.puissance_kw = realAt(in, 1, 8, 3);
    check(in, s.puissance_kw >= 0.001 && s.puissance_kw <= 2000.0, 1041, ") puissance emetteur hors bornes");
  }
  if (l.methode == 'S' && !transmitter) {
    lireLigne(in);
    s.categorieBruit = in.text(1, 1)[0];
    check(in, s.categorieBruit >= 'A' && s.categorieBruit <= 'D', 1049, ") categorie de bruit reception inconnue");
  }
  lireLigne(in);
  s.elevationMin_deg = realAt(in, 1, 4, 1);
  check(in, s.elevationMin_deg >= 0.0 && s.elevationMin_deg <= 90.0, c.elevation, c.elevationText);
  if (l.methode == 'S') readAntennaLines(in, s, c);
}

void readSection16(InputText& in, parametresLiaison& l) {
  lireBalise(in, 16, 1010);
  lireLigne(in);
  l.nombreFrequences = integerAt(in, 1, 3);
  check(in, l.nombreFrequences >= 0 && l.nombreFrequences <= kMaxLinkFrequencies, 1055,
        ") nombre de frequences hors bornes");
  // The whole table is cleared, so entries past the count are 0. A count of 0 is valid and has no
  // line of values after it.
  for (double& f : l.frequences_mhz) f = 0.0;
  if (l.nombreFrequences == 0) return;
  lireLigne(in);
  for (int i = 0; i < l.nombreFrequences; ++i) {
    // Four columns per value and one between, with one implied decimal: "75" in columns 6 to 9
    // gives 7.5 as the second frequency.
    double f = realAt(in, 1 + 5 * i, 4, 1);
    check(in, f >= 2.0 && f <= 40.0, 1056, ") valeur de fr\xE9quence hors bornes");
    for (int j = 0; j < i; ++j)
      check(in, f > l.frequences_mhz[j], 1060,
            ") fr\xE9quences non class\xE9"
            "es par ordre croissant");
    l.frequences_mhz[i] = f;
  }
}

// #90 means that another link follows and #91 that this was the last. Any other tag fails with a
// message that names #91 as the expected one.
void readEndTag(InputText& in, parametresLiaison& l) {
  char character = ' ';
  int number = lireNumeroBalise(in, character);
  if (character == '#' && number == 90) {
    l.derniereLiaison = false;
    return;
  }
  testBalise(character, number, 91, 1010);
  l.derniereLiaison = true;
}

// Method "A" carries none of these: fixed values stand in for them.
void completePropagationLoss(parametresLiaison& l) {
  l.emetteur.puissance_kw = 1.5;
  l.recepteur.categorieBruit = 'B';
  l.rapportSignalBruit_db = 50;
  l.largeurBande_hz = 1.0;
  // Leaves both stations as readAntennaLines does for a constant gain of 0 dB, with no antenna
  // file.
  for (stationLiaison* s : {&l.emetteur, &l.recepteur}) {
    s->typeAntenne = 'C';
    s->gainConstant_db = 0;
    s->fichierAntenne.clear();
    s->orientation = "0L";
    s->alpha_deg = 0.0;
  }
}

}  // namespace

std::string messageLecture(const std::string& name, int lineNumber) {
  return "(" + name + "), ligne n" + formatI(lineNumber, 4) + ", erreur retournee par la fonction READ (lecture)";
}

// Returns only on a match. The message shows the tag found, then the one expected, as #13 against
// #12.
void testBalise(char character, int number, int expected, int code) {
  if (character == '#' && number == expected) return;
  erreur("testBalise", code,
         std::string("balise erron\xE9"
                     "e:") +
             character + formatI(number, 2) + " diff\xE9rent de #" + formatI(expected, 2));
}

void lireLigne(InputText& in) {
  if (!in.next()) readFailure(in);
}

// Hands back the tag without judging it, as readEndTag accepts two. A tag whose number is not
// numeric already fails here with code 1001, while a blank line gives a blank and 0, which
// testBalise refuses.
int lireNumeroBalise(InputText& in, char& character) {
  lireLigne(in);
  character = in.text(1, 1)[0];
  return integerAt(in, 2, 2);
}

void lireBalise(InputText& in, int expected, int tagCode) {
  char character = ' ';
  int number = lireNumeroBalise(in, character);
  testBalise(character, number, expected, tagCode);
}

// Must come before the first link, on the same input. The session number keeps its four
// characters, blanks included; the three file names lose the blanks that pad them to 255.
void lectureEnTete(InputText& in, parametresLiaison& l) {
  lireBalise(in, 10, 1010);
  lireLigne(in);
  l.numeroSession = in.text(1, 4);
  lireBalise(in, 11, 1010);
  lireLigne(in);
  l.fichierResultat = withoutTrailingBlanks(in.text(1, 255));
  lireLigne(in);
  l.fichierRapportErreur = withoutTrailingBlanks(in.text(1, 255));
  lireLigne(in);
  l.fichierTrace = withoutTrailingBlanks(in.text(1, 255));
}

void lectureFichierEntree(InputText& in, parametresLiaison& l) {
  readSection12(in, l);
  readSection13(in, l);
  readStation(in, l, l.emetteur, true);
  readStation(in, l, l.recepteur, false);
  readSection16(in, l);
  readEndTag(in, l);
  // Done last, once the stations are read, and only for method 'A': with 'S' it would overwrite
  // values taken from the text.
  if (l.methode == 'A') completePropagationLoss(l);
}

}  // namespace kernel
