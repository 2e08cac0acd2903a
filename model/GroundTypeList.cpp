#include "model/GroundTypeList.h"

#include <fstream>
#include <memory>

int GroundTypeList::load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) {
    return -1;
  }
  types_.clear();
  int dropped = 0;
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    if (line.find_first_not_of(" \t") == std::string::npos) {
      continue;
    }
    auto type = std::make_unique<GroundType>();
    if (!type->readLine(line)) {
      ++dropped;
      continue;
    }
    const AppString name = type->name();
    types_.insert(name, std::move(type));
  }
  return dropped;
}
