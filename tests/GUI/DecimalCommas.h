// The texts of a panel that write a number with a decimal comma ("5,0"): its message
// labels, text fields (those of spin boxes too) and table cells.
// A window of the program writes its numbers as its fields read them, with a point.
#pragma once

#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include <regex>
#include <string>
#include <vector>

namespace decimal {

inline void keepIfComma(const char* text, std::vector<std::string>& found) {
  static const std::regex comma("[0-9],[0-9]");
  if (text != nullptr && std::regex_search(text, comma)) found.push_back(text);
}

inline void commasOf(ZamGraphic* object, std::vector<std::string>& found) {
  if (auto* label = dynamic_cast<ZamMessageLabel*>(object)) keepIfComma(label->getLabel(), found);
  if (auto* field = dynamic_cast<ZamTextField*>(object)) keepIfComma(field->getLabel(), found);
  if (auto* box = dynamic_cast<ZamSpinBox*>(object))
    for (std::size_t i = 0; i < box->getObjectCount(); ++i) commasOf(box->getObject(i), found);
  if (auto* table = dynamic_cast<ZamMatrix*>(object))
    for (std::uint16_t row = 0; row < table->rowCount(); ++row)
      for (std::uint16_t column = 0; column < table->columnCount(); ++column)
        if (ZamAbstractMatrixItem* item = table->getItem(column, row)) keepIfComma(item->getLabel(), found);
}

inline std::vector<std::string> commas(ZamGadgetContainer* panel) {
  std::vector<std::string> found;
  for (ZamGraphic* object : panel->getObjects()) commasOf(object, found);
  return found;
}

}  // namespace decimal
