/*
 * Supplies what gadgets of the windows look share: derived palettes and the relief frame. The
 * constructor takes five colours from the look and holds them locked, and computePalettes builds a
 * gadget's palettes from three of them. drawRelief instead asks the look for its palettes at each
 * call, so a palette replaced there later would change the relief but not the stored colours.
 * setMode and setAttribute act on the look's palettes, not on one gadget.
 */
#include "zamvistra/gadgets/looks/ZamWindowsGadgetLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/ZamGadget.h"

ZamWindowsGadgetLFHandler::ZamWindowsGadgetLFHandler(ZamDisplay* display, ZamLookFeel* look)
    : ZamLFHandler(display, look) {
  ZamWindowsLook* windows = windowsLook();
  // Under another look colors_ stays all null, which the destructor and makePalettes allow for.
  if (windows == nullptr) return;
  ZamPalette* sources[5] = {windows->button(), windows->inverseButton(), windows->buttonHighlight(),
                            windows->buttonShadow(), windows->frame()};
  for (int i = 0; i < 5; ++i) {
    colors_[i] = sources[i] ? sources[i]->foreground() : nullptr;
    // Each lock is paired with one unLock in the destructor, so a slot must not change in between.
    if (colors_[i]) colors_[i]->lock();
  }
}

ZamWindowsGadgetLFHandler::~ZamWindowsGadgetLFHandler() {
  for (ZamColor* c : colors_)
    if (c) c->unLock();
}

ZamLFHandler* ZamWindowsGadgetLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWindowsGadgetLFHandler(display, look);
}

ZamWindowsLook* ZamWindowsGadgetLFHandler::windowsLook() const { return dynamic_cast<ZamWindowsLook*>(getLookFeel()); }

void ZamWindowsGadgetLFHandler::buttonPalettes(ZamPalette* out[4]) const {
  ZamWindowsLook* look = windowsLook();
  // All four slots are written, with nulls when there is no windows look, so callers may pass an
  // uninitialised array but must test each entry.
  out[0] = look ? look->button() : nullptr;
  out[1] = look ? look->inverseButton() : nullptr;
  out[2] = look ? look->buttonHighlight() : nullptr;
  out[3] = look ? look->buttonShadow() : nullptr;
}

void ZamWindowsGadgetLFHandler::setMode(ZamGadget*, std::int32_t mode) {
  ZamPalette* palettes[4];
  buttonPalettes(palettes);
  for (ZamPalette* p : palettes)
    if (p) p->setMode(mode);
}

void ZamWindowsGadgetLFHandler::setAttribute(ZamGadget*, std::int32_t word) {
  ZamPalette* palettes[4];
  buttonPalettes(palettes);
  for (ZamPalette* p : palettes)
    if (p) p->setAttribute(word);
}

void ZamWindowsGadgetLFHandler::makePalettes(ZamGadget* gadget, ZamColor* relief1, ZamColor* relief2,
                                             ZamColor* relief3) {
  ZamDisplay* display = gadget->getDisplay();
  ZamPalette* main = gadget->getPalette();
  ZamPattern* solid = display->getPattern("solid");
  // Font, line, fill and arc settings carry over from the main palette, so a gadget's derived
  // palettes follow its own style.
  auto shared = [&](ZamColor* background, ZamColor* foreground) {
    return display->getPalette(background, foreground, solid, nullptr, main->font(), main->lineStyle(),
                               main->lineWidth(), 0, main->fillRule(), main->arcMode());
  };
  ZamColor* bg = main->background();
  ZamColor* fg = main->foreground();
  // Foreground and background change places, so a solid fill with this palette paints the gadget's
  // background colour.
  ZamPalette* inverse = shared(fg, bg);
  // A missing relief colour falls back on the gadget's foreground.
  ZamPalette* r1 = shared(bg, relief1 ? relief1 : fg);
  ZamPalette* r2 = shared(bg, relief2 ? relief2 : fg);
  ZamPalette* r3 = shared(bg, relief3 ? relief3 : fg);
  // The insensitive palette keeps both colours in their places and gets its greyed look from the
  // pattern; it also takes over the main colour pattern.
  ZamPalette* insensitive = display->getPalette(bg, fg, display->getPattern("gray"), main->colorPattern(), main->font(),
                                                main->lineStyle(), main->lineWidth(), 0, 0, 0);
  gadget->takeDerivedPalettes(inverse, r1, r2, r3, insensitive);
}

void ZamWindowsGadgetLFHandler::computePalettes(ZamGadget* gadget) {
  makePalettes(gadget, colors_[2], colors_[3], colors_[4]);
}

bool ZamWindowsGadgetLFHandler::keepsDefaultColors(const ZamGadget* gadget) {
  ZamPalette* main = gadget->getPalette();
  ZamDisplay* display = gadget->getDisplay();
  // This compares the colour objects, not their shades: a different object of equal colour counts
  // as the gadget's own.
  return main->background() == display->getDefaultBackground() && main->foreground() == display->getDefaultForeground();
}

void ZamWindowsGadgetLFHandler::drawRelief(ZamGadget* gadget, ZamAbstractPort* port, const ZamRect& rect,
                                           std::uint16_t thickness, bool inverted, const ZamRegion* clip,
                                           bool filled) const {
  ZamWindowsLook* look = windowsLook();
  ZamPalette* outline = gadget->getPalette();
  ZamPalette* fill = gadget->getInversePalette();
  ZamPalette* light = gadget->getReliefPalette1();
  ZamPalette* dark = gadget->getReliefPalette2();
  if (look != nullptr) {
    // A gadget with colours of its own keeps them for outline and fill, yet its edges still take
    // the look's highlight and shadow.
    if (hasDefaultColors(gadget)) {
      outline = look->button();
      fill = look->inverseButton();
    }
    light = look->buttonHighlight();
    dark = look->buttonShadow();
  }
  // Exchanging the two edge palettes is all that turns a raised frame into a sunken one.
  if (inverted) std::swap(light, dark);
  port->drawReliefRectangle(outline, filled ? fill : nullptr, light, dark, rect, thickness, clip);
}

void ZamWindowsGadgetLFHandler::draw(ZamGadget* gadget, ZamAbstractPort* port, const ZamTransformer* transformer,
                                     const ZamRegion* clip) {
  // The rectangle is a copy, so the transformer changes it and not the gadget's own.
  ZamRect rect = gadget->getRect();
  if (transformer != nullptr) transformer->apply(rect);
  drawRelief(gadget, port, rect, gadget->getThickness(), gadget->isInverted(), clip);
}
