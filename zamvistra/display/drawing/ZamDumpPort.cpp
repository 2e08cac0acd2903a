/*
 * Keeps each page as a white in-memory image and hands it to paintPage together with the mapping
 * from logical units to paper. initDevice resets the state and starts a page, setTransformer
 * flushes the current page and starts another under the new mapping, and endDump drops the page
 * without painting it. A failed flush sets failed_, which makes setTransformer do nothing until
 * initDevice clears it.
 */
#include "zamvistra/display/internal/ZamDumpPort.h"

#include "platform/DrawingContext.h"
#include "platform/Image.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamRegion.h"

#include <algorithm>
#include <cmath>

ZamDumpPort::ZamDumpPort(ZamDisplay* display) : ZamPort(display, 0, 0) {}

ZamDumpPort::~ZamDumpPort() { dropPage(); }

int ZamDumpPort::isBad() const { return failed_ || !page_ ? 1 : 0; }

void ZamDumpPort::setContext(plat::DrawingContext* context) {
  ZamPort::setContext(context);
  // clip_ outlasts a single context, so it is applied again to each new one.
  if (context) selectClip();
}

void ZamDumpPort::setPaper(std::int32_t width, std::int32_t height) {
  paperWidth_ = width;
  paperHeight_ = height;
}

int ZamDumpPort::initDevice() { return initDevice(&area_); }

int ZamDumpPort::initDevice(const ZamRect* area) {
  failed_ = false;
  area_ = area && area->width > 0 ? *area : ZamRect{0, 0, 0, 0};
  clip_.clear();
  if (area_.width > 0) clip_.push_back(area_);
  mapping_ = ZamTransformer();
  opaque_ = true;
  startPage();
  return 1;
}

void ZamDumpPort::endDump() {
  dropPage();
  clip_.clear();
  mapping_ = ZamTransformer();
}

// A null or empty rectangle falls back to the area given to initDevice; without an area clip_
// stays empty and selectClip removes the clip.
void ZamDumpPort::setClip(const ZamRect* rect) {
  clip_.clear();
  if (rect && !rect->isEmpty())
    clip_.push_back(*rect);
  else if (area_.width > 0)
    clip_.push_back(area_);
  selectClip();
}

void ZamDumpPort::setClip(const ZamRegion* region) {
  clip_.clear();
  if (region)
    for (int i = 0; i < region->count(); ++i)
      if (!region->member(i).isEmpty()) clip_.push_back(region->member(i));
  selectClip();
}

void ZamDumpPort::setTransformer(const ZamTransformer* transformer) {
  if (failed_ || !page_) return;
  // Flushing comes before mapping_ changes, because the image was drawn in the units of the old
  // mapping.
  if (!flushPage()) return;
  ZamTransformer wanted = transformer ? *transformer : ZamTransformer();
  ZamTransformer inverse;
  // A transformer that cannot be inverted cannot say where the paper is.
  mapping_ = wanted.computeInverse(inverse) ? wanted : ZamTransformer();
  startPage();
}

void ZamDumpPort::selectClip() {
  plat::DrawingContext* dc = context();
  if (!dc) return;
  if (clip_.empty()) {
    dc->removeClip();
    return;
  }
  std::vector<plat::Box> boxes;
  for (const ZamRect& r : clip_) boxes.push_back(plat::Box{r.x, r.y, int(r.right()), int(r.bottom())});
  dc->setClip(boxes);
}

bool ZamDumpPort::paintPage(const plat::Image&, const ZamTransformer&, bool) { return true; }

bool ZamDumpPort::flushPage() {
  if (!page_) return false;
  if (!paintPage(*page_, mapping_, opaque_)) {
    failed_ = true;
    return false;
  }
  opaque_ = false;
  return true;
}

void ZamDumpPort::dropPage() {
  // Closing comes before the reset, so that no drawing open on this port outlasts its page image.
  if (getDisplay()->getCurrentPort() == this) getDisplay()->closeDrawing();
  page_.reset();
}

void ZamDumpPort::startPage() {
  dropPage();
  // The page image covers the logical units that land on the paper, from
  // the logical origin on: the paper's corners taken back through the mapping.
  ZamTransformer inverse;
  // The result needs no check, as setTransformer replaces a transformer without an inverse by the
  // identity. With a mapping that doubles, paper of 600 by 800 gives an image of 300 by 400.
  mapping_.computeInverse(inverse);
  double maxX = 1, maxY = 1;
  const double corners[4][2] = {
      {0, 0}, {double(paperWidth_), 0}, {0, double(paperHeight_)}, {double(paperWidth_), double(paperHeight_)}};
  for (const auto& corner : corners) {
    ZamFloatPoint p{float(corner[0]), float(corner[1])};
    inverse.apply(p);
    maxX = std::max(maxX, double(p.x));
    maxY = std::max(maxY, double(p.y));
  }
  int width = int(std::min<double>(std::ceil(maxX), kMaxPageSide));
  int height = int(std::min<double>(std::ceil(maxY), kMaxPageSide));
  page_ = std::make_shared<plat::Image>(width, height);
  page_->fill(plat::rgb(255, 255, 255));
  selectClip();
}
