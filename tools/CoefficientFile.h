#pragma once
// One month's file of ITU-R ionospheric and noise coefficients ("COEFFmmW.txt"): a title
// line "month = m ...", then named Fortran arrays, each a line "name(d1,d2,...)" followed by
// its values, several a line, first index varying fastest.

#include "tools/SourceText.h"

#include <string>
#include <vector>

namespace kerneldata {

struct CoefficientArray {
  std::string name;
  std::vector<int> dimensions;
  std::vector<double> values;  // Fortran order: the first index varies fastest
  int line = 0;                // line of the array's name, for messages

  // Value at 1-based Fortran indices (as many as dimensions).
  double at(std::initializer_list<int> index) const;
};

class CoefficientFile {
 public:
  // Reads and parses the file; throws SourceError naming file and line.
  static CoefficientFile read(const std::string& path);
  explicit CoefficientFile(const SourceText& text);

  const std::string& name() const { return name_; }
  int month() const { return month_; }
  // The array of that name with the given dimensions; throws SourceError when it is
  // absent or has other dimensions.
  const CoefficientArray& array(const std::string& arrayName, const std::vector<int>& dimensions) const;

 private:
  std::string name_;
  int month_ = 0;
  std::vector<CoefficientArray> arrays_;
};

}  // namespace kerneldata
