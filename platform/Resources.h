// Resources embedded in the program: named blobs of a type, made at build time
// from the files under data/ and looked up by name and type without regard to
// case.
#pragma once

#include <cstddef>
#include <string>

namespace plat {

struct ResourceEntry {
  const char* name;
  const char* type;
  const unsigned char* data;
  std::size_t size;
};

struct ResourceTable {
  const ResourceEntry* entries;
  std::size_t count;
};

// The table linked into the program.
ResourceTable embeddedResources();

// The blob of that name and type in the current table, or none.
const ResourceEntry* findResource(const std::string& name, const std::string& type);

// Replaces the table searched (tests use their own); answers the previous one.
ResourceTable setResourceTable(ResourceTable table);

}  // namespace plat
