/*
 * Feeds whole link inputs to runOmbrel through string streams and checks the status and the text
 * that come back. The tests start from a good fixture, kAF or kSB, change lines by their index and
 * join them again. kBadInputs holds one fault per row with the message it must produce, and
 * readError and valueError build the messages for unreadable fields and for refused values.
 * InputCheckTest::run leaves the output in lines_, which the next run replaces, so checks on one
 * run must come before the next.
 */
#include "kernel/run/Ombrel.h"

#include "kernel/data/KernelDataFixture.h"
#include "kernel/run/RunDirectoryFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace kernel {
namespace {

using testfiles::joinLines;
using testfiles::readFile;
using testfiles::splitLines;

std::vector<std::string> fixtureLines(const char* name) {
  return splitLines(readFile(std::string(HLV_TEST_DATA_DIR) + "/kernel/" + name));
}

// One bad input: the good input with lines [first, first + removed) replaced by inserted.
struct BadInput {
  const char* name;
  const char* base;  // "link-af.in" or "link-sb.in"
  // Index from zero, whereas the messages count lines from one: the row that spoils index 11
  // expects readError(12).
  int first;
  // May differ from the number of inserted lines. The antenna rows take out two lines, kind and
  // gain, and put in three or four: kind, file name, orientation and possibly an angle.
  int removed;
  // Empty when the row only cuts lines out.
  std::vector<std::string> inserted;
  std::string expected;  // line 5 of the error record
};

// The line number is right-aligned in four columns, so readError(12) contains "ligne n  12" with
// two blanks.
std::string readError(int line) {
  char number[8];
  std::snprintf(number, sizeof number, "%4d", line);
  return std::string("lectureFichierEntree : Erreur=1001 ((stdin), ligne n") + number +
         ", erreur retournee par la fonction READ (lecture))";
}

// The text must begin with the parenthesis that closes "(stdin", since the one added at the end
// closes the outer pair: valueError(1029, ") date invalide") ends in "((stdin) date invalide)".
std::string valueError(int code, const std::string& text) {
  return "lectureFichierEntree : Erreur=" + std::to_string(code) + " ((stdin" + text + ")";
}

const char* const kAF = "link-af.in";
const char* const kSB = "link-sb.in";

const BadInput kBadInputs[] = {
    {"empty input", kAF, 0, 27, {}, readError(1)},
    {"cut before the end tag", kAF, 26, 1, {}, readError(27)},
    {"cut inside #13", kAF, 12, 15, {}, readError(13)},
    {"missing section #14",
     kAF,
     17,
     1,
     {},
     "testBalise : Erreur=1010 (balise erron\xE9"
     "e: 48 diff\xE9rent de #14)"},
    {"wrong tag #13",
     kAF,
     8,
     1,
     {"#31"},
     "testBalise : Erreur=1010 (balise erron\xE9"
     "e:#31 diff\xE9rent de #13)"},
    {"end tag 92",
     kAF,
     26,
     1,
     {"#92"},
     "testBalise : Erreur=1010 (balise erron\xE9"
     "e:#92 diff\xE9rent de #91)"},
    {"tag without hash",
     kAF,
     6,
     1,
     {"x12"},
     "testBalise : Erreur=1010 (balise erron\xE9"
     "e:x12 diff\xE9rent de #12)"},
    {"letter in IR5", kAF, 11, 1, {"1x0"}, readError(12)},
    {"letter in a tag number", kAF, 23, 1, {"#1x"}, readError(24)},
    {"method lowercase", kAF, 7, 1, {"aF"}, valueError(1026, ") methode de calcul inconnue")},
    {"option",
     kAF,
     7,
     1,
     {"AX"},
     valueError(1027,
                ") methode de d\xE9"
                "buggage inconnue")},
    {"month 13", kAF, 10, 1, {"2024 13"}, valueError(1029, ") date invalide")},
    {"year 1899", kAF, 10, 1, {"1899 06"}, valueError(1029, ") date invalide")},
    {"IR5 251", kAF, 11, 1, {"251"}, valueError(1030, ") IR5 hors bornes")},
    {"hour 25", kAF, 12, 1, {"25"}, valueError(1031, ") heure hors bornes")},
    {"no probability", kAF, 13, 1, {" 0"}, valueError(1025, ") nombre de probabilit\xE9s incorrect")},
    {"eight probabilities", kAF, 13, 1, {" 8"}, valueError(1025, ") nombre de probabilit\xE9s incorrect")},
    {"probability 29", kAF, 14, 1, {"29 50 90"}, valueError(1033, ") valeur de probabilit\xE9 hors bornes")},
    {"probability 96", kAF, 14, 1, {"30 50 96"}, valueError(1033, ") valeur de probabilit\xE9 hors bornes")},
    {"equal probabilities", kAF, 14, 1, {"30 30 90"}, valueError(1058, ") valeur de probabilit\xE9s non croissantes")},
    {"loss 69", kAF, 15, 1, {" 69"}, valueError(1035, ") affaiblissement hors bornes")},
    {"loss 131", kAF, 15, 1, {"131"}, valueError(1035, ") affaiblissement hors bornes")},
    {"ground switch", kAF, 16, 1, {"X"}, valueError(1036, ") prise en compte onde de sol : commutateur incorrect")},
    {"transmitter latitude", kAF, 18, 1, {" 90.01    2.35"}, valueError(1039, ") latitude emetteur hors bornes")},
    {"transmitter longitude", kAF, 18, 1, {" 48.85 -180.01"}, valueError(1040, ") longitude emetteur hors bornes")},
    {"transmitter elevation", kAF, 19, 1, {"90.1"}, valueError(1042, ") angle elevation emetteur hors bornes")},
    {"receiver latitude", kAF, 21, 1, {"-90.01  -17.44"}, valueError(1047, ") latitude recepteur hors bornes")},
    {"receiver longitude", kAF, 21, 1, {" 14.69  180.01"}, valueError(1048, ") longitude recepteur hors bornes")},
    {"receiver elevation", kAF, 22, 1, {"-0.1"}, valueError(1050, ") angle elevation recepteur hors bornes")},
    {"40 frequencies", kAF, 24, 1, {" 40"}, valueError(1055, ") nombre de frequences hors bornes")},
    {"frequency 0.2 without point", kAF, 25, 1, {"   2"}, valueError(1056, ") valeur de fr\xE9quence hors bornes")},
    {"frequency 40.1", kAF, 24, 2, {"  1", "40.1"}, valueError(1056, ") valeur de fr\xE9quence hors bornes")},
    {"frequencies not increasing",
     kAF,
     25,
     1,
     {" 5.0 10.0  7.0"},
     valueError(1060,
                ") fr\xE9quences non class\xE9"
                "es par ordre croissant")},
    {"frequency line too short", kAF, 25, 1, {" 5.0 10.0"}, valueError(1056, ") valeur de fr\xE9quence hors bornes")},
    {"reliability", kSB, 8, 1, {"X"}, valueError(1028, ") fiabilite inconnue")},
    {"step 0", kSB, 14, 1, {" 0"}, valueError(1032, ") pas LUF-MUF invalide")},
    {"step 61", kSB, 14, 1, {"61"}, valueError(1032, ") pas LUF-MUF invalide")},
    {"step 7", kSB, 14, 1, {" 7"}, valueError(1059, ") 60 minutes n est pas un multiple du pas")},
    {"signal-to-noise 89", kSB, 17, 1, {" 89"}, valueError(1034, ") rapport signal/bruit hors bornes")},
    {"signal-to-noise -13", kSB, 17, 1, {"-13"}, valueError(1034, ") rapport signal/bruit hors bornes")},
    {"bandwidth 0", kSB, 18, 1, {"    0"}, valueError(1057, ") largeur de bande hors bornes")},
    {"bandwidth 10001", kSB, 18, 1, {"10001"}, valueError(1057, ") largeur de bande hors bornes")},
    {"conductivity 0", kSB, 20, 1, {"0.00000 10"}, valueError(1037, ") conductivit\xE9 hors bornes")},
    {"permittivity 2", kSB, 20, 1, {"0.00500  2"}, valueError(1038, ") permittivite hors bornes")},
    {"power", kSB, 23, 1, {"2000.001"}, valueError(1041, ") puissance emetteur hors bornes")},
    {"transmitter kind", kSB, 25, 1, {"X"}, valueError(1043, ") type antenne emission invalide")},
    {"transmitter gain", kSB, 26, 1, {" 11"}, valueError(1044, ") gain antenne emission a gain constant invalide")},
    {"transmitter orientation",
     kSB,
     25,
     2,
     {"U", "ant.txt", "XX"},
     valueError(1045, ") orientation antenne emission invalide")},
    {"transmitter alpha",
     kSB,
     25,
     2,
     {"U", "ant.txt", "AN", "360.0"},
     valueError(1046, ") angle orientation antenne emission invalide")},
    {"noise category", kSB, 29, 1, {"E"}, valueError(1049, ") categorie de bruit reception inconnue")},
    {"receiver kind lowercase", kSB, 31, 1, {"c"}, valueError(1051, ") type antenne reception invalide")},
    {"receiver gain", kSB, 32, 1, {"-11"}, valueError(1052, ") gain antenne reception a gain constant invalide")},
    {"receiver orientation",
     kSB,
     31,
     2,
     {"M", "ant.txt", "0n"},
     valueError(1053, ") orientation antenne reception invalide")},
    {"receiver alpha",
     kSB,
     31,
     2,
     {"M", "ant.txt", "AL", " -0.1"},
     valueError(1054, ") angle orientation antenne reception invalide")},
    {"session tag",
     kAF,
     0,
     1,
     {"#11"},
     "testBalise : Erreur=1010 (balise erron\xE9"
     "e:#11 diff\xE9rent de #10)"},
};

class InputCheckTest : public testfiles::RunDirectoryFixture {
 protected:
  // Passes the input as the standard input stream, which is why the expected messages name stdin.
  // The returned status is 0 for a good input and 1 for a refused one.
  int run(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    int status = runOmbrel({}, in, out, testfiles::fixedEnvironment(dir_));
    lines_ = splitLines(out.str());
    return status;
  }

  std::vector<std::string> lines_;
};

TEST_F(InputCheckTest, EveryBadInputEndsWithItsErrorRecordAndNothingElse) {
  for (const BadInput& c : kBadInputs) {
    // All rows share one test, so the trace is what tells which row failed.
    SCOPED_TRACE(c.name);
    // Read afresh for each row, so that one row's edit does not carry over into the next.
    std::vector<std::string> lines = fixtureLines(c.base);
    // Erasing past the end would be undefined behaviour. The longest cut just fits: 12 + 15 = 27
    // lines of link-af.in.
    ASSERT_LE(c.first + c.removed, static_cast<int>(lines.size()));
    lines.erase(lines.begin() + c.first, lines.begin() + c.first + c.removed);
    lines.insert(lines.begin() + c.first, c.inserted.begin(), c.inserted.end());
    EXPECT_EQ(run(joinLines(lines)), 1);
    // The indexes below subtract from an unsigned size, which would wrap round on a short output.
    // Stopping here also guarantees at least one line ahead of the six-line record.
    ASSERT_GE(lines_.size(), 7u);
    // The record is located from the end: "#50" opens it six lines back, its fifth line is the
    // message and "#95" closes the output. The loop below therefore stops just before "#50".
    EXPECT_EQ(lines_[lines_.size() - 6], "#50");
    EXPECT_EQ(lines_[lines_.size() - 2], c.expected);
    EXPECT_EQ(lines_.back(), "#95");
    // Nothing of a link is computed: no "#96" or result line before the record.
    for (std::size_t i = 0; i + 6 < lines_.size(); ++i) EXPECT_NE(lines_[i], "#96");
  }
}

TEST_F(InputCheckTest, GoodSignalToNoiseLinkAndOverLongNamePass) {
  EXPECT_EQ(run(joinLines(fixtureLines(kSB))), 0);
  EXPECT_EQ(lines_[lines_.size() - 5], "S001");

  std::vector<std::string> lines = fixtureLines(kAF);
  // Index 9 is the link name. Only its first 255 columns are kept, and the line after it must
  // still be read as the next field for the run to succeed.
  lines[9] = std::string(300, 'N');
  EXPECT_EQ(run(joinLines(lines)), 0);
  EXPECT_EQ(lines_[2], "Liaison : " + std::string(255, 'N'));
}

TEST_F(InputCheckTest, LongLinksLoseTheGroundWaveAndAnHourlyStepIsNotSmoothed) {
  struct Case {
    const char* step;
    std::size_t rowsPerProbability;
  };
  // A day has 1440 minutes: a step of 15 gives 1440 / 15 = 96 rows and a step of 60 gives 24, for
  // each probability.
  for (const Case c : {Case{"15", 96}, Case{"60", 24}}) {
    SCOPED_TRACE(c.step);
    std::vector<std::string> lines = fixtureLines(kSB);
    lines[14] = c.step;
    // Must stop the test on failure, because the searches below expect the sections of a complete
    // result.
    ASSERT_EQ(run(joinLines(lines)), 0);
    // Gives the position of the first line equal to the text, or end() when there is none. The
    // iterators point into lines_ and are valid only until the next run.
    auto at = [this](const std::string& line) { return std::find(lines_.begin(), lines_.end(), line); };
    EXPECT_NE(at("0           sans onde de sol"), lines_.end());  // 4206 km: above 2000 km
    // The distance between the two headings counts the "#42" line itself and one more line that is
    // not a row, hence the 2. With step 15 the distance is 290, which leaves 288 = 3 x 96 rows.
    const std::size_t rows = at("#43 autres parametres calcules") - at("#42 MUF-LUF") - 2;
    EXPECT_EQ(rows, 3 * c.rowsPerProbability);
  }
}

TEST_F(InputCheckTest, FieldsTakeTheirDocumentedForms) {
  // One set of lines serves both runs, and between them only the last frequency's exponent
  // changes, so the refusal can come from nothing else.
  std::vector<std::string> lines = fixtureLines(kAF);
  lines[10] = "2024  6";         // a blank inside an integer field is ignored: month 6
  lines[25] = " 20   100 15e1";  // without a point: 2.0, 10.0 and 15 x 10^(1-1) = 15.0
  EXPECT_EQ(run(joinLines(lines)), 0);
  lines[25] = " 20   100 15e0";  // 1.5: out of bounds
  EXPECT_EQ(run(joinLines(lines)), 1);
  // 1.5 is also lower than the 10.0 before it, yet the bounds error is the one reported, not the
  // ordering error 1060.
  EXPECT_EQ(lines_[lines_.size() - 2], valueError(1056, ") valeur de fr\xE9quence hors bornes"));
}

}  // namespace
}  // namespace kernel
