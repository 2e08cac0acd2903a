/*
 * Searches one table shared by all callers in order, so the earlier of two matching entries wins.
 */
#include "platform/Resources.h"

#include "platform/Text.h"

namespace plat {
namespace {

ResourceTable& currentTable() {
  static ResourceTable table = embeddedResources();
  return table;
}

}  // namespace

const ResourceEntry* findResource(const std::string& name, const std::string& type) {
  const ResourceTable& table = currentTable();
  for (std::size_t i = 0; i < table.count; ++i) {
    const ResourceEntry& entry = table.entries[i];
    if (equalIgnoringCase(name, entry.name) && equalIgnoringCase(type, entry.type)) return &entry;
  }
  return nullptr;
}

ResourceTable setResourceTable(ResourceTable table) {
  ResourceTable previous = currentTable();
  // Only the pointer and the count are copied: the entries must outlive their time as the current
  // table.
  currentTable() = table;
  return previous;
}

}  // namespace plat
