#include "kernel/run/Ombrel.h"

#include "kernel/data/KernelDataFixture.h"
#include "kernel/run/RunDirectoryFixture.h"
#include "kernel/text/AntennaBlockFixture.h"

#include "NonRegularFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace kernel {
namespace {

using testfiles::joinLines;
using testfiles::readFile;
using testfiles::splitLines;

// Lines of the signal-to-noise fixture: transmitter kind at 25 (gain 26), receiver kind at 31
// (gain 32), end tag at 36; lines 6.. are the link.
constexpr int kTransmitterKind = 25;
constexpr int kReceiverKind = 31;

class LectureAntennesTest : public testfiles::RunDirectoryFixture {
 protected:
  void SetUp() override {
    RunDirectoryFixture::SetUp();
    link_ = splitLines(readFile(std::string(HLV_TEST_DATA_DIR) + "/kernel/link-sb.in"));
    testfiles::writeFile(dir_ + "/ant.txt", joinLines(testfiles::measuredBlock(2)));
  }
  // Replaces the kind and gain lines of one station with the given lines.
  static void setAntenna(std::vector<std::string>& lines, int kindLine, std::vector<std::string> antenna) {
    lines.erase(lines.begin() + kindLine, lines.begin() + kindLine + 2);
    lines.insert(lines.begin() + kindLine, antenna.begin(), antenna.end());
  }
  int run(const std::vector<std::string>& lines) {
    std::istringstream in(joinLines(lines));
    std::ostringstream out;
    int status = runOmbrel({}, in, out, testfiles::fixedEnvironment(dir_));
    output_ = splitLines(out.str());
    return status;
  }
  long count(const std::string& line) const { return std::count(output_.begin(), output_.end(), line); }
  std::string recordLine() const { return output_.size() >= 2 ? output_[output_.size() - 2] : ""; }

  std::vector<std::string> link_;
  std::vector<std::string> output_;
};

TEST_F(LectureAntennesTest, BlocksInTheInputFollowTheEndTag) {
  std::vector<std::string> lines = link_;
  setAntenna(lines, kReceiverKind, {"U", " ", "AN", " 45.0"});
  setAntenna(lines, kTransmitterKind, {"M", "", "0L"});
  for (const auto& block : {testfiles::measuredBlock(2), testfiles::ituBlock(3)})
    lines.insert(lines.end(), block.begin(), block.end());
  EXPECT_EQ(run(lines), 0) << recordLine();
  EXPECT_EQ(count("lecture antenne emission"), 1);
  EXPECT_EQ(count("lecture antenne reception"), 1);
}

TEST_F(LectureAntennesTest, AnAntennaFileIsReadOncePerDirection) {
  struct Case {
    const char* name;
    const char* orientation;
    bool reversed;  // the second link runs the other way
    long reads;
  };
  const Case cases[] = {
      {"same link", "0N", false, 1},
      {"reversed link, oriented to north", "0N", true, 2},
      {"reversed link, oriented along the link", "0L", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> first = link_;
    setAntenna(first, kTransmitterKind, {"M", dir_ + "/ant.txt", c.orientation});
    std::vector<std::string> second(first.begin() + 6, first.end());
    if (c.reversed) std::swap(second[16], second[23]);  // the two positions
    first.back() = "#90";
    first.insert(first.end(), second.begin(), second.end());
    EXPECT_EQ(run(first), 0) << recordLine();
    EXPECT_EQ(count("lecture antenne emission"), c.reads);
    EXPECT_EQ(count("lecture antenne reception"), 2);  // constant gain: set for every link
  }
}

TEST_F(LectureAntennesTest, APropagationLossLinkInBetweenForgetsTheAntennaFile) {
  // The loss link sets both antennas to constant gain: the third link must read its file
  // again rather than keep that constant gain.
  std::vector<std::string> first = link_;
  setAntenna(first, kTransmitterKind, {"M", dir_ + "/ant.txt", "0L"});
  const std::vector<std::string> signalToNoise(first.begin() + 6, first.end());
  const std::vector<std::string> af = splitLines(readFile(std::string(HLV_TEST_DATA_DIR) + "/kernel/link-af.in"));
  std::vector<std::string> lines = first;
  lines.back() = "#90";
  lines.insert(lines.end(), af.begin() + 6, af.end());
  lines.back() = "#90";
  lines.insert(lines.end(), signalToNoise.begin(), signalToNoise.end());
  EXPECT_EQ(run(lines), 0) << recordLine();
  EXPECT_EQ(count("lecture antenne emission"), 2);
}

TEST_F(LectureAntennesTest, FileFailuresEndTheRun) {
  std::vector<std::string> lines = link_;
  setAntenna(lines, kReceiverKind, {"M", dir_ + "/none.txt", "0L"});
  EXPECT_EQ(run(lines), 1);
  EXPECT_EQ(recordLine(), "Zolmar : Erreur=1200 (erreur ouverture :" + dir_ + "/none.txt)");

  // Whatever stands in the file's place and is no regular file is a file that cannot be
  // opened: refused at once, a named pipe never waited on.
  for (const SpecialKindCase& c : kSpecialKinds) {
    SCOPED_TRACE(c.name);
    PlantedSpecialFile planted(c.kind, dir_ + "/special.txt");
    ASSERT_TRUE(planted.made());
    lines = link_;
    setAntenna(lines, kReceiverKind, {"M", planted.path(), "0L"});
    EXPECT_EQ(run(lines), 1);
    EXPECT_EQ(recordLine(), "Zolmar : Erreur=1200 (erreur ouverture :" + planted.path() + ")");
    EXPECT_FALSE(planted.readerWaited());
  }

  testfiles::writeFile(dir_ + "/ant.txt", joinLines(testfiles::ituBlock(2)));
  lines = link_;
  setAntenna(lines, kTransmitterKind, {"M", dir_ + "/ant.txt", "0L"});
  EXPECT_EQ(run(lines), 1);
  EXPECT_EQ(recordLine(), "readAnt : Erreur=1113 (type antenne U different du fichier de parametre)");
}

}  // namespace
}  // namespace kernel
