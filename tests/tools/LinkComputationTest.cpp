/*
 * Tests the computation of a link file from end to end: load the link, write the kernel's input,
 * run the kernel, read its output and save the results in the same file. The real kernel from the
 * build proves the good path, while shell scripts in its place act out crashes, hangs and cut
 * output. Tests work on scratch copies of the example links, because a successful computation
 * rewrites the file. On failure they compare the result code, the French message and the bytes of
 * the link file, which must not have changed.
 */
#include "tools/LinkComputation.h"

#include "model/AntennaCatalogues.h"
#include "model/Catalogues.h"
#include "model/KernelInputWriter.h"
#include "model/Link.h"
#include "tools/ExampleLinks.h"
#include "model/KernelProcess.h"
#include "FileSizeLimit.h"
#include "model/WholeFile.h"
#include "platform/SystemPath.h"
#include "platform/LocaleText.h"

#include "NonRegularFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

namespace {

// The build's files by the system's bytes of their paths: the build's folder may hold any
// characters.
const std::string kBuild = HLV_BUILD_DIR;
plat::SystemPath built(const std::string& part) { return plat::SystemPath::fromBytes(kBuild + part); }
const plat::SystemPath kKernel = built("/kernel/ombrel");
const plat::SystemPath kData = built("/data");

// Gives an empty string when the file can't be opened. Binary mode keeps the bytes exact, which
// the before-and-after comparisons rely on.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A scratch directory holding copies of the example links.
class ExampleCopies {
 public:
  ExampleCopies() {
    std::string pattern = (std::filesystem::temp_directory_path() / "links-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside the string itself, so after success the pattern holds the
    // real directory name.
    dir_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    for (const char* name : {kLossExampleName, kSignalToNoiseExampleName}) {
      std::filesystem::copy_file(kBuild + "/liaisons/" + name, path(name));
    }
  }
  ~ExampleCopies() {
    std::error_code ignored;
    // The overload with an error code doesn't throw on a file system error, which matters in a
    // destructor. It also removes whatever a test added to the directory.
    std::filesystem::remove_all(dir_, ignored);
  }
  // The name need not exist yet: tests also use this to place their own files and directories
  // beside the copies.
  std::string path(const char* name) const { return dir_ + "/" + name; }

 private:
  std::string dir_;
};

// The input text of a link file and the real kernel's whole output for it.
std::string kernelOutputFor(const std::string& linkPath, Link& link) {
  loadCatalogues(kData);
  openAntennaCatalogues(kData);
  // The checks here are EXPECT and not ASSERT because a fatal assertion returns without a value,
  // which a function returning a string doesn't allow. After a failure the function therefore
  // carries on.
  EXPECT_EQ(link.load(plat::SystemPath::fromText(linkPath)), kLinkOk);
  std::ostringstream input;
  EXPECT_EQ(writeKernelInput(input, link, currentIR5Database()), 0);
  const KernelRun run = runKernel(kKernel, built("/kernel"), input.str());
  EXPECT_TRUE(run.started) << run.error;
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  return run.output;
}

// Percentages run from 30 to 90 in steps of ten, giving indexes 0 to 6; 50 % is index 2.
int probabilityIndex(int percent) { return (percent - 30) / 10; }

int frequencySlot(const Link& link, float frequency_mhz) {
  for (int f = 0; f < link.frequencyCount(); ++f) {
    // The kernel prints rounded decimals, so frequencies are matched within 0.01 MHz and not by
    // equality. Without a match the result is -1.
    if (std::abs(link.getFrequency(f) - frequency_mhz) < 0.01f) return f;
  }
  return -1;
}

// Every row of the real kernel's "#42", "#43" and "#44" sections, read here on its own
// with sscanf, stands in the parsed tables at its probability, hour, step and frequency.
TEST(LinkComputationTest, RealKernelResultsLandAtTheirHoursProbabilitiesAndFrequencies) {
  ExampleCopies copies;
  Link link;
  const std::string output = kernelOutputFor(copies.path(kSignalToNoiseExampleName), link);
  ASSERT_EQ(readKernelOutput(output, 0, link).result, Computation::done);
  ASSERT_EQ(link.resultsValid(), 1);
  const LinkResults& r = link.results();
  std::istringstream lines(output);
  std::string line;
  std::string section;
  int rows[3] = {0, 0, 0};
  while (std::getline(lines, line)) {
    // A line starting with # opens a section, and its first three characters stay in force for the
    // rows that follow until the next such line.
    if (line.compare(0, 1, "#") == 0) section = line.substr(0, 3);
    int prob = 0, hour = 0, minute = 0, snr = 0, loss = 0, reliability = 0;
    float a = 0, b = 0, c = 0, d = 0;
    // The count of converted fields separates data rows from headings and blank lines, which match
    // fewer.
    if (section == "#42" && std::sscanf(line.c_str(), "%d %d:%d %f", &prob, &hour, &minute, &a) == 4) {
      SCOPED_TRACE(line);
      const int p = probabilityIndex(prob);
      // An hour is divided into 15 steps of four minutes, so minute 56 is step 14.
      const int m = minute / 4;
      EXPECT_FLOAT_EQ(r.luf[p][hour][m], a);
      // The MUF is cut out by its position in the line, five characters from offset 28, since the
      // scan stops after the first number behind the time.
      EXPECT_FLOAT_EQ(r.muf[p][hour][m], std::stof(line.substr(28, 5)));
      ++rows[0];
    } else if (section == "#43" &&
               std::sscanf(line.c_str(), "%d %d:00 %f %f %f %d %d", &prob, &hour, &a, &b, &c, &snr, &loss) == 7) {
      SCOPED_TRACE(line);
      const int p = probabilityIndex(prob);
      const int f = frequencySlot(link, a);
      // Fatal, because -1 would index outside the result arrays in the lines below.
      ASSERT_GE(f, 0);
      EXPECT_FLOAT_EQ(r.elevation[p][hour][f], b);
      EXPECT_FLOAT_EQ(r.groupDelay[p][hour][f], c);
      EXPECT_EQ(r.snr[p][hour][f], snr);
      EXPECT_EQ(r.loss[p][hour][f], loss);
      EXPECT_EQ(std::string(r.path[p][hour][f]), line.substr(34, 7));
      ++rows[1];
    } else if (section == "#44" && std::sscanf(line.c_str(), "%d:00 %f %d", &hour, &d, &reliability) == 3) {
      SCOPED_TRACE(line);
      EXPECT_EQ(r.reliability[hour][frequencySlot(link, d)], reliability);
      ++rows[2];
    }
  }
  // These totals keep the test from passing when no row was recognised: 7 probabilities x 24 hours
  // x 15 steps = 2520 rows in the first section.
  EXPECT_EQ(rows[0], 7 * 24 * 15);
  EXPECT_EQ(rows[1], 7 * 24 * link.frequencyCount());
  EXPECT_EQ(rows[2], 24 * link.frequencyCount());
}

TEST(LinkComputationTest, ComputesBothExampleLinksWithTheKernel) {
  ExampleCopies copies;
  for (const char* name : {kLossExampleName, kSignalToNoiseExampleName}) {
    SCOPED_TRACE(name);
    std::string message;
    ASSERT_EQ(computeLinkFile(kKernel, kData, plat::SystemPath::fromText(copies.path(name)), message),
              Computation::done)
        << message;
    // A fresh Link read back from disk shows that the results were saved, not just computed in
    // memory.
    Link link;
    ASSERT_EQ(link.load(plat::SystemPath::fromText(copies.path(name))), kLinkOk);
    EXPECT_EQ(link.resultsValid(), 1);
    // Somewhere in the day a sky-wave mode carries the link at 50 %.
    int hoursWithMuf = 0;
    int framesWithLoss = 0;
    for (int h = 0; h < kHourCount; ++h) {
      // Index 2 is 50 %, and step 0 is the first four minutes of the hour.
      const float muf = link.results().muf[2][h][0];
      // Values outside 2 to 60 MHz don't count as a usable MUF, so placeholders or garbage can't
      // satisfy the check below.
      hoursWithMuf += muf > 2.0f && muf < 60.0f ? 1 : 0;
      for (int f = 0; f < link.frequencyCount(); ++f) {
        framesWithLoss += link.results().loss[2][h][f] > 0 ? 1 : 0;
      }
    }
    EXPECT_GT(hoursWithMuf, 12);
    EXPECT_GT(framesWithLoss, 0);
    // A computed link can be computed again.
    EXPECT_EQ(computeLinkFile(kKernel, kData, plat::SystemPath::fromText(copies.path(name)), message),
              Computation::done);
  }
  Link snr;
  ASSERT_EQ(snr.load(plat::SystemPath::fromText(copies.path(kSignalToNoiseExampleName))), kLinkOk);
  // Reliability is checked on the signal-to-noise example alone, counting hour and frequency pairs
  // above zero.
  int reliable = 0;
  for (int h = 0; h < kHourCount; ++h) {
    for (int f = 0; f < snr.frequencyCount(); ++f) reliable += snr.results().reliability[h][f] > 0;
  }
  EXPECT_GT(reliable, 0);
}

// A new link's ground lies inside the kernel's range (0.00001 to 5 S/m); 80 S/m does not,
// nor does its text fit the seven columns of the field: it is refused before the kernel.
TEST(LinkComputationTest, NewLinksGroundIsOneTheKernelAccepts) {
  ExampleCopies copies;
  const std::string path = copies.path(kLossExampleName);
  Link link;
  ASSERT_EQ(link.load(plat::SystemPath::fromText(path)), kLinkOk);
  link.setGroundWave(1);
  // Compares with a newly built Link, so the run below tests the default conductivity and not one
  // particular to the example.
  EXPECT_EQ(link.groundConductivity(), Link().groundConductivity());
  ASSERT_EQ(link.save(plat::SystemPath::fromText(path)), kLinkOk);
  std::string message;
  EXPECT_EQ(computeLinkFile(kKernel, kData, plat::SystemPath::fromText(path), message), Computation::done) << message;
  link.setGroundConductivity(80.0f);
  ASSERT_EQ(link.save(plat::SystemPath::fromText(path)), kLinkOk);
  EXPECT_EQ(computeLinkFile(kKernel, kData, plat::SystemPath::fromText(path), message), Computation::inputRefused);
  // The message is Latin-1, where \xE9 is an e with an acute accent.
  EXPECT_NE(message.find("conductivit\xE9 du sol 80.00000"), std::string::npos) << message;
}

TEST(LinkComputationTest, FailuresLeaveTheLinkFileAsItWas) {
  ExampleCopies copies;
  const std::string path = copies.path(kLossExampleName);
  Link link;
  ASSERT_EQ(link.load(plat::SystemPath::fromText(path)), kLinkOk);
  struct Case {
    const char* what;
    std::function<void(Link&)> change;
    plat::SystemPath kernel;
    Computation result;
    const char* messagePart;
  };
  // Some literals are split after \xE9 because a hexadecimal escape takes in all hex digits that
  // follow: in "cr\xE9ation" the a would become part of it. Two adjacent literals are joined only
  // after the escapes are read.
  const Case cases[] = {
      {"station not in the catalogue", [](Link& l) { l.receiver().station().setName("Atlantis"); }, kKernel,
       Computation::linkIncomplete,
       "V\xE9rifier la station de r\xE9"
       "ception\n"},
      {"kernel refuses the date",
       [](Link& l) {
         // The IR5 is set along with the year so that the calculation has an index for 1800 and
         // gets as far as the kernel, whose own error number is expected in the message.
         l.setYear(1800);
         l.setIr5(100);
       },
       kKernel, Computation::kernelFailed, "Erreur=1029"},
      {"kernel missing", [](Link&) {}, built("/kernel/no-such-ombrel"), Computation::kernelNotStarted,
       "Echec lors de la cr\xE9"
       "ation du processus"},
      {"catalogue antenna gone",
       [](Link& l) {
         // With the signal-to-noise method and no constant gain, the transmitter needs an antenna
         // from the catalogue.
         l.setMethod(kMethodSnr);
         l.transmitter().setConstantGain(0);
       },
       kKernel, Computation::linkIncomplete, "V\xE9rifier l'antenne d'\xE9mission\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts from the unmodified link, so one case's change doesn't leak into the next.
    Link changed = link;
    c.change(changed);
    ASSERT_EQ(changed.save(plat::SystemPath::fromText(path)), kLinkOk);
    // Read after the save: the reference is the altered link as the computation finds it.
    const std::string before = readFile(path);
    std::string message;
    EXPECT_EQ(computeLinkFile(c.kernel, kData, plat::SystemPath::fromText(path), message), c.result);
    EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
    EXPECT_EQ(readFile(path), before);
  }
  std::string missing;
  EXPECT_EQ(computeLinkFile(kKernel, built("/no-data"), plat::SystemPath::fromText(path), missing),
            Computation::linkIncomplete);
  const std::string first = "Le fichier suivant est introuvable : " + built("/no-data/antUITR.idx").shown();
  // Position 0 means the message begins with this line. The sol catalogue must be listed too, so
  // the report goes on past the first missing file, while a missing antPERSO is not reported.
  EXPECT_EQ(missing.find(first + "\n"), 0u) << missing;
  EXPECT_NE(missing.find("/no-data/sol\n"), std::string::npos);
  EXPECT_EQ(missing.find("antPERSO"), std::string::npos);

  // Comes last because it ruins the scratch copy. Forty bytes are too few for a link, and the
  // remains must be left as they are.
  const std::string cut = readFile(path).substr(0, 40);
  std::ofstream(path, std::ios::binary) << cut;
  std::string message;
  EXPECT_EQ(computeLinkFile(kKernel, kData, plat::SystemPath::fromText(path), message), Computation::linkUnreadable);
  EXPECT_EQ(readFile(path), cut);
}

// A link file, or a catalogue file of the data directory, whose place holds what is no
// regular file (a named pipe, a socket, a directory, a device) is refused at once: the link
// with the reason the system gives, a catalogue as a file that cannot be found. Nothing
// waits for a writer of the pipe.
TEST(LinkComputationTest, WhatIsNoRegularFileIsRefusedAtOnce) {
  ExampleCopies copies;
  const std::string link = copies.path(kLossExampleName);
  const std::string data = copies.path("data");
  // The catalogues are replaced one by one below, so this works on a copy and leaves the build's
  // own data alone.
  std::filesystem::copy(kData.bytes(), data);
  for (const SpecialKindCase& kind : kSpecialKinds) {
    SCOPED_TRACE(kind.name);
    PlantedSpecialFile planted(kind.kind, copies.path("special.lsn"));
    ASSERT_TRUE(planted.made());
    std::string message;
    EXPECT_EQ(computeLinkFile(kKernel, kData, plat::SystemPath::fromText(planted.path()), message),
              Computation::linkUnreadable);
    // The whole text is compared, with the system's reason for that kind of file at the end.
    EXPECT_EQ(message, "Ouverture du fichier \"" + planted.path() + "\" impossible (" +
                           plat::systemErrorText(kind.error) + ").");
    EXPECT_FALSE(planted.readerWaited());
  }
  for (const char* name : {"station", "ir5", "sol", "antUITR.idx", "antMesur.dat"}) {
    const std::string catalogue = data + "/" + name;
    const std::string saved = catalogue + ".saved";
    // Moves the real catalogue aside to free its name for the special files, and puts it back
    // after the last kind so that the next catalogue is again the only one at fault.
    std::filesystem::rename(catalogue, saved);
    for (const SpecialKindCase& kind : kSpecialKinds) {
      SCOPED_TRACE(std::string(name) + ", " + kind.name);
      const std::string before = readFile(link);
      PlantedSpecialFile planted(kind.kind, catalogue);
      ASSERT_TRUE(planted.made());
      std::string message;
      EXPECT_EQ(computeLinkFile(kKernel, plat::SystemPath::fromBytes(data), plat::SystemPath::fromText(link), message),
                Computation::linkIncomplete);
      // An exact match also shows that the intact catalogues are not reported.
      EXPECT_EQ(message,
                "Le fichier suivant est introuvable : " + plat::SystemPath::fromBytes(catalogue).shown() + "\n");
      EXPECT_EQ(readFile(link), before);
      EXPECT_FALSE(planted.readerWaited());
    }
    std::filesystem::rename(saved, catalogue);
  }
}

// Stand-ins for the kernel, each a script in a directory of its own whose "brak.ini"
// gives calculations a second to the one that never ends, and ample time to those
// that end by themselves, so that a loaded machine does not turn them into a timeout.
TEST(LinkComputationTest, AMisbehavingKernelIsNamedAndTheLinkFileKept) {
  ExampleCopies copies;
  const std::string path = copies.path(kLossExampleName);
  Link link;
  std::string output = kernelOutputFor(path, link);
  // Keeps the results but drops the end record and all after it. If the marker were not found,
  // substr would return the whole output; the size check below catches that.
  const std::string cutOutput = output.substr(0, output.find("#50\r\n"));
  ASSERT_NE(cutOutput.find("#40"), std::string::npos);
  ASSERT_LT(cutOutput.size(), output.size());
  struct Case {
    const char* what;
    const char* script;
    std::string messagePart;
    int limitSeconds;
  };
  // The scripts that end by themselves first drain their input, so that writing to them doesn't
  // break off early. With exec the sleep takes over the shell's process, so stopping that process
  // leaves no child behind. The relative name results.txt relies on the kernel being run in its
  // own directory.
  const Case cases[] = {
      {"killed by a signal", "cat >/dev/null\nkill -SEGV $$\n", "signal 11 SIGSEGV", 60},
      {"never ends", "exec sleep 1000\n",
       "Le noyau n'a pas termin\xE9 en 1 s (cl\xE9 \"delaiNoyau\" de la section HLV de brak.ini) : il a \xE9t\xE9 "
       "arr\xEAt\xE9",
       1},
      {"results without the end record", "cat >/dev/null\ncat results.txt\n",
       "R\xE9sultats du noyau incomplets : l'enregistrement de fin (#50 ... #95) manque, le noyau s'est "
       "arr\xEAt\xE9 avant la fin",
       60},
  };
  const std::string before = readFile(path);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string directory = copies.path("kernel");
    // The second and third cases find the directory already there, which is no error, and
    // overwrite its files.
    std::filesystem::create_directory(directory);
    std::ofstream(directory + "/brak.ini", std::ios::binary) << "[HLV]\r\ndelaiNoyau=" << c.limitSeconds << "\r\n";
    std::ofstream(directory + "/results.txt", std::ios::binary) << cutOutput;
    const std::string kernel = directory + "/ombrel";
    // The temporary stream is closed at the end of the statement; a script still open for writing
    // could not be executed.
    std::ofstream(kernel, std::ios::binary) << "#!/bin/sh\n" << c.script;
    std::filesystem::permissions(kernel, std::filesystem::perms::owner_all);
    std::string message;
    EXPECT_EQ(computeLinkFile(plat::SystemPath::fromText(kernel), kData, plat::SystemPath::fromText(path), message),
              Computation::kernelFailed);
    EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
    EXPECT_EQ(readFile(path), before);
  }
}

TEST(LinkComputationTest, AFailedSaveAndATooLargeFileSayWhy) {
  ExampleCopies copies;
  const std::string path = copies.path(kLossExampleName);
  const std::string before = readFile(path);
  std::string message;
  {
    // Half the present size is too little for the saved link, so writing fails partway. The block
    // ends the limit before the file is read back and enlarged below.
    FileSizeLimit limit(before.size() / 2);
    EXPECT_EQ(computeLinkFile(kKernel, kData, plat::SystemPath::fromText(path), message), Computation::notSaved);
  }
  EXPECT_NE(message.find(std::string("(") + std::strerror(EFBIG) + ")"), std::string::npos) << message;
  EXPECT_EQ(readFile(path), before);

  // One byte past the limit is the smallest size that must be refused.
  std::filesystem::resize_file(path, kMaxWholeFileBytes + 1);
  EXPECT_EQ(computeLinkFile(kKernel, kData, plat::SystemPath::fromText(path), message), Computation::linkUnreadable);
  EXPECT_EQ(message, "Le fichier \"" + path + "\" est trop grand pour un fichier de liaison.");
}

}  // namespace
