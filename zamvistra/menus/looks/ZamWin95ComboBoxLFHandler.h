// The combo boxes' handler of the win95 look (look 2): the arrow box and
// the text inset by 2 pixels within the look's sunken frame.
#pragma once

#include "zamvistra/menus/looks/ZamWindowsComboBoxLFHandler.h"

class ZamWin95ComboBoxLFHandler : public ZamWindowsComboBoxLFHandler {
 public:
  using ZamWindowsComboBoxLFHandler::ZamWindowsComboBoxLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  void draw(ZamComboBox* combo, ZamAbstractPort* port, const ZamTransformer* transformer,
            const ZamRegion* clip) override;
  std::uint32_t buttonBoxWidth() const override { return 28; }
  bool insetsButton() const override { return true; }
  ZamRect textArea(const ZamComboBox* combo, const ZamRect& box) const override;
};
