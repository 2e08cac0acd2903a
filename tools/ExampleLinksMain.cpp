// Makes the example link files of a new installation from the sample catalogues:
//   hlv_example_links <data directory> <link directory>
// writes <link directory>/exemple-affaiblissement.lsn and exemple-signal-bruit.lsn, not
// yet computed. Exit status 1, with the reason on the standard error, when a catalogue
// lacks what the examples use or a file cannot be written.

#include "model/AntennaCatalogues.h"
#include "model/Catalogues.h"
#include "model/Link.h"
#include "platform/FileSystem.h"
#include "tools/ExampleLinks.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: hlv_example_links <data directory> <link directory>\n";
    return 1;
  }
  // The directories are kept as the system names them.
  const plat::SystemPath dataDirectory = plat::SystemPath::fromBytes(argv[1]);
  const plat::SystemPath linkDirectory = plat::SystemPath::fromBytes(argv[2]);
  const CatalogueLoading loading = loadCatalogues(dataDirectory);
  openAntennaCatalogues(dataDirectory);
  for (const std::string& path : loading.missingFiles) {
    std::cerr << "hlv_example_links: " << path << ": missing\n";
  }
  Link loss;
  Link signalToNoise;
  std::string error;
  if (!makeExampleLinks(loss, signalToNoise, error)) {
    std::cerr << "hlv_example_links: " << error << "\n";
    return 1;
  }
  for (const auto& [link, name] :
       {std::make_pair(&loss, kLossExampleName), std::make_pair(&signalToNoise, kSignalToNoiseExampleName)}) {
    const plat::SystemPath path = linkDirectory.joined(plat::SystemPath::fromText(name));
    if (link->save(path) != kLinkOk) {
      std::cerr << "hlv_example_links: " << path.bytes() << ": cannot be written\n";
      return 1;
    }
  }
  return 0;
}
