#include "platform/Resources.h"

#include <cctype>

namespace plat {
namespace {

bool sameIgnoringCase(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return i == a.size() && b[i] == '\0';
}

ResourceTable& currentTable() {
  static ResourceTable table = embeddedResources();
  return table;
}

}  // namespace

const ResourceEntry* findResource(const std::string& name, const std::string& type) {
  const ResourceTable& table = currentTable();
  for (std::size_t i = 0; i < table.count; ++i) {
    const ResourceEntry& entry = table.entries[i];
    if (sameIgnoringCase(name, entry.name) && sameIgnoringCase(type, entry.type)) return &entry;
  }
  return nullptr;
}

ResourceTable setResourceTable(ResourceTable table) {
  ResourceTable previous = currentTable();
  currentTable() = table;
  return previous;
}

}  // namespace plat
