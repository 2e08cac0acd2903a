/*
 * Checks a list of frequencies in its text form, one per line, and the file that holds it. The
 * tests write a plan as text, read text back into a plan that already holds a value, and compare
 * the two. A refused read must leave the old frequencies in place and name the bad line. The last
 * tests save and load through a temporary directory and make both operations fail.
 */
#include "model/FrequencyPlan.h"

#include "FileSizeLimit.h"
#include "TempDirFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sstream>

namespace {

const char kTwoLines[] =
    " 2.0 MHz       fr\xE9quence no 1\n"
    "12.5 MHz       fr\xE9quence no 2\n";

// The plan starts with 9.0, so a result of {9.0} proves that a refused read changed nothing, while
// an empty result proves that an empty text did replace it.
std::vector<float> readPlan(const std::string& text, int expected, int badLine = 0) {
  FrequencyPlan plan(std::vector<float>{9.0f});
  std::istringstream in(text);
  EXPECT_EQ(plan.read(in), expected);
  EXPECT_EQ(plan.badLine(), badLine);
  return plan.frequencies();
}

std::string lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "10.0\n";
  return text;
}

}  // namespace

TEST(FrequencyPlanTest, EachFrequencyIsOneLineWithItsNumber) {
  EXPECT_EQ(FrequencyPlan({2.0f, 12.5f}).text(), kTwoLines);
  EXPECT_EQ(FrequencyPlan({40.0f}).text(), "40.0 MHz       fr\xE9quence no 1\n");
  EXPECT_EQ(FrequencyPlan().text(), "");
  // A plan holds at most 39 frequencies: of the 45 given, the rest are dropped without an error.
  EXPECT_EQ(FrequencyPlan(std::vector<float>(45, 3.0f)).frequencies().size(), 39u);
}

TEST(FrequencyPlanTest, AnExportedPlanReadsBackTheSame) {
  std::vector<float> all;
  // Runs from 2.0 to 40.0, so a full plan and both ends of the accepted range go through the text.
  for (int i = 0; i < 39; ++i) all.push_back(2.0f + float(i));
  EXPECT_EQ(readPlan(FrequencyPlan(all).text(), FrequencyPlan::kOk), all);
}

TEST(FrequencyPlanTest, OnlyTheFirstFourCharactersOfALineCount) {
  // "12.25 MHz" gives 12.2 because the cut after four characters comes before the number is read,
  // so the 5 never counts towards rounding. Blank lines at the end are accepted.
  const struct {
    const char* text;
    std::vector<float> frequencies;
  } cases[] = {
      {"", {}},
      {"5\n6.0 and the rest\n", {5.0f, 6.0f}},
      {"12.25 MHz\r\n", {12.2f}},
      {" 2.0\n40.0\n\n  \n", {2.0f, 40.0f}},
      {"7.5", {7.5f}},
      {"  3 \n", {3.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<float> read = readPlan(c.text, FrequencyPlan::kOk);
    ASSERT_EQ(read.size(), c.frequencies.size());
    for (std::size_t i = 0; i < read.size(); ++i) EXPECT_NEAR(read[i], c.frequencies[i], 1e-5);
  }
  EXPECT_EQ(readPlan(lines(39), FrequencyPlan::kOk).size(), 39u);
  EXPECT_EQ(readPlan(lines(41), FrequencyPlan::kOk).size(), 39u);
}

TEST(FrequencyPlanTest, AFrequencyIsKeptToTheOneDecimalItIsWrittenWith) {
  // A tie goes up, 2.25 to 2.3. Rounding on reading is what lets the second pass through text()
  // compare equal exactly, without a tolerance.
  const struct {
    const char* text;
    float frequency;
  } cases[] = {{"4.03", 4.0f}, {"4.06", 4.1f}, {"2.25", 2.3f}, {"39.9", 39.9f}, {"  12", 12.0f}, {"2.04", 2.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<float> read = readPlan(c.text, FrequencyPlan::kOk);
    ASSERT_EQ(read, std::vector<float>{c.frequency});
    EXPECT_EQ(readPlan(FrequencyPlan(read).text(), FrequencyPlan::kOk), read);
  }
}

TEST(FrequencyPlanTest, APlanWithABadLineIsRefusedWholeAndTheLineNamed) {
  const struct {
    const char* text;
    int line;
  } cases[] = {
      {"1.9\n", 1},  {"10.0\n40.1\n", 2},   {"10.0\n 0.0\n", 2}, {"10.0\n12.0\nabcd\n", 3}, {"-2.0\n", 1},
      {"1..2\n", 1}, {"10.0\n\n12.0\n", 2}, {"1 2 \n", 1},       {"    \n5.0\n", 1},        {"5.0\n4O.0\n", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(readPlan(c.text, FrequencyPlan::kBadLine, c.line), std::vector<float>{9.0f});
  }
  const std::string longLine = "10.0\n" + std::string(70000, '0') + "\n";
  EXPECT_EQ(readPlan(longLine, FrequencyPlan::kBadLine, 2), std::vector<float>{9.0f});
}

TEST(FrequencyPlanTest, TheFileIsReplacedOnlyWhenWhole) {
  TempDir dir;
  const std::string path = dir.file("plan.frq");
  FrequencyPlan plan({2.0f, 12.5f});
  ASSERT_EQ(plan.save(plat::SystemPath::fromText(path)), FrequencyPlan::kOk);
  EXPECT_EQ(TempDir::read(path), kTwoLines);
  FrequencyPlan loaded;
  ASSERT_EQ(loaded.load(plat::SystemPath::fromText(path)), FrequencyPlan::kOk);
  EXPECT_EQ(loaded.frequencies(), (std::vector<float>{2.0f, 12.5f}));
  {
    // Ten bytes are fewer than one line of the plan, so this save must break off partway.
    FileSizeLimit limit(10);
    EXPECT_EQ(FrequencyPlan(std::vector<float>(39, 30.0f)).save(plat::SystemPath::fromText(path)),
              FrequencyPlan::kSaveFailed);
  }
  EXPECT_EQ(TempDir::read(path), kTwoLines);
  // One entry means that the failed save left no second file beside the plan.
  EXPECT_EQ(dir.entryCount(), 1u);
  EXPECT_EQ(plan.save(plat::SystemPath::fromText(dir.file("no-such-directory/plan.frq"))), FrequencyPlan::kSaveFailed);
}

TEST(FrequencyPlanTest, AFileThatCannotBeReadIsToldApart) {
  TempDir dir;
  FrequencyPlan plan({5.0f});
  // Cleared first, so that the ENOENT checked below can come only from this load.
  errno = 0;
  EXPECT_EQ(plan.load(plat::SystemPath::fromText(dir.file("absent.frq"))), FrequencyPlan::kCannotOpen);
  EXPECT_EQ(errno, ENOENT);
  // On POSIX systems a directory can be opened for reading, so it needs its own check to be
  // refused like an absent file.
  EXPECT_EQ(plan.load(plat::SystemPath::fromText(dir.path())), FrequencyPlan::kCannotOpen);
  EXPECT_EQ(plan.frequencies(), std::vector<float>{5.0f});
}
