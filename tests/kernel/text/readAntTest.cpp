/*
 * Checks how the lines of an antenna block become a descriptionAntenne, and how a damaged block is
 * refused. Each test lists the lines of a block; readBlock joins them into an InputText and hands
 * it to readAnt with the session, section kind, direction and distance set by blockFor. Measured
 * diagrams are checked for the gains kept towards the link, ITU antennas for their ground, height
 * and additional gain. The last test is driven by a table: it alters a good block in one place and
 * compares the routine, code and message of the KernelError that comes out.
 */
#include "kernel/text/readAnt.h"

#include "kernel/data/KernelDataFixture.h"
#include "kernel/run/KernelConstants.h"
#include "kernel/run/erreur.h"
#include "kernel/text/AntennaBlockFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>

namespace kernel {
namespace {

using testfiles::gainLine;
using testfiles::gainOf;
using testfiles::ituBlock;
using testfiles::measuredBlock;

// Bound for gains expected back just as the text gives them; gains interpolated between two
// azimuths are allowed 1e-4 instead.
constexpr double kReadBackToleranceDb = 1e-9;

// What the reader is told to expect of a block. The session "S001" must match the block's second
// line, and the name "stdin" comes back in the read-error messages. The angle is in radians
// although the diagram lines are in degrees, and the default 1000 km keeps a single direction.
AntennaBlock blockFor(bool emission, bool measured, double angle_rad = 0.0, double distance_km = 1000.0) {
  AntennaBlock block;
  block.numeroSession = "S001";
  block.nomFichier = "stdin";
  block.emission = emission;
  block.mesuree = measured;
  block.orientationRelative_rad = angle_rad;
  block.distance_km = distance_km;
  return block;
}

// Reads the block from memory and returns the antenna it fills. A refused block leaves through the
// KernelError that readAnt raises, so nothing is returned and the unique_ptr frees the antenna on
// the way out.
std::unique_ptr<descriptionAntenne> readBlock(const std::vector<std::string>& lines, const AntennaBlock& block) {
  std::istringstream in(testfiles::joinLines(lines));
  InputText text(in, "stdin");
  auto antenne = std::make_unique<descriptionAntenne>();
  readAnt(text, block, *antenne);
  return antenne;
}

TEST(ReadAntTest, MeasuredDiagramIsReducedToTheLinkDirection) {
  auto a = readBlock(measuredBlock(), blockFor(true, true, 45.0 * kPi / 180.0));
  EXPECT_EQ(a->nombreFrequences, 3);
  EXPECT_EQ(a->nombreElevations, 3);
  // The azimuths are interpolated away: gain_db is indexed by frequency, direction and elevation,
  // and one direction is left.
  EXPECT_EQ(a->nombreDirections, 1);
  EXPECT_DOUBLE_EQ(a->fPas_mhz, 14.0);
  EXPECT_DOUBLE_EQ(a->eMax_deg, 90.0);
  // 45 degrees lies halfway between the azimuths 0 (j = 2) and 90 (j = 3).
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(a->gain_db[i][0][k], (gainOf(i, 2, k) + gainOf(i, 3, k)) / 2.0, 1e-4);
}

TEST(ReadAntTest, LongLinksCarryTheOppositeDirectionToo) {
  // At 12000 km the path round the other side of the globe counts as well: direction 0 is the 45
  // degrees asked for, direction 1 is 45 - 180 = -135.
  auto a = readBlock(measuredBlock(), blockFor(true, true, 45.0 * kPi / 180.0, 12000.0));
  ASSERT_EQ(a->nombreDirections, 2);
  // The opposite direction, -135 degrees, lies halfway between -180 (j = 0) and -90 (j = 1).
  EXPECT_NEAR(a->gain_db[1][1][2], (gainOf(1, 0, 2) + gainOf(1, 1, 2)) / 2.0, 1e-4);
  // At the diagram's last azimuth exactly, its gains.
  a = readBlock(measuredBlock(), blockFor(true, true, kPi, 1000.0));
  // kPi is 180 degrees, the fifth azimuth (j = 4). No azimuth follows it to interpolate with, so
  // its own gain must come back.
  EXPECT_NEAR(a->gain_db[2][0][1], gainOf(2, 4, 1), 1e-4);
}

TEST(ReadAntTest, SingleAzimuthAppliesEverywhereAndOutsideDirectionsGetNoGain) {
  std::vector<std::string> lines = {"#30",
                                    "S001",
                                    "M",
                                    "#31",
                                    " 5.0  5.0  1.0",
                                    "   0.0    0.0    0.0",
                                    "10.0 20.0 10.0",
                                    "#32",
                                    gainLine(5.0, 0.0, {-99.9, 7.5}),
                                    "#92"};
  // -2 radians is about -115 degrees, far from the only azimuth at 0, and its gains still apply.
  // The azimuth step of 0 is accepted here because the range starts and ends on the same value;
  // over -180 to 180 the same step gives code 1132.
  auto a = readBlock(lines, blockFor(false, true, -2.0));
  EXPECT_EQ(a->nombreFrequences, 1);
  EXPECT_NEAR(a->gain_db[0][0][0], -99.9, kReadBackToleranceDb);
  EXPECT_NEAR(a->gain_db[0][0][1], 7.5, kReadBackToleranceDb);

  lines = {"#20",
           "S001",
           "M",
           "#21",
           " 5.0  5.0  1.0",
           "   0.0   90.0   90.0",
           "10.0 10.0 10.0",
           "#22",
           gainLine(5.0, 0.0, {3.0}),
           gainLine(5.0, 90.0, {4.0}),
           "#99"};
  // -30 degrees, or 330 a full turn further, lies outside 0 to 90. The result is then -99.9, the
  // value for no gain, and not the 3.0 of the nearest azimuth.
  a = readBlock(lines, blockFor(true, true, -30.0 * kPi / 180.0));
  EXPECT_NEAR(a->gain_db[0][0][0], -99.9, kReadBackToleranceDb);
}

TEST(ReadAntTest, ADiagramFromZeroToAFullTurnCoversTheDirectionsWestOfItsReference) {
  // Directions run from -180 to 180 degrees; a diagram given from 0 to 360 holds -90 at 270.
  std::vector<std::string> lines = {
      "#20", "S001", "M", "#21", " 5.0  5.0  1.0", "   0.0  360.0   90.0", "10.0 10.0 10.0", "#22"};
  // Gains 1, 2, 3, 4 and 5 at 0, 90, 180, 270 and 360 degrees, so that a result tells which
  // azimuths it came from.
  for (int j = 0; j < 5; ++j) lines.push_back(gainLine(5.0, 90.0 * j, {1.0 + j}));
  lines.push_back("#99");
  auto a = readBlock(lines, blockFor(true, true, -90.0 * kPi / 180.0));
  // -90 + 360 = 270 is azimuth j = 3, whose gain is 1 + 3 = 4.
  EXPECT_NEAR(a->gain_db[0][0][0], 4.0, 1e-4);
  a = readBlock(lines, blockFor(true, true, -135.0 * kPi / 180.0));
  // -135 + 360 = 225 lies midway between 180 (gain 3) and 270 (gain 4).
  EXPECT_NEAR(a->gain_db[0][0][0], 3.5, 1e-4);
}

TEST(ReadAntTest, GridValuesAreComparedWithinAFractionOfTheStep) {
  // 2.1 + 2 x 0.1 is not 2.3 in binary reals; the line at 2.3 MHz is the expected one.
  std::vector<std::string> lines = {
      "#20", "S001", "M", "#21", " 2.1  2.3  0.1", "   0.0    0.0    0.0", "10.0 10.0  1.0", "#22"};
  for (double f : {2.1, 2.2, 2.3}) lines.push_back(gainLine(f, 0.0, {1.0}));
  lines.push_back("#99");
  auto a = readBlock(lines, blockFor(true, true));
  // The count needs the tolerance too: in doubles (2.3 - 2.1) / 0.1 falls just below 2, and
  // cutting it to an integer would leave two frequencies instead of three.
  EXPECT_EQ(a->nombreFrequences, 3);
  EXPECT_NEAR(a->gain_db[2][0][0], 1.0, kReadBackToleranceDb);
}

TEST(ReadAntTest, DiagramFillingEveryGridToItsRoomIsRead) {
  // 30 frequencies, 19 azimuths and 19 elevations: the most a measured diagram holds.
  std::vector<std::string> lines = {
      "#20", "S001", "M", "#21", " 2.0 31.0  1.0", "-180.0  180.0   20.0", " 0.0 90.0  5.0", "#22"};
  for (int i = 0; i < kMaxDiagramFrequencies; ++i) {
    for (int j = 0; j < kMaxDiagramAzimuths; ++j) {
      std::vector<double> gains;
      // Only azimuth 0 has gains that vary with frequency and elevation; the other 18 hold -5.0,
      // so a gain taken from a wrong azimuth shows at once.
      for (int k = 0; k < kMaxDiagramElevations; ++k) gains.push_back(j == 9 ? i + 0.1 * k : -5.0);
      lines.push_back(gainLine(2.0 + i, -180.0 + 20.0 * j, gains));
    }
  }
  lines.push_back("#99");
  auto a = readBlock(lines, blockFor(true, true));  // towards the receiver: azimuth 0, j = 9
  EXPECT_EQ(a->nombreFrequences, kMaxDiagramFrequencies);
  EXPECT_EQ(a->nombreElevations, kMaxDiagramElevations);
  // The far corner of the grid: i = 29 and k = 18 give 29 + 0.1 x 18 = 30.8.
  EXPECT_NEAR(a->gain_db[29][0][18], 30.8, 1e-9);
  EXPECT_NEAR(a->gain_db[0][0][0], 0.0, 1e-9);
}

TEST(ReadAntTest, ItuAntennaKeepsItsGroundAndHeight) {
  // The 3 asks for the receiver's tags and has to agree with the emission flag given as false.
  auto a = readBlock(ituBlock(3), blockFor(false, false));
  EXPECT_DOUBLE_EQ(a->conductivite_sm, 0.01);
  EXPECT_EQ(a->permittivite, 10);
  EXPECT_DOUBLE_EQ(a->hauteur, 5.5);
  EXPECT_EQ(a->gainAdditionnel_db, -3);
}

// A bad block: the good one with lines [first, first + removed) replaced by inserted.
struct BadBlock {
  const char* name;
  // Chooses tags that begin with 2 or 3, and with them the second digit of the code: a wrong
  // session is 1111 for the emitter and 1211 for the receiver.
  bool emission;
  bool measured;  // section kind "M" (else "U"), and the good block's kind
  // Counted from 0 in the good block: in a measured one, 4, 5 and 6 are the frequency, azimuth and
  // elevation ranges.
  int first;
  int removed;
  std::vector<std::string> inserted;
  std::string expected;  // routine, code and message
};

// The grid limits are tried one step past their room: 2 to 32 MHz by 1 makes 31 frequencies where
// 30 fit. A step of 1E-300 over 360 degrees gives a quotient no int can hold, and must still end
// in code 1133. Height and additional gain share code 1180, so only the message tells them apart.
// Literals are split after \xE9 when an "e" follows, since the compiler would otherwise take that
// letter as another hexadecimal digit.
const BadBlock kBadBlocks[] = {
    {"empty block", true, true, 0, 24, {}, "readAnt 1101 erreur de lecture du fichier stdin"},
    {"cut in the gains", true, true, 12, 12, {}, "readAntM 1101 erreur de lecture de stdin"},
    {"letter in a gain",
     true,
     true,
     9,
     1,
     {" 2.0  -90.0   1.0   x.0   1.2"},
     "readAntM 1101 erreur de lecture de stdin"},
    {"head tag",
     true,
     true,
     0,
     1,
     {"#30"},
     "testBalise 1110 balise erron\xE9"
     "e:#30 diff\xE9rent de #20"},
    {"session", true, true, 1, 1, {"S002"}, "readAnt 1111 no de session (S002) non valide (attendu:S001)"},
    {"receiver session", false, true, 1, 1, {"S00"}, "readAnt 1211 no de session (S00 ) non valide (attendu:S001)"},
    {"kind", true, true, 2, 1, {"C"}, "readAnt 1112 type antenne incorrect"},
    {"kind U in an M section",
     true,
     true,
     2,
     1,
     {"U"},
     "readAnt 1113 type antenne U different du fichier de parametre"},
    {"kind M in a U section",
     true,
     false,
     2,
     11,
     {"M", "#21", " 2.0 30.0 14.0"},
     "readAntU 1160 Nom antenne UIT-R inconnu"},
    {"Fmin", true, true, 4, 1, {" 1.9 30.0 14.0"}, "readAntM 1120 Fmin hors bornes"},
    {"Fmax", true, true, 4, 1, {" 2.0 40.1 14.0"}, "readAntM 1121 Fmax hors bornes"},
    {"Fpas", true, true, 4, 1, {" 2.0 30.0  0.0"}, "readAntM 1122 Fpas hors bornes"},
    {"Amin", true, true, 5, 1, {"-181.0  180.0   90.0"}, "readAntM 1130 Amin hors borne"},
    {"Amax", true, true, 5, 1, {"-180.0  360.1   90.0"}, "readAntM 1131 Amax hors borne"},
    {"Apas zero", true, true, 5, 1, {"-180.0  180.0    0.0"}, "readAntM 1132 Apas hors borne"},
    {"Emin", true, true, 6, 1, {"90.0 90.0 45.0"}, "readAntM 1140 Emin hors borne"},
    {"Emax", true, true, 6, 1, {" 0.0  0.0 45.0"}, "readAntM 1141 Emax hors borne"},
    {"Epas", true, true, 6, 1, {" 0.0 90.0  0.0"}, "readAntM 1142 Epas hors borne"},
    {"Fmin above Fmax", true, true, 4, 1, {"20.0 10.0  1.0"}, "readAntM 1121 Fmax hors bornes"},
    {"Amin above Amax", true, true, 5, 1, {"  90.0    0.0   10.0"}, "readAntM 1131 Amax hors borne"},
    {"Emin above Emax", true, true, 6, 1, {"50.0 10.0  5.0"}, "readAntM 1141 Emax hors borne"},
    {"too many frequencies", true, true, 4, 1, {" 2.0 40.0  0.1"}, "readAntM 1123 Nombre de fr\xE9quences trop grand"},
    {"too many azimuths", true, true, 5, 1, {"-180.0  180.0   10.0"}, "readAntM 1133 Nombre d'azimuts trop grand"},
    {"tiny azimuth step", true, true, 5, 1, {"-180.0  180.0 419E-9"}, "readAntM 1133 Nombre d'azimuts trop grand"},
    {"azimuth step past any int",
     true,
     true,
     5,
     1,
     {"-180.0  180.0 1E-300"},
     "readAntM 1133 Nombre d'azimuts trop grand"},
    {"too many elevations", true, true, 6, 1, {" 0.0 90.0  1.0"}, "readAntM 1143 Nombre d'\xE9l\xE9vations trop grand"},
    // One past each grid's room: 31 frequencies, 20 azimuths, 20 elevations.
    {"31 frequencies", true, true, 4, 1, {" 2.0 32.0  1.0"}, "readAntM 1123 Nombre de fr\xE9quences trop grand"},
    {"20 azimuths", true, true, 5, 1, {"   0.0  190.0   10.0"}, "readAntM 1133 Nombre d'azimuts trop grand"},
    {"20 elevations", true, true, 6, 1, {" 0.0 19.0  1.0"}, "readAntM 1143 Nombre d'\xE9l\xE9vations trop grand"},
    {"gain tag",
     true,
     true,
     7,
     1,
     {"#23"},
     "testBalise 1110 balise erron\xE9"
     "e:#23 diff\xE9rent de #22"},
    {"unexpected frequency",
     true,
     true,
     9,
     1,
     {" 2.5  -90.0   1.0   1.1   1.2"},
     "readAntM 1124 Fr\xE9quence ( 2.5)inattendue dans le diagramme"},
    {"unexpected azimuth",
     true,
     true,
     9,
     1,
     {" 2.0  -90.5   1.0   1.1   1.2"},
     "readAntM 1134 Azimut ( -90.5) inattendu dans le diagramme"},
    {"gain 99.9", true, true, 9, 1, {" 2.0  -90.0   1.0  99.9   1.2"}, "readAntM 1150 gain ( 99.9) hors borne"},
    {"end tag",
     true,
     true,
     23,
     1,
     {"#95"},
     "testBalise 1110 balise erron\xE9"
     "e:#95 diff\xE9rent de #99"},
    {"receiver end tag",
     false,
     true,
     23,
     1,
     {"#90"},
     "testBalise 1210 balise erron\xE9"
     "e:#90 diff\xE9rent de #99"},
    {"model name", true, false, 4, 1, {"Unipolaire_verticale"}, "readAntU 1160 Nom antenne UIT-R inconnu"},
    {"conductivity", true, false, 7, 1, {"0.00000"}, "readAntU 1170 Conductivit\xE9 type sol antenne hors borne"},
    {"permittivity", false, false, 8, 1, {"81"}, "readAntU 1271 Permittivit\xE9 type sol antenne hors borne"},
    {"height", true, false, 10, 1, {" 0.5"}, "readAntU 1180 Hauteur antenne hors borne"},
    {"additional gain", true, false, 11, 1, {" 11"}, "readAntU 1180 Gain additionnel antenne hors borne"},
    {"ITU cut short", true, false, 9, 4, {}, "readAntU 1101 erreur de lecture de stdin"},
    {"ITU tag",
     true,
     false,
     9,
     1,
     {"#22"},
     "testBalise 1110 balise erron\xE9"
     "e:#22 diff\xE9rent de #23"},
};

TEST(ReadAntTest, EveryBadBlockGivesItsCode) {
  for (const BadBlock& c : kBadBlocks) {
    SCOPED_TRACE(c.name);
    const int tag = c.emission ? 2 : 3;
    std::vector<std::string> lines = c.measured ? measuredBlock(tag) : ituBlock(tag);
    // erase needs both its iterators inside the block; a row that reaches past the end stops the
    // test here.
    ASSERT_LE(c.first + c.removed, static_cast<int>(lines.size()));
    lines.erase(lines.begin() + c.first, lines.begin() + c.first + c.removed);
    lines.insert(lines.begin() + c.first, c.inserted.begin(), c.inserted.end());
    std::string outcome = "ok";
    try {
      // The antenna is dropped, since only the error matters. A block that is accepted leaves
      // "ok", which matches no row and so fails the comparison.
      readBlock(lines, blockFor(c.emission, c.measured));
    } catch (const KernelError& e) {
      outcome = e.routine() + " " + std::to_string(e.code()) + " " + e.message();
    }
    EXPECT_EQ(outcome, c.expected);
  }
}

}  // namespace
}  // namespace kernel
