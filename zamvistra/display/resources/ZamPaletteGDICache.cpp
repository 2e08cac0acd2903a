/*
 * Holds the pen and brush that the display's Windows port hands out for one palette, replacing
 * each only when it no longer fits the palette's attributes.
 */
#include "zamvistra/display/internal/ZamPaletteGDICache.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/internal/ZamWindowsPort.h"
#include "zamvistra/display/resources/ZamPalette.h"

ZamPaletteGDICache::ZamPaletteGDICache(ZamPalette* palette) : display_(palette->getDisplay()) {
  ZamWindowsPort* port = display_->resources()->windowsPort();
  pen_ = port->acquirePen(palette);
  brush_ = port->acquireBrush(palette);
}

ZamPaletteGDICache::~ZamPaletteGDICache() { release(); }

void ZamPaletteGDICache::release() {
  ZamWindowsPort* port = display_->resources()->windowsPort();
  // Without a port there is nothing to give the handles back to, so they are left as they are.
  if (port == nullptr) return;
  port->releasePen(pen_);
  port->releaseBrush(brush_);
  // Clearing both lets release run twice, as it does when a palette calls it and then deletes the
  // cache.
  pen_ = nullptr;
  brush_ = nullptr;
}

void ZamPaletteGDICache::update(ZamPalette* palette) {
  ZamWindowsPort* port = display_->resources()->windowsPort();
  // Pen and brush are checked separately, so a change that affects one leaves the other in place.
  // The port must exist here.
  if (pen_ == nullptr || !port->penMatches(pen_, palette)) {
    port->releasePen(pen_);
    pen_ = port->acquirePen(palette);
  }
  if (brush_ == nullptr || !port->brushMatches(brush_, palette)) {
    port->releaseBrush(brush_);
    brush_ = port->acquireBrush(palette);
  }
}
