/*
 * Paints a notebook's tabs, page frame, focus rectangle and arrows, and settles the page
 * background and highlight region for the same look. draw works from back to front: unselected
 * tabs, the dashes at a cut strip, the frame, the selected tab, then the arrows, so later steps
 * cover the edges of earlier ones. drawTab picks the painter for the notebook's side, then places
 * bitmap and label through tabContents. Colours come from palettesOf, whose fill palette arrives
 * locked: its caller must unlock it once, after any clip guard that uses it has gone.
 */
#include "zamvistra/gadgets/looks/ZamWindowsNotebookLFHandler.h"

#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/gadgets/internal/ZamArrowButton.h"
#include "zamvistra/gadgets/notebook/ZamNotebook.h"
#include "zamvistra/gadgets/notebook/ZamNotebookPage.h"
#include "zamvistra/gadgets/looks/ZamWindowsGadgetLFHandler.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Points = std::initializer_list<ZamPoint>;

void line(ZamAbstractPort* port, ZamPalette* palette, ZamPoint from, ZamPoint to) { port->drawLine(palette, from, to); }

// The points are copied into a vector so that the port can be given a non-const pointer and a
// count.
void polyline(ZamAbstractPort* port, ZamPalette* palette, Points points) {
  std::vector<ZamPoint> list(points);
  port->drawPolyLine(palette, int(list.size()), list.data());
}

void polygon(ZamAbstractPort* port, ZamPalette* palette, Points points) {
  std::vector<ZamPoint> list(points);
  port->fillPolygon(palette, int(list.size()), list.data());
}

// The clip region of a drawing, narrowed to a rectangle.
ZamRegion narrowed(const ZamRegion* clip, const ZamRect& rect) {
  // Without a clip the rectangle itself is the starting region, so the intersection below leaves
  // it as it is.
  ZamRegion region = clip != nullptr ? ZamRegion(*clip) : ZamRegion(rect);
  region.intersection(rect);
  return region;
}

}  // namespace

ZamRect ZamWindowsNotebookLFHandler::tabContents(const ZamRect& tab, std::uint32_t side, bool selected) {
  // Contents shift but do not shrink. For a selected tab at x 10, y 20 they start at 12, 20 on
  // top, at 12, 18 at the bottom and at 10, 22 on the left or right, where selection makes no
  // difference.
  ZamRect contents = tab;
  switch (side) {
    case ZamNotebook::kBottom:
      contents.y -= 2;
      if (selected) contents.x += 2;
      break;
    case ZamNotebook::kLeft:
    case ZamNotebook::kRight:
      contents.y += 2;
      break;
    default:
      if (selected) contents.x += 2;
      break;
  }
  return contents;
}

ZamLFHandler* ZamWindowsNotebookLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWindowsNotebookLFHandler(display, look);
}

ZamWindowsNotebookLFHandler* ZamWindowsNotebookLFHandler::of(const ZamNotebook* notebook) {
  // The result is null when the display's notebook handler is of another class, so callers have to
  // check it.
  return dynamic_cast<ZamWindowsNotebookLFHandler*>(
      notebook->getDisplay()->getLookFeelHandler(ZamNotebook::classInfo()));
}

void ZamWindowsNotebookLFHandler::applyPageBackground(ZamNotebook* notebook, ZamNotebookPage* page, ZamView* view) {
  ZamDisplay* display = notebook->getDisplay();
  ZamColor* colour = page->getBackground() ? page->getBackground() : notebook->getPalette()->background();
  // Colours are compared by pointer. A page whose own colour is the display's default background
  // still counts as default, while a notebook with another foreground keeps its colour even on the
  // default background.
  const bool defaults = colour == display->getDefaultBackground() &&
                        notebook->getPalette()->foreground() == display->getDefaultForeground();
  ZamWindowsLook* look = windowsLook();
  if (defaults && look != nullptr) colour = look->button()->background();
  if (colour != nullptr) view->setBackground(colour);
}

ZamWindowsLook* ZamWindowsNotebookLFHandler::windowsLook() const {
  return dynamic_cast<ZamWindowsLook*>(getLookFeel());
}

ZamWindowsNotebookLFHandler::Palettes ZamWindowsNotebookLFHandler::palettesOf(ZamNotebook* notebook,
                                                                              ZamNotebookPage* page) const {
  // Page palettes 2 and 3 take effect only when the look is not a ZamWindowsLook: with one, the
  // last step replaces light, shadow and dark by the look's palettes and keeps just the fill
  // chosen here.
  ZamWindowsLook* look = windowsLook();
  ZamPalette* main = notebook->getPalette();
  ZamPalette* fill = nullptr;
  // A page of its own colour draws in its own palettes.
  const bool own = page != nullptr && page->getBackground() != nullptr && page->getPalette(0) != nullptr;
  if (own)
    fill = page->getPalette(0);
  else if (look != nullptr && ZamWindowsGadgetLFHandler::keepsDefaultColors(notebook))
    fill = look->inverseButton();
  else
    fill = notebook->getInversePalette();
  // Only the fill is locked; the other three are borrowed from the page, the notebook or the look
  // and must not be unlocked by the caller.
  fill->lock();
  Palettes p{fill, own ? page->getPalette(2) : notebook->getReliefPalette1(),
             own ? page->getPalette(3) : notebook->getReliefPalette2(), main};
  if (look != nullptr) p = Palettes{fill, look->buttonHighlight(), look->buttonShadow(), look->frame()};
  return p;
}

void ZamWindowsNotebookLFHandler::drawFrame(ZamNotebook* notebook, ZamAbstractPort* port, const ZamRect& f,
                                            const Palettes& p) {
  std::int32_t x = f.x, y = f.y, w = std::int32_t(f.width), h = std::int32_t(f.height);
  // Below three pixels the end points w - 3 and h - 3 would fall before the start of the edges.
  if (w <= 2 || h <= 2) return;
  // A width of 3 would leave a fill of no width. For a frame at 0, 0 of 100 by 50 the fill covers
  // x 1 to 97 and y 1 to 48, the shadow edges lie at x 98 and y 48 and the dark ones at x 99 and y
  // 49; the bottom shadow overdraws the last row of the fill, so the fill has to come first.
  if (!notebook->isTransparent() && w > 3)
    port->fillRectangle(p.fill, ZamRect{x + 1, y + 1, std::uint32_t(w - 3), std::uint32_t(h - 2)});
  line(port, p.light, {x, y}, {x + w - 3, y});
  line(port, p.light, {x, y}, {x, y + h - 3});
  line(port, p.shadow, {x + w - 2, y + h - 2}, {x + w - 2, y});
  line(port, p.shadow, {x, y + h - 2}, {x + w - 2, y + h - 2});
  line(port, p.dark, {x + w - 1, y + h - 2}, {x + w - 1, y});
  line(port, p.dark, {x, y + h - 1}, {x + w - 1, y + h - 1});
}

void ZamWindowsNotebookLFHandler::drawTabTop(ZamAbstractPort* port, const Palettes& p, const ZamRect& t, bool selected,
                                             int d, bool joined, std::int32_t tabsBottom, bool transparent) {
  // r and b are the last column and row inside the tab, not one past them: a tab at 10, 20 of 60
  // by 18 has r 69 and b 37. The edges are drawn outside this rectangle, which is why neighbouring
  // tabs overlap and their drawing order matters.
  std::int32_t x = t.x, y = t.y, r = t.x + std::int32_t(t.width) - 1, b = t.y + std::int32_t(t.height) - 1;
  if (!selected) {
    if (!transparent) polygon(port, p.fill, {{x - 1, b + 2}, {x - 1, y}, {x, y - 1}, {r + 3, y - 1}, {r + 3, b + 2}});
    // With the tab at 10, 20 of 60 by 18 the light edge runs up x 8, cuts the corner and follows y
    // 18 to x 71.
    polyline(port, p.light, {{x - 2, b}, {x - 2, y}, {x, y - 2}, {r + 2, y - 2}});
    // The next tab is the selected one, which is drawn later over this side, so the right edge is
    // left out.
    if (joined) return;
    line(port, p.shadow, {r + 2, y - 2}, {r + 2, b});
    line(port, p.dark, {r + 3, y}, {r + 3, b});
    return;
  }
  // The selected tab is two pixels taller than its neighbours, with its top edge at y - 4 instead
  // of y - 2, and its right edge lies two pixels further out. For the first visible tab d moves
  // the left side out by two more.
  if (!transparent)
    polygon(port, p.fill, {{x - 1 - d, b + 2}, {x - 1 - d, y - 2}, {x - d, y - 3}, {r + 4, y - 3}, {r + 4, b + 3}});
  // The left edge goes down to the last row of the whole strip, not just to the bottom of this
  // tab.
  polyline(port, p.light, {{r + 3, y - 4}, {x - d, y - 4}, {x - 2 - d, y - 2}, {x - 2 - d, tabsBottom}});
  line(port, p.shadow, {r + 4, y - 4}, {r + 4, b + 2});
  line(port, p.dark, {r + 5, y - 2}, {r + 5, b + 2});
}

void ZamWindowsNotebookLFHandler::drawTabBottom(ZamAbstractPort* port, const Palettes& p, const ZamRect& t,
                                                bool selected, int d, bool joined, bool transparent) {
  std::int32_t x = t.x, y = t.y, r = t.x + std::int32_t(t.width) - 1, b = t.y + std::int32_t(t.height) - 1;
  if (!selected) {
    // The fill starts above the tab's first row, on the side of the page, and ends short of the
    // dark edge at b - 1.
    if (!transparent) polygon(port, p.fill, {{x - 1, b - 1}, {x - 1, y - 4}, {r + 3, y - 4}, {r + 3, b - 2}});
    line(port, p.light, {x - 2, y - 3}, {x - 2, b - 3});
    polyline(port, p.dark, {{x - 1, b - 2}, {x, b - 1}, {r + 2, b - 1}});
    line(port, p.shadow, {x, b - 2}, {r + 2, b - 2});
    // As on top, the edge towards a selected neighbour is left to that neighbour.
    if (joined) return;
    line(port, p.shadow, {r + 2, y - 3}, {r + 2, b - 2});
    line(port, p.shadow, {r + 1, b - 2}, {r + 2, b - 2});
    return;
  }
  // Selected, the tab hangs two pixels lower: the dark edge is at b + 1 instead of b - 1. The fill
  // reaches further up as well, over what was drawn between tab and page.
  if (!transparent) polygon(port, p.fill, {{x - 1 - d, b + 1}, {x - 1 - d, y - 8}, {r + 5, y - 6}, {r + 5, b}});
  line(port, p.light, {x - 2 - d, d ? y - 6 : y - 4}, {x - 2 - d, b - 1});
  polyline(port, p.dark, {{x - 1 - d, b}, {x - d, b + 1}, {r + 5, b + 1}});
  line(port, p.shadow, {x - d, b}, {r + 3, b});
  line(port, p.shadow, {r + 4, y - 6}, {r + 4, b});
  line(port, p.dark, {r + 5, y - 5}, {r + 5, b});
}

void ZamWindowsNotebookLFHandler::drawTabLeft(ZamAbstractPort* port, const Palettes& p, const ZamRect& t, bool selected,
                                              int d, bool joined, bool transparent) {
  std::int32_t x = t.x, y = t.y, r = t.x + std::int32_t(t.width) - 1, b = t.y + std::int32_t(t.height) - 1;
  if (!selected) {
    // The tab is open to the right: the fill runs to r + 3 and no edge is drawn along that side,
    // so it merges with what lies beyond.
    if (!transparent) polygon(port, p.fill, {{x, b + 3}, {x, y - 1}, {r + 3, y - 1}, {r + 3, b + 3}});
    polyline(port, p.light, {{r + 1, y - 2}, {x + 1, y - 2}, {x - 1, y}, {x - 1, b + 2}});
    // Tabs at the side follow one another downwards, so here the bottom edges are the ones left
    // out.
    if (joined) return;
    line(port, p.shadow, {x - 1, b + 2}, {r + 1, b + 2});
    line(port, p.dark, {x - 1, b + 3}, {r + 1, b + 3});
    return;
  }
  // The first visible tab grows upwards by d, not to the left as it does in a strip at the top or
  // bottom. A selected tab at y 20 has its light edge at y 18, or at y 16 when it is the first
  // visible one.
  if (!transparent) polygon(port, p.fill, {{x - 1, b + 4}, {x - 1, y - 1 - d}, {r + 4, y - 1 - d}, {r + 4, b + 4}});
  polyline(port, p.light, {{r + 2, y - 2 - d}, {x, y - 2 - d}, {x - 2, y - d}, {x - 2, b + 3}});
  line(port, p.shadow, {r + 3, b + 4}, {x - 2, b + 4});
  line(port, p.dark, {r + 2, b + 5}, {x - 2, b + 5});
}

void ZamWindowsNotebookLFHandler::drawTabRight(ZamAbstractPort* port, const Palettes& p, const ZamRect& t,
                                               bool selected, int d, bool joined, bool transparent) {
  std::int32_t x = t.x, y = t.y, r = t.x + std::int32_t(t.width) - 1, b = t.y + std::int32_t(t.height) - 1;
  if (!selected) {
    if (!transparent) polygon(port, p.fill, {{x - 3, b + 3}, {x - 3, y - 1}, {r, y - 1}, {r, b + 3}});
    line(port, p.light, {x - 2, y - 2}, {r - 2, y - 2});
    // The outer right edge stays even when joined; only the stretch along the bottom, from r back
    // to x - 2, is dropped together with the dark line.
    if (joined) {
      polyline(port, p.shadow, {{r - 1, y - 1}, {r, y}, {r, b + 2}});
      return;
    }
    polyline(port, p.shadow, {{r - 1, y - 1}, {r, y}, {r, b + 2}, {x - 2, b + 2}});
    line(port, p.dark, {x - 2, b + 3}, {r - 2, b + 3});
    return;
  }
  // Mirror image of the left side: the fill reaches out to x - 5 and that side gets no edge, while
  // shadow and dark run down the outer right side.
  if (!transparent) polygon(port, p.fill, {{x - 5, b + 4}, {x - 5, y - 1 - d}, {r + 1, y - 1 - d}, {r + 1, b + 4}});
  line(port, p.light, {x - 5, y - 2 - d}, {r, y - 2 - d});
  polyline(port, p.shadow, {{r, y - 1 - d}, {r + 1, y - d}, {r + 1, b + 4}, {x - 4, b + 4}});
  polyline(port, p.dark, {{r + 1, y - 1 - d}, {r + 2, y - d}, {r + 2, b + 5}, {x - 3, b + 5}});
}

void ZamWindowsNotebookLFHandler::drawTab(ZamNotebook* notebook, ZamAbstractPort* port, std::uint16_t index,
                                          const ZamRect& tabs, const ZamRegion* clip) {
  ZamNotebookPage* page = notebook->getPage(index);
  ZamRect t = notebook->tabRectangle(index, tabs);
  // This return comes before palettesOf, so there is no locked fill to let go.
  if (page == nullptr || t.width == 0 || t.height == 0) return;
  bool selected = index == notebook->getSelectedPageIndex();
  // The first visible tab has no tab before it in the strip, so its selected form may spread two
  // pixels further that way.
  int d = index == notebook->getFirstVisible() ? 2 : 0;
  bool rtl = ZamGetRightToLeft();
  // The tab whose near edge covers this one's far edge: the next index, or the previous one when
  // right to left is in force.
  std::uint16_t after = std::uint16_t(rtl ? index - 1 : index + 1);
  bool joined = notebook->getSelectedPageIndex() == after;
  bool transparent = notebook->isTransparent();
  Palettes p = palettesOf(notebook, page);
  {
    // The guard goes before the fill palette is let go.
    ZamClipGuard guard({p.fill, p.light, p.shadow, p.dark}, clip);
    switch (notebook->effectiveSide()) {
      case ZamNotebook::kBottom:
        drawTabBottom(port, p, t, selected, d, joined, transparent);
        break;
      case ZamNotebook::kLeft:
        drawTabLeft(port, p, t, selected, d, joined, transparent);
        break;
      case ZamNotebook::kRight:
        drawTabRight(port, p, t, selected, d, joined, transparent);
        break;
      default:
        // The top painter is the only one that needs the strip, for the last row its light edge
        // must reach.
        drawTabTop(port, p, t, selected, d, joined, tabs.y + std::int32_t(tabs.height) - 1, transparent);
        break;
    }
  }
  p.fill->unLock();
  // The contents come after the painter because the tab's fill would cover them.
  drawTabContents(notebook, port, page, tabContents(t, notebook->effectiveSide(), selected), clip);
}

void ZamWindowsNotebookLFHandler::drawTabContents(ZamNotebook* notebook, ZamAbstractPort* port, ZamNotebookPage* page,
                                                  const ZamRect& rect, const ZamRegion* clip) {
  const std::string label = page->tabText();
  bool hasLabel = !label.empty();
  ZamRect labelRect = rect;
  if (ZamBitmap* bitmap = page->getBitmap()) {
    // Bitmap and label side by side (one above the other with vertical
    // labels), the pair centred in the tab.
    bool vertical = notebook->getVerticalLabels();
    std::string shown = page->shownLabel();
    ZamFont* font = notebook->getPalette()->font();
    // The width is measured on shownLabel(), while the text passed on for drawing is tabText(). A
    // missing font measures as 0, which still leaves the gap of 5.
    std::int32_t textWidth = hasLabel && font != nullptr ? font->stringWidth(shown.c_str()) : 0;
    std::int32_t bw = std::int32_t(bitmap->width()), bh = std::int32_t(bitmap->height());
    // Length of the pair along the reading direction. A bitmap of 16 by 16 with a text 40 wide
    // gives 16 + 5 + 40 = 61; in a rectangle at 10, 20 of 100 by 20 the bitmap then goes to 29, 22
    // and the label starts at x 50.
    std::int32_t along = (vertical ? bh : bw) + (hasLabel ? 5 + textWidth : 0);
    ZamPoint at;
    if (vertical) {
      at = ZamPoint{rect.x + (std::int32_t(rect.width) - bw) / 2, rect.y + (std::int32_t(rect.height) - along) / 2};
      // The text is turned a quarter here, so its width becomes the height of the label's
      // rectangle.
      labelRect = ZamRect{rect.x, at.y + bh + 5, rect.width, std::uint32_t(textWidth)};
    } else {
      at = ZamPoint{rect.x + (std::int32_t(rect.width) - along) / 2, rect.y + (std::int32_t(rect.height) - bh) / 2};
      labelRect = ZamRect{at.x + bw + 5, rect.y, std::uint32_t(textWidth), rect.height};
    }
    drawTabBitmap(notebook, port, page, at, clip);
  }
  if (hasLabel) drawTabText(notebook, port, page, label.c_str(), labelRect, clip);
}

void ZamWindowsNotebookLFHandler::drawTabBitmap(ZamNotebook* notebook, ZamAbstractPort* port, ZamNotebookPage* page,
                                                const ZamPoint& at, const ZamRegion* clip) {
  ZamBitmap* bitmap = page->getBitmap();
  ZamPalette* palette = notebook->getPalette();
  ZamRect source{0, 0, bitmap->width(), bitmap->height()};
  ZamClipGuard guard(palette, clip);
  // Transparency needs both the page's wish and a mask in the bitmap; otherwise the bitmap is
  // drawn opaque.
  if (page->isBitmapTransparent() && bitmap->getMask() != nullptr)
    port->drawTransparentBitmap(palette, bitmap, source, at);
  else
    port->drawBitmap(palette, bitmap, source, at);
}

void ZamWindowsNotebookLFHandler::drawTabText(ZamNotebook* notebook, ZamAbstractPort* port, ZamNotebookPage* page,
                                              const char* label, const ZamRect& rect, const ZamRegion* clip) {
  ZamPalette* own = page->getPalette(1) != nullptr ? page->getPalette(1) : notebook->getPalette();
  // An insensitive page uses the notebook's insensitive palette even if it has a palette of its
  // own for the label.
  ZamPalette* palette = page->isSensitive() ? own : notebook->getInsensitivePalette();
  drawTabLabel(notebook, port, palette, label, rect, clip);
}

void ZamWindowsNotebookLFHandler::drawTabLabel(ZamNotebook* notebook, ZamAbstractPort* port, ZamPalette* palette,
                                               const char* label, const ZamRect& rect, const ZamRegion* clip) {
  ZamFont* font = palette->font();
  // Turning the text needs the font's measures, so without a font even vertical labels are drawn
  // level.
  if (!notebook->getVerticalLabels() || font == nullptr) {
    port->drawLabel(palette, label, rect, clip, 16);
    return;
  }
  std::string shown = label;
  // The turned text is drawn as a plain string, so the first caret is taken out here; the level
  // case above passes the label on unchanged.
  std::size_t caret = shown.find('^');
  if (caret != std::string::npos) shown.erase(caret, 1);
  std::int32_t width = font->stringWidth(shown.c_str());
  // Distance from the tab's middle line to the baseline that centres the glyphs across it. With
  // ascent 12 and descent 4 the lift is 4: reading upwards, the baseline is at cx + 4 and the
  // glyphs span cx - 8 to cx + 8.
  std::int32_t lift = (font->ascent() - font->descent()) / 2;
  std::int32_t cx = rect.x + std::int32_t(rect.width / 2);
  std::int32_t cy = rect.y + std::int32_t(rect.height / 2);
  bool down = notebook->getFlipLabels();
  // The translation also sets the start of the text: a string 40 wide begins at cy - 20 when it
  // reads downwards and at cy + 20 when it reads upwards, so it is centred on cy either way.
  ZamTransformer turn = down ? ZamTransformer(0, -1, 1, 0, cx - lift, cy - width / 2)
                             : ZamTransformer(0, 1, -1, 0, cx + lift, cy + width / 2);
  ZamClipGuard guard(palette, clip);
  // The string is placed at the origin because the transformer already carries its position.
  port->drawTransformedString(palette, ZamPoint{}, shown.c_str(), int(shown.size()), &turn);
}

void ZamWindowsNotebookLFHandler::draw(ZamNotebook* notebook, ZamAbstractPort* port, const ZamTransformer* transformer,
                                       const ZamRegion* clip) {
  ZamNotebook::Layout areas = notebook->layout(transformer);
  notebook->layoutArrows();
  ZamNotebook::Visible visible = notebook->lastVisibleIndex(areas);
  // The strip less the arrows' room when the tabs do not all fit.
  ZamRect strip = areas.tabs;
  if (visible.arrowsNeeded) {
    ZamRect box;
    notebook->boundingBox(box, transformer);
    // Room for two arrows and a margin of 10: arrows of 16 take 42, so tabs 200 wide leave a strip
    // of 158. The sizes are unsigned, hence the tests below that give 0 instead of wrapping round
    // when the room is larger than the tabs.
    std::uint32_t room = 2 * notebook->arrowSize(notebook->getRect()) + 10;
    // Across the strip the clip keeps the full extent of the notebook's box; only the direction in
    // which the tabs run is shortened.
    strip = box;
    if (notebook->tabsAtSide())
      strip.height = areas.tabs.height > room ? areas.tabs.height - room : 0;
    else
      strip.width = areas.tabs.width > room ? areas.tabs.width - room : 0;
  }
  ZamRegion tabClip = narrowed(clip, strip);
  std::uint16_t selected = notebook->getSelectedPageIndex();
  // visible.last is inclusive, so the page count is tested as well to stop the loop in a notebook
  // without pages. The selected tab is skipped and drawn after the frame.
  if (areas.tabs.width != 0 && areas.tabs.height != 0)
    for (std::uint16_t i = notebook->getFirstVisible(); i <= visible.last && i < notebook->getPageCount(); ++i)
      if (i != selected) drawTab(notebook, port, i, areas.tabs, &tabClip);
  // Drawn ahead of the frame and the selected tab, which may paint over the dashes. It gets the
  // caller's clip and not the narrowed one.
  if (visible.arrowsNeeded) drawCutEnd(notebook, port, strip, areas.tabs, clip);
  // The frame takes the colours of the selected page, so that it matches that page's tab.
  Palettes p = palettesOf(notebook, notebook->getSelectedPage());
  {
    ZamClipGuard guard({p.fill, p.light, p.shadow, p.dark}, clip);
    drawFrame(notebook, port, areas.frame, p);
  }
  p.fill->unLock();
  // A selected tab scrolled out of the visible range is not drawn, and then there is no focus
  // rectangle either.
  if (selected >= notebook->getFirstVisible() && selected <= visible.last) {
    drawTab(notebook, port, selected, areas.tabs, &tabClip);
    ZamRect t = notebook->tabRectangle(selected, areas.tabs);
    ZamWindowsLook* look = windowsLook();
    if (notebook->hasFocusFlag() && look != nullptr && t.width > 2 && t.height > 2) {
      // Round the contents where they are drawn, so that the label keeps the same room on both sides.
      ZamClipGuard guard(look->focus(), clip);
      port->drawRectangle(look->focus(), tabContents(t, notebook->effectiveSide(), true));
    }
  }
  if (!visible.arrowsNeeded) return;
  // The arrows use the caller's clip, because tabClip leaves out the room reserved for them.
  notebook->getBackArrow()->draw(port, transformer, clip);
  notebook->getForwardArrow()->draw(port, transformer, clip);
}

void ZamWindowsNotebookLFHandler::drawCutEnd(ZamNotebook* notebook, ZamAbstractPort* port, const ZamRect& strip,
                                             const ZamRect& tabs, const ZamRegion* clip) {
  if (strip.width == 0 || strip.height == 0 || tabs.width == 0 || tabs.height == 0) return;
  Palettes p = palettesOf(notebook, nullptr);
  // Only the shadow palette is used here, so the fill can be let go at once.
  p.fill->unLock();
  ZamClipGuard guard(p.shadow, clip);
  // Dashes two pixels long, two apart, across the strip at its cut end.
  if (notebook->tabsAtSide()) {
    std::int32_t y = strip.y + std::int32_t(strip.height) - 1;
    for (std::int32_t x = tabs.x; x + 1 < tabs.x + std::int32_t(tabs.width); x += 4)
      line(port, p.shadow, {x, y}, {x + 1, y});
  } else {
    std::int32_t x = strip.x + std::int32_t(strip.width) - 1;
    // The test on y + 1 keeps both pixels of the last dash within the tabs: from y 0 with a height
    // of 18 the dashes start at 0, 4, 8, 12 and 16.
    for (std::int32_t y = tabs.y; y + 1 < tabs.y + std::int32_t(tabs.height); y += 4)
      line(port, p.shadow, {x, y}, {x, y + 1});
  }
}

void ZamWindowsNotebookLFHandler::computeHighlightRegion(ZamNotebook* notebook, ZamRegion& region,
                                                         const ZamTransformer* transformer) {
  ZamNotebook::Layout areas = notebook->layout(transformer);
  ZamRect t = notebook->tabRectangle(notebook->getSelectedPageIndex(), areas.tabs);
  // Four pixels on each side take in the raised edge of the selected tab: a tab at 10, 20 of 60 by
  // 18 adds 6, 16 of 68 by 26. With no width there is no tab to mark and the region stays
  // unchanged.
  if (t.width != 0) region.add(ZamRect{t.x - 4, t.y - 4, t.width + 8, t.height + 8});
}
