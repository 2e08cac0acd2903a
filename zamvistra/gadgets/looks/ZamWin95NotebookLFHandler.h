// The notebook's handler of the win95 look (look 2): an insensitive tab's
// label is drawn embossed.
#pragma once

#include "zamvistra/gadgets/looks/ZamWindowsNotebookLFHandler.h"

class ZamWin95NotebookLFHandler : public ZamWindowsNotebookLFHandler {
 public:
  using ZamWindowsNotebookLFHandler::ZamWindowsNotebookLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  void drawTabText(ZamNotebook* notebook, ZamAbstractPort* port, ZamNotebookPage* page, const char* label,
                   const ZamRect& rect, const ZamRegion* clip) override;
};
