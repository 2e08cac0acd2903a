// The string list's handler of the windows look (look 1): where an item's
// row lies, the frame and background, the selection fill, the focus frame
// and the two text palettes. The handler of look 2 differs by the frame and
// by one more pixel of margin on each side.
#pragma once

#include "zamvistra/display/looks/ZamLFHandler.h"

#include <cstdint>

class ZamAbstractPort;
class ZamPalette;
class ZamRegion;
class ZamStringList;
class ZamTransformer;
class ZamWindowsLook;
struct ZamRect;

class ZamWindowsStringListLFHandler : public ZamLFHandler {
 public:
  using ZamLFHandler::ZamLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  // The box is the one frameBox gives, in view coordinates.
  virtual void drawFrame(ZamStringList* list, ZamAbstractPort* port, const ZamRect& box, const ZamRegion* clip);
  // What the frame goes around: here the list's own box, its items' area.
  virtual ZamRect frameBox(const ZamStringList* list, const ZamRect& listBox, const ZamTransformer* transformer) const;
  // Fills an item's row; answers the palette of its text.
  virtual ZamPalette* drawSelection(ZamStringList* list, ZamAbstractPort* port, const ZamRect& item,
                                    const ZamRegion& clip);
  virtual void drawFocus(ZamStringList* list, ZamAbstractPort* port, const ZamRect& item, bool selected,
                         const ZamRegion& clip);
  virtual ZamRect itemRect(const ZamStringList* list, std::uint16_t index, const ZamRect& box) const;
  virtual ZamRect innerRect(const ZamStringList* list, const ZamRect& box) const;
  // The palette of unselected text.
  virtual ZamPalette* textPalette(ZamStringList* list);
  virtual bool focusFollowsSelection() const { return true; }
  // New, unlocked palettes of the look's colours with the list's font.
  ZamPalette* makeSelectionTextPalette(ZamStringList* list);
  ZamPalette* makeDefaultTextPalette(ZamStringList* list);
  // The mode or attribute word given to the look's palettes the list uses
  // and to the list's two text palettes.
  void setMode(ZamStringList* list, std::int32_t mode);
  void setAttribute(ZamStringList* list, std::int32_t word);

 protected:
  ZamWindowsLook* windowsLook() const;
  // The pixels left free inside the box on each side of the rows.
  virtual std::int32_t sideMargin() const { return 1; }
  ZamPalette* fillPalette(ZamStringList* list) const;

 private:
  template <typename Apply>
  void forEachPalette(ZamStringList* list, Apply apply) const;
};
