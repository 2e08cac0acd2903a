/*
 * Narrows the text part of a combo box and frames the whole gadget. The frame is drawn last, over
 * the text and arrow box that the base handler paints.
 */
#include "zamvistra/menus/looks/ZamWin95ComboBoxLFHandler.h"

#include "zamvistra/menus/ZamMenuItem.h"
#include "zamvistra/menus/internal/ZamComboBox.h"

ZamLFHandler* ZamWin95ComboBoxLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95ComboBoxLFHandler(display, look);
}

ZamRect ZamWin95ComboBoxLFHandler::textArea(const ZamComboBox* combo, const ZamRect& box) const {
  ZamRect area = ZamWindowsComboBoxLFHandler::textArea(combo, box);
  std::uint32_t width = area.width > 2 ? area.width - 2 : 0;
  // The two pixels come off the end nearest the arrow box: right to left, x moves by 2 and the
  // right edge stays where it was.
  std::int32_t x = ZamMenuItem::isRightToLeft() ? area.x + 2 : area.x;
  return ZamRect{x, area.y, width, area.height};
}

void ZamWin95ComboBoxLFHandler::draw(ZamComboBox* combo, ZamAbstractPort* port, const ZamTransformer* transformer,
                                     const ZamRegion* clip) {
  ZamWindowsComboBoxLFHandler::draw(combo, port, transformer, clip);
  drawSunkenFrame(combo, port, transformer, clip);
}
