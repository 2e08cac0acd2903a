/*
 * Checks the result text that sortieRes writes for one link, line by line, and the error it raises
 * when the stream fails. The fixture holds a cleared KernelState and a fixed end date; a test
 * fills in the link and its hourly or per-minute results, calls write, and compares the lines with
 * text formatted by printed or written by hand. The last tests call sortieRes directly on streams
 * that refuse to write or to flush, or that count the flushes.
 */
#include "kernel/text/sortieRes.h"

#include "kernel/data/KernelDataFixture.h"
#include "kernel/run/KernelState.h"
#include "kernel/run/erreur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

namespace kernel {
namespace {

using testfiles::splitLines;

// The attribute makes the compiler check each call's arguments against its format. It stands on a
// separate declaration because GCC does not accept it in that place on a definition.
std::string printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string printed(const char* format, ...) {
  // vsnprintf cuts a longer text at 255 characters, far more than a result row needs.
  char buffer[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

// The ASSERT macros return from this helper only, so the calling test goes on after a mismatch.
// Sizes are compared first, which keeps the indexing inside both lists, and the loop stops at the
// first line that differs.
void expectSameLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(actual[i], expected[i]) << "line " << i + 1;
}

class SortieResTest : public ::testing::Test {
 protected:
  void SetUp() override {
    etat_ = std::make_unique<KernelState>();
    // Puts the hours 0 to 23 in the state that means no result. Tests rely on it for entries they
    // leave unset: such a LUF prints as 0.00 with a blank mode, and such a frequency as a row of
    // -1 values.
    effaceResultatsHoraires(etat_->horaires, 0, 23);
    // A fixed date and duration make the fifth line of the text predictable.
    timing_.dateFin = "Mon Nov  3 07:05:09 2025";
    timing_.duree_s = 12;
  }
  std::vector<std::string> write() {
    std::ostringstream out;
    sortieRes(out, "stdout", *etat_, timing_);
    const std::string text = out.str();
    // The lines end in CR LF, the last one included. This is checked on the raw text, before it is
    // split into lines.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    return splitLines(text);
  }
  std::unique_ptr<KernelState> etat_;
  LinkTiming timing_;
};

// A propagation-loss link over all 24 hours with the 4-minute step, two probabilities and two
// frequencies; the expected text is printed independently with the C library's layouts.
TEST_F(SortieResTest, PropagationLossLinkOverTheDayWithFourMinuteStep) {
  parametresLiaison& l = etat_->liaison;
  l.numeroSession = "S042";
  l.methode = 'A';
  l.option = 'F';
  // Only the first 40 characters are kept. The fortieth is the space after "plus", which is
  // dropped too, so 39 are printed.
  l.nomLiaison = "Essai AF sur une liaison au nom de plus de quarante caracteres";
  l.annee = 2025;
  l.mois = 11;
  l.ir5 = 7;
  l.heure = 24;
  l.pas_min = 4;
  l.premiereHeure = 0;
  l.derniereHeure = 23;
  l.nombreProbabilites = 2;
  l.probabilites[0] = 50;
  l.probabilites[1] = 90;
  l.affaiblissementMax_db = 95;
  // Printed as 812: the distance is cut to an integer, not rounded. The azimuths below are rounded
  // to one decimal, 123.44 to 123.4 and 5.06 to 5.1.
  l.distance_km = 812.97;
  l.azimutEmetteur_rad = 123.44 * kDegToRad;
  l.azimutRecepteur_rad = 5.06 * kDegToRad;
  l.ondeSol = true;
  l.nombreFrequences = 2;
  l.frequences_mhz[0] = 7.0;
  l.frequences_mhz[1] = 14.2;
  l.derniereLiaison = false;
  resultatsHoraires& r = etat_->horaires;
  resultatsMinutes& m = etat_->minutes;
  for (int p = 0; p < 2; ++p) {
    for (int h = 0; h < 24; ++h) {
      r.luf_mhz[p][h] = 2.0 + 0.25 * h + p;
      r.muf_mhz[p][h] = 9.0 + 0.5 * h + p;
      r.lufElevation_deg[p][h] = 12.5;
      r.mufElevation_deg[p][h] = 33.25;
      r.lufMode[p][h].set("1E");
      r.mufMode[p][h].set("F+E+F");
      for (int f = 0; f < 2; ++f) {
        // The loss is cut to an integer as well: for f = 1 and h = 3 it is 104.7 and prints as
        // 104.
        r.perte_db[f][p][h] = 100.7 + f + h;
        r.elevation_deg[f][p][h] = 7.5;
        r.tempsGroupe_ms[f][p][h] = 3.125;
        r.mode[f][p][h].set("2F");
      }
    }
    r.muf_mhz[p][5] = std::nan("");  // missing values are written as 0
    r.luf_mhz[p][5] = 1e20;
    r.mufElevation_deg[p][5] = std::nan("");
    for (int minute = 0; minute < 1440; minute += 4) {
      m.luf_mhz[p][minute] = 2.0 + minute / 100.0;
      m.muf_mhz[p][minute] = 20.0 - minute / 200.0;
    }
    // Too large a value counts as missing in the per-minute results as well: the 00:08 row shows a
    // MUF of 0.00.
    m.muf_mhz[p][8] = 5e9;
  }
  r.perte_db[1][0][3] = 0.0;  // no mode at 14.2 MHz, 50 %, 03 h

  std::vector<std::string> expected = {
      "#40",
      "Noyau de calcul propagation ionospherique Halvane",
      "2.6         Version du noyau de calcul",
      "S042        Numero de session",
      "Mon Nov  3 07:05:09 2025  12 Date fin de calcul, dur\xE9"
      "e du calcul en secondes",
      "#41 conditions de propagation",
      "Essai AF sur une liaison au nom de plus",
      "AF          Methode de calcul",
      "2025 11     Annee Mois",
      "  7         IR5",
      " 95         affaiblissement maximal",
      "  812       distance de la liaison",
      "123.4       azimut du recepteur vu de l emetteur",
      "  5.1       azimut de l,emetteur vu du recepteur",
      "G           avec onde de sol",
      "#42 MUF-LUF",
      "P  Heure  LUF   CHLUF  eLUF  MUF   CHMUF  eMUF",
  };
  for (int p = 0; p < 2; ++p) {
    for (int minute = 0; minute < 1440; minute += 4) {
      const int h = minute / 60;
      // Rows on the full hour come from the hourly results, with mode and elevation; the rows
      // between them come from the per-minute results.
      if (minute % 60 == 0) {
        const bool missing = h == 5;
        expected.push_back(printed("%2d %2d:00 %5.2f %-7s %4.1f %5.2f %-7s %4.1f", l.probabilites[p], h,
                                   missing ? 0.0 : r.luf_mhz[p][h], "1E", 12.5, missing ? 0.0 : r.muf_mhz[p][h],
                                   "F+E+F", missing ? 0.0 : 33.25));
      } else {
        // The 14 blanks take the place of the mode and elevation columns with their separators, 1
        // + 7 + 1 + 4 + 1, so that the MUF stays in its column.
        expected.push_back(printed("%2d %2d:%02d %5.2f%14s%5.2f", l.probabilites[p], h, minute % 60,
                                   m.luf_mhz[p][minute], "", minute == 8 ? 0.0 : m.muf_mhz[p][minute]));
      }
    }
  }
  expected.push_back("#43 autres parametres calcules");
  expected.push_back("P  Heure Freq Elev TpsGrp AFF Trajet");
  for (int p = 0; p < 2; ++p) {
    for (int h = 0; h < 24; ++h) {
      for (int f = 0; f < 2; ++f) {
        // A loss of 0 alone marks the missing mode: elevation, group time and mode were filled in
        // for this entry, and the row still shows -1 values and a blank path.
        if (f == 1 && p == 0 && h == 3)
          expected.push_back(printed("%2d %2d:00 %4.1f -1.0 -1.000  -1        ", l.probabilites[p], h, 14.2));
        else
          expected.push_back(printed("%2d %2d:00 %4.1f  7.5  3.125 %3d 2F     ", l.probabilites[p], h,
                                     l.frequences_mhz[f], 100 + f + h));
      }
    }
  }
  // The closing tag is "#98" when derniereLiaison is false and "#94" when it is true.
  expected.push_back("#98");
  std::vector<std::string> lines = write();
  // 17 lines down to the column titles of "#42", 1440 / 4 = 360 rows for each probability, two
  // title lines, 2 x 24 x 2 frequency rows and the closing tag: 836 in all.
  EXPECT_EQ(lines.size(), 17u + 2 * 360 + 2 + 2 * 24 * 2 + 1);
  expectSameLines(lines, expected);
}

// A text of several hundred kilobytes, handed to the stream in pieces: every row in its place,
// none lost or repeated where a piece ends.
TEST_F(SortieResTest, ALongTextKeepsEveryRowInItsPlace) {
  parametresLiaison& l = etat_->liaison;
  l.methode = 'S';
  l.heure = 24;
  l.pas_min = 60;
  l.premiereHeure = 0;
  l.derniereHeure = 23;
  l.nombreProbabilites = kMaxProbabilities;
  l.nombreFrequences = kMaxLinkFrequencies;
  resultatsHoraires& r = etat_->horaires;
  for (int p = 0; p < kMaxProbabilities; ++p) {
    l.probabilites[p] = 30 + 10 * p;
    for (int h = 0; h < kHours; ++h) {
      for (int f = 0; f < kMaxLinkFrequencies; ++f) {
        l.frequences_mhz[f] = 2.0 + f;
        r.perte_db[f][p][h] = 100.5 + f + h;
        // Cut towards zero, not down: for p = 0, -20.25 prints as -20, hence the p - 20 expected
        // below.
        r.signalBruit_db[f][p][h] = p - 20.25;
        r.elevation_deg[f][p][h] = 0.5 * h;
        r.tempsGroupe_ms[f][p][h] = 0.001 * (h * 100 + f);
        r.mode[f][p][h].set("3F");
      }
    }
  }
  const std::vector<std::string> lines = write();
  // Skips the 17 opening lines, one MUF-LUF row for each probability and hour (the step is 60
  // minutes), and the two title lines of "#43".
  const std::size_t first = 17 + kMaxProbabilities * kHours + 2;
  ASSERT_EQ(lines.size(), first + kMaxProbabilities * kHours * kMaxLinkFrequencies + 1);
  std::size_t i = first;
  for (int p = 0; p < kMaxProbabilities; ++p) {
    for (int h = 0; h < kHours; ++h) {
      for (int f = 0; f < kMaxLinkFrequencies; ++f) {
        // i has already moved on when the message is built, so it shows the line number counted
        // from 1.
        ASSERT_EQ(lines[i++], printed("%2d %2d:00 %4.1f %4.1f %6.3f %3d %3d 3F     ", 30 + 10 * p, h, 2.0 + f, 0.5 * h,
                                      0.001 * (h * 100 + f), p - 20, 100 + f + h))
            << "line " << i;
      }
    }
  }
  EXPECT_EQ(lines.back(), "#94");
}

// A signal-to-noise link at one hour with reliability and the debug option, written out in
// full by hand.
TEST_F(SortieResTest, SignalToNoiseLinkAtOneHourWithReliabilityAndDebug) {
  parametresLiaison& l = etat_->liaison;
  l.numeroSession = "ab";
  l.methode = 'S';
  l.option = 'D';
  l.debug = true;
  // The trailing blanks must not reach the line under "#45".
  l.fichierDebug = "trace_debug.txt   ";
  l.fiabilite = true;
  l.nomLiaison = "Court";
  l.annee = 1999;
  l.mois = 1;
  l.ir5 = 150;
  l.heure = 7;
  l.pas_min = 60;
  l.premiereHeure = l.derniereHeure = 7;
  l.nombreProbabilites = 1;
  l.probabilites[0] = 50;
  l.rapportSignalBruit_db = -12;
  l.largeurBande_hz = 3000;
  // Printed as 99999; rounding would give 100000, one digit too many for the column.
  l.distance_km = 99999.9;
  // Rounds to 360.0 and is printed so, without being brought back to 0.
  l.azimutEmetteur_rad = 359.96 * kDegToRad;
  l.azimutRecepteur_rad = 0.0;
  l.ondeSol = false;
  l.nombreFrequences = 3;
  l.frequences_mhz[0] = 2.0;
  l.frequences_mhz[1] = 9.9;
  l.frequences_mhz[2] = 40.0;
  l.derniereLiaison = true;
  resultatsHoraires& r = etat_->horaires;
  r.luf_mhz[0][7] = 3.456;
  r.muf_mhz[0][7] = 21.994;
  r.lufElevation_deg[0][7] = 4.04;
  r.mufElevation_deg[0][7] = 88.88;
  r.lufMode[0][7].set("2F-E+2F");
  r.mufMode[0][7].set("sol");
  r.perte_db[0][0][7] = 140.9;
  r.signalBruit_db[0][0][7] = -3.7;
  r.elevation_deg[0][0][7] = 0.5;
  r.tempsGroupe_ms[0][0][7] = 12.3456;
  r.mode[0][0][7].set("sol");
  r.perte_db[2][0][7] = 89.2;
  r.signalBruit_db[2][0][7] = 45.9;
  // 18.25 is exact in binary, so the C library settles the tie on the even digit and prints 18.2.
  r.elevation_deg[2][0][7] = 18.25;
  r.tempsGroupe_ms[2][0][7] = 4.0;
  r.mode[2][0][7].set("2F-E+2F");
  r.fiabilite[0][7] = 95;
  r.fiabilite[1][7] = 0;
  r.fiabilite[2][7] = 57;

  const std::vector<std::string> expected = {
      "#40",
      "Noyau de calcul propagation ionospherique Halvane",
      "2.6         Version du noyau de calcul",
      "ab          Numero de session",
      "Mon Nov  3 07:05:09 2025  12 Date fin de calcul, dur\xE9"
      "e du calcul en secondes",
      "#41 conditions de propagation",
      "Court",
      "SD          Methode de calcul",
      "1999  1     Annee Mois",
      "150         IR5",
      "-12  3000.   signal/bruit largeur de bande",
      "99999       distance de la liaison",
      "360.0       azimut du recepteur vu de l emetteur",
      "  0.0       azimut de l,emetteur vu du recepteur",
      "0           sans onde de sol",
      "#42 MUF-LUF",
      "P  Heure  LUF   CHLUF  eLUF  MUF   CHMUF  eMUF",
      "50  7:00  3.46 2F-E+2F  4.0 21.99 sol     88.9",
      "#43 autres parametres calcules",
      "P  Heure Freq Elev TpsGrp S/B AFF Trajet",
      "50  7:00  2.0  0.5 12.346  -3 140 sol    ",
      "50  7:00  9.9 -1.0 -1.000 -99  -1        ",
      "50  7:00 40.0 18.2  4.000  45  89 2F-E+2F",
      "#44 Fiabilite",
      "Heure Freq Fiabilite",
      " 7:00  2.0  95",
      " 7:00  9.9   0",
      " 7:00 40.0  57",
      "#45 informations de debug",
      "consultez le fichier de debug : trace_debug.txt",
      "#94",
  };
  // The rows of "#43" go to a fixed name in the working directory: a fresh one here.
  const std::string dir = testfiles::makeTemporaryDirectory();
  // The earlier directory is kept so that it can be restored as soon as the text is written,
  // before the comparisons and before the temporary directory is removed.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  const std::vector<std::string> lines = write();
  std::filesystem::current_path(before);
  expectSameLines(lines, expected);
  // The debug rows keep two decimals where the result text cuts to integers: -3.70 and 140.90 here
  // against -3 and 140 there. The frequency without a mode still has its row.
  const std::vector<std::string> debugRows = {
      " Liaison : Court",
      " trajet  h prob freq   elev   S/B   AFF     groupe",
      " sol      7 50  2.00   0.50  -3.70 140.90  12.35 ",
      "          7 50  9.90  -1.00 -99.00  -1.00  -1.00 ",
      " 2F-E+2F  7 50 40.00  18.25  45.90  89.20   4.00 ",
  };
  const std::string debugText = testfiles::readFile(dir + "/debug_e22.txt");
  std::filesystem::remove_all(dir);
  expectSameLines(splitLines(debugText), debugRows);
}

TEST_F(SortieResTest, LinkWithoutFrequencyHasNoFrequencySections) {
  parametresLiaison& l = etat_->liaison;
  l.methode = 'S';
  l.fiabilite = true;
  l.heure = 3;
  l.premiereHeure = l.derniereHeure = 3;
  l.nombreProbabilites = 1;
  l.probabilites[0] = 30;
  l.nombreFrequences = 0;
  std::vector<std::string> lines = write();
  // 17 opening lines, one MUF-LUF row and the closing tag. Neither "#43" nor "#44" appears,
  // although reliability is switched on.
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[16], "P  Heure  LUF   CHLUF  eLUF  MUF   CHMUF  eMUF");
  EXPECT_EQ(lines[17], "30  3:00  0.00          0.0  0.00          0.0");
  EXPECT_EQ(lines[18], "#94");
}

TEST_F(SortieResTest, FailedWriteEndsWithCode4102) {
  etat_->liaison.nombreProbabilites = 1;
  std::ostringstream out;
  // The stream is bad before the first byte, so nothing can be written. The message must name the
  // file given as the second argument.
  out.setstate(std::ios::badbit);
  try {
    sortieRes(out, "resultat.txt", *etat_, timing_);
    FAIL() << "no error raised";
  } catch (const KernelError& e) {
    EXPECT_EQ(e.routine(), "sortieRes");
    EXPECT_EQ(e.code(), 4102);
    EXPECT_EQ(e.message(),
              "erreur \xE9"
              "criture du fichier resultat : resultat.txt");
  }
}

// A stream buffer that keeps what it is given, counts the flushes, and can refuse them.
class FlushCounter : public std::stringbuf {
 public:
  explicit FlushCounter(bool refuse) : refuse_(refuse) {}
  int flushes = 0;

 protected:
  // flush on the stream ends up here. A return of -1 makes the stream set its badbit, which is how
  // a writer learns that the text did not get through.
  int sync() override {
    ++flushes;
    return refuse_ ? -1 : std::stringbuf::sync();
  }

 private:
  bool refuse_;
};

TEST_F(SortieResTest, TheWholeTextIsFlushedOnceAtItsEnd) {
  FlushCounter buffer(false);
  std::ostream out(&buffer);
  sortieRes(out, "stdout", *etat_, timing_);
  // One flush for the whole text: a flush at each row would raise the count. The comparison with a
  // plain string stream then shows that the buffer received the complete text.
  EXPECT_EQ(buffer.flushes, 1);
  std::ostringstream reference;
  sortieRes(reference, "stdout", *etat_, timing_);
  EXPECT_EQ(buffer.str(), reference.str());
}

TEST_F(SortieResTest, AFlushThatFailsEndsWithCode4102) {
  // This buffer accepts each byte and refuses only the flush, so the error can come from nowhere
  // but the check made after it.
  FlushCounter buffer(true);
  std::ostream out(&buffer);
  try {
    sortieRes(out, "resultat.txt", *etat_, timing_);
    FAIL() << "no error raised";
  } catch (const KernelError& e) {
    EXPECT_EQ(e.code(), 4102);
  }
}

}  // namespace
}  // namespace kernel
