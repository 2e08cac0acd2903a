/*
 * Rearranges one month's coefficient maps into the value blocks of the kernel's ionospheric files.
 * The table in tsiTargets() gives the source arrays, sizes and solar form of each file;
 * tsiMonthBlock() fetches the arrays, checks the index vector against the sizes and writes the
 * elements row by row. The values pushed for an element must agree in number with
 * valuesPerElement(), from which blockSize() is derived.
 */
#include "tools/IonosphericMaps.h"

#include "tools/SourceError.h"

namespace kerneldata {

namespace {

constexpr int kLeadingValues = 10;
constexpr double kHighLevelR12 = 100.0;  // solar index of level 2 of the foF2 and M(3000)F2 maps

// The index vector must describe the map it comes with: the last function index of order 8
// is nG - 1, the harmonic count H gives nT = 2H + 1, and the indices never decrease.
void checkIndexVector(const CoefficientArray& vector, const TsiTarget& target, const std::string& file) {
  // Starting at 0 also refuses a negative first item. Repeated values pass, and after the loop
  // previous holds the ninth item.
  int previous = 0;
  for (int item = 1; item <= 9; ++item) {
    double value = vector.at({item});
    if (value != static_cast<int>(value) || value < previous)
      throw SourceError(file, vector.line, std::string("index vector ") + target.vectorName + " is not increasing");
    previous = static_cast<int>(value);
  }
  // For the foF2 map, with 76 functions and 13 time terms, the ninth item must be 75 and the tenth
  // 6.
  if (previous != target.functions - 1 || 2 * vector.at({10}) + 1 != target.timeTerms)
    throw SourceError(file, vector.line,
                      std::string("index vector ") + target.vectorName + " does not fit map " + target.arrayName);
}

// Source time term (1-based) that feeds target column j (1-based).
int sourceTerm(int column) {
  // The constant term stays first; columns 2, 3, 4, 5 then read terms 3, 2, 5, 4. An odd number of
  // time terms keeps the last pair complete.
  if (column == 1) return 1;
  return column % 2 == 0 ? column + 1 : column - 1;
}

}  // namespace

int TsiTarget::valuesPerElement() const {
  switch (form) {
    case SolarForm::Quadratic:
      return 3;
    case SolarForm::TwoLevels:
      return 2;
    default:
      return 1;
  }
}

// For the foF2 map this is 76 x 13 x 3 + 10 = 2974 values.
int TsiTarget::blockSize() const { return functions * timeTerms * valuesPerElement() + kLeadingValues; }

// The low and high sporadic-E entries name the same source arrays and differ only in file name and
// form.
const std::vector<TsiTarget>& tsiTargets() {
  static const std::vector<TsiTarget> targets = {
      {"uskfoF2.tsi", "if2", "xf2", 13, 76, SolarForm::Quadratic},
      {"uskM3.tsi", "ifm3", "xfm3", 9, 49, SolarForm::Quadratic},
      {"uskhpF.tsi", "ihpo2", "xhpo2", 9, 55, SolarForm::TwoLevels},
      {"uskEs10i.tsi", "iesu", "xesu", 5, 55, SolarForm::LowLevel},
      {"uskEs50i.tsi", "ies", "xes", 7, 61, SolarForm::LowLevel},
      {"uskEs90i.tsi", "iesl", "xesl", 5, 55, SolarForm::LowLevel},
      {"uskEs10s.tsi", "iesu", "xesu", 5, 55, SolarForm::HighLevel},
      {"uskEs50s.tsi", "ies", "xes", 7, 61, SolarForm::HighLevel},
      {"uskEs90s.tsi", "iesl", "xesl", 5, 55, SolarForm::HighLevel},
  };
  return targets;
}

std::vector<double> tsiMonthBlock(const TsiTarget& target, const CoefficientFile& source) {
  const CoefficientArray& vector = source.array(target.vectorName, {kLeadingValues});
  // The source has the time term as its first index, while the block keeps all time terms of one
  // function together.
  const CoefficientArray& map = source.array(target.arrayName, {target.timeTerms, target.functions, 2});
  checkIndexVector(vector, target, source.name());

  std::vector<double> block;
  block.reserve(static_cast<size_t>(target.blockSize()));
  for (int item = 1; item <= kLeadingValues; ++item) block.push_back(vector.at({item}));
  for (int row = 1; row <= target.functions; ++row) {
    for (int column = 1; column <= target.timeTerms; ++column) {
      int term = sourceTerm(column);
      double low = map.at({term, row, 1});
      double high = map.at({term, row, 2});
      switch (target.form) {
        case SolarForm::Quadratic:
          block.push_back(0.0);
          // With low 5 and high 9 the element is 0, 0.04, 5, which gives 7 at index 50.
          block.push_back((high - low) / kHighLevelR12);
          block.push_back(low);
          break;
        case SolarForm::TwoLevels:
          block.push_back(low);
          block.push_back(high);
          break;
        case SolarForm::LowLevel:
          block.push_back(low);
          break;
        case SolarForm::HighLevel:
          block.push_back(high);
          break;
      }
    }
  }
  return block;
}

}  // namespace kerneldata
