/*
 * Keeps one table from file-name extension to reader function, made at the first registration and
 * deleted through ZamAtExit. A lookup walks the whole table and collects each reader whose
 * extension ends the name.
 */
#include "zamvistra/display/images/ZamBitmapReaders.h"

#include "zamvistra/display/internal/ZamAtExit.h"
#include "zamvistra/display/internal/ZamStringHashTable.h"

#include <cctype>
#include <cstring>
#include <list>
#include <string>

namespace {

struct Registry {
  ZamStringHashTable table{9};
  std::list<std::string> extensions;  // the table keeps pointers to these texts
};

Registry* registry = nullptr;

void deleteRegistry() {
  delete registry;
  // Back to null, so a later lookup finds nothing instead of using freed memory.
  registry = nullptr;
}

bool endsWithIgnoringCase(const char* name, const char* extension) {
  std::size_t nameLength = std::strlen(name);
  std::size_t extensionLength = std::strlen(extension);
  // The dot is not asked for: "a.bmp" and "xbmp" both match "bmp", but "bmp" alone does not.
  if (nameLength <= extensionLength) return false;
  const char* end = name + nameLength - extensionLength;
  for (std::size_t i = 0; i < extensionLength; ++i)
    if (std::tolower(static_cast<unsigned char>(end[i])) != std::tolower(static_cast<unsigned char>(extension[i])))
      return false;
  return true;
}

struct Search {
  const char* name;
  std::vector<ZamBitmapReader>* found;
};

void collect(ZamWord key, ZamWord value, void* argument) {
  auto* search = static_cast<Search*>(argument);
  if (endsWithIgnoringCase(search->name, reinterpret_cast<const char*>(key)))
    search->found->push_back(reinterpret_cast<ZamBitmapReader>(value));
}

}  // namespace

int ZamRegisterBitmapReader(const char* extension, ZamBitmapReader reader) {
  if (!extension || !*extension) return 0;
  if (!registry) {
    registry = new Registry;
    ZamAtExit(deleteRegistry);
  }
  if (registry->table.replace(reinterpret_cast<ZamWord>(extension), reinterpret_cast<ZamWord>(reader))) return 0;
  registry->extensions.emplace_back(extension);
  // The key must outlive the caller's text, so it points into the list's copy; list elements do
  // not move when others are added.
  registry->table.insert(reinterpret_cast<ZamWord>(registry->extensions.back().c_str()),
                         reinterpret_cast<ZamWord>(reader));
  return 1;
}

std::vector<ZamBitmapReader> ZamFindBitmapReaders(const char* name) {
  std::vector<ZamBitmapReader> found;
  if (!registry || !name) return found;
  Search search{name, &found};
  registry->table.mapHash(collect, &search);
  return found;
}
