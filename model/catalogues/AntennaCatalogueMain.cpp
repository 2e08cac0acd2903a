// Builds the sample antenna catalogues from their readable sources:
//   antenna_catalogues <source directory> <output directory>
// (AntennaCatalogues.h). Ends with status 1, saying why on standard error, when a source
// is damaged or a file cannot be written; the build then leaves no catalogue file.

#include "AntennaCatalogues.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: antenna_catalogues <source directory> <output directory>\n");
    return 2;
  }
  // The directories are kept as the system names them.
  std::string error;
  if (!buildAntennaCatalogues(plat::SystemPath::fromBytes(argv[1]), plat::SystemPath::fromBytes(argv[2]), error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
