// A whole kernel run in process, through the kernel's own entry point, on the build's
// data directory. The input is the text after the header: the header is the harness's
// own, with its three file lines blank, and every debugging option "D" is turned into
// "F", so that the run writes nothing but its standard output. Every run, refused or
// not, ends with its end record.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "kernel/run/Ombrel.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// The link sections with no debugging option left: the line after a tag line keeps its
// method but gets the option "F" where it asked for "D" (and its debug file).
std::string withoutDebugging(const std::string& links) {
  std::string text = links;
  bool afterTag = false;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    if (afterTag && end - at >= 2 && text[at + 1] == 'D') text[at + 1] = 'F';
    afterTag = text[at] == '#';
    at = end + 1;
  }
  return text;
}

kernel::RunEnvironment environment() {
  kernel::RunEnvironment env = kernel::RunEnvironment::system();
  env.settingsFile = HLV_KERNEL_SETTINGS;
  env.seconds = [] { return 0L; };
  env.localDate = [] { return std::string("Thu Jan  1 00:00:00 1970"); };
  env.getenv = [](const char*) -> const char* { return nullptr; };
  return env;
}

}  // namespace

HLV_FUZZ_TARGET(KernelRun) {
  static const kernel::RunEnvironment env = environment();
  std::istringstream in("#10\nFUZZ\n#11\n\n\n\n" + withoutDebugging(fuzz::text(data, size)));
  std::ostringstream out;
  const int status = kernel::runOmbrel({}, in, out, env);
  const std::string output = out.str();
  // The run ends with its end record, and its status is 0 or 1.
  static const std::string kEnd = "#95\r\n";
  if (output.size() < kEnd.size() || output.compare(output.size() - kEnd.size(), kEnd.size(), kEnd) != 0) std::abort();
  if (status != 0 && status != 1) std::abort();
  return 0;
}
