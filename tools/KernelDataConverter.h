#pragma once
// Makes the kernel's data directory from the public coefficient sources: the nine
// ionospheric maps, "rs.bin", "cGeomCor.bin", "Terre.bin" and the three noise files.
//
// Every source is read and every table computed before anything is written, so a missing,
// short or malformed source stops the run (SourceError naming file and line) with the data
// directory untouched. Each target is written under a temporary name in the data directory
// and renamed over the old file only once complete.

#include <string>
#include <vector>

namespace kerneldata {

class KernelDataConverter {
 public:
  KernelDataConverter(std::string sourceDirectory, std::string targetDirectory);

  // Source files, relative to the source directory.
  static std::vector<std::string> sourceFiles();
  // Target files, in the data directory.
  static std::vector<std::string> targetFiles();

  // Throws SourceError when a source is missing or wrong or a target cannot be written.
  void run() const;

 private:
  std::string source(const std::string& relative) const;
  std::string target(const std::string& name) const;

  std::string sourceDirectory_;
  std::string targetDirectory_;
};

}  // namespace kerneldata
