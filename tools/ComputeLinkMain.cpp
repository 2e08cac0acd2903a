// Computes a link file end to end, without any window:
//   hlv_compute_link <kernel program> <data directory> <link file>
// reads the link (".lsn"), checks it against the catalogues of the data directory,
// runs the kernel on its input text from the kernel's own directory (where the kernel's
// "brak.ini" names its data), reads the results into the link and saves it over the file.
// Exit status 0 when the link was computed and saved, else 1 with the reason on the
// standard error.

#include "model/Link.h"
#include "platform/SystemPath.h"
#include "platform/Text.h"
#include "tools/LinkComputation.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: hlv_compute_link <kernel program> <data directory> <link file>\n";
    return 1;
  }
  std::string message;
  // The paths go back to the system as they were given, byte for byte.
  if (computeLinkFile(plat::SystemPath::fromBytes(argv[1]), plat::SystemPath::fromBytes(argv[2]),
                      plat::SystemPath::fromBytes(argv[3]), message) != Computation::done) {
    // The program's texts are Windows-1252; the terminal expects UTF-8.
    std::cerr << "hlv_compute_link: " << argv[3] << ":\n" << plat::toUtf8(message) << "\n";
    return 1;
  }
  std::cout << argv[3] << ": computed and saved\n";
  return 0;
}
