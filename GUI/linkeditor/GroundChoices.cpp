#include "GUI/linkeditor/GroundChoices.h"

#include "model/Catalogues.h"
#include "model/GroundType.h"
#include "model/ReadingOrder.h"

const char* const GroundChoices::kOther = "Autres";

GroundChoices GroundChoices::loaded() {
  std::vector<const GroundType*> types;
  for (const auto& entry : groundTypeTable().types()) types.push_back(entry.second.get());
  sortForReading(types, [](const GroundType* type) { return readingKey(type->name().str()); });
  GroundChoices choices{{kOther}, {nullptr}};
  for (const GroundType* type : types) {
    choices.labels.push_back(type->name().c_str());
    choices.records.push_back(type);
  }
  return choices;
}
