#include "zamvistra/menus/internal/ZamDropDownLabels.h"

#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueInterface.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"

namespace {

struct LabelSymbols {
  ZamSymbol* count = ZamGetSymbol("count", 1);
  ZamSymbol* labels = ZamGetSymbol("labels", 1);
  ZamSymbol* subMenu = ZamGetSymbol("subMenu", 1);
};

const LabelSymbols& symbols() {
  static const LabelSymbols s;
  return s;
}

}  // namespace

std::vector<std::string> ZamDropDownLabels::read(ZamInputFile& input, std::uint32_t count, const char* owner) {
  if (count > kMostLabels) {
    ZamWarning("%s: %s labels are too many", owner, std::to_string(count).c_str());
    count = 0;
  }
  std::vector<std::string> labels(count);
  for (std::string& label : labels)
    if (!input.readQuoted(label)) break;
  return labels;
}

std::vector<const char*> ZamDropDownLabels::pointers(const std::vector<std::string>& labels) {
  std::vector<const char*> list;
  for (const std::string& label : labels) list.push_back(label.c_str());
  return list;
}

bool ZamDropDownLabels::query(ZamValue& value, const std::vector<const char*>& labels, ZamValueInterface* subMenu) {
  const LabelSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.count) {
    value = std::uint32_t(labels.size());
  } else if (name == s.labels) {
    value.setStringArray(std::uint16_t(labels.size()), labels.data());
  } else if (name == s.subMenu) {
    if (subMenu != nullptr) value.setObject(subMenu, subMenu->getClassInfo());
  } else {
    return false;
  }
  return true;
}

bool ZamDropDownLabels::apply(ZamValue& value, const Setter& setLabels, bool& handled) {
  const LabelSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  handled = true;
  if (name == s.labels) {
    std::uint16_t count = 0;
    char** texts = value.toStringArray(&count);
    setLabels(texts, count);
    ZamFreeStringArray(texts, count);
    return true;
  }
  if (name == s.count || name == s.subMenu) return false;
  handled = false;
  return false;
}
