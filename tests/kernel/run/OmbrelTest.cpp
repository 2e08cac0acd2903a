/*
 * Runs the kernel in-process through runOmbrel, with string streams for its input and output, and
 * compares what it writes with stored results and exact record lines. Most tests take the lines of
 * one good link, change a few by index, join them again and pass them to the fixture's run(),
 * which keeps the output for recordLine() to pick apart. Tests that need a special environment or
 * stream call runOmbrel themselves, and those that then use recordLine() first store the text in
 * output_. Failures are provoked by altering files in the run directory, so the order of planting,
 * running and restoring matters.
 */
#include "kernel/run/Ombrel.h"

#include "kernel/data/KernelDataFixture.h"
#include "kernel/run/RunDirectoryFixture.h"

#include "NonRegularFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <sstream>
#include <streambuf>
#include <system_error>

namespace kernel {
namespace {

using testfiles::joinLines;
using testfiles::readFile;
using testfiles::splitLines;

// The good link of the fixture "link-af.in", line by line.
std::vector<std::string> goodLinkLines() {
  // The tests index this list directly: 3 to 5 are the output file names, 6 is "#12", 7 the
  // method, 9 the link name, 10 the date and 11 the IR5. A line added to or taken from the fixture
  // file shifts them all.
  return splitLines(readFile(std::string(HLV_TEST_DATA_DIR) + "/kernel/link-af.in"));
}

// Joins the run directory of the base class to one captured output. A test sets variables_ before
// run() and reads output_, outputLines() or recordLine() after it.
class OmbrelTest : public testfiles::RunDirectoryFixture {
 protected:
  // Runs the kernel on the input text; returns the exit status.
  int run(const std::string& input, std::vector<std::string> args = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    // The environment is built afresh for each run, so changes to variables_ between two runs take
    // effect.
    int status = runOmbrel(args, in, out, testfiles::fixedEnvironment(dir_, variables_));
    output_ = out.str();
    return status;
  }
  std::vector<std::string> outputLines() const { return splitLines(output_); }
  // Line 5 of the error record, which every run ends with.
  std::string recordLine() const {
    // The record is the last six lines, from "#50" to "#95", so its fifth line is the last but
    // one.
    std::vector<std::string> lines = outputLines();
    EXPECT_GE(lines.size(), 6u);
    // EXPECT_GE does not stop the function, so this return keeps the indexing below from running
    // off a short output.
    if (lines.size() < 6) return "";
    EXPECT_EQ(lines[lines.size() - 6], "#50");
    EXPECT_EQ(lines.back(), "#95");
    return lines[lines.size() - 2];
  }

  // Holds the latest run only; each call of run() replaces it.
  std::string output_;
  // Entries have the form NAME=value, as in "HLV_KERNEL=" followed by a path.
  std::vector<std::string> variables_;
};

TEST_F(OmbrelTest, GoodRunWritesTheExpectedOutputByteForByte) {
  // A comparison of every byte works only because the fixed environment pins the date and the
  // processor time that the record prints.
  EXPECT_EQ(run(readFile(std::string(HLV_TEST_DATA_DIR) + "/kernel/link-af.in")), 0);
  EXPECT_EQ(output_, readFile(std::string(HLV_TEST_DATA_DIR) + "/kernel/link-af-closed.out"));
}

// The program hands the run zero memory at the start of its heap: the state lives there, and
// the results are those of a run that takes memory of its own.
TEST_F(OmbrelTest, ARunKeepsItsStateInTheZeroMemoryItIsHanded) {
  constexpr std::size_t kPage = 4096;
  // aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up to
  // whole pages: 5000 bytes would give (5000 + 4095) / 4096 = 2 pages, or 8192 bytes.
  const std::size_t bytes = (kernelStateBytes() + kPage - 1) / kPage * kPage;
  std::unique_ptr<unsigned char, decltype(&std::free)> memory(
      static_cast<unsigned char*>(std::aligned_alloc(kPage, bytes)), &std::free);
  ASSERT_NE(memory, nullptr);
  // aligned_alloc leaves the memory uninitialised, while the run is promised zeros.
  std::fill_n(memory.get(), bytes, 0);
  RunEnvironment environment = testfiles::fixedEnvironment(dir_, variables_);
  environment.zeroedState = memory.get();
  std::istringstream in(readFile(std::string(HLV_TEST_DATA_DIR) + "/kernel/link-af.in"));
  std::ostringstream out;
  EXPECT_EQ(runOmbrel({}, in, out, environment), 0);
  EXPECT_EQ(out.str(), readFile(std::string(HLV_TEST_DATA_DIR) + "/kernel/link-af-closed.out"));
  // Equal output alone would not show where the state lived. If every byte were still zero, the
  // run would not have used this block.
  EXPECT_NE(std::count(memory.get(), memory.get() + bytes, 0), static_cast<std::ptrdiff_t>(bytes));
}

TEST_F(OmbrelTest, AcceptsLineFeedInputAndAnInputFileArgument) {
  EXPECT_EQ(run(joinLines(goodLinkLines(), "\n")), 0);
  const std::string expected = readFile(std::string(HLV_TEST_DATA_DIR) + "/kernel/link-af-closed.out");
  EXPECT_EQ(output_, expected);

  testfiles::writeFile(dir_ + "/input.txt", joinLines(goodLinkLines()));
  // Standard input is empty here, so the expected output can only come from the named file.
  EXPECT_EQ(run("", {dir_ + "/input.txt"}), 0);
  EXPECT_EQ(output_, expected);
}

TEST_F(OmbrelTest, TwoLinksAreSeparatedByOneSeparatorLine) {
  std::vector<std::string> lines = goodLinkLines();
  // The copy is taken before the last line of the first link is changed, so the second link keeps
  // the line that ends the input.
  std::vector<std::string> second(lines.begin() + 6, lines.end());  // "#12" onwards
  second[3] = "Dakar - Paris";
  // With "#90" in place of the closing line, the run goes on to another link.
  lines.back() = "#90";
  lines.insert(lines.end(), second.begin(), second.end());
  ASSERT_EQ(run(joinLines(lines)), 0);
  // The protocol's markers in their order: one "#60" between the first result text and the
  // second link's phase lines.
  std::vector<std::string> markers;
  // Keeps the markers and link names and drops the result rows and other trace text, so the test
  // depends on the order of the protocol and not on computed values.
  for (const std::string& line : outputLines()) {
    if (line == "#60" || line == "#96" || line == "#97" || line == "#40" || line == "#94" || line == "#98" ||
        line == "#50" || line == "#95" || line.compare(0, 10, "Liaison : ") == 0)
      markers.push_back(line);
  }
  // The first link is closed by "#97" and "#98", the last one by "#96" and "#94". The record from
  // "#50" to "#95" comes once for the whole run, not once per link.
  const std::vector<std::string> expected = {"#60",
                                             "Liaison : Paris - Dakar",
                                             "#97",
                                             "#40",
                                             "#98",
                                             "#60",
                                             "Liaison : Dakar - Paris",
                                             "#96",
                                             "#40",
                                             "#94",
                                             "#50",
                                             "#95"};
  EXPECT_EQ(markers, expected);
  EXPECT_EQ(recordLine(), "main : Erreur=   0 (Fin normal - Temps processeur (s):     0)");
}

TEST_F(OmbrelTest, StartUpFailuresEndWithTheirRecord) {
  // One settings file and the record it must lead to. With "-" as the path, the first entry of
  // settingsBefore is the whole file, or a key line with a leading blank if there is no entry.
  struct Case {
    const char* name;
    std::vector<std::string> settingsBefore;  // lines before the key line
    std::string kernelPath;                   // value of the key line; "-" for no key line
    std::vector<std::string> variables;
    std::string expected;
  };
  const std::string settings = dir_ + "/brak.ini";
  // The codes separate the stages: 1301 when the settings hold no key line in the exact form, 1320
  // when the path is empty once variables are replaced, and 3100 when the path is accepted but the
  // first data file is not there. The kernel adds "/data/" itself, which is why a path already
  // ending in "/data" gives "/data/data/" in the last record.
  const Case cases[] = {
      {"key with a leading blank", {}, "-", {}, "setup : Erreur=1301 (erreur de lecture de " + settings + ")"},
      {"key in other case",
       {"noyaupath=" + dir_},
       "-",
       {},
       "setup : Erreur=1301 (erreur de lecture de " + settings + ")"},
      {"empty path", {}, "", {}, "setup : Erreur=1320 (chemin du noyau vide)"},
      {"unset variable", {}, "$HLV_KERNEL", {}, "setup : Erreur=1320 (chemin du noyau vide)"},
      {"variable",
       {"other=1"},
       "$HLV_KERNEL",
       {"HLV_KERNEL=" + dir_},
       "main : Erreur=   0 (Fin normal - Temps processeur (s):     0)"},
      {"final slash", {}, dir_ + "/", {}, "main : Erreur=   0 (Fin normal - Temps processeur (s):     0)"},
      {"no data",
       {},
       dir_ + "/data",
       {},
       "loadcGeomCor : Erreur=3100 (erreur ouverture : " + dir_ + "/data/data/cGeomCor.bin)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.kernelPath == "-") {
      // The blank before the key is the point of this case: the key must start the line to be
      // found.
      std::string text = c.settingsBefore.empty() ? " noyauPath=" + dir_ + "\r\n" : c.settingsBefore[0] + "\r\n";
      testfiles::writeFile(settings, text);
    } else {
      testfiles::writeSettings(dir_, c.kernelPath, c.settingsBefore);
    }
    variables_ = c.variables;
    // The code is printed four wide, so "Erreur=   0" matches a normal end only, and a code such
    // as 1301 expects exit status 1.
    EXPECT_EQ(run(joinLines(goodLinkLines())), c.expected.find("Erreur=   0") != std::string::npos ? 0 : 1);
    EXPECT_EQ(recordLine(), c.expected);
  }
  // This comes after the loop because each case writes the settings file again. A missing file
  // gives 1300, where a file without the key gives 1301.
  std::filesystem::remove(settings);
  run(joinLines(goodLinkLines()));
  EXPECT_EQ(recordLine(), "setup : Erreur=1300 (erreur de lecture de " + settings + ")");
}

// Memory that runs out, wherever in the run, ends with the record and its code.
TEST_F(OmbrelTest, RunningOutOfMemoryEndsWithItsRecord) {
  RunEnvironment environment = testfiles::fixedEnvironment(dir_);
  // Throwing from the variable lookup puts the failure inside the run without using up real
  // memory.
  environment.getenv = [](const char*) -> const char* { throw std::bad_alloc(); };
  // The "$" in the path is what makes the kernel call getenv; a plain path would not need the
  // lookup.
  testfiles::writeSettings(dir_, "$HLV_KERNEL", {});
  std::istringstream in(joinLines(goodLinkLines()));
  std::ostringstream out;
  EXPECT_EQ(runOmbrel({}, in, out, environment), 1);
  output_ = out.str();
  EXPECT_EQ(recordLine(), "main : Erreur=" + std::to_string(kCodeMemoireInsuffisante) + " (m\xE9moire insuffisante)");
}

TEST_F(OmbrelTest, MissingInputFileEndsBeforeAnyTraceLine) {
  EXPECT_EQ(run("", {dir_ + "/none.txt"}), 1);
  // No "#60" stands between the opening line and the record, since the run fails before its first
  // link. The four blanks take the place where a run that has read its input shows "ABCD".
  const std::vector<std::string> expected = {" ",
                                             "#50",
                                             "    ",
                                             "ombrel version 2.6",
                                             testfiles::kFixedDate,
                                             "Zolmar : Erreur=1000 (erreur ouverture :" + dir_ + "/none.txt)",
                                             "#95"};
  EXPECT_EQ(outputLines(), expected);
}

// Whatever stands where the kernel reads a file (its named input, its settings, its data)
// and is no regular file ends the run at once with the code of a file that cannot be
// opened: a named pipe never holds the run, a device is never read.
TEST_F(OmbrelTest, OnlyRegularFilesAreRead) {
  struct Place {
    const char* name;
    std::string path;
    std::string record;  // without the path and its closing parenthesis
    bool argument;       // named to the kernel as its input file
  };
  const std::string data = dir_ + "/data/";
  const Place places[] = {
      {"named input", dir_ + "/input.txt", "Zolmar : Erreur=1000 (erreur ouverture :", true},
      {"settings", dir_ + "/brak.ini", "setup : Erreur=1300 (erreur de lecture de ", false},
      {"geomagnetic grid", data + "cGeomCor.bin", "loadcGeomCor : Erreur=3100 (erreur ouverture : ", false},
      {"ground series", data + "Terre.bin", "loadTerre : Erreur=3900 (erreur ouverture : ", false},
      {"decile factors", data + "rs.bin", "loadRS : Erreur=3500 (ouverture impossible : ", false},
      {"foF2 map", data + "uskfoF2.tsi", "loadUsk : Erreur=2000 (erreur ouverture : ", false},
      {"noise map", data + "no1m3223.bin", "CALBR1 : Erreur=3200 (erreur ouverture : ", false},
  };
  // The last place is the noise map, so the input has to be a link whose run gets as far as
  // opening that file.
  const std::string input = readFile(std::string(HLV_TEST_DATA_DIR) + "/kernel/link-sb.in");
  for (const Place& place : places) {
    const std::string saved = place.path + ".saved";
    std::error_code absent;  // the named input has no file of its own
    // The real file is moved aside rather than deleted, because the places after this one need it
    // again. The error_code overload keeps a missing file from throwing.
    std::filesystem::rename(place.path, saved, absent);
    for (const SpecialKindCase& kind : kSpecialKinds) {
      SCOPED_TRACE(std::string(place.name) + ", " + kind.name);
      // The planted file is scoped to one turn of the loop, so its lifetime ends before the next
      // kind is planted and before the saved file is moved back.
      PlantedSpecialFile planted(kind.kind, place.path);
      ASSERT_TRUE(planted.made());
      // The link text is on standard input even when a file is named; the record must still name
      // the path, which shows that the kernel does not fall back to the stream.
      EXPECT_EQ(run(input, place.argument ? std::vector<std::string>{place.path} : std::vector<std::string>{}), 1);
      EXPECT_EQ(recordLine(), place.record + place.path + ")");
      EXPECT_FALSE(planted.readerWaited());
    }
    std::filesystem::rename(saved, place.path, absent);
  }
}

// An endless standard input (a runaway writer) is cut at the size limit of input texts and
// ends as an unreadable line.
TEST_F(OmbrelTest, AnEndlessInputEndsWithItsRecord) {
  // A stream buffer without an end: whenever its 4096 bytes are used up, underflow() offers the
  // same ones again. They contain no line feed, so the first line never finishes either.
  struct Zeros : std::streambuf {
    char zeros[4096] = {};
    int_type underflow() override {
      setg(zeros, zeros, zeros + sizeof zeros);
      // The return value must be the character now at the read position. Zero is an ordinary
      // character here and differs from the end-of-file value, so the stream goes on.
      return 0;
    }
  } endless;
  std::istream in(&endless);
  std::ostringstream out;
  EXPECT_EQ(runOmbrel({}, in, out, testfiles::fixedEnvironment(dir_, variables_)), 1);
  output_ = out.str();
  // The first 43 characters reach the end of "(stdin)", the name used when no input file was
  // given; the text after it is left open.
  EXPECT_EQ(recordLine().substr(0, 43), "lectureFichierEntree : Erreur=1001 ((stdin)");
}

TEST_F(OmbrelTest, OutputFilesOfSectionElevenTakeTheirTexts) {
  std::vector<std::string> lines = goodLinkLines();
  // The three names in turn take the results, the error record and the trace.
  lines[3] = dir_ + "/result.txt";
  lines[4] = dir_ + "/record.txt";
  lines[5] = dir_ + "/trace.txt";
  EXPECT_EQ(run(joinLines(lines)), 0);
  // The opening line is written to standard output even when all the other text goes to files.
  EXPECT_EQ(output_, " \r\n");
  // The text is Latin-1. A hex escape takes in every hex digit after it, so a letter from a to f
  // directly behind one would need the literal to be split.
  EXPECT_EQ(readFile(dir_ + "/trace.txt"),
            "#60\r\nLiaison : Paris - Dakar\r\nEtude du mod\xE8le g\xE9om\xE9trique\r\n"
            "Etude des diff\xE9rents chemins\r\nEtude du chemin 02 : 2F\r\nEtude du chemin 03 : 3F\r\n"
            "Etude du chemin 04 : 4F\r\n#96\r\n");
  std::vector<std::string> record = splitLines(readFile(dir_ + "/record.txt"));
  ASSERT_EQ(record.size(), 6u);
  EXPECT_EQ(record[1], "ABCD");

  // Only the trace name is broken, so the record file can still be opened and must report the
  // failure.
  lines[5] = dir_ + "/no/such/dir/trace.txt";
  EXPECT_EQ(run(joinLines(lines)), 1);
  record = splitLines(readFile(dir_ + "/record.txt"));
  // Six lines again, not twelve: the second run replaces the record file instead of adding to it.
  ASSERT_EQ(record.size(), 6u);
  EXPECT_EQ(record[4], "Zolmar : Erreur=4000 (erreur ouverture :" + lines[5] + ")");
}

TEST_F(OmbrelTest, DebugOptionWritesItsFilesAndRefusesAnUnopenableOne) {
  std::vector<std::string> lines = goodLinkLines();
  // The added "D" asks for the debug output, and the name of its file is expected on the line
  // right after the method. Inserting it at index 8 pushes the lines from "#13" on down by one.
  lines[7] = "AD";
  lines.insert(lines.begin() + 8, dir_ + "/debug.txt");
  // The MUF/LUF table and the rows go to fixed names in the working directory.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  const int status = run(joinLines(lines));
  // The working directory belongs to the whole process, so it is put back before the first check
  // that could leave the test early.
  std::filesystem::current_path(before);
  EXPECT_EQ(status, 0);
  std::vector<std::string> debug = splitLines(readFile(dir_ + "/debug.txt"));
  ASSERT_GE(debug.size(), 2u);
  // The link name is padded with blanks to 255 characters; "Paris - Dakar" has 13, which leaves
  // 242.
  EXPECT_EQ(debug[0], "Liaison : " + std::string("Paris - Dakar") + std::string(255 - 13, ' '));
  EXPECT_EQ(debug[1], "No Chemin  Heure  P   Freq     Elev   S/B     AFF    CHAMP   BRUIT  TpsGrp");
  std::vector<std::string> table = splitLines(readFile(dir_ + "/debug_e21.txt"));
  EXPECT_EQ(splitLines(readFile(dir_ + "/debug_e22.txt")).size(), 2u + 3 * 3);
  // Two heading lines and 7 probability slots of 24 hours give 170 lines. The rows run through the
  // hours within each slot, and slots beyond the link's probabilities are written too, with
  // probability 0, hence "   0  23" at the end.
  ASSERT_EQ(table.size(), 2u + 7 * 24);
  EXPECT_EQ(table[1], "prob  h    MUF    LUF");
  EXPECT_EQ(table[2].substr(0, 8), "  30   0");
  EXPECT_EQ(table.back().substr(0, 8), "   0  23");
  std::vector<std::string> out = outputLines();
  EXPECT_NE(std::find(out.begin(), out.end(), "AD          Methode de calcul"), out.end());
  EXPECT_NE(std::find(out.begin(), out.end(), "consultez le fichier de debug : " + dir_ + "/debug.txt"), out.end());

  // Index 8 is still the debug file name inserted above.
  lines[8] = dir_ + "/no/such/dir/debug.txt";
  EXPECT_EQ(run(joinLines(lines)), 1);
  EXPECT_EQ(recordLine(), "Zolmar : Erreur=4200 (erreur ouverture :" + lines[8] + ")");
}

TEST_F(OmbrelTest, MapsAreReloadedWhenMonthOrIr5Changes) {
  // rs.bin holds months 1 to 6 only, and the "s" sporadic-E files are missing.
  std::filesystem::resize_file(dir_ + "/data/rs.bin", 6 * 3844);
  for (const char* file : {"uskEs10s.tsi", "uskEs50s.tsi", "uskEs90s.tsi"})
    std::filesystem::remove(dir_ + "/data/" + file);
  struct Case {
    const char* name;
    const char* secondDate;
    const char* secondIr5;
    std::string expected;
  };
  // 94 and 95 lie on the two sides of the change from the "i" to the "s" files. The month 7 case
  // keeps IR5 at 90, so only the month can cause its reload.
  const Case cases[] = {
      {"same month and IR5", "2024 06", " 90", "main : Erreur=   0 (Fin normal - Temps processeur (s):     0)"},
      {"IR5 94 keeps the i files", "2024 06", " 94", "main : Erreur=   0 (Fin normal - Temps processeur (s):     0)"},
      {"IR5 95 reloads the s files", "2024 06", " 95",
       "loadUsk : Erreur=2600 (erreur ouverture : " + dir_ + "/data/uskEs10s.tsi)"},
      {"month 7 reloads rs.bin", "2024 07", " 90", "loadRS : Erreur=3501 (erreur lecture : " + dir_ + "/data/rs.bin)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = goodLinkLines();
    // Set before the copy below, so both links start from IR5 90 and differ only by what the case
    // puts in.
    lines[11] = " 90";
    std::vector<std::string> second(lines.begin() + 6, lines.end());
    second[4] = c.secondDate;
    second[5] = c.secondIr5;
    lines.back() = "#90";
    lines.insert(lines.end(), second.begin(), second.end());
    run(joinLines(lines));
    // The record alone decides the case: its text tells a normal end from a failed reload and
    // names the file.
    EXPECT_EQ(recordLine(), c.expected);
  }
}

}  // namespace
}  // namespace kernel
