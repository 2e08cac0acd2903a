// The whole text of a file, for the tests that check what was written; empty when the
// file cannot be read.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

inline std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
