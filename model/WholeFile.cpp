#include "model/WholeFile.h"

#include <fstream>
#include <iterator>

bool readWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) {
    return false;
  }
  // A read error (a directory in the file's place, a failing disk) is thrown from inside
  // the stream buffer, past the stream's own state.
  try {
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    bytes.clear();
    return false;
  }
  return !file.bad();
}
