// The text field's handler of the windows look (look 1): its palettes (text,
// selection, field colours), its frame drawn as one outlined rectangle and
// its cursor line. The handler of look 2 differs only by the frame.
#pragma once

#include "zamvistra/display/looks/ZamLFHandler.h"

#include <cstdint>

class ZamAbstractPort;
class ZamPalette;
class ZamRegion;
class ZamTextField;
class ZamWindowsLook;
struct ZamRect;

class ZamWindowsTextFieldLFHandler : public ZamLFHandler {
 public:
  using ZamLFHandler::ZamLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);
  // The handler of the field's class for the display's current look, or none.
  static ZamWindowsTextFieldLFHandler* of(const ZamTextField* field);

  virtual ZamPalette* getSelectionBackgroundPalette(ZamTextField* field);
  // The field palette when the field keeps the display's default colours,
  // else the field's own.
  virtual ZamPalette* getTextPalette(ZamTextField* field);
  virtual ZamPalette* getSelectionPalette(ZamTextField* field);
  // Frame and background over the box (in view coordinates).
  virtual void drawFrame(ZamTextField* field, ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip);
  // New, unlocked palettes of the look's colours with the field's font.
  virtual ZamPalette* makeSelectionPalette(ZamTextField* field);
  virtual ZamPalette* makeFieldPalette(ZamTextField* field);
  virtual void drawCursor(ZamTextField* field, ZamAbstractPort* port, std::int32_t x, std::int32_t top,
                          std::uint32_t height);

  static bool hasDefaultColors(const ZamTextField* field);

 protected:
  ZamWindowsLook* windowsLook() const;
  static ZamPalette* withColors(ZamTextField* field, ZamPalette* colours);
};
