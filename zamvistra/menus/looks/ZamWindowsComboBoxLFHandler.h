// The combo boxes' handler of the windows look (look 1): the text part as
// a text field draws it, shortened by the arrow box at the right end (the
// left end right to left), a read-only box with the focus shown selected,
// and where the list drops down.
#pragma once

#include "zamvistra/menus/looks/ZamWindowsOptionMenuLFHandler.h"

class ZamAbstractView;
class ZamComboBox;

class ZamWindowsComboBoxLFHandler : public ZamWindowsOptionMenuLFHandler {
 public:
  using ZamWindowsOptionMenuLFHandler::draw;
  using ZamWindowsOptionMenuLFHandler::ZamWindowsOptionMenuLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  virtual void draw(ZamComboBox* combo, ZamAbstractPort* port, const ZamTransformer* transformer,
                    const ZamRegion* clip);
  // How far right of the gadget the list starts: 8 for an editable box.
  std::uint32_t dropDownOffset(const ZamComboBox* combo) const;
  // The part of the box that holds the text.
  virtual ZamRect textArea(const ZamComboBox* combo, const ZamRect& box) const;
  // The plain pointer over a combo box's arrow box (the text field's own is
  // the text cursor).
  void setCursor(const ZamComboBox* combo, ZamAbstractView* view) const;
};
