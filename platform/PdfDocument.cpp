#include "platform/PdfDocument.h"

#include "platform/FontImpl.h"
#include "platform/IgnoredSigpipe.h"
#include "platform/Image.h"
#include "platform/TemporaryFile.h"
#include "platform/Text.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>

namespace plat {

namespace {

void setColour(cairo_t* cr, ColorRef color) {
  cairo_set_source_rgb(cr, redOf(color) / 255.0, greenOf(color) / 255.0, blueOf(color) / 255.0);
}

// A 0xAARRGGBB word as cairo stores it: each colour premultiplied by the alpha.
std::uint32_t premultiplied(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  if (alpha == 255) return argb;
  auto channel = [alpha](std::uint32_t value) { return (value * alpha + 127) / 255; };
  return alpha << 24 | channel(argb >> 16 & 255) << 16 | channel(argb >> 8 & 255) << 8 | channel(argb & 255);
}

// An image surface of the words, rows of width; none when cairo cannot make one.
cairo_surface_t* surfaceOf(int width, int height, const std::function<std::uint32_t(int, int)>& argbAt) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
    for (int x = 0; x < width; ++x) row[x] = premultiplied(argbAt(x, y));
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

// The first value of base + k x 8 at or before the value.
double stepBefore(double value, double base) { return base + 8 * std::floor((value - base) / 8); }

// Hatch lines through the middles of the pixels the hatch takes (a pixel x, y of the
// period, from the origin, on rows 7, columns 7, x = y or x + y = 7), over the clip.
void traceHatch(cairo_t* cr, int hatch, Point origin) {
  double left, top, right, bottom;
  cairo_clip_extents(cr, &left, &top, &right, &bottom);
  const bool rows = hatch == kHatchHorizontal || hatch == kHatchCross;
  const bool columns = hatch == kHatchVertical || hatch == kHatchCross;
  // Any other style crosses the diagonals, as the pixels do.
  const bool falling = hatch == kHatchFDiagonal || hatch > kHatchCross;
  const bool rising = hatch == kHatchBDiagonal || hatch > kHatchCross;
  if (rows)
    for (double y = stepBefore(top, origin.y + 7.5); y <= bottom + 1; y += 8) {
      cairo_move_to(cr, left - 1, y);
      cairo_line_to(cr, right + 1, y);
    }
  if (columns)
    for (double x = stepBefore(left, origin.x + 7.5); x <= right + 1; x += 8) {
      cairo_move_to(cr, x, top - 1);
      cairo_line_to(cr, x, bottom + 1);
    }
  // Lines x - y = c falling to the right and x + y = c rising, through pixel middles.
  if (falling)
    for (double c = stepBefore(left - bottom, origin.x - origin.y); c <= right - top + 8; c += 8) {
      cairo_move_to(cr, left - 1, left - 1 - c);
      cairo_line_to(cr, right + 1, right + 1 - c);
    }
  if (rising)
    for (double c = stepBefore(left + top, origin.x + origin.y + 8); c <= right + bottom + 8; c += 8) {
      cairo_move_to(cr, left - 1, c - left + 1);
      cairo_line_to(cr, right + 1, c - right - 1);
    }
}

// Writes every byte to a descriptor that does not wait for room (a named pipe, a device):
// while its reader takes nothing, waits for room, but never longer than the stall limit
// since the last byte went, nor past the end of the time the print may wait. 0 when every
// byte went, else why not (ETIMEDOUT: the reader stopped taking them; ETIME: it takes them
// too slowly for the print to end in time).
int writeWithin(int fd, const unsigned char* data, std::size_t length, std::chrono::milliseconds stallLimit,
                std::chrono::steady_clock::time_point end, ReaderWait& wait) {
  auto deadline = wait.now() + stallLimit;
  while (length > 0) {
    const ssize_t written = ::write(fd, data, length);
    if (written > 0) {
      data += written;
      length -= std::size_t(written);
      deadline = wait.now() + stallLimit;
      continue;
    }
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return errno;
    const bool stalls = deadline <= end;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>((stalls ? deadline : end) - wait.now());
    if (left.count() <= 0) return stalls ? ETIMEDOUT : ETIME;
    if (!wait.forRoom(fd, left)) return errno;
  }
  return 0;
}

ReaderWait& systemWait() {
  static SystemReaderWait system;
  return system;
}

}  // namespace

struct PdfDocument::Impl {
  Impl(std::chrono::milliseconds stall, std::chrono::milliseconds limit, ReaderWait& reader)
      : stallLimit(stall), waitLimit(limit), wait(reader) {}
  // The file is opened here, not by cairo, so that errno still tells why when it cannot be.
  std::FILE* file = nullptr;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  bool ok = true;
  int error = 0;
  // Where a regular file's pages are written until they take its place; none for a device
  // or a named pipe, written as it is.
  std::unique_ptr<TemporaryFile> temporary;
  cairo_matrix_t device;
  std::vector<std::vector<Box>> clip;
  // How long a named pipe's reader or a device may take nothing before the print fails,
  // and how long in all the print may wait for it.
  std::chrono::milliseconds stallLimit;
  std::chrono::milliseconds waitLimit;
  // The clock they are counted on, and the wait for room.
  ReaderWait& wait;
  // How long the print has waited for it so far: the program's own drawing between two
  // writes is no wait.
  std::chrono::steady_clock::duration waited{};

  static cairo_status_t write(void* closure, const unsigned char* data, unsigned int length) {
    Impl* impl = static_cast<Impl*>(closure);
    if (impl->temporary) {
      if (std::fwrite(data, 1, length, impl->file) == length) return CAIRO_STATUS_SUCCESS;
      impl->fail(errno);
      return CAIRO_STATUS_WRITE_ERROR;
    }
    // A pipe whose reader has gone refuses the bytes (EPIPE), one whose reader stopped
    // reading takes none (ETIMEDOUT), and one that reads too slowly would hold the program
    // for as long as it likes (ETIME): the print fails with that reason, and the program
    // goes on.
    IgnoredSigpipe quiet;
    const auto started = impl->wait.now();
    const int reason = writeWithin(::fileno(impl->file), data, length, impl->stallLimit,
                                   started + (impl->waitLimit - impl->waited), impl->wait);
    impl->waited += impl->wait.now() - started;
    if (reason == 0) return CAIRO_STATUS_SUCCESS;
    impl->fail(reason);
    return CAIRO_STATUS_WRITE_ERROR;
  }
  // The first failure is the one told: what follows it is its consequence.
  void fail(int reason) {
    ok = false;
    if (error == 0) error = reason != 0 ? reason : EIO;
  }
  // Opens the file to write: a device, a named pipe or anything else that is no regular
  // file (which cannot be renamed over) as it is, and else a temporary file beside it.
  bool create(const SystemPath& path) {
    struct stat status;
    if (::stat(path.bytes().c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return openAsItIs(path.bytes());
    temporary = std::make_unique<TemporaryFile>(path);
    if (temporary->descriptor() < 0) return false;
    return adopt(temporary->descriptor());
  }
  // A named pipe is opened without waiting for a reader: with none, the system refuses it
  // (ENXIO) instead of holding the program in the opening for ever. With one, the writes
  // do not wait either: each waits for room only as long as the reader keeps taking bytes
  // and the print's time to wait lasts (write), and the stream has no buffer of its own,
  // so that every write happens there.
  bool openAsItIs(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    if (!adopt(fd)) return false;
    std::setvbuf(file, nullptr, _IONBF, 0);
    return true;
  }
  // The written stream over the descriptor, which it closes; false, the descriptor closed,
  // when none can be made.
  bool adopt(int fd) {
    file = ::fdopen(fd, "wb");
    if (file == nullptr) {
      const int reason = errno;
      ::close(fd);
      errno = reason;
    }
    return file != nullptr;
  }
  // The written pages are on the disk before they take the file's place.
  void sync() {
    if (std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0) fail(errno);
  }
  // Closes the file; a failure to write its last bytes is kept.
  void release() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
    if (file != nullptr && std::fclose(file) != 0) fail(errno);
    cr = nullptr;
    surface = nullptr;
    file = nullptr;
  }
  // The temporary file takes the file's place when every page was written; else it goes,
  // and nothing else does.
  void finish() {
    if (temporary && ok && !temporary->replaceTarget()) fail(errno);
    temporary.reset();
  }
  void check() {
    if (cr) check(cairo_status(cr));
    if (surface) check(cairo_surface_status(surface));
  }
  // A write that failed told why first; else cairo ran out of memory, or failed for a
  // reason of its own.
  void check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS) fail(status == CAIRO_STATUS_NO_MEMORY ? ENOMEM : EIO);
  }
  // Every drawing happens in device units, inside the clip, and leaves the context as
  // it found it.
  void begin() {
    cairo_save(cr);
    cairo_transform(cr, &device);
    for (const std::vector<Box>& boxes : clip) {
      cairo_new_path(cr);
      for (const Box& b : boxes)
        if (!b.isEmpty()) cairo_rectangle(cr, b.left, b.top, b.right - b.left, b.bottom - b.top);
      cairo_clip(cr);
    }
    cairo_new_path(cr);
  }
  void end() {
    cairo_new_path(cr);
    cairo_restore(cr);
    check();
  }
};

PdfDocument::PdfDocument(std::chrono::milliseconds stallLimit, std::chrono::milliseconds waitLimit, ReaderWait* wait)
    : impl_(std::make_unique<Impl>(stallLimit, waitLimit, wait != nullptr ? *wait : systemWait())) {
  cairo_matrix_init_identity(&impl_->device);
}

PdfDocument::~PdfDocument() { close(); }

bool PdfDocument::open(const SystemPath& path, bool landscape) {
  close();
  width_ = landscape ? kA4HeightPoints : kA4WidthPoints;
  height_ = landscape ? kA4WidthPoints : kA4HeightPoints;
  impl_->ok = true;
  impl_->error = 0;
  impl_->waited = {};
  impl_->clip.clear();
  cairo_matrix_init_identity(&impl_->device);
  if (!impl_->create(path)) {
    impl_->fail(errno);
    impl_->temporary.reset();
    return false;
  }
  impl_->surface = cairo_pdf_surface_create_for_stream(&Impl::write, impl_.get(), width_, height_);
  impl_->cr = cairo_create(impl_->surface);
  impl_->check();
  if (!impl_->ok) {
    impl_->release();
    impl_->temporary.reset();
    errno = impl_->error;
  }
  return impl_->ok;
}

bool PdfDocument::isOpen() const { return impl_->cr != nullptr; }

void PdfDocument::setDeviceMatrix(const double matrix[6]) {
  cairo_matrix_init(&impl_->device, matrix[0], matrix[1], matrix[2], matrix[3], matrix[4], matrix[5]);
}

void PdfDocument::setClip(const std::vector<std::vector<Box>>& clip) { impl_->clip = clip; }

void PdfDocument::fill(const Trace& path, bool winding, const Paint& paint) {
  if (!isOpen() || !path) return;
  cairo_t* cr = impl_->cr;
  impl_->begin();
  path(cr);
  cairo_set_fill_rule(cr, winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  if (paint.hatch >= 0) {
    // Lines, not a tile: sharp at any size and with nothing of the page covered between.
    cairo_clip(cr);
    traceHatch(cr, paint.hatch, paint.origin);
    cairo_set_line_width(cr, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    setColour(cr, paint.color);
    cairo_stroke(cr);
    impl_->end();
    return;
  }
  cairo_pattern_t* tiles = nullptr;
  cairo_surface_t* tile = nullptr;
  if (paint.isTile()) {
    tile = surfaceOf(paint.tileWidth, paint.tileHeight,
                     [&](int x, int y) { return paint.tile[std::size_t(y) * std::size_t(paint.tileWidth) + x]; });
    if (tile == nullptr) impl_->ok = false;
  }
  if (tile != nullptr) {
    tiles = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(tiles, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(tiles, CAIRO_FILTER_NEAREST);
    cairo_matrix_t placed;
    cairo_matrix_init_translate(&placed, -paint.origin.x, -paint.origin.y);
    cairo_pattern_set_matrix(tiles, &placed);
    cairo_set_source(cr, tiles);
  } else {
    setColour(cr, paint.color);
  }
  if (!paint.isTile() || tiles != nullptr) cairo_fill(cr);
  impl_->end();
  if (tiles) cairo_pattern_destroy(tiles);
  if (tile) cairo_surface_destroy(tile);
}

void PdfDocument::stroke(const Trace& path, const Stroke& stroke) {
  if (!isOpen() || !path) return;
  cairo_t* cr = impl_->cr;
  impl_->begin();
  path(cr);
  cairo_set_line_width(cr, stroke.width);
  cairo_set_line_cap(cr, stroke.cap == Stroke::kRoundCap    ? CAIRO_LINE_CAP_ROUND
                         : stroke.cap == Stroke::kSquareCap ? CAIRO_LINE_CAP_SQUARE
                                                            : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, stroke.join == Stroke::kRoundJoin   ? CAIRO_LINE_JOIN_ROUND
                          : stroke.join == Stroke::kBevelJoin ? CAIRO_LINE_JOIN_BEVEL
                                                              : CAIRO_LINE_JOIN_MITER);
  cairo_set_dash(cr, stroke.dashes.data(), int(stroke.dashes.size()), 0);
  setColour(cr, stroke.color);
  cairo_stroke(cr);
  impl_->end();
}

void PdfDocument::text(const Font& font, const std::vector<PlacedGlyph>& glyphs, ColorRef color) {
  const Font::Impl* face = font.impl();
  if (!isOpen() || glyphs.empty() || face == nullptr || face->scaled == nullptr) return;
  cairo_t* cr = impl_->cr;
  impl_->begin();
  // The face and size of the screen font, turned as it is; the places come from its
  // hinted advances, so that the text takes the room it was measured to take.
  cairo_set_font_face(cr, face->face);
  cairo_matrix_t size;
  cairo_scaled_font_get_font_matrix(face->scaled, &size);
  cairo_set_font_matrix(cr, &size);
  std::string utf8;
  std::vector<cairo_glyph_t> placed;
  std::vector<cairo_text_cluster_t> clusters;
  for (const PlacedGlyph& g : glyphs) {
    const std::size_t before = utf8.size();
    appendUtf8(utf8, g.codepoint);
    placed.push_back(cairo_glyph_t{face->glyphOf(g.codepoint), g.x, g.y});
    clusters.push_back(cairo_text_cluster_t{int(utf8.size() - before), 1});
  }
  setColour(cr, color);
  cairo_show_text_glyphs(cr, utf8.data(), int(utf8.size()), placed.data(), int(placed.size()), clusters.data(),
                         int(clusters.size()), cairo_text_cluster_flags_t(0));
  impl_->end();
}

void PdfDocument::image(const Image& pixels, const Box& part, int x, int y, const std::vector<std::uint8_t>* coverage) {
  if (!isOpen()) return;
  const int width = part.right - part.left, height = part.bottom - part.top;
  if (width <= 0 || height <= 0) return;
  if (coverage != nullptr && coverage->size() != std::size_t(width) * std::size_t(height)) return;
  cairo_surface_t* surface = surfaceOf(width, height, [&](int i, int j) -> std::uint32_t {
    const int px = part.left + i, py = part.top + j;
    if (!pixels.contains(px, py)) return 0;
    const std::uint32_t alpha = coverage ? (*coverage)[std::size_t(j) * std::size_t(width) + i] : 255u;
    return (opaqueArgb(pixels.getPixel(px, py)) & 0x00FFFFFFu) | alpha << 24;
  });
  if (surface == nullptr) {
    impl_->ok = false;
    return;
  }
  cairo_t* cr = impl_->cr;
  impl_->begin();
  cairo_set_source_surface(cr, surface, x, y);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, x, y, width, height);
  cairo_fill(cr);
  impl_->end();
  cairo_surface_destroy(surface);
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
  if (impl_->temporary && impl_->ok) impl_->sync();
  impl_->release();
  impl_->finish();
  if (!impl_->ok) errno = impl_->error;
  return impl_->ok;
}

int PdfDocument::error() const { return impl_->error; }

void PdfDocument::discard() {
  impl_->release();
  impl_->temporary.reset();
}

}  // namespace plat
