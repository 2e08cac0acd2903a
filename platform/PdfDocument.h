// A PDF file of A4 pages drawn as shapes, text and pictures: what a drawing context
// traces on a printer page lands on the paper as vector paths and searchable text in
// the screen's fonts (embedded), and only bitmaps stay pixels.
#pragma once

#include "platform/ReaderWait.h"
#include "platform/SystemPath.h"
#include "platform/VectorPage.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class PdfDocument : public VectorPage {
 public:
  // A4 in points (1/72 inch).
  static constexpr double kA4WidthPoints = 595.2756;
  static constexpr double kA4HeightPoints = 841.8898;

  // How long a named pipe's reader (or a device) may take none of the bytes before the
  // print fails: a reader that stops reading never holds the program longer.
  static constexpr std::chrono::milliseconds kStallLimit{2000};
  // How long in all a print may wait for such a reader to take its bytes: one that keeps
  // taking a few now and then, never stopping for the stall limit, holds the program no
  // longer either.
  static constexpr std::chrono::milliseconds kWaitLimit{5000};

  // The limits are counted on the wait's clock (none: the system's, SystemReaderWait).
  explicit PdfDocument(std::chrono::milliseconds stallLimit = kStallLimit,
                       std::chrono::milliseconds waitLimit = kWaitLimit, ReaderWait* wait = nullptr);
  ~PdfDocument() override;
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // Starts the file: its pages are written under a temporary name beside it
  // (TemporaryFile.h), which takes the path's place once the document closes well; a
  // regular file the user may not write is refused. A device (/dev/full), a named pipe or
  // anything else that is no regular file is written as it is; a named pipe only while a
  // reader holds it (with none it is refused, ENXIO, rather than waited on), a reader
  // that goes away fails the document (EPIPE), so does one that takes nothing for the
  // stall limit (ETIMEDOUT), and one that has the document wait for it longer than the
  // wait limit in all (ETIME). False, with errno set, when it cannot be created.
  bool open(const SystemPath& path, bool landscape);
  bool isOpen() const;
  double widthPoints() const { return width_; }
  double heightPoints() const { return height_; }

  // Where device units land on the paper: the affine map (xx, yx, xy, yy, x0, y0) from
  // device units to points, from the top left corner of the page. The identity until set.
  void setDeviceMatrix(const double matrix[6]);

  void setClip(const std::vector<std::vector<Box>>& clip) override;
  void fill(const Trace& path, bool winding, const Paint& paint) override;
  void stroke(const Trace& path, const Stroke& stroke) override;
  void text(const Font& font, const std::vector<PlacedGlyph>& glyphs, ColorRef color) override;
  void image(const Image& pixels, const Box& part, int x, int y,
             const std::vector<std::uint8_t>* coverage = nullptr) override;

  // Ends the current page and starts the next; false when anything failed on the way.
  bool showPage();
  // Ends the last page and writes the file; false, with errno set, when anything failed on
  // the way (a full disk may refuse only the last bytes): the temporary file is then removed
  // and the path left as it was.
  bool close();
  // Why the document failed, as an errno value (ENOSPC: the disk is full), 0 while it has
  // not; kept once it is closed.
  int error() const;
  // Ends the document without writing the file: only its temporary file is removed, and
  // whatever the path names is left alone (a device, an earlier file, or one that has taken
  // the path's place since).
  void discard();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  double width_ = 0;
  double height_ = 0;
};

}  // namespace plat
