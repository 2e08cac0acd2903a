/*
 * Turns links into the text the kernel reads and compares it with expected lines, each ended by
 * CRLF. The helpers write a link with the run's IR5 catalogue, split the text, and cut it at
 * "#91", where the link's own section ends and the antenna blocks begin. A signal-to-noise link
 * that names catalogue antennas can only be written when they are found there, so a CatalogueScope
 * must be alive at that moment. Refusals are checked twice over: by the returned code with its
 * message, and by a stream that stayed empty.
 */
#include "model/KernelInputWriter.h"

#include "model/AntDB.h"
#include "model/AntennaCatalogues.h"
#include "model/AntennaFixture.h"
#include "model/Catalogues.h"
#include "model/Link.h"
#include "model/LinkFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line + "\r\n";
  }
  return text;
}

// Only the pair CRLF ends a line here, so a lone \r or \n stays inside its line. Empty lines are
// kept: "a\r\n\r\n" gives "a" and "". Text after the last CRLF is left out of the result and
// reported as a failure.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "text after the last line end";
  return lines;
}

std::string inputOf(const Link& link) {
  std::ostringstream out;
  std::string error;
  EXPECT_EQ(writeKernelInput(out, link, currentIR5Database(), &error), 0) << error;
  return out.str();
}

// Line i, or a text no line is when there are fewer: a short text is a failure, not a crash.
std::string lineAt(const std::vector<std::string>& lines, size_t i) {
  return i < lines.size() ? lines[i] : "(no line " + std::to_string(i) + " in " + std::to_string(lines.size()) + ")";
}

// The lines up to and with the end tag.
std::vector<std::string> sectionLines(const Link& link) {
  std::vector<std::string> lines = splitLines(inputOf(link));
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "#91") {
      lines.resize(i + 1);
      break;
    }
  }
  return lines;
}

TEST(KernelInputWriterTest, DefaultLinkTextByteForByte) {
  CatalogueScope catalogues;  // IR5 131 for June 2024
  Link link;
  link.setYear(2024);
  link.setMonth(6);
  std::string frequencies;
  // Each frequency takes four columns and one separating blank: 2 gives " 2.0 " and 10 gives "10.0
  // ". From 2 to 40 that makes the 39 frequencies counted on the line before.
  for (int f = 2; f <= 40; ++f) {
    frequencies += (f < 10 ? " " : "") + std::to_string(f) + ".0 ";
  }
  // With the loss method there is a maximum loss but no signal-to-noise, bandwidth, reliability,
  // power, noise category or antenna line. The line with the step in minutes goes with hour 24;
  // the filled link, set to one hour, has none. The link has no name here, and the line for it
  // stays, empty, under "#13".
  const std::string expected = joinLines({
      "#10",
      "8FO8",
      "#11",
      "",
      "",
      "",
      "#12             Methode de calcul",
      "AF              m\xE9thode de calcul Affaiblissement",
      "#13             Conditions de transmission",
      "",
      "2024  6         P\xE9riode de r\xE9"
      "f\xE9rence",
      "131              Indice solaire",
      "24              Heure de pr\xE9vision (24=toutes les heures)",
      " 4              Pas Luf Muf en minute",
      "07              Nombre de probalit\xE9s",
      "30 40 50 60 70 80 90       Probabilites (%)",
      "100              Affaiblissement maximal de propagation (dB)",
      "0                Sans onde de sol",
      "#14             Emetteur",
      "  0.00    0.00 ",
      " 0.0            Angle d'\xE9l\xE9vation minimum \xE0 l'\xE9mission (deg)",
      "#15             R\xE9"
      "cepteur",
      "  0.00    0.00 ",
      " 0.0            Angle d'\xE9l\xE9vation minimum \xE0 la r\xE9"
      "ception (deg)",
      "#16             Fr\xE9quences",
      "39              Nombre de fr\xE9quences",
      frequencies + "     Liste des fr\xE9quences (MHz)",
      "#91",
  });
  EXPECT_EQ(inputOf(link), expected);
}

// A month without a record looks up 65535, written as is for the kernel to refuse with its own error.
TEST(KernelInputWriterTest, IR5OfAMonthWithoutRecordIsWrittenAsNoValue) {
  Link link;
  link.setYear(1800);
  // Index 11, counted from 0, is the IR5 line, right after the year and month. The 65535 takes
  // five characters although an IR5 set on the link is refused past three, so the looked-up value
  // is not held to that width.
  EXPECT_EQ(lineAt(sectionLines(link), 11), "65535              Indice solaire");
  // An IR5 set on the link takes the place of the lookup, so the month needs no record. It is
  // right-aligned in three columns: 7 becomes "  7".
  link.setIr5(7);
  EXPECT_EQ(lineAt(sectionLines(link), 11), "  7              Indice solaire");
}

// The month's IR5 comes from the table the caller hands over, not from the run's catalogue.
TEST(KernelInputWriterTest, IR5OfTheMonthComesFromTheTableHandedOver) {
  Link link;
  link.setYear(1800);
  link.setMonth(6);
  IR5Table own;
  // The table holds a month that the run's catalogue lacks, so a 42 in the text can only have come
  // from this table.
  ASSERT_EQ(own.add(1800, 6, 42, 0), 0);
  std::ostringstream out;
  ASSERT_EQ(writeKernelInput(out, link, own), 0);
  EXPECT_NE(out.str().find("\r\n 42              Indice solaire\r\n"), std::string::npos) << out.str();
  EXPECT_EQ(currentIR5Database().find(1800, 6), nullptr) << "the run's catalogue has no such month";
}

TEST(KernelInputWriterTest, SignalToNoiseLinkWithCatalogueAntennas) {
  CatalogueScope catalogues;
  const Link link = makeFilledLink();
  // The signal-to-noise method brings its reliability line, and puts the required ratio and the
  // bandwidth where the loss limit stood. The ground wave adds a line with conductivity and
  // permittivity. Only the transmitter has a power and only the receiver a noise category. The
  // angle line follows the "AN" orientation, measured from north, and is absent after "0L", which
  // points along the link.
  const std::vector<std::string> expected = {
      "#10",
      "8FO8",
      "#11",
      "",
      "",
      "",
      "#12             Methode de calcul",
      "SB              m\xE9thode de calcul Signal/Bruit",
      "F               avec calcul de fiabilit\xE9",
      "#13             Conditions de transmission",
      "Paris - Dakar",
      "2024  6         P\xE9riode de r\xE9"
      "f\xE9rence",
      "131              Indice solaire",
      " 5              Heure de pr\xE9vision (24=toutes les heures)",
      "07              Nombre de probalit\xE9s",
      "30 40 50 60 70 80 90       Probabilites (%)",
      "-5              Signal sur bruit requis (dB)",
      " 2700           Largeur de bande (Hz)",
      "G                Avec onde de sol",
      "0.00500 13      Conductivit\xE9 du sol (S/m) et Permitivit\xE9 du sol",
      "#14             Emetteur",
      " 48.86    2.35 Paris                    \tFrance",
      " 100.000        Puissance de l'emetteur (kW)",
      " 3.5            Angle d'\xE9l\xE9vation minimum \xE0 l'\xE9mission (deg)",
      "U               Type de l'antenne d'\xE9mission",
      "",
      "AN              Antenne orient\xE9"
      "e d'un angle alpha par rapport au nord g\xE9ographique",
      "45.5            angle alpha (deg)",
      "#15             R\xE9"
      "cepteur",
      " 14.69  -17.45 Dakar                    \tS\xE9n\xE9gal",
      "D               Cat\xE9gorie de bruit \xE0 la r\xE9"
      "ception (Zones rurales calmes)",
      " 1.0            Angle d'\xE9l\xE9vation minimum \xE0 la r\xE9"
      "ception (deg)",
      "M               Type de l'antenne de r\xE9"
      "ception",
      "",
      "0L              Antenne orient\xE9"
      "e dans la direction de la liaison",
      "#16             Fr\xE9quences",
      " 3              Nombre de fr\xE9quences",
      " 5.0 10.0 15.5      Liste des fr\xE9quences (MHz)",
      "#91",
  };
  const std::vector<std::string> lines = splitLines(inputOf(link));
  // Without enough lines, begin() + expected.size() below would pass the end of the vector, so the
  // test must stop here.
  ASSERT_GT(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
  // Then the transmitter's block with its station's ground, then the receiver's.
  const std::vector<std::string> blocks(lines.begin() + expected.size(), lines.end());
  EXPECT_EQ(lineAt(blocks, 0), "#20");
  EXPECT_EQ(lineAt(blocks, 1), "8FO8            Session");
  const auto receiverStart = std::find(blocks.begin(), blocks.end(), "#30");
  ASSERT_NE(receiverStart, blocks.end());
  // std::find returns the end of the range it was given when it finds nothing, here receiverStart.
  // The ground lines therefore have to lie in the transmitter's block; the same text in the
  // receiver's would not count.
  EXPECT_NE(std::find(blocks.begin(), receiverStart, "0.00500 Conductivite"), receiverStart);
  EXPECT_NE(std::find(blocks.begin(), receiverStart, "13 Permittivite"), receiverStart);
  ASSERT_NE(receiverStart, blocks.begin());
  EXPECT_EQ(*(receiverStart - 1), "#92");
  EXPECT_EQ(blocks.back(), "#99");
}

TEST(KernelInputWriterTest, ConstantGainAndTheOtherOrientationsAndCategories) {
  Link link = makeFilledLink();
  link.setReliability(0);
  link.setHour(24);
  link.transmitter().setConstantGain(1);
  link.transmitter().setGain(-3);
  link.receiver().setOrientation(kAngleFromLink);
  link.receiver().setAlpha(359.9f);
  link.receiver().setAntenna(Antenna(kAntennaUitr, "T", "N", 0));
  link.receiver().setNoiseCategory(kNoiseBusiness);
  link.setIr5(100);
  // The catalogues must exist before antennaCatalogue is asked for one and must last until the
  // final inputOf, since both writes need the receiver's antenna.
  CatalogueScope catalogues;
  AntDB* uitr = antennaCatalogue("antUITR");
  UitrAntenna n = makeMonopole("N", 5.0f, 0.0f);
  n.setType("T");
  ASSERT_EQ(uitr->addAntenna(n), 0);
  const std::string text = inputOf(link);
  for (const char* line : {"0               sans calcul de fiabilit\xE9", " 4              Pas Luf Muf en minute",
                           "C               Antenne \xE0 gain constant", "-3              Gain de l'antenne (dB)",
                           "A               Cat\xE9gorie de bruit \xE0 la r\xE9"
                           "ception "
                           "(Quartier des Affaires)",
                           "U               Type de l'antenne de r\xE9"
                           "ception",
                           "AL              Antenne orient\xE9"
                           "e d'un angle alpha par rapport "
                           "\xE0 la direction de la liaison",
                           "359.9            angle alpha (deg)"}) {
    SCOPED_TRACE(line);
    EXPECT_NE(text.find(std::string("\n") + line + "\r\n"), std::string::npos);
  }
  EXPECT_EQ(text.find("#20"), std::string::npos);  // no block for a constant gain
  EXPECT_NE(text.find("#30\r\n"), std::string::npos);

  // Values without a text of their own are not refused: the link is still written, and the line is
  // left out. The search covers both stations, and finds no orientation line for the transmitter
  // either, because its constant gain takes the place of an oriented antenna.
  link.receiver().setOrientation(4);
  link.receiver().setNoiseCategory(-1);
  const std::string odd = inputOf(link);
  EXPECT_EQ(odd.find("Antenne orient\xE9"), std::string::npos);
  EXPECT_EQ(odd.find("Cat\xE9gorie de bruit"), std::string::npos);
}

// Each field at the widest value its columns take and one past it, on the side where the
// sign or the rounding makes the text wider. A value that does not fit is refused, named,
// before a line is written: the kernel reads only its columns, and would take a cut text
// for another value or fail to read the line.
TEST(KernelInputWriterTest, AValueWiderThanItsFieldIsRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below capture nothing. The values pass as double,
    // which holds 32-bit integers exactly, and each lambda converts to the type its setter is
    // given.
    void (*set)(Link&, double);
    double widest;
    const char* widestText;  // the start of a line of the text written
    double past;
    const char* pastText;  // the field and the value as the refusal names them
    int columns;
  };
  // The minus sign takes a column, so three columns go up to 999 but only down to -99. Fields with
  // decimals are judged after rounding: in four columns 99.94 is written "99.9" and fits, while
  // 99.96 becomes "100.0", five characters. Where a value is not first on its line, widestText
  // starts with the values before it, as in " 5.0 10.0 99.9 " for the third frequency.
  const Case cases[] = {
      {"year", [](Link& l, double v) { l.setYear(int32_t(v)); }, 9999, "9999  6 ", 10000,
       "ann\xE9"
       "e 10000",
       4},
      {"negative year", [](Link& l, double v) { l.setYear(int32_t(v)); }, -999, "-999  6 ", -1000,
       "ann\xE9"
       "e -1000",
       4},
      {"month", [](Link& l, double v) { l.setMonth(int32_t(v)); }, 99, "2024 99 ", 100, "mois 100", 2},
      {"negative month", [](Link& l, double v) { l.setMonth(int32_t(v)); }, -9, "2024 -9 ", -10, "mois -10", 2},
      {"IR5", [](Link& l, double v) { l.setIr5(int32_t(v)); }, 999, "999 ", 1000, "indice solaire 1000", 3},
      {"negative IR5", [](Link& l, double v) { l.setIr5(int32_t(v)); }, -99, "-99 ", -100, "indice solaire -100", 3},
      {"hour", [](Link& l, double v) { l.setHour(int32_t(v)); }, 99, "99 ", 100, "heure 100", 2},
      {"maximum loss",
       [](Link& l, double v) {
         // The maximum loss is written only for the loss method, and a filled link uses
         // signal-to-noise, so without this the value would not be in the text.
         l.setMethod(kMethodLoss);
         l.setMaxLoss(int32_t(v));
       },
       999, "999 ", 1000, "affaiblissement maximal 1000", 3},
      {"negative maximum loss",
       [](Link& l, double v) {
         l.setMethod(kMethodLoss);
         l.setMaxLoss(int32_t(v));
       },
       -99, "-99 ", -100, "affaiblissement maximal -100", 3},
      {"signal-to-noise", [](Link& l, double v) { l.setRequiredSnr(int32_t(v)); }, 999, "999 ", 1000,
       "signal sur bruit requis 1000", 3},
      {"bandwidth", [](Link& l, double v) { l.setBandwidth(int32_t(v)); }, 99999, "99999 ", 100000,
       "largeur de bande 100000", 5},
      {"ground conductivity", [](Link& l, double v) { l.setGroundConductivity(float(v)); }, 9.99999, "9.99999 13 ",
       10.0, "conductivit\xE9 du sol 10.00000", 7},
      {"ground permittivity", [](Link& l, double v) { l.setGroundPermittivity(int32_t(v)); }, -9, "0.00500 -9 ", -10,
       "permittivit\xE9 du sol -10", 2},
      {"latitude", [](Link& l, double v) { l.transmitter().station().setLatitude(v); }, -99.99, "-99.99    2.35 ",
       -100.0, "latitude -100.00", 6},
      {"longitude", [](Link& l, double v) { l.receiver().station().setLongitude(v); }, -999.99, " 14.69 -999.99 ",
       -1000.0, "longitude -1000.00", 7},
      {"power", [](Link& l, double v) { l.transmitter().setPower(float(v)); }, 9999.999, "9999.999 ", 10000.0,
       "puissance 10000.000", 8},
      {"elevation, rounded up", [](Link& l, double v) { l.receiver().setMinElevation(float(v)); }, 99.94, "99.9 ",
       99.96, "angle d'\xE9l\xE9vation minimum 100.0", 4},
      {"constant gain",
       [](Link& l, double v) {
         l.transmitter().setConstantGain(1);
         l.transmitter().setGain(int32_t(v));
       },
       -99, "-99 ", -100, "gain de l'antenne -100", 3},
      {"orientation angle", [](Link& l, double v) { l.transmitter().setAlpha(float(v)); }, 999.9, "999.9 ", 1000.0,
       "angle alpha 1000.0", 5},
      {"frequency", [](Link& l, double v) { l.setFrequency(2, float(v)); }, 99.9, " 5.0 10.0 99.9 ", 100.0,
       "fr\xE9quence 100.0", 4},
      {"negative frequency, then 2 to the 32", [](Link& l, double v) { l.setFrequency(2, float(v)); }, -9.9,
       " 5.0 10.0 -9.9 ", 4294967296.0, "fr\xE9quence 4294967296.0", 4},
      {"ground of an ITU-R antenna", [](Link& l, double v) { l.transmitter().setPermittivity(int32_t(v)); }, 99,
       "99 Permittivite", 100, "permittivit\xE9 du sol 100", 2},
      {"conductivity of an ITU-R antenna", [](Link& l, double v) { l.transmitter().setConductivity(float(v)); },
       9.99999, "9.99999 Conductivite", 80.0, "conductivit\xE9 du sol 80.00000", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CatalogueScope catalogues;
    Link link = makeFilledLink();
    link.setIr5(131);  // its own IR5: the table has none for the years and months tried
    c.set(link, c.widest);
    std::ostringstream fitting;
    std::string error;
    EXPECT_EQ(writeKernelInput(fitting, link, currentIR5Database(), &error), 0) << error;
    EXPECT_NE(fitting.str().find("\r\n" + std::string(c.widestText)), std::string::npos) << fitting.str();

    c.set(link, c.past);
    std::ostringstream refused;
    EXPECT_EQ(writeKernelInput(refused, link, currentIR5Database(), &error), kValueTooWide);
    // The stream stays empty even for the ground of an antenna, which is written in the blocks
    // after "#91": the widths of the whole text are checked before its first line goes out.
    EXPECT_EQ(refused.str(), "");
    EXPECT_EQ(error,
              "Valeur trop large pour l'entr\xE9"
              "e du noyau : " +
                  std::string(c.pastText) + " (" + std::to_string(c.columns) + " caract\xE8res au plus)");
  }
}

// A value that is not a number would be written "nan", which the kernel cannot read.
TEST(KernelInputWriterTest, AValueThatIsNotANumberIsRefused) {
  CatalogueScope catalogues;
  Link link = makeFilledLink();
  // "nan" has three characters and would pass a test of length alone in the four columns of a
  // frequency, so the refusal has to look at the value itself.
  link.setFrequency(0, std::numeric_limits<float>::quiet_NaN());
  std::ostringstream out;
  std::string error;
  EXPECT_EQ(writeKernelInput(out, link, currentIR5Database(), &error), kValueTooWide);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(error.find("fr\xE9quence nan"), std::string::npos) << error;
}

TEST(KernelInputWriterTest, NoFrequencyGoesStraightToTheEndTag) {
  Link link;
  link.setIr5(100);  // its own IR5: the empty table has no record of this month
  // A count of 0 is still written on its line, but the line that lists the frequencies is left
  // out, so the count stands right before the end tag.
  link.setFrequencyCount(0);
  const std::vector<std::string> lines = sectionLines(link);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 2], " 0              Nombre de fr\xE9quences");
  EXPECT_EQ(lines.back(), "#91");
}

TEST(KernelInputWriterTest, StationWithoutCountryIsItsNameAlone) {
  Link link;
  link.setIr5(100);  // its own IR5: the empty table has no record of this month
  // With an empty country the name is written without the padding and the tab that otherwise
  // separate the two.
  link.receiver().setStation(StationListNode("Concordia", "", -75.1, 123.333, 0));
  const std::vector<std::string> lines = sectionLines(link);
  // Index 22 is the line after "#15" in a default link. The longitude is rounded to two decimals,
  // 123.333 to 123.33, and each coordinate is aligned right in its columns.
  EXPECT_EQ(lineAt(lines, 22), "-75.10  123.33 Concordia");
}

TEST(KernelInputWriterTest, TextsFromTheUserCannotAddLines) {
  CatalogueScope catalogues;
  Link link = makeFilledLink();
  // Counted before the texts are changed, so that the count after can be compared with it.
  // splitLines cuts at CRLF only, so a lone line feed would not change the count; the searches
  // below cover that case.
  const size_t lineCount = splitLines(inputOf(link)).size();
  link.setName("Paris\r\n#91\nDakar");
  link.transmitter().station().setName("Par\nis");
  link.receiver().station().setCountry("S\xE9n\r\xE9gal");
  AntDB* uitr = antennaCatalogue("antUITR");
  UitrAntenna odd = makeMonopole("Mono\r\npole", 10.0f, 0.0f);
  ASSERT_EQ(uitr->addAntenna(odd), 0);
  link.transmitter().setAntenna(odd);
  const std::string text = inputOf(link);
  EXPECT_EQ(splitLines(text).size(), lineCount);
  // Each \r and each \n becomes one blank, so a CRLF leaves two and the text keeps its length.
  EXPECT_NE(text.find("\r\nParis  #91 Dakar\r\n"), std::string::npos);
  EXPECT_NE(text.find(" Par is  "), std::string::npos);
  EXPECT_NE(text.find("\tS\xE9n \xE9gal\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nMono  pole\r\n"), std::string::npos);
  EXPECT_EQ(oneLine("a\nb\rc\r\n"), "a b c  ");
}

TEST(KernelInputWriterTest, RefusesAnAntennaMissingFromItsCatalogue) {
  CatalogueScope catalogues;
  struct Case {
    const char* what;
    bool transmitter;
    int32_t category;
    const char* name;
    int result;
    const char* message;
  };
  // The type stays that of the filled link's antenna; only category and name are replaced.
  // Category 4 has no catalogue, which the message shows as "aucun".
  const Case cases[] = {
      {"transmitter", true, kAntennaUitr, "Monopole 9 m", kMissingTransmitterAntenna,
       "Antenne d'\xE9mission introuvable : type \"Unipolaire_verticale_sans_plan_de_sol_"
       "artificiel\", nom \"Monopole 9 m\", catalogue \"antUITR\" (code 31)"},
      {"receiver", false, kAntennaMeasured, "Autre", kMissingReceiverAntenna,
       "Antenne de r\xE9"
       "ception introuvable : type \"Dipole\", nom \"Autre\", catalogue "
       "\"antMesur\" (code 31)"},
      {"no catalogue", false, 4, "Dipole directif", kMissingReceiverAntenna,
       "Antenne de r\xE9"
       "ception introuvable : type \"Dipole\", nom \"Dipole directif\", "
       "catalogue \"aucun\" (code 31)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Link link = makeFilledLink();
    LinkStation& end = c.transmitter ? link.transmitter() : link.receiver();
    Antenna antenna = end.antenna();
    antenna.setCategory(c.category);
    antenna.setName(c.name);
    end.setAntenna(antenna);
    std::ostringstream out;
    std::string error;
    EXPECT_EQ(writeKernelInput(out, link, currentIR5Database(), &error), c.result);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(error, c.message);
    // A propagation-loss link carries no antenna and needs none.
    link.setMethod(kMethodLoss);
    EXPECT_EQ(writeKernelInput(out, link, currentIR5Database()), 0);
  }
}

// A description too long for the kernel's input is refused naming the part of it that the
// link's own texts make longest, with its length: a name or a country (its own length), or
// the description of a catalogue antenna (its whole block, the name in it).
TEST(KernelInputWriterTest, AnInputTooLongNamesTheLinksLongestText) {
  CatalogueScope catalogues;
  const std::string longText(300000, 'x');
  UitrAntenna longNamed = makeMonopole(longText.c_str(), 10.0f, 0.0f);
  ASSERT_EQ(antennaCatalogue("antUITR")->addAntenna(longNamed), 0);
  // 40 frequencies, 361 azimuths and 11 elevations: a block of over a million characters.
  MeasuredAntenna fine("Dipole", "Fin", false);
  // Both ends of a range count: (41 - 2) / 1 + 1 = 40 frequencies, (10 - 0) / 1 + 1 = 11
  // elevations and (180 + 180) / 1 + 1 = 361 azimuths, 158840 combinations in all.
  fine.setRanges(2.0f, 41.0f, 1.0f, 0.0f, 10.0f, 1.0f, -180.0f, 180.0f, 1.0f);
  ASSERT_EQ(antennaCatalogue("antMesur")->addAntenna(fine), 0);
  struct Case {
    const char* part;
    std::function<void(Link&)> lengthen;
    bool block;  // the part is an antenna's block, longer than the text in it
  };
  const Case cases[] = {
      {"le nom de la liaison", [&](Link& l) { l.setName(longText); }, false},
      {"le nom de la station d'\xE9mission", [&](Link& l) { l.transmitter().station().setName(longText); }, false},
      {"le pays de la station d'\xE9mission", [&](Link& l) { l.transmitter().station().setCountry(longText); }, false},
      {"le nom de la station de r\xE9"
       "ception",
       [&](Link& l) { l.receiver().station().setName(longText); }, false},
      {"le pays de la station de r\xE9"
       "ception",
       [&](Link& l) { l.receiver().station().setCountry(longText); }, false},
      {"la description de l'antenne d'\xE9mission", [&](Link& l) { l.transmitter().setAntenna(longNamed); }, true},
      {"la description de l'antenne de r\xE9"
       "ception",
       [&](Link& l) { l.receiver().setAntenna(fine); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    Link link = makeFilledLink();
    c.lengthen(link);
    // The writer accepts the long text and returns 0: total length is not among the things it
    // refuses. The caller measures the text and passes its length and the limit to
    // inputTooLongText.
    const std::size_t length = inputOf(link).size();
    const std::string message = inputTooLongText(link, length, 204800);
    const std::string head = "La description de la liaison est trop longue pour le calcul : elle compte " +
                             std::to_string(length) + " caract\xE8res, le noyau en re\xE7oit 204800 au plus.\n";
    EXPECT_EQ(message.substr(0, head.size()), head);
    const std::string named = "Le plus long de ses champs est " + std::string(c.part) + " (";
    const std::size_t at = message.find(named);
    ASSERT_NE(at, std::string::npos) << message.substr(head.size());
    // std::stoul reads the digits after the parenthesis and stops at the blank, so the length is
    // taken from the message. Writing it back with to_string gives the number of digits to skip,
    // and what is left must be exactly the end of the message.
    const std::size_t partLength = std::stoul(message.substr(at + named.size()));
    EXPECT_EQ(message.substr(at + named.size() + std::to_string(partLength).size()), " caract\xE8res).");
    // A name or country counts for exactly its 300000 characters. An antenna's block is longer,
    // through the other lines around its name or through its number of values, but stays shorter
    // than the whole input.
    if (c.block) {
      EXPECT_GT(partLength, longText.size());
      EXPECT_LT(partLength, length);
    } else {
      EXPECT_EQ(partLength, longText.size());
    }
  }
}

}  // namespace
