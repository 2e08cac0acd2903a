/*
 * Holds one byte per pixel for how far a shape covers it, and combines such masks. fromPath and
 * fromStroke set up a fill or a stroke and hand it to render, which draws it on a temporary cairo
 * surface and copies the bytes out. Masks keep drawing coordinates, so masks with different boxes
 * combine directly: reading outside a box gives 0 and writing there does nothing.
 */
#include "platform/Coverage.h"

#include <algorithm>

namespace plat {

Box inflate(const Box& box, int margin) {
  return Box{box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

Coverage::Coverage(const Box& box) : box_(box) {
  // An empty box may have crossed edges, and a negative width would turn into a huge size below.
  if (box_.isEmpty()) box_ = Box{};
  alpha_.assign(std::size_t(width()) * height(), 0);
}

void Coverage::subtract(const Coverage& other) {
  // A value other than 0 in the other mask clears the pixel fully, so a faint antialiased edge
  // cuts as much as a solid one.
  for (int y = box_.top; y < box_.bottom; ++y)
    for (int x = box_.left; x < box_.right; ++x)
      if (other.at(x, y)) set(x, y, 0);
}

void Coverage::intersect(const Coverage& other) {
  for (int y = box_.top; y < box_.bottom; ++y)
    for (int x = box_.left; x < box_.right; ++x) set(x, y, std::min(at(x, y), other.at(x, y)));
}

void Coverage::unite(const Coverage& other) {
  Box joined{std::min(box_.left, other.box_.left), std::min(box_.top, other.box_.top),
             std::max(box_.right, other.box_.right), std::max(box_.bottom, other.box_.bottom)};
  // An empty side must not stretch the joined box towards its own meaningless corner.
  if (box_.isEmpty()) joined = other.box_;
  if (other.box_.isEmpty()) joined = box_;
  Coverage result(joined);
  for (int y = joined.top; y < joined.bottom; ++y)
    for (int x = joined.left; x < joined.right; ++x) result.set(x, y, std::max(at(x, y), other.at(x, y)));
  *this = std::move(result);
}

namespace {

Coverage render(const Box& box, const std::function<void(cairo_t*)>& draw) {
  Coverage result(box);
  if (result.width() == 0 || result.height() == 0) return result;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, result.width(), result.height());
  cairo_t* cr = cairo_create(surface);
  // The path is in drawing coordinates: with box.left at 40, x 40 lands in column 0.
  cairo_translate(cr, -box.left, -box.top);
  draw(cr);
  cairo_destroy(cr);
  // Pending drawing must be finished before the bytes are read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Rows lie stride bytes apart, which can be more than the width.
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < result.height(); ++y)
    for (int x = 0; x < result.width(); ++x) result.set(box.left + x, box.top + y, data[std::size_t(y) * stride + x]);
  cairo_surface_destroy(surface);
  return result;
}

}  // namespace

Coverage Coverage::fromPath(const Box& box, const std::function<void(cairo_t*)>& path, bool winding, bool antialias) {
  return render(box, [&](cairo_t* cr) {
    cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    path(cr);
    cairo_fill(cr);
  });
}

Coverage Coverage::fromStroke(const Box& box, const std::function<void(cairo_t*)>& path, double width,
                              cairo_line_cap_t cap, cairo_line_join_t join, const std::vector<double>& dashes) {
  return render(box, [&](cairo_t* cr) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, cap);
    cairo_set_line_join(cr, join);
    if (!dashes.empty()) cairo_set_dash(cr, dashes.data(), int(dashes.size()), 0);
    path(cr);
    cairo_stroke(cr);
  });
}

}  // namespace plat
