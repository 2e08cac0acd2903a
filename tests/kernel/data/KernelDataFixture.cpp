/*
 * Builds the input of a kernel run in a test's directory: data files, a settings file and a run
 * environment. The directory must exist first, since the writers create files but no directories.
 * writeSettings and fixedEnvironment use the same path, dir/brak.ini, so both need the same dir.
 * The noise maps are put together here as raw bytes, the other data files through the layout
 * module. A failed ASSERT in a void helper ends only that helper, so its caller still goes on to
 * the next file.
 */
#include "kernel/data/KernelDataFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace kernel {
namespace testfiles {

std::string makeTemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ombrel-test-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so pattern itself then holds the new
  // directory's name.
  char* made = mkdtemp(pattern.data());
  EXPECT_NE(made, nullptr);
  return pattern;
}

void writeUskFile(const std::string& path, const UskDimensions& dims, const std::string& tag, double value) {
  std::vector<double> block(static_cast<std::size_t>(dims.blockSize()), 0.0);
  for (int c = 0; c < dims.nC; ++c) block[c] = c + 1;  // leading values: 1, 2, ..., nC
  // The rest of the block is groups of k values. blockSize() - nC must be a multiple of k, because
  // the inner loop writes a whole group without checking the end. With k = 3 and value = 2 a group
  // is 0, 0, 2.
  for (std::size_t n = dims.nC; n < block.size(); n += dims.k) {
    // Constant in IR5: a = 0, b = 0, c = value; p = q = value; or the value itself.
    for (int v = 0; v < dims.k; ++v) block[n + v] = (dims.k == 3 && v < 2) ? 0.0 : value;
  }
  std::vector<std::vector<double>> months(kMonths, block);
  ASSERT_TRUE(layout::writeUskFile(path, dims, months, tag));
}

void writeDataDirectory(const std::string& dir, const std::string& tag, double value) {
  auto grid = std::make_unique<grilleGeomCor>();
  const float stored = static_cast<float>(value);  // the grid holds the file's 32-bit reals
  for (auto& row : grid->point)
    for (auto& point : row) point = {stored, stored};
  ASSERT_TRUE(layout::writeGeomCorFile(dir + "/cGeomCor.bin", *grid, tag));

  auto terre = std::make_unique<grilleTerre>();
  // The constant term alone gives the same ground class everywhere: 1.0 gives class 5.
  terre->cosinus[0][0] = value;
  ASSERT_TRUE(layout::writeTerreFile(dir + "/Terre.bin", *terre, tag));

  auto months = std::make_unique<std::array<tableRS, kMonths>>();
  for (tableRS& month : *months)
    for (auto& dipClass : month.valeur)
      for (auto& hour : dipClass)
        for (double& v : hour) v = value;
  ASSERT_TRUE(layout::writeRsFile(dir + "/rs.bin", *months, tag));

  writeUskFile(dir + "/uskfoF2.tsi", kUskFoF2, tag, value);
  writeUskFile(dir + "/uskM3.tsi", kUskM3, tag, value);
  writeUskFile(dir + "/uskhpF.tsi", kUskHpF, tag, value);
  for (const char* suffix : {"i", "s"}) {
    writeUskFile(dir + "/uskEs10" + suffix + ".tsi", kUskEs1090, tag, value);
    writeUskFile(dir + "/uskEs50" + suffix + ".tsi", kUskEs50, tag, value);
    writeUskFile(dir + "/uskEs90" + suffix + ".tsi", kUskEs1090, tag, value);
  }

  // Quiet noise maps, no atmospheric noise anywhere: every real of every month's record
  // is 0 (four zero bytes), after the record's tag.
  const struct {
    const char* name;
    std::size_t recordBytes;
  } noiseFiles[] = {{"/no1m3223.bin", 11188}, {"/nofr3223.bin", 676}, {"/nodp3223.bin", 484}};
  for (const auto& file : noiseFiles) {
    std::string bytes;
    // The tag is padded with spaces or cut to four characters to keep the record length: 11188
    // bytes are 4 of tag and 2796 reals.
    for (int month = 0; month < kMonths; ++month)
      bytes += (tag + "    ").substr(0, 4) + std::string(file.recordBytes - 4, '\0');
    writeFile(dir + file.name, bytes);
  }
}

std::string writeSettings(const std::string& dir, const std::string& kernelPath,
                          const std::vector<std::string>& linesBefore) {
  std::string text;
  for (const std::string& line : linesBefore) text += line + "\r\n";
  text += "noyauPath=" + kernelPath + "\r\n";
  writeFile(dir + "/brak.ini", text);
  return dir + "/brak.ini";
}

RunEnvironment fixedEnvironment(const std::string& dir, std::vector<std::string> variables) {
  RunEnvironment env;
  env.settingsFile = dir + "/brak.ini";
  env.seconds = [] { return 1000L; };
  env.localDate = [] { return std::string(kFixedDate); };
  // The closure shares ownership of the strings, so the pointers it returns stay valid while any
  // copy of it lives.
  auto values = std::make_shared<std::vector<std::string>>(std::move(variables));
  env.getenv = [values](const char* name) -> const char* {
    // With the "=" in the prefix, asking for "HOM" does not match "HOME=x". The first match wins,
    // and "NAME=" gives an empty string, not null.
    std::string prefix = std::string(name) + "=";
    for (const std::string& v : *values)
      if (v.compare(0, prefix.size(), prefix) == 0) return v.c_str() + prefix.size();
    return nullptr;
  };
  return env;
}

std::string joinLines(const std::vector<std::string>& lines, const char* end) {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

// Only CR LF ends a line; a lone LF stays inside it. "a\r\n\r\nb" gives "a", "" and "b", while a
// final CR LF adds no empty line.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// A file that cannot be opened reads as an empty string, with no test failure. Binary mode keeps
// CR LF as written.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(static_cast<bool>(out));
}

}  // namespace testfiles
}  // namespace kernel
