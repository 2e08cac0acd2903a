// The message label's handler of the windows look (look 1): the text in
// the main palette, or greyed when the label is not sensitive: stippled on a
// light background, in the look's disabled-text colour on a dark one.
#pragma once

#include "zamvistra/display/looks/ZamLFHandler.h"

#include <cstdint>

class ZamAbstractPort;
class ZamMessageLabel;
class ZamPalette;
class ZamRegion;
class ZamTransformer;
struct ZamRect;

class ZamWindowsMessageLabelLFHandler : public ZamLFHandler {
 public:
  using ZamLFHandler::ZamLFHandler;
  virtual void drawLabel(ZamMessageLabel* label, ZamAbstractPort* port, const ZamRect& rect,
                         const ZamTransformer* transformer, const ZamRegion* clip);
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

 protected:
  virtual void drawInsensitive(ZamMessageLabel* label, ZamAbstractPort* port, const ZamRect& rect,
                               const ZamRegion* clip);
  // All three components of the main palette's background at least half.
  static bool hasLightBackground(ZamMessageLabel* label);
  // The shared palette of the main one with another foreground (not locked).
  static ZamPalette* withForeground(ZamMessageLabel* label, ZamPalette* colour);
  static void drawText(ZamMessageLabel* label, ZamAbstractPort* port, ZamPalette* palette, const ZamRect& rect,
                       const ZamRegion* clip);
};
