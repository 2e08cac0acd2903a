// Bitmap primitives of the drawing port.
#include "platform/DrawingContext.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/internal/ZamWindowsPort.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamPalette.h"

#include <algorithm>
#include <cmath>

namespace {

// kCopy and other modes not listed fall to the default and simply replace the destination; the or
// and xor modes combine the source with what is there.
std::uint32_t copyRop(std::int32_t mode) {
  switch (mode) {
    case ZamPalette::kOr:
      return plat::kSrcPaint;
    case ZamPalette::kXor:
    case ZamPalette::kXor2:
      return plat::kSrcInvert;
    case ZamPalette::kInvert:
      return plat::kNotSrcCopy;
    case ZamPalette::kNotCopy:
      return plat::kDstInvert;
    default:
      return plat::kSrcCopy;
  }
}

// A copy of a source area stretched to a size (mirrored for negative sizes).
plat::Image stretched(const plat::Image& source, const ZamRect& from, int width, int height) {
  plat::Image out(std::abs(width), std::abs(height), source.isMonochrome());
  plat::DrawingContext dc(&out);
  dc.setBrush(plat::Brush::null());
  // A negative size runs from the far edge back: width -10 starts at x = 9 and fills down to 0,
  // which mirrors the picture. The image itself is created with the positive size.
  int x = width < 0 ? std::abs(width) - 1 : 0, y = height < 0 ? std::abs(height) - 1 : 0;
  dc.stretchBlt(x, y, width, height, source, from.x, from.y, int(from.width), int(from.height), plat::kSrcCopy);
  return out;
}

}  // namespace

bool ZamPort::copyArea(const ZamRect& source, const ZamPoint& destination, const ZamCopyLimits& limits) {
  plat::Image* image = surface();
  if (image == nullptr || source.isEmpty() || display_->resources()->dumping) return false;
  // With a palette, begin selects its clip; its drawing mode plays no part, as the copy below is a
  // plain kSrcCopy. Source and target are the same image, so bitBlt has to cope with overlap.
  plat::DrawingContext* dc = limits.clip != nullptr ? begin(limits.clip) : display_->openDrawing(this);
  if (dc == nullptr) return false;
  // Without a palette, the clip the last drawing selected must not hide part of the copy.
  if (limits.clip == nullptr) removeClip(dc);
  dc->bitBlt(destination.x, destination.y, int(source.width), int(source.height), *image, source.x, source.y,
             plat::kSrcCopy);
  return true;
}

void ZamPort::copyBitmap(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& source, const ZamRect& destination,
                         bool transparent) {
  if (bitmap == nullptr || bitmap->image() == nullptr) return;
  bool mono = bitmap->depth() == 1;
  ZamBitmap* mask = bitmap->getMask();
  // A colour bitmap needs a mask to be drawn transparently; without one nothing is drawn. One-bit
  // bitmaps go on without a mask.
  if (transparent && !mono && mask == nullptr) return;
  plat::DrawingContext* dc = begin(palette);
  if (dc == nullptr) return;
  const plat::Image& image = *bitmap->image();
  bool stretch = destination.width != source.width || destination.height != source.height;
  // Declared out here because from and maskImage may point at them until the final blit.
  plat::Image scaled(0, 0), scaledMask(0, 0);
  const plat::Image* from = &image;
  const plat::Image* maskImage = mask && mask->image() ? mask->image().get() : nullptr;
  ZamRect area = source;
  if (stretch) {
    // Image and mask are stretched to the same size beforehand, so pixels and mask bits still
    // match and the blits below copy one to one. From here on the source area starts at (0, 0).
    scaled = stretched(image, source, int(destination.width), int(destination.height));
    from = &scaled;
    if (maskImage) {
      scaledMask = stretched(*maskImage, source, int(destination.width), int(destination.height));
      maskImage = &scaledMask;
    }
    area = ZamRect{0, 0, destination.width, destination.height};
  }
  dc->setBrush(plat::Brush::null());
  display_->resources()->windowsPort()->deselect();
  int w = int(area.width), h = int(area.height);
  // The mask is applied in copy mode only; other modes go on to bitBlt with their raster
  // operation.
  if (transparent && !mono && palette->mode() == ZamPalette::kCopy && maskImage) {
    dc->maskedBlt(destination.x, destination.y, w, h, *from, *maskImage, area.x, area.y);
    return;
  }
  if (mono) {
    // One-bit pixels carry no colours of their own: the blit takes them from the context, so both
    // are set from the palette first.
    dc->setTextColor(ZamWindowsColor(palette->foreground()));
    dc->setBackgroundColor(ZamWindowsColor(palette->background()));
  }
  dc->bitBlt(destination.x, destination.y, w, h, *from, area.x, area.y, copyRop(palette->mode()));
}

void ZamPort::drawBitmap(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& source, const ZamPoint& at) {
  // Equal source and destination sizes, so copyBitmap skips the stretch.
  copyBitmap(palette, bitmap, source, ZamRect{at.x, at.y, source.width, source.height}, false);
}

void ZamPort::drawTransparentBitmap(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& source, const ZamPoint& at) {
  copyBitmap(palette, bitmap, source, ZamRect{at.x, at.y, source.width, source.height}, true);
}

void ZamPort::stretchBitmap(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& destination, const ZamRect& source) {
  copyBitmap(palette, bitmap, source, destination, false);
}

void ZamPort::stretchTransparentBitmap(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& destination,
                                       const ZamRect& source) {
  copyBitmap(palette, bitmap, source, destination, true);
}

namespace {

// The destination of a transformed copy: the bounding box of the mapped
// corners, clipped; mirrored sizes for negative scales without rotation.
bool transformedArea(const ZamRect& source, const ZamTransformer* transformer, const ZamRect* clip, ZamRect* box,
                     bool* mirrorX, bool* mirrorY) {
  // After a rotation any corner may be the outermost, so all four are mapped. The box is upright:
  // a rotated bitmap is stretched into it, not turned.
  ZamPoint corners[4] = {{source.x, source.y},
                         {std::int32_t(source.right()), source.y},
                         {source.x, std::int32_t(source.bottom())},
                         {std::int32_t(source.right()), std::int32_t(source.bottom())}};
  if (transformer) transformer->applyPoints(corners, 4);
  // The box orders its edges and loses the direction of the mapping, hence the separate mirror
  // flags.
  ZamRect result = ZamPointsBox(4, corners);
  *mirrorX = transformer && transformer->hasNoRotation() && transformer->getX11() < 0;
  *mirrorY = transformer && transformer->hasNoRotation() && transformer->getX22() < 0;
  if (clip) {
    // The clip only rules out areas wholly outside it. The uncut box goes back to the caller,
    // because the bitmap is stretched to that box and a cut one would change its scale.
    ZamRect clipped = result;
    clipped.intersection(*clip);
    if (clipped.isEmpty()) return false;
  }
  *box = result;
  return !result.isEmpty();
}

}  // namespace

void ZamPort::drawTransformedBitmap(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& source,
                                    const ZamTransformer* transformer, const ZamRect* clip) {
  ZamRect box;
  bool mx = false, my = false;
  if (bitmap == nullptr || !transformedArea(source, transformer, clip, &box, &mx, &my)) return;
  if (!mx && !my) {
    copyBitmap(palette, bitmap, source, box, false);
    return;
  }
  // The copy is already mirrored and as large as the box, so copyBitmap finds equal sizes and does
  // not stretch again. A box 20 wide with mx set passes -20. No mask is carried over, as an opaque
  // copy does not use one.
  plat::Image mirrored = stretched(*bitmap->image(), source, mx ? -int(box.width) : int(box.width),
                                   my ? -int(box.height) : int(box.height));
  ZamBitmap copy(display_, std::make_shared<plat::Image>(mirrored), true);
  copy.setName("mirrored copy");
  copyBitmap(palette, &copy, ZamRect{0, 0, box.width, box.height}, box, false);
}

void ZamPort::drawTransformedTransparentBitmap(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& source,
                                               const ZamTransformer* transformer, const ZamRect* clip) {
  ZamRect box;
  bool mx = false, my = false;
  if (bitmap == nullptr || !transformedArea(source, transformer, clip, &box, &mx, &my)) return;
  if (!mx && !my) {
    copyBitmap(palette, bitmap, source, box, true);
    return;
  }
  int w = mx ? -int(box.width) : int(box.width), h = my ? -int(box.height) : int(box.height);
  ZamBitmap copy(display_, std::make_shared<plat::Image>(stretched(*bitmap->image(), source, w, h)), true);
  // The mask is mirrored with the same signed sizes as the image, so each bit still covers its
  // pixel; without a mask copyBitmap would draw nothing for a colour bitmap.
  if (ZamBitmap* mask = bitmap->getMask()) {
    auto maskCopy =
        new ZamBitmap(display_, std::make_shared<plat::Image>(stretched(*mask->image(), source, w, h)), true);
    copy.setMask(maskCopy);
  }
  copyBitmap(palette, &copy, ZamRect{0, 0, box.width, box.height}, box, true);
}
