/*
 * Lays the titles of a menu bar out in a row, draws them, finds the title at a point and reacts to
 * Escape. The row is worked out by cells(), which adds margin() on both sides of each labelWidth()
 * and walks from the leading edge. draw() and whichItem() ask for the cells as shown, so a click
 * lands on what is seen, while itemBBox() asks for the placing variant. Nothing is cached here:
 * each call measures the bar again, so a changed label or font needs no invalidation in this
 * handler.
 */
#include "zamvistra/menus/looks/ZamWindowsMenuBarLFHandler.h"

#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/menus/ZamMenuBar.h"

#include <algorithm>

ZamLFHandler* ZamWindowsMenuBarLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWindowsMenuBarLFHandler(display, look);
}

// Gives null when the look is of another type, so callers have to test the result before taking
// colours from it.
ZamWindowsLook* ZamWindowsMenuBarLFHandler::windowsLook() const { return dynamic_cast<ZamWindowsLook*>(getLookFeel()); }

ZamRect ZamWindowsMenuBarLFHandler::boxOf(ZamMenuBar* bar, const ZamTransformer* transformer) const {
  ZamRect box;
  bar->boundingBox(box, transformer);
  return box;
}

// Without a palette or font the blank counts as 0 and only the thickness is left. A negative
// string width is raised to 0 before it becomes unsigned. A blank of 4 and a thickness of 2 give 6
// on each side.
std::uint32_t ZamWindowsMenuBarLFHandler::margin(ZamMenuBar* bar) const {
  ZamPalette* palette = labelPalette(bar);
  ZamFont* font = palette ? palette->font() : nullptr;
  return (font ? std::uint32_t(std::max(0, font->stringWidth(" "))) : 0) + bar->getThickness();
}

// An index without an item gives 0, which leaves a cell made of its two margins alone.
std::uint32_t ZamWindowsMenuBarLFHandler::labelWidth(ZamMenuBar* bar, std::uint16_t index) const {
  std::uint32_t width = 0, height = 0;
  if (const ZamMenuItem* item = bar->getItem(index)) item->computeSize(labelPalette(bar), width, height, false);
  return width;
}

std::vector<ZamWindowsMenuBarLFHandler::Cell> ZamWindowsMenuBarLFHandler::cells(ZamMenuBar* bar,
                                                                                const ZamTransformer* transformer,
                                                                                bool placing) const {
  ZamRect box = boxOf(bar, transformer);
  std::uint32_t s = margin(bar);
  bool mirrored = ZamMenuItem::isRightToLeft();
  std::vector<Cell> result;
  // Kept in 64 bits so that stepping left by an unsigned width can go below zero without wrapping.
  // It holds the next cell's left edge, or its right edge when mirrored.
  std::int64_t p = mirrored ? box.right() : box.x;
  std::uint16_t count = bar->getItemsCount();
  for (std::uint16_t i = 0; i < count; ++i) {
    std::uint32_t width = labelWidth(bar, i) + 2 * s;
    std::int64_t start = mirrored ? p - width : p;
    // A lone title stays at the leading edge even in a flush right bar. For a last cell 52 wide
    // that follows one ending at 42, a right edge of 300 gives 248 in both modes. With a right
    // edge of 80 the far position is 28: the drawn cell stays at 42, while placing takes 28.
    if (i + 1 == count && count > 1 && bar->isFlushRight()) {
      // The last title goes against the far edge, but never back over its
      // predecessor unless it only places the drop-down.
      std::int64_t far = mirrored ? box.x : box.right() - width;
      start = placing ? far : (mirrored ? std::min(start, far) : std::max(start, far));
    }
    result.push_back(Cell{std::int32_t(start), width});
    p = mirrored ? start : start + width;
  }
  return result;
}

ZamRect ZamWindowsMenuBarLFHandler::innerRectangle(ZamMenuBar* bar, const ZamTransformer* transformer) const {
  ZamRect box = boxOf(bar, transformer);
  return ZamRect{box.x, box.y + 1, box.width, box.height > 2 ? box.height - 2 : 0};
}

// In a cramped flush right bar the last rectangle can differ from the cell that draw() paints,
// because the placing variant is used. An index past the end gives an empty rectangle at the
// origin.
void ZamWindowsMenuBarLFHandler::itemBBox(ZamMenuBar* bar, std::uint16_t index, ZamRect& rect,
                                          const ZamTransformer* transformer) const {
  std::vector<Cell> all = cells(bar, transformer, true);
  ZamRect box = boxOf(bar, transformer);
  std::uint32_t rowHeight = box.height > 1 ? box.height - 1 : 0;
  rect = index < all.size() ? ZamRect{all[index].start, box.y, all[index].width, rowHeight} : ZamRect{0, 0, 0, 0};
}

// Only point.x is compared. A point left of the bar counts as the title nearest that edge, which
// is the last one when mirrored; a point beyond the cells, or in the gap before a flush right
// title, gives kNoItem.
std::uint16_t ZamWindowsMenuBarLFHandler::whichItem(ZamMenuBar* bar, const ZamPoint& point,
                                                    const ZamTransformer* transformer) const {
  ZamRect box = boxOf(bar, transformer);
  std::uint16_t count = bar->getItemsCount();
  if (point.x < box.x && count > 0) return ZamMenuItem::isRightToLeft() ? std::uint16_t(count - 1) : 0;
  std::vector<Cell> all = cells(bar, transformer, false);
  for (std::size_t i = 0; i < all.size(); ++i)
    if (point.x >= all[i].start && point.x < std::int64_t(all[i].start) + all[i].width) return std::uint16_t(i);
  return ZamAbstractMenu::kNoItem;
}

ZamPalette* ZamWindowsMenuBarLFHandler::barFill(ZamMenuBar* bar) const { return bar->getInversePalette(); }

ZamPalette* ZamWindowsMenuBarLFHandler::labelPalette(ZamMenuBar* bar) const { return bar->getPalette(); }

void ZamWindowsMenuBarLFHandler::draw(ZamMenuBar* bar, ZamAbstractPort* port, const ZamTransformer* transformer,
                                      const ZamRegion* clip) {
  ZamRect box = boxOf(bar, transformer);
  ZamRegion area = clip != nullptr ? *clip : ZamRegion(box);
  // Cutting the clip to the bar keeps fills and labels inside it even when the caller's region is
  // larger.
  area.intersection(box);
  ZamRect limits = area.boundingBox();
  ZamWindowsLook* look = windowsLook();
  ZamPalette* fill = barFill(bar);
  ZamClipGuard guard(fill, &area);
  if (!bar->isTransparent()) port->fillRectangle(fill, box);
  std::uint32_t s = margin(bar);
  std::uint32_t thickness = bar->getThickness();
  std::vector<Cell> all = cells(bar, transformer, false);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Cell& cell = all[i];
    // Cells that merely touch the limits are still drawn, since both comparisons are strict.
    if (cell.start > limits.right() || std::int64_t(cell.start) + cell.width < limits.x) continue;
    bool highlighted = i == bar->getSelectedItemIndex();
    if (highlighted && look != nullptr) {
      // The highlight has a palette of its own, which must join the guard before the fill to be
      // clipped like the background.
      guard.add(look->inverseSelection());
      port->fillRectangle(look->inverseSelection(), ZamRect{cell.start, box.y, cell.width, box.height});
    }
    std::uint32_t height = box.height > 2 * thickness ? box.height - 2 * thickness : 0;
    // The width cannot wrap, because cells() added the same 2 * s to the label's width.
    ZamRect label{cell.start + std::int32_t(s), box.y + std::int32_t(thickness), cell.width - 2 * s, height};
    drawLabel(bar, port, std::uint16_t(i), label, highlighted, &area);
  }
}

void ZamWindowsMenuBarLFHandler::drawLabel(ZamMenuBar* bar, ZamAbstractPort* port, std::uint16_t index,
                                           const ZamRect& rect, bool highlighted, const ZamRegion* clip) {
  const ZamMenuItem* item = bar->getItem(index);
  if (item == nullptr) return;
  ZamPalette* text = bar->getPalette();
  if (!item->isSensitive() || !bar->isSensitive()) text = bar->getInsensitivePalette();
  // Tested last so that the highlight wins over the insensitive palette.
  if (highlighted) text = bar->getSelectionPalette();
  item->draw(port, text, bar->getReliefPalette1(), bar->getReliefPalette2(), rect, 0, clip);
}

// Works in two stages. With a drop-down open only that is closed, and the bar takes the focus so
// that it gets the following keys; without one the selection is cleared and the focus given up.
void ZamWindowsMenuBarLFHandler::escape(ZamMenuBar* bar) {
  if (bar->openMenu() != nullptr) {
    bar->unpostItemMenu(bar->getSelectedItemIndex());
    bar->takeFocus();
    return;
  }
  bar->changeSelection(ZamAbstractMenu::kNoItem);
  bar->releaseFocus();
}
