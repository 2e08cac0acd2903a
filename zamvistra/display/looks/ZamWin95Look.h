// The win95 look: the windows look with a grey menu and a stippled scroll
// bar when the scroll bar has the colour of the buttons.
#pragma once

#include "zamvistra/display/looks/ZamWindowsLook.h"

class ZamAbstractPort;
class ZamRegion;
struct ZamRect;

class ZamWin95Look : public ZamWindowsLook {
 public:
  explicit ZamWin95Look(ZamDisplay* display) : ZamWindowsLook(display, kWin95) {}
  const char* getName() const override { return "win95"; }
  void makePalettes() override;
  // The sunken frame, two pixels wide, in the system's shadow and
  // highlight colours.
  void drawReliefFrame(ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip);

 protected:
  const char* menuDefault() const override { return "gray"; }
};
