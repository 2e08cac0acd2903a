// One damaged kernel data file: a copy of the build's data directory where a few bytes of
// one file are overwritten at any offset, then a whole kernel run in process on a fixed
// link (signal-to-noise with reliability and the ground wave over a path of several hops,
// so that every file is read and used) of the month and IR5 the input chooses. Input:
// byte 0 the file, bytes 1-4 the offset (little-endian, taken modulo the file's size),
// byte 5 the month, byte 6 the IR5, then up to 8 bytes written at the offset. The run ends
// with its end record; refused, it names a data file's error code, never another.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "kernel/run/Ombrel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kFiles[] = {"rs.bin",       "cGeomCor.bin", "Terre.bin",    "uskfoF2.tsi",  "uskM3.tsi",
                              "uskhpF.tsi",   "uskEs10i.tsi", "uskEs50i.tsi", "uskEs90i.tsi", "uskEs10s.tsi",
                              "uskEs50s.tsi", "uskEs90s.tsi", "nodp3223.bin", "nofr3223.bin", "no1m3223.bin"};
constexpr std::size_t kFileCount = sizeof kFiles / sizeof kFiles[0];
constexpr std::size_t kHeaderBytes = 7;
constexpr std::size_t kMostPatchBytes = 8;

std::string dataFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void replace(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) std::abort();
}

// The kernel directory of this process: its settings file and a copy of the build's data,
// whose untouched files stay in memory to be put back after each run.
struct KernelCopy {
  fs::path directory;
  std::vector<std::string> originals;

  KernelCopy() {
    char name[] = "/tmp/hlv-kernel-data-XXXXXX";
    if (::mkdtemp(name) == nullptr) std::abort();
    directory = name;
    const fs::path source = fs::path(HLV_KERNEL_SETTINGS).parent_path() / "data";
    fs::create_directory(directory / "data");
    for (const char* file : kFiles) {
      originals.push_back(dataFileBytes(source / file));
      if (originals.back().empty()) std::abort();  // the build's data is missing
      replace(directory / "data" / file, originals.back());
    }
    replace(directory / "brak.ini", "noyauPath=" + directory.string() + "\n");
  }
  ~KernelCopy() {
    std::error_code ignored;
    fs::remove_all(directory, ignored);
  }
};

kernel::RunEnvironment copyEnvironment(const KernelCopy& copy) {
  kernel::RunEnvironment env = kernel::RunEnvironment::system();
  env.settingsFile = (copy.directory / "brak.ini").string();
  env.seconds = [] { return 0L; };
  env.localDate = [] { return std::string("Thu Jan  1 00:00:00 1970"); };
  env.getenv = [](const char*) -> const char* { return nullptr; };
  return env;
}

// Paris - Dakar (about 4200 km): two hops at least, with their ground reflections.
std::string linkText(int month, int ir5) {
  char date[32];
  std::snprintf(date, sizeof date, "2026 %02d\r\n%3d\r\n", month, ir5);
  return std::string("#10\r\nFUZZ\r\n#11\r\n\r\n\r\n\r\n#12\r\nSB\r\nF\r\n#13\r\nDonnees\r\n") + date +
         "12\r\n 2\r\n50 90\r\n 10\r\n 3000\r\nG\r\n0.01000 30\r\n"
         "#14\r\n 48.85    2.35\r\n  10.000\r\n 0.0\r\nC\r\n  0\r\n"
         "#15\r\n 14.69  -17.44\r\nC\r\n 3.0\r\nC\r\n  2\r\n"
         "#16\r\n  3\r\n 5.0 10.0 15.0\r\n#91\r\n";
}

// The code of the run's end record ("routine : Erreur=code message"), or -1.
int endRecordCode(const std::string& output) {
  const std::size_t at = output.rfind(" : Erreur=");
  if (at == std::string::npos) return -1;
  return std::atoi(output.c_str() + at + 10);
}

}  // namespace

HLV_FUZZ_TARGET(KernelData) {
  static const KernelCopy copy;
  static const kernel::RunEnvironment env = copyEnvironment(copy);
  if (size < kHeaderBytes) return 0;
  const std::size_t file = data[0] % kFileCount;
  const std::string& original = copy.originals[file];
  const std::uint32_t offset = std::uint32_t(data[1]) | std::uint32_t(data[2]) << 8 | std::uint32_t(data[3]) << 16 |
                               std::uint32_t(data[4]) << 24;
  const int month = data[5] % 12 + 1;
  const int ir5 = data[6] % 251;
  std::string damaged = original;
  const std::size_t at = offset % damaged.size();
  const std::size_t length = std::min({size - kHeaderBytes, kMostPatchBytes, damaged.size() - at});
  damaged.replace(at, length, reinterpret_cast<const char*>(data + kHeaderBytes), length);
  const fs::path path = copy.directory / "data" / kFiles[file];
  replace(path, damaged);

  std::istringstream in(linkText(month, ir5));
  std::ostringstream out;
  const int status = kernel::runOmbrel({}, in, out, env);
  replace(path, original);
  const std::string output = out.str();
  static const std::string kEnd = "#95\r\n";
  if (output.size() < kEnd.size() || output.compare(output.size() - kEnd.size(), kEnd.size(), kEnd) != 0)
    fuzz::fail("the run did not end with its end record", output);
  const int code = endRecordCode(output);
  const bool dataFileCode = code >= 2000 && code <= 3999;
  if ((status == 0) != (code == 0) || (status != 0 && !dataFileCode))
    fuzz::fail("a damaged data file ended the run with another code", output);
  return 0;
}
