#pragma once
// The ground a link end may take: "Autres" (typed conductivity and permittivity, no
// ground record) first, then every ground type of the loaded list in its order.

#include <vector>

class GroundType;

struct GroundChoices {
  static const char* const kOther;

  // The loaded list's choices: labels[i] names records[i] (none for "Autres").
  static GroundChoices loaded();

  std::vector<const char*> labels;
  std::vector<const GroundType*> records;
};
