// The labels of a menu's items in order, "-" for an item without one (a separator).
#pragma once

#include "zamvistra/menus/ZamAbstractMenu.h"

#include <string>
#include <vector>

inline std::vector<std::string> menuLabelsOf(const ZamAbstractMenu& menu) {
  std::vector<std::string> labels;
  for (const char* label : menu.getLabels()) labels.push_back(label ? label : "-");
  return labels;
}
