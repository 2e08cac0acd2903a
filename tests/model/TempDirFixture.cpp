/*
 * Makes a uniquely named directory for a test, removes it with the object, and moves raw bytes to
 * and from files without translating line ends.
 */
#include "model/TempDirFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "hlv-model-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs a writable buffer ending in a zero
  // byte.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary directory");
  }
  path_ = name.data();
}

TempDir::~TempDir() {
  // With an error code remove_all reports failure without throwing, as a destructor must not
  // throw.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

size_t TempDir::entryCount() const {
  return static_cast<size_t>(
      std::distance(std::filesystem::directory_iterator(path_), std::filesystem::directory_iterator()));
}

std::string TempDir::read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void TempDir::write(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  EXPECT_TRUE(file.good()) << path;
}
