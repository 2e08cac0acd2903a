/*
 * Turns palettes into platform pens and brushes and puts them into a drawing context. acquirePen
 * and acquireBrush hand out reference-counted records shared by palettes with matching attributes;
 * the platform object inside is made only when selected, through useCached, which limits the
 * number of made objects. selectPen and setupGC take the record from the palette's GDI cache, or
 * else a null default, and remember it to save repeated work. setupGC with a palette selects the
 * null pen, so an outline needs a selectPen call after it.
 */
#include "zamvistra/display/internal/ZamWindowsPort.h"
#include "zamvistra/display/resources/ZamColorPattern.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/internal/ZamPaletteGDICache.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamLineStyle.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/resources/ZamPattern.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// Pens and brushes share one cache rule: an object is made on its first use
// (giving up the front-most made object that is not stock when the count is
// reached, so the system's object count stays bounded), and each use moves it
// one place towards the back.
template <typename Object, typename Make>
void useCached(std::list<Object*>& cache, int& created, int maxObjects, Object* object, Make make) {
  // Being in the list means being made: creation adds an object and giving it up removes it.
  auto it = std::find(cache.begin(), cache.end(), object);
  if (it == cache.end()) {
    if (created >= maxObjects) {
      // Stock objects are not counted, so giving one up would gain nothing. With a limit of 2 and
      // the list stock, A, B, a new C drops A, goes to the front and then changes places with the
      // stock object: stock, C, B.
      for (auto old = cache.begin(); old != cache.end(); ++old) {
        if ((*old)->stock) continue;
        (*old)->created = false;
        --created;
        cache.erase(old);
        break;
      }
    }
    make(object);
    // Known only now, because make() decides whether the object is stock.
    if (!object->stock) ++created;
    cache.push_front(object);
    it = cache.begin();
  }
  // The front is searched first for an object to give up, so frequent use moves an object away
  // from that end.
  auto next = std::next(it);
  if (next != cache.end()) std::iter_swap(it, next);
}

}  // namespace

plat::ColorRef ZamWindowsColor(const ZamColor* color) {
  if (color == nullptr) return 0;
  ZamDisplay* display = color->getDisplay();
  ZamDisplayResources* resources = display ? display->resources() : nullptr;
  // Such a pixel holds a colour map index in its low 16 bits; an index beyond the map falls
  // through to the colour's own components.
  if (resources && resources->isPaletteScreen() && (color->pixel() & ZamColor::kPaletteIndexBit)) {
    std::uint32_t index = color->pixel() & 0xFFFF;
    if (index < resources->colorMap().size()) {
      const ZamColorMapEntry& e = resources->colorMap()[index];
      return plat::rgb(e.red, e.green, e.blue);
    }
  }
  // Keeps the high byte of each component: 65280 becomes 255.
  return plat::rgb(color->red() >> 8, color->green() >> 8, color->blue() >> 8);
}

int ZamSetDrawMode(plat::DrawingContext* dc, std::int32_t mode, const ZamColor* foreground) {
  int rop;
  switch (mode) {
    case ZamPalette::kOr:
      rop = plat::kR2MergePen;
      break;
    case ZamPalette::kAnd:
      rop = plat::kR2MaskPen;
      break;
    case ZamPalette::kXor:
    case ZamPalette::kXor2: {
      // XOR with black would leave the destination as it is; the inverted XOR with black inverts
      // it, so the drawing shows.
      bool black = foreground && foreground->red() == 0 && foreground->green() == 0 && foreground->blue() == 0;
      rop = black ? plat::kR2NotXorPen : plat::kR2XorPen;
      break;
    }
    case ZamPalette::kInvert:
      rop = plat::kR2Not;
      break;
    case ZamPalette::kNotCopy:
      rop = plat::kR2NotCopyPen;
      break;
    case ZamPalette::kNotOr:
      rop = plat::kR2NotMergePen;
      break;
    case ZamPalette::kNotAnd:
      rop = plat::kR2NotMaskPen;
      break;
    default:
      rop = plat::kR2CopyPen;
      break;
  }
  if (dc) dc->setRasterOp(rop);
  return rop;
}

ZamWindowsPort::ZamWindowsPort(ZamDisplay* display) : display_(display) {
  const char* limit = display->getEnvOrResource("ZamMaxGDIObjects", "MaxGDIObjects", nullptr);
  if (limit != nullptr) setMaxObjects(std::atoi(limit));
  // The defaults never pass through createPen or createBrush, so their flags are set by hand. With
  // created set, the shortcuts in selectPen and setupGC work for them too.
  defaultPen_.display = display;
  defaultPen_.stock = true;
  defaultPen_.created = true;
  defaultPen_.pen = plat::Pen{plat::kPenNull, 0, 0, {}};
  defaultBrush_.display = display;
  defaultBrush_.stock = true;
  defaultBrush_.created = true;
  defaultBrush_.brush = plat::Brush::null();
}

// The port owns the records and deletes them whatever their reference counts, so none may be
// released after this.
ZamWindowsPort::~ZamWindowsPort() {
  for (ZamWindowsPen* pen : pens_) delete pen;
  for (ZamWindowsBrush* brush : brushes_) delete brush;
  delete printerSubstitute_;
}

bool ZamWindowsPort::penMatches(const ZamWindowsPen* pen, const ZamPalette* palette) const {
  if (pen->lineStyle != palette->lineStyle() || pen->color != palette->foreground()) return false;
  // Where isNT() holds, widths 0 and 1 share a record; createPen gives a coloured pen the width 1
  // in both cases.
  return pen->width == palette->lineWidth() || (isNT() && pen->width < 2 && palette->lineWidth() < 2);
}

// The choice of pattern and colour must stay the same as in acquireBrush, or a stored brush would
// not be found again. A colour pattern goes before a plain one, and a clear pattern takes the
// background colour.
bool ZamWindowsPort::brushMatches(const ZamWindowsBrush* brush, const ZamPalette* palette) const {
  ZamPattern* pattern = palette->colorPattern() ? palette->colorPattern() : palette->pattern();
  if (brush->fillStyle != palette->fillStyle() || brush->pattern != pattern) return false;
  bool clear = pattern && pattern->kind() == ZamWindowsPattern::kClear;
  return brush->color == (clear ? palette->background() : palette->foreground());
}

// Each call adds one reference, which the caller gives back through releasePen. A new record holds
// only attributes; usePen makes its platform pen later.
ZamWindowsPen* ZamWindowsPort::acquirePen(ZamPalette* palette) {
  for (ZamWindowsPen* pen : pens_) {
    if (penMatches(pen, palette)) {
      ++pen->references;
      return pen;
    }
  }
  auto* pen = new ZamWindowsPen;
  pen->display = display_;
  pen->references = 1;
  pen->lineStyle = palette->lineStyle();
  pen->width = palette->lineWidth();
  pen->color = palette->foreground();
  pens_.push_back(pen);
  return pen;
}

ZamWindowsBrush* ZamWindowsPort::acquireBrush(ZamPalette* palette) {
  for (ZamWindowsBrush* brush : brushes_) {
    if (brushMatches(brush, palette)) {
      ++brush->references;
      return brush;
    }
  }
  auto* brush = new ZamWindowsBrush;
  brush->display = display_;
  brush->references = 1;
  brush->fillStyle = palette->fillStyle();
  brush->pattern = palette->colorPattern() ? palette->colorPattern() : palette->pattern();
  bool clear = brush->pattern && brush->pattern->kind() == ZamWindowsPattern::kClear;
  brush->color = clear ? palette->background() : palette->foreground();
  brushes_.push_back(brush);
  return brush;
}

void ZamWindowsPort::releasePen(ZamWindowsPen* pen) {
  if (pen == nullptr || --pen->references > 0) return;
  // Cleared so that a later record at the same address is not taken for the pen already selected.
  if (currentPen_ == pen) currentPen_ = nullptr;
  // Mirrors the counting in useCached, which leaves out stock objects; a count left too high would
  // make the cache give up pens too early.
  if (pen->created && !pen->stock) --createdPens_;
  penCache_.remove(pen);
  pens_.erase(std::remove(pens_.begin(), pens_.end(), pen), pens_.end());
  delete pen;
}

void ZamWindowsPort::releaseBrush(ZamWindowsBrush* brush) {
  if (brush == nullptr || --brush->references > 0) return;
  if (currentBrush_ == brush) currentBrush_ = nullptr;
  if (brush->created && !brush->stock) --createdBrushes_;
  brushCache_.remove(brush);
  brushes_.erase(std::remove(brushes_.begin(), brushes_.end(), brush), brushes_.end());
  delete brush;
}

void ZamWindowsPort::createPen(ZamWindowsPen* pen) {
  pen->created = true;
  pen->stock = false;
  plat::ColorRef color = ZamWindowsColor(pen->color);
  // No style, width or colour at all means no outline.
  if (pen->lineStyle == nullptr && pen->width == 0 && pen->color == nullptr) {
    pen->pen = plat::Pen{plat::kPenNull, 0, 0, {}};
    pen->stock = true;
    return;
  }
  int style = pen->lineStyle ? pen->lineStyle->windowsStyle() : plat::kPenSolid;
  if (pen->width < 2 && style == plat::kPenSolid && pen->color) {
    const ZamColor* c = pen->color;
    // Judged by the high bytes, which are what ZamWindowsColor passes on: a component of 255 still
    // counts as black, 256 does not. These thin pens become stock and so stay outside the object
    // limit.
    bool black = c->red() < 256 && c->green() < 256 && c->blue() < 256;
    bool white = (c->red() >> 8) == 255 && (c->green() >> 8) == 255 && (c->blue() >> 8) == 255;
    if (black || white) {
      pen->pen = plat::Pen{plat::kPenSolid, 1, black ? plat::rgb(0, 0, 0) : plat::rgb(255, 255, 255), {}};
      pen->stock = true;
      return;
    }
  }
  plat::Pen made;
  made.color = color;
  made.width = int(pen->width == 0 ? 1 : pen->width);
  made.style = style;
  // In GDI the alternate style exists only for cosmetic pens, so it goes without the geometric
  // flags.
  if (style != plat::kPenAlternate) made.style |= plat::kPenGeometric | plat::kPenEndcapFlat | plat::kPenJoinBevel;
  if (style == plat::kPenUserStyle && pen->lineStyle)
    for (int i = 0; i < pen->lineStyle->dashCount(); ++i) made.dashes.push_back(pen->lineStyle->dashes()[i]);
  pen->pen = made;
}

void ZamWindowsPort::createBrush(ZamWindowsBrush* brush) {
  brush->created = true;
  brush->stock = false;
  if (brush->fillStyle < 0 && brush->pattern == nullptr && brush->color == nullptr) {
    brush->brush = plat::Brush::null();
    brush->stock = true;
    return;
  }
  // For a clear pattern this is already the background colour, chosen by acquireBrush.
  plat::ColorRef color = ZamWindowsColor(brush->color);
  int kind = brush->pattern ? int(brush->pattern->kind()) : int(ZamWindowsPattern::kSolid);
  switch (kind) {
    case ZamWindowsPattern::kSolid:
      brush->brush = plat::Brush::solid(color);
      brush->stock = color == plat::rgb(0, 0, 0) || color == plat::rgb(255, 255, 255);
      break;
    case ZamWindowsPattern::kClear:
      // Fill style 1 is the transparent one, so a clear pattern paints nothing; otherwise it fills
      // with the background colour.
      if (brush->fillStyle == 1) {
        brush->brush = plat::Brush::null();
        brush->stock = true;
      } else {
        brush->brush = plat::Brush::solid(color);
      }
      break;
    case ZamWindowsPattern::kHatch:
      brush->brush = plat::Brush{plat::Brush::kHatched, color, brush->pattern->windowsPattern().hatchStyle, nullptr};
      break;
    case ZamWindowsPattern::kBitmap:
      brush->brush = plat::Brush{plat::Brush::kPattern, color, 0, brush->pattern->windowsPattern().image};
      break;
    default:
      // An unknown kind warns and paints nothing, but still counts as made, so the warning does
      // not return at each use.
      ZamWarning("SetBrush: Bad WindowsPattern type");
      brush->brush = plat::Brush::null();
      brush->stock = true;
  }
}

void ZamWindowsPort::usePen(ZamWindowsPen* pen) {
  useCached(penCache_, createdPens_, maxObjects_, pen, [this](ZamWindowsPen* p) { createPen(p); });
}

void ZamWindowsPort::useBrush(ZamWindowsBrush* brush) {
  useCached(brushCache_, createdBrushes_, maxObjects_, brush, [this](ZamWindowsBrush* b) { createBrush(b); });
}

void ZamWindowsPort::selectPen(plat::DrawingContext* dc, ZamPalette* palette) {
  ZamWindowsPen* pen = palette && palette->gdiCache() ? palette->gdiCache()->pen() : &defaultPen_;
  // The created test is needed because useCached may have given up this pen's object while it was
  // still the current one.
  if (!penChanged_ && currentPen_ == pen && pen->created) return;
  // The default pen stays out of the cache, where it could push out a pen in use.
  if (pen != &defaultPen_) usePen(pen);
  if (dc) dc->setPen(pen->pen);
  currentPen_ = pen;
  penChanged_ = false;
}

void ZamWindowsPort::setupGC(plat::DrawingContext* dc, ZamPalette* palette, bool setOrigin, int x, int y) {
  ZamWindowsBrush* brush = &defaultBrush_;
  if (palette) {
    // Fills are drawn without an outline.
    selectPen(dc, nullptr);
    if (dc) dc->setBackgroundMode(plat::kOpaque);
    if (palette->gdiCache()) brush = palette->gdiCache()->brush();
    ZamPattern* pattern = palette->colorPattern() ? palette->colorPattern() : palette->pattern();
    int kind = pattern ? int(pattern->kind()) : int(ZamWindowsPattern::kSolid);
    ZamDisplayResources* resources = display_->resources();
    if (dc && kind == ZamWindowsPattern::kHatch) {
      if (palette->fillStyle() == 1) {
        dc->setBackgroundMode(plat::kTransparent);
      } else {
        dc->setBackgroundColor(ZamWindowsColor(palette->background()));
        dc->setTextColor(ZamWindowsColor(palette->background()));
      }
    } else if (dc && kind == ZamWindowsPattern::kBitmap && !resources->dumping) {
      // GDI paints the set bits of a monochrome pattern in the background colour and the clear
      // bits in the text colour, so the foreground goes into the background slot.
      dc->setBackgroundColor(ZamWindowsColor(palette->foreground()));
      dc->setTextColor(ZamWindowsColor(palette->background()));
      if (palette->fillStyle() == 1) dc->setBackgroundMode(plat::kTransparent);
    }
  }
  // Must come before setBrush, as GDI applies a new origin only to the next brush selected.
  if (dc && setOrigin) dc->setBrushOrigin(plat::Point{x, y});
  // Skips only the cache work; unlike the pen, the brush is put into the context at each call.
  bool skip = !brushChanged_ && currentBrush_ == brush && !setOrigin && brush->created;
  if (!skip) {
    if (brush != &defaultBrush_) useBrush(brush);
    currentBrush_ = brush;
    brushChanged_ = false;
  }
  if (dc) dc->setBrush(brush->brush);
}

// Needed when the context changes: selectPen returns without touching the context while its pen
// counts as the current one.
void ZamWindowsPort::deselect() {
  currentPen_ = nullptr;
  currentBrush_ = nullptr;
}
