// Computes a link file end to end, without any window:
//   hlv_compute_link <kernel program> <data directory> <link file>
// reads the link (".lsn"), checks it against the catalogues of the data directory,
// runs the kernel on its input text from the kernel's own directory (where the kernel's
// "brak.ini" names its data), reads the results into the link and saves it over the file.
// Exit status 0 when the link was computed and saved, else 1 with the reason on the
// standard error.

#include "model/Link.h"
#include "platform/FileSystem.h"
#include "tools/LinkComputation.h"

#include <iostream>
#include <string>

namespace {

// The system's texts are Latin-1; the terminal expects UTF-8.
std::string forTerminal(const std::string& latin1) {
  std::string text;
  for (unsigned char c : latin1) {
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else {
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: hlv_compute_link <kernel program> <data directory> <link file>\n";
    return 1;
  }
  std::string message;
  // The program's paths are Latin-1, as in the link's own files.
  if (computeLinkFile(plat::fromSystemPath(argv[1]), plat::fromSystemPath(argv[2]), plat::fromSystemPath(argv[3]),
                      message) != Computation::done) {
    std::cerr << "hlv_compute_link: " << argv[3] << ":\n" << forTerminal(message) << "\n";
    return 1;
  }
  std::cout << argv[3] << ": computed and saved\n";
  return 0;
}
