// The text field's handler of the win95 look (look 2): the inside filled,
// then a sunken frame.
#pragma once

#include "zamvistra/gadgets/looks/ZamWindowsTextFieldLFHandler.h"

class ZamWin95TextFieldLFHandler : public ZamWindowsTextFieldLFHandler {
 public:
  using ZamWindowsTextFieldLFHandler::ZamWindowsTextFieldLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  void drawFrame(ZamTextField* field, ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip) override;
};
