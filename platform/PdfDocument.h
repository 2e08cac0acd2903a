// A PDF file of A4 pages, each page painted from images of drawn pixels.
#pragma once

#include "platform/Image.h"

#include <memory>
#include <string>

namespace plat {

class PdfDocument {
 public:
  // A4 in points (1/72 inch).
  static constexpr double kA4WidthPoints = 595.2756;
  static constexpr double kA4HeightPoints = 841.8898;

  PdfDocument();
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // Creates the file (a system path); false when it cannot be written.
  bool open(const std::string& path, bool landscape);
  bool isOpen() const;
  double widthPoints() const { return width_; }
  double heightPoints() const { return height_; }

  // Paints the image on the current page through the affine map (xx, yx,
  // xy, yy, x0, y0) from pixel coordinates to points; pixels are squares
  // without smoothing. With dropWhite, white pixels leave the page as it is.
  bool paintImage(const Image& image, const double matrix[6], bool dropWhite);
  // Ends the current page and starts the next.
  bool showPage();
  // Ends the last page and writes the file; false when anything failed.
  bool close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  double width_ = 0;
  double height_ = 0;
};

}  // namespace plat
