/*
 * Draws a combo box in layers: the text field, then a selected label if a read-only box has the
 * focus, and last the arrow box. The text area is computed from the gadget's bounding box and is
 * virtual, so a derived look can narrow it and the selection follows. Without a windows look the
 * selected label is left out.
 */
#include "zamvistra/menus/looks/ZamWindowsComboBoxLFHandler.h"

#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/views/ZamAbstractView.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/menus/internal/ZamComboBox.h"
#include "zamvistra/menus/ZamMenuItem.h"

ZamLFHandler* ZamWindowsComboBoxLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWindowsComboBoxLFHandler(display, look);
}

std::uint32_t ZamWindowsComboBoxLFHandler::dropDownOffset(const ZamComboBox* combo) const {
  return combo->isEditable() && !ZamMenuItem::isRightToLeft() ? 8 : 0;
}

ZamRect ZamWindowsComboBoxLFHandler::textArea(const ZamComboBox* combo, const ZamRect& box) const {
  // An editable box shares one column with its arrow box; a read-only one
  // keeps a gap.
  std::int64_t width = std::int64_t(box.width) - arrowWidth() + (combo->isEditable() ? 1 : -5);
  if (width < 0) width = 0;
  std::int32_t x = box.x;
  // Right to left the arrow is at the left, so the text starts after the remainder: 100 - 85 moves
  // x by 15.
  if (ZamMenuItem::isRightToLeft()) x += std::int32_t(box.width - std::uint32_t(width));
  return ZamRect{x, box.y, std::uint32_t(width), box.height};
}

void ZamWindowsComboBoxLFHandler::draw(ZamComboBox* combo, ZamAbstractPort* port, const ZamTransformer* transformer,
                                       const ZamRegion* clip) {
  combo->ZamTextField::draw(port, transformer, clip);
  ZamRect box;
  combo->boundingBox(box, transformer);
  ZamWindowsLook* look = windowsLook();
  if (!combo->isEditable() && combo->hasFocusFlag() && look != nullptr) {
    std::uint32_t t = combo->getThickness();
    ZamRect area = textArea(combo, box);
    // Without this test, taking the thickness off both sides could wrap the unsigned sizes of a
    // small area.
    if (area.width > 2 * t && area.height > 2 * t) {
      ZamRect inner{area.x + std::int32_t(t), area.y + std::int32_t(t), area.width - 2 * t, area.height - 2 * t};
      {
        // The inner braces end this guard before the text is drawn; drawText and drawFocus are
        // given the clip themselves.
        ZamClipGuard guard(look->inverseSelection(), clip);
        port->fillRectangle(look->inverseSelection(), inner);
      }
      drawText(port, inLookColors(look->selection(), combo->getPalette()->font()), inner, combo->getLabel(), clip);
      drawFocus(port, inner, clip);
    }
  }
  drawArrowBox(combo, port, buttonBox(box), combo->isPressed(), "wcombobm", clip);
}

void ZamWindowsComboBoxLFHandler::setCursor(const ZamComboBox* combo, ZamAbstractView* view) const {
  if (combo == nullptr || view == nullptr) return;
  // If the display has no such cursor, the view keeps the one it has.
  if (ZamCursor* cursor = getDisplay()->getCursor("default")) view->setCursor(cursor);
}
