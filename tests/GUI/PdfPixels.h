// The first page of a PDF file turned back into pixels by pdftoppm (poppler-utils) at
// 96 dots per inch, one pixel per logical unit of the printer port.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

struct PdfPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  static bool available() { return std::system("pdftoppm -v >/dev/null 2>&1") == 0; }

  // Renders the page into "<base>.ppm" beside the file and reads it; false when either fails.
  bool render(const std::string& pdf, const std::string& base) {
    const std::string command = "pdftoppm -r 96 -f 1 -singlefile '" + pdf + "' '" + base + "'";
    return std::system(command.c_str()) == 0 && read(base + ".ppm");
  }
  // A binary PPM of 8-bit channels.
  bool read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    in >> magic >> width >> height >> maximum;
    in.get();
    if (!in || magic != "P6" || maximum != 255 || width <= 0 || height <= 0 || width > 10000 || height > 10000)
      return false;
    rgb.resize(std::size_t(width) * std::size_t(height) * 3);
    in.read(reinterpret_cast<char*>(rgb.data()), std::streamsize(rgb.size()));
    return bool(in);
  }
  // (red, green, blue) packed as 0xRRGGBB.
  std::uint32_t at(int x, int y) const {
    const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
    return std::uint32_t(rgb[i]) << 16 | std::uint32_t(rgb[i + 1]) << 8 | rgb[i + 2];
  }
};
