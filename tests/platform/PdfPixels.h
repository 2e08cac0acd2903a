// A PDF file read back by poppler-utils: its first page turned into pixels by pdftoppm
// (at 96 dots per inch one pixel per logical unit of the printer port), its text by
// pdftotext and the list of its pictures by pdfimages.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

struct PdfPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  static bool available() {
    return std::system("pdftoppm -v >/dev/null 2>&1") == 0 && std::system("pdftotext -v >/dev/null 2>&1") == 0 &&
           std::system("pdfimages -v >/dev/null 2>&1") == 0;
  }

  // Renders the page into "<base>.ppm" beside the file and reads it; false when either
  // fails. Without smoothing every pixel is either inside a shape or outside it.
  bool render(const std::string& pdf, const std::string& base, bool smooth = true) {
    const std::string command = std::string("pdftoppm -r 96 -f 1 -singlefile ") +
                                (smooth ? "" : "-aa no -aaVector no ") + "'" + pdf + "' '" + base + "'";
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

  // The text of every page as Latin-1, in reading order ("" when pdftotext fails).
  static std::string textOf(const std::string& pdf, const std::string& encoding = "Latin1") {
    const std::string out = pdf + ".txt";
    const std::string command = "pdftotext -enc " + encoding + " -layout '" + pdf + "' '" + out + "'";
    if (std::system(command.c_str()) != 0) return "";
    std::ifstream in(out, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  struct Picture {
    int width = 0;
    int height = 0;
  };
  // The pictures of every page with their sizes in pixels; one of -1 x -1 when pdfimages
  // fails.
  static std::vector<Picture> picturesOf(const std::string& pdf) {
    const std::string out = pdf + ".images";
    const std::string command = "pdfimages -list '" + pdf + "' > '" + out + "'";
    if (std::system(command.c_str()) != 0) return {Picture{-1, -1}};
    std::ifstream in(out);
    std::vector<Picture> pictures;
    std::string line;
    for (int row = 0; std::getline(in, line); ++row) {
      if (row < 2) continue;  // the heading and its underline
      std::istringstream fields(line);
      std::string page, number, type;
      Picture picture;
      if (fields >> page >> number >> type >> picture.width >> picture.height) pictures.push_back(picture);
    }
    return pictures;
  }
};
