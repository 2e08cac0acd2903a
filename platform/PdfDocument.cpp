#include "platform/PdfDocument.h"

#include <cairo-pdf.h>
#include <cairo.h>

namespace plat {

struct PdfDocument::Impl {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  bool ok = true;

  void release() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
    cr = nullptr;
    surface = nullptr;
  }
  void check() {
    if (cr && cairo_status(cr) != CAIRO_STATUS_SUCCESS) ok = false;
    if (surface && cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) ok = false;
  }
};

PdfDocument::PdfDocument() : impl_(std::make_unique<Impl>()) {}

PdfDocument::~PdfDocument() { close(); }

bool PdfDocument::open(const std::string& path, bool landscape) {
  close();
  width_ = landscape ? kA4HeightPoints : kA4WidthPoints;
  height_ = landscape ? kA4WidthPoints : kA4HeightPoints;
  impl_->ok = true;
  impl_->surface = cairo_pdf_surface_create(path.c_str(), width_, height_);
  impl_->cr = cairo_create(impl_->surface);
  impl_->check();
  if (!impl_->ok) impl_->release();
  return impl_->ok;
}

bool PdfDocument::isOpen() const { return impl_->cr != nullptr; }

bool PdfDocument::paintImage(const Image& image, const double matrix[6], bool dropWhite) {
  if (!isOpen()) return false;
  cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width(), image.height());
  if (cairo_surface_status(pixels) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(pixels);
    impl_->ok = false;
    return false;
  }
  cairo_surface_flush(pixels);
  unsigned char* data = cairo_image_surface_get_data(pixels);
  int stride = cairo_image_surface_get_stride(pixels);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride));
    for (int x = 0; x < image.width(); ++x) {
      std::uint32_t word = image.word(x, y) & 0x00FFFFFFu;
      row[x] = dropWhite && word == 0x00FFFFFFu ? 0u : (0xFF000000u | word);
    }
  }
  cairo_surface_mark_dirty(pixels);
  cairo_t* cr = impl_->cr;
  cairo_save(cr);
  cairo_matrix_t map;
  cairo_matrix_init(&map, matrix[0], matrix[1], matrix[2], matrix[3], matrix[4], matrix[5]);
  cairo_transform(cr, &map);
  cairo_set_source_surface(cr, pixels, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(pixels);
  impl_->check();
  return impl_->ok;
}

bool PdfDocument::showPage() {
  if (!isOpen()) return false;
  cairo_show_page(impl_->cr);
  impl_->check();
  return impl_->ok;
}

bool PdfDocument::close() {
  if (!isOpen()) return false;
  cairo_show_page(impl_->cr);
  impl_->check();
  cairo_surface_finish(impl_->surface);
  impl_->check();
  bool ok = impl_->ok;
  impl_->release();
  return ok;
}

}  // namespace plat
