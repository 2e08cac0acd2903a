// The base of the ports that print: drawing goes to a page in memory whose
// pixels are logical units (one logical unit is one screen pixel, 1/96 inch
// on paper) and whose placement on the paper carries the port's transformer.
// A subclass owns the device that takes the finished pages.
#pragma once

#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/drawing/ZamTransformer.h"

#include <cstdint>
#include <memory>
#include <vector>

class ZamRegion;

class ZamDumpPort : public ZamPort {
 public:
  // Largest side of a page in memory, in logical units.
  static constexpr std::int32_t kMaxPageSide = 4096;

  explicit ZamDumpPort(ZamDisplay* display);
  ~ZamDumpPort() override;

  // 1 after a failure, or while no page is open.
  int isBad() const override;
  plat::Image* surface() override { return page_.get(); }
  void setContext(plat::DrawingContext* context) override;

  // Sets up the page for the paper size already known: the mapping of the
  // screen's size, no transformer, the area (none or width 0: the whole
  // page) as area and clip.
  int initDevice() override;
  int initDevice(const ZamRect* area);
  void endDump() override;
  // Clip to a rectangle (none or empty: the area) or to the union of a
  // region's non-empty rectangles, in logical units.
  void setClip(const ZamRect* rect) override;
  void setClip(const ZamRegion* region) override;
  // Drawing from now on lands on the paper where the transformer puts it
  // (none or the identity: at the screen's size from the paper's corner).
  virtual void setTransformer(const ZamTransformer* transformer);

  std::int32_t paperWidth() const { return paperWidth_; }
  std::int32_t paperHeight() const { return paperHeight_; }
  const ZamRect& area() const { return area_; }
  const ZamTransformer& mapping() const { return mapping_; }
  bool failed() const { return failed_; }

 protected:
  // The paper size in logical units.
  void setPaper(std::int32_t width, std::int32_t height);
  void setFailed() { failed_ = true; }
  // Hands the page drawn so far to the device (opaque: the first image of a
  // paper page, so its white is paper). False on failure.
  virtual bool paintPage(const plat::Image& page, const ZamTransformer& mapping, bool opaque);
  // Paints what was drawn and starts a fresh page image for the mapping.
  bool flushPage();
  // Drops the page image without painting it.
  void dropPage();
  void startPage();
  bool pageStarted() const { return opaque_; }

 private:
  void selectClip();

  ZamRect area_;
  std::vector<ZamRect> clip_;
  std::int32_t paperWidth_ = 0;
  std::int32_t paperHeight_ = 0;
  ZamTransformer mapping_;
  std::shared_ptr<plat::Image> page_;
  bool opaque_ = true;  // the next painted image is the first of its paper page
  bool failed_ = false;
};
