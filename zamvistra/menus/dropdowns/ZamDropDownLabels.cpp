/*
 * Reads quoted labels from a panel file and carries label arrays between gadgets and property
 * values.
 */
#include "zamvistra/menus/internal/ZamDropDownLabels.h"

#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueInterface.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"

std::vector<std::string> ZamDropDownLabels::read(ZamInputFile& input, std::uint32_t count, const char* owner) {
  if (count > kMostLabels) {
    ZamWarning("%s: %s labels are too many", owner, std::to_string(count).c_str());
    count = 0;
  }
  // The vector gets its full size before reading. If the second of 3 labels fails to read, there
  // are still 3 entries, and those not read stay empty.
  std::vector<std::string> labels(count);
  for (std::string& label : labels)
    if (!input.readQuoted(label)) break;
  return labels;
}

std::vector<const char*> ZamDropDownLabels::pointers(const std::vector<std::string>& labels) {
  std::vector<const char*> list;
  // The pointers lead into the given strings, so they hold only while that vector lives unchanged.
  for (const std::string& label : labels) list.push_back(label.c_str());
  return list;
}

void ZamDropDownLabels::queryLabels(ZamValue& value, const std::vector<const char*>& labels) {
  value.setStringArray(std::uint16_t(labels.size()), labels.data());
}

void ZamDropDownLabels::applyLabels(ZamValue& value, const Setter& setLabels) {
  std::uint16_t count = 0;
  char** texts = value.toStringArray(&count);
  setLabels(texts, count);
  // The array is freed as soon as the setter returns, so the setter must not keep pointers into
  // it.
  ZamFreeStringArray(texts, count);
}

void ZamDropDownLabels::querySubMenu(ZamValue& value, ZamValueInterface* subMenu) {
  if (subMenu != nullptr) value.setObject(subMenu, subMenu->getClassInfo());
}
