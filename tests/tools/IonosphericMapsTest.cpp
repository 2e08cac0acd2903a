/*
 * Checks how monthly coefficient maps become the blocks of the kernel's .tsi files. A synthetic
 * month is built in memory whose values encode their own level, function and time term, so a wrong
 * index shows up as a recognisable wrong number. The tests look at block sizes, at the order and
 * combination of terms inside a block, and at index vectors that contradict their map.
 */
#include "tools/IonosphericMaps.h"

#include "tools/SourceError.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace kerneldata {
namespace {

// A month file holding one map of each target with value 1000 l + 100 g + t at (t, g, l),
// and the given index vector for all of them.
std::string sourceText(const std::string& vectorOf55 = "10 34 46 52 54 54 54 54 54 2") {
  std::ostringstream text;
  text << "month = 1 ITU Ionospheric coefficients\n";
  const char* vectors[][2] = {{"if2", "11 35 53 63 67 69 71 73 75 6"},
                              {"ifm3", "6 22 34 40 44 46 48 48 48 4"},
                              {"ihpo2", "10 30 38 46 54 54 54 54 54 4"},
                              {"ies", "10 36 50 56 58 60 60 60 60 3"}};
  std::set<std::string> written;
  for (const TsiTarget& target : tsiTargets()) {
    // Targets may share an array, as the two Es50 files do by taking one level each, so an array
    // already written is skipped.
    if (!written.insert(target.arrayName).second) continue;
    // The caller's vector goes to the maps of 55 functions and 5 time terms; the loop below
    // replaces it for maps whose vector name has an entry of its own.
    std::string vector = target.functions == 55 && target.timeTerms == 5 ? vectorOf55 : "";
    for (auto& v : vectors)
      if (v[0] == std::string(target.vectorName)) vector = v[1];
    text << target.vectorName << "(10)\n" << vector << "\n";
    text << target.arrayName << "(" << target.timeTerms << "," << target.functions << ",2)\n";
    for (int l = 1; l <= 2; ++l)
      for (int g = 1; g <= target.functions; ++g)
        for (int t = 1; t <= target.timeTerms; ++t) text << " " << 1000 * l + 100 * g + t << "\n";
  }
  return text.str();
}

const TsiTarget& targetNamed(const std::string& name) {
  for (const TsiTarget& target : tsiTargets())
    if (target.fileName == name) return target;
  throw std::runtime_error("no target " + name);
}

TEST(IonosphericMapsTest, BlockSizesMatchTheKernelFiles) {
  struct Case {
    const char* file;
    int size;
  };
  // A size is 10 index values plus parameters x time terms x functions: 10 + 3 x 13 x 76 = 2974
  // for foF2, 10 + 2 x 9 x 55 = 1000 for h'F, 10 + 7 x 61 = 437 for uskEs50s.
  const Case cases[] = {{"uskfoF2.tsi", 2974}, {"uskM3.tsi", 1333},   {"uskhpF.tsi", 1000},
                        {"uskEs10i.tsi", 285}, {"uskEs50s.tsi", 437}, {"uskEs90s.tsi", 285}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(targetNamed(c.file).blockSize(), c.size);
  }
  EXPECT_EQ(tsiTargets().size(), 9u);
}

TEST(IonosphericMapsTest, HarmonicPairsAreSwappedAndLevelsFormTheIr5Law) {
  CoefficientFile source(SourceText("COEFF01W.txt", sourceText()));
  // foF2, row 2: columns 1..5 take source terms 1, 3, 2, 5, 4; a = 0, b = (L2 - L1) / 100, c = L1.
  std::vector<double> block = tsiMonthBlock(targetNamed("uskfoF2.tsi"), source);
  ASSERT_EQ(block.size(), 2974u);
  EXPECT_EQ(block[0], 11.0);
  EXPECT_EQ(block[9], 6.0);
  const int terms[] = {1, 3, 2, 5, 4};
  for (int column = 1; column <= 5; ++column) {
    SCOPED_TRACE(column);
    // Skips the 10 index values, then one whole row of 13 columns with three parameters apiece;
    // column 1 of row 2 therefore starts at 10 + 3 x 13 = 49.
    size_t at = 10 + 3 * ((2 - 1) * 13 + (column - 1));
    EXPECT_EQ(block[at], 0.0);
    EXPECT_DOUBLE_EQ(block[at + 1], 10.0);  // (2000 - 1000) / 100
    // Column 2 holds term 3 of function 2 at level 1, that is 1203; the same term at level 2 is
    // 2203.
    EXPECT_EQ(block[at + 2], 1000 + 200 + terms[column - 1]);
  }
  // h'F: p = level 1, q = level 2.
  std::vector<double> hpF = tsiMonthBlock(targetNamed("uskhpF.tsi"), source);
  EXPECT_EQ(hpF[10 + 2 * 2], 1000 + 100 + 2);  // row 1, column 3 holds term 2
  EXPECT_EQ(hpF[10 + 2 * 2 + 1], 2000 + 100 + 2);
  // Sporadic E: one level per file.
  EXPECT_EQ(tsiMonthBlock(targetNamed("uskEs50i.tsi"), source)[10 + 7 + 1], 1000 + 200 + 3);
  EXPECT_EQ(tsiMonthBlock(targetNamed("uskEs50s.tsi"), source)[10 + 7 + 1], 2000 + 200 + 3);
}

TEST(IonosphericMapsTest, IndexVectorMustFitItsMap) {
  // A map of 55 functions needs 54 as its ninth value, and five time terms are two harmonics and a
  // constant, so the tenth must be 2. The three vectors break the ninth value, the tenth and the
  // rising order (34, then 30).
  const char* vectors[] = {"10 34 46 52 54 54 54 54 53 2", "10 34 46 52 54 54 54 54 54 3",
                           "10 34 30 52 54 54 54 54 54 2"};
  for (const char* vector : vectors) {
    SCOPED_TRACE(vector);
    // Built outside EXPECT_THROW: the refusal must come from making the block, not from opening
    // the text.
    CoefficientFile source(SourceText("COEFF01W.txt", sourceText(vector)));
    EXPECT_THROW(tsiMonthBlock(targetNamed("uskEs10i.tsi"), source), SourceError);
  }
}

}  // namespace
}  // namespace kerneldata
