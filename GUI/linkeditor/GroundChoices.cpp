#include "GUI/linkeditor/GroundChoices.h"

#include "model/Catalogues.h"
#include "model/GroundType.h"

const char* const GroundChoices::kOther = "Autres";

GroundChoices GroundChoices::loaded() {
  GroundChoices choices{{kOther}, {nullptr}};
  for (const auto& entry : groundTypeTable().types()) {
    choices.labels.push_back(entry.second->name().c_str());
    choices.records.push_back(entry.second.get());
  }
  return choices;
}
