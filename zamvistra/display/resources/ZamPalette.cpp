/*
 * Keeps sets of drawing attributes together with the pen and brush made from them, and lets equal
 * requests share one palette. getPalette fills in defaults, looks in the display's palette table
 * and builds a palette only on a miss. Since the table key is computed from the attributes, a
 * setter that changes a keyed one takes the palette out of the table, changes it, refreshes the
 * pen and brush, and puts it back if it is shared. Stand-alone palettes go through the same steps
 * but live in a separate list and never enter the table.
 */
#include "zamvistra/display/resources/ZamColorPattern.h"
#include "zamvistra/display/resources/ZamPalette.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/internal/ZamHashTablePalette.h"
#include "zamvistra/display/internal/ZamPaletteGDICache.h"
#include "zamvistra/display/internal/ZamText.h"
#include "zamvistra/display/internal/ZamWindowsPort.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamLineStyle.h"
#include "zamvistra/display/resources/ZamPattern.h"

#include <algorithm>
#include <array>

namespace {

// On 64-bit builds this keeps just the low 32 bits of the address, which is enough for a hash but
// does not identify the object.
std::uint32_t identity(const void* p) { return std::uint32_t(reinterpret_cast<std::uintptr_t>(p)); }

}  // namespace

ZamPalette::ZamPalette(ZamDisplay* display, ZamColor* background, ZamColor* foreground, ZamFont* font,
                       ZamPattern* pattern, ZamColorPattern* colorPattern, ZamLineStyle* lineStyle,
                       std::uint16_t lineWidth, std::int32_t attribute, std::int32_t fillStyle, std::int32_t fillRule,
                       std::int32_t arcMode)
    : ZamResource(display, nullptr),
      shared_(1),
      background_(background ? background : display->getDefaultBackground()),
      foreground_(foreground ? foreground : display->getDefaultForeground()),
      font_(font ? font : display->getDefaultFont()),
      colorPattern_(colorPattern),
      pattern_(pattern),
      lineStyle_(lineStyle ? lineStyle : display->getLineStyle("solid")),
      lineWidth_(lineWidth),
      fillStyle_(fillStyle),
      fillRule_(fillRule),
      arcMode_(arcMode),
      attribute_(attribute) {
  // A pattern is needed only when there is no colour pattern; with a colour pattern alone,
  // pattern_ stays null and held() returns an empty slot for it.
  if (!pattern_ && !colorPattern_) pattern_ = display->getPattern("solid");
  for (ZamResource* r : held())
    if (r) r->lock();
  registerPalette();
}

ZamPalette::ZamPalette(ZamDisplay* display)
    : ZamResource(display, nullptr),
      background_(display->getDefaultBackground()),
      foreground_(display->getDefaultForeground()),
      font_(display->getDefaultFont()),
      pattern_(display->getPattern("solid")),
      lineStyle_(display->getLineStyle("solid")) {
  for (ZamResource* r : held())
    if (r) r->lock();
  registerPalette();
}

// Runs after the attributes are set and locked, because the pen and brush are acquired from them
// and the table key is computed from them.
void ZamPalette::registerPalette() {
  if (gdi_) {
    gdi_->release();
    delete gdi_;
  }
  // A pattern filled in here comes after the constructor's locking loop, so it needs its own lock
  // to balance the unLock in the destructor.
  if (!colorPattern_ && !pattern_ && (pattern_ = display_->getPattern("solid"))) pattern_->lock();
  gdi_ = new ZamPaletteGDICache(this);
  if (shared_)
    enterTable();
  else
    display_->resources()->standAlonePalettes().push_back(this);
}

// The pen and brush go first and the resource locks last, so no resource is let go while the table
// or the cache still works with this palette.
ZamPalette::~ZamPalette() {
  if (gdi_) {
    gdi_->release();
    delete gdi_;
  }
  ZamDisplayResources* resources = display_->resources();
  leaveTable();
  auto& alone = resources->standAlonePalettes();
  alone.erase(std::remove(alone.begin(), alone.end(), this), alone.end());
  for (ZamResource* r : held())
    if (r) r->unLock();
}

std::array<ZamResource*, 6> ZamPalette::held() const {
  return {background_, foreground_, font_, pattern_, colorPattern_, lineStyle_};
}

// A stand-alone palette survives a count of zero and has to be deleted by its owner. For a shared
// one the object may be gone on return, so the caller must not touch it afterwards.
void ZamPalette::unLock() {
  --lockCount_;
  if (lockCount_ <= 0 && shared_) delete this;
}

void ZamPalette::enterTable() {
  // inTable_ makes entering and leaving safe to repeat, and a display without a table simply
  // leaves the palette unentered.
  if (!inTable_ && display_->resources()->palettes()) {
    display_->resources()->palettes()->enter(this);
    inTable_ = true;
  }
}

void ZamPalette::leaveTable() {
  if (inTable_) {
    display_->resources()->palettes()->leave(this);
    inTable_ = false;
  }
}

void ZamPalette::reresolve() {
  if (gdi_) gdi_->update(this);
}

template <typename Resource>
void ZamPalette::replaceHeld(Resource*& slot, Resource* resource) {
  // Null does not clear a slot; it leaves the palette as it was.
  if (resource == nullptr || resource == slot) return;
  // Must come before the slot changes: the key is computed from the current attributes, so a later
  // removal would look under a different key.
  leaveTable();
  // The new resource is locked before the old one is let go, so its count cannot touch zero in
  // between. The change is made in place, and everyone holding this palette sees it.
  resource->lock();
  Resource* old = slot;
  slot = resource;
  // The pen and brush let go of the old one before it may be freed.
  reresolve();
  if (old) old->unLock();
  if (shared_) enterTable();
}

void ZamPalette::setBackground(ZamColor* color) { replaceHeld(background_, color); }

void ZamPalette::setForeground(ZamColor* color) { replaceHeld(foreground_, color); }

void ZamPalette::invert() {
  leaveTable();
  // Both colours stay held, so the swap needs no lock changes.
  std::swap(background_, foreground_);
  reresolve();
  if (shared_) enterTable();
}

void ZamPalette::setPattern(ZamPattern* pattern) { replaceHeld(pattern_, pattern); }

void ZamPalette::setLineStyle(ZamLineStyle* style, std::uint16_t width) {
  // The same style with another width still goes through. It is then locked and unlocked once,
  // which leaves its count unchanged because the lock comes first.
  if (style == nullptr || (style == lineStyle_ && width == lineWidth_)) return;
  leaveTable();
  style->lock();
  ZamLineStyle* old = lineStyle_;
  lineStyle_ = style;
  lineWidth_ = width;
  reresolve();
  if (old) old->unLock();
  if (shared_) enterTable();
}

void ZamPalette::setClip(const ZamRect* rect) {
  if (rect == nullptr) return;
  ZamDisplayResources* resources = display_->resources();
  // While printing, the palette's own clip_ keeps its former value; only the port receives the
  // rectangle.
  if (resources->dumping && resources->dumpPort) {
    resources->dumpPort->setClip(rect);
    return;
  }
  clip_ = ZamRegion(*rect);
}

void ZamPalette::setClip(const ZamRegion* region) {
  if (region == nullptr) return;
  ZamDisplayResources* resources = display_->resources();
  if (resources->dumping && resources->dumpPort) {
    resources->dumpPort->setClip(region);
    return;
  }
  clip_ = *region;
}

void ZamPalette::resetClip() { clip_ = ZamRegion(); }

// Mixes the ten attributes into a hash, not a unique number. Exclusive-or ignores order, so
// swapping foreground and background gives the same key, and sameAttributes is needed to tell such
// palettes apart.
std::uint32_t ZamPalette::keyOf(ZamColor* background, ZamColor* foreground, ZamFont* font, ZamPattern* pattern,
                                ZamColorPattern* colorPattern, ZamLineStyle* lineStyle, std::uint16_t lineWidth,
                                std::int32_t fillStyle, std::int32_t fillRule, std::int32_t arcMode) {
  // Each setting becomes one bit, and the mask keeps every shift within 0 to 31. Fill style 0,
  // fill rule 0 and arc mode 0 give 4 | 2 | 1 = 7; a line width of 3 then makes 10 before the
  // addresses are mixed in.
  std::uint32_t k = (1u << ((fillStyle + 2) & 31)) | (1u << ((fillRule + 1) & 31)) | (1u << (arcMode & 31));
  k += lineWidth;
  k ^= identity(lineStyle) ^ identity(font);
  if (colorPattern) k ^= identity(colorPattern);
  k ^= identity(pattern) ^ identity(foreground) ^ identity(background);
  return k;
}

std::uint32_t ZamPalette::key() const {
  return keyOf(background_, foreground_, font_, pattern_, colorPattern_, lineStyle_, lineWidth_, fillStyle_, fillRule_,
               arcMode_);
}

bool ZamPalette::sameAttributes(ZamColor* background, ZamColor* foreground, ZamFont* font, ZamPattern* pattern,
                                ZamColorPattern* colorPattern, ZamLineStyle* lineStyle, std::uint16_t lineWidth,
                                std::int32_t fillStyle, std::int32_t fillRule, std::int32_t arcMode) const {
  // Resources are compared by address, not by content. Mode, mask, attribute and clip are left
  // out, so palettes that differ only in those count as the same.
  return background_ == background && foreground_ == foreground && font_ == font && pattern_ == pattern &&
         colorPattern_ == colorPattern && lineStyle_ == lineStyle && lineWidth_ == lineWidth &&
         fillStyle_ == fillStyle && fillRule_ == fillRule && arcMode_ == arcMode;
}

ZamPalette* ZamDisplay::getPalette(ZamColor* background, ZamColor* foreground, ZamPattern* pattern,
                                   ZamColorPattern* colorPattern, ZamFont* font, ZamLineStyle* lineStyle,
                                   std::uint16_t lineWidth, std::int32_t fillStyle, std::int32_t fillRule,
                                   std::int32_t arcMode) {
  ZamDisplayResources* table = resources();
  // Defaults are filled in before the lookup, so a request with nulls and one naming the defaults
  // outright reach the same entry. Here the solid pattern is set even beside a colour pattern,
  // unlike in the constructor.
  if (!background) background = getDefaultBackground();
  if (!foreground) foreground = getDefaultForeground();
  if (!pattern) pattern = getPattern("solid");
  if (!font) font = getDefaultFont();
  if (!lineStyle) lineStyle = getLineStyle("solid");
  if (ZamPalette* hit = table->palettes()->lookUp(background, foreground, font, pattern, colorPattern, lineStyle,
                                                  lineWidth, fillStyle, fillRule, arcMode))
    return hit;
  return new ZamPalette(this, background, foreground, font, pattern, colorPattern, lineStyle, lineWidth, 0, fillStyle,
                        fillRule, arcMode);
}

ZamPalette* ZamDisplay::findPaletteEntry(const char* name) {
  if (name == nullptr) return nullptr;
  // Searches the table one by one and returns the first match; stand-alone palettes are not found
  // this way.
  for (ZamPalette* p : resources()->palettes()->all())
    if (ZamEqualIgnoringCase(p->getName(), name)) return p;
  return nullptr;
}

ZamPalette* ZamDisplay::getDefaultPalette() { return resources()->defaultPalette(); }
