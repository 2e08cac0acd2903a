/*
 * Builds the ground choices as two parallel arrays and matches a link's stored ground back to one
 * of the records.
 */
#include "GUI/linkeditor/GroundChoices.h"

#include "model/Catalogues.h"
#include "model/GroundType.h"

#include <cmath>

const char* const GroundChoices::kOther = "Autres";

GroundChoices GroundChoices::loaded() {
  GroundChoices choices{{kOther}, {nullptr}};
  for (const auto& entry : groundTypeTable().types()) {
    choices.labels.push_back(entry.second->name().c_str());
    // The table keeps ownership, so the choices must not outlive its entries.
    choices.records.push_back(entry.second.get());
  }
  return choices;
}

const GroundType* GroundChoices::shownAs(const std::vector<const GroundType*>& records, const AppString& name,
                                         float conductivity_s_per_m, int permittivity, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Rounding both sides hides digits the field cannot show: with 2 decimals, 0.031 and 0.03 both
  // give 3.
  const auto shown = [scale](double conductivity) { return std::llround(conductivity * scale); };
  // The null record of "Autres" is skipped; the first name match decides, even when its constants
  // differ.
  for (const GroundType* record : records)
    if (record != nullptr && record->name() == name)
      return shown(record->conductivity()) == shown(conductivity_s_per_m) && record->permittivity() == permittivity
                 ? record
                 : nullptr;
  return nullptr;
}
