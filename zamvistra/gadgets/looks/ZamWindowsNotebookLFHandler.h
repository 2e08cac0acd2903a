// The notebook's handler of the windows look (look 1): the raised page
// frame, the tabs on their side joining it, the selected tab drawn last, the
// arrows and the cut end of a strip that does not fit. The handler of look 2
// differs only in how an insensitive tab's label is drawn.
#pragma once

#include "zamvistra/display/looks/ZamLFHandler.h"

#include <cstdint>

class ZamAbstractPort;
class ZamNotebook;
class ZamNotebookPage;
class ZamPalette;
class ZamRegion;
class ZamTransformer;
class ZamView;
class ZamWindowsLook;
struct ZamPoint;
struct ZamRect;

class ZamWindowsNotebookLFHandler : public ZamLFHandler {
 public:
  using ZamLFHandler::ZamLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);
  static ZamWindowsNotebookLFHandler* of(const ZamNotebook* notebook);

  // The four palettes of a tab or of the frame: fill, light, shadow, dark.
  struct Palettes {
    ZamPalette* fill;
    ZamPalette* light;
    ZamPalette* shadow;
    ZamPalette* dark;
  };

  // Where a tab's contents (its bitmap and label) go, for tabs on a side (with right to
  // left applied): its rectangle moved off the strip's edge, and the selected tab's along
  // the strip as well (at top or bottom).
  static ZamRect tabContents(const ZamRect& tab, std::uint32_t side, bool selected);

  void draw(ZamNotebook* notebook, ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip);
  void drawTab(ZamNotebook* notebook, ZamAbstractPort* port, std::uint16_t index, const ZamRect& tabs,
               const ZamRegion* clip);
  // The page's bitmap and label, centred in the tab's contents rectangle.
  void drawTabContents(ZamNotebook* notebook, ZamAbstractPort* port, ZamNotebookPage* page, const ZamRect& rect,
                       const ZamRegion* clip);
  void computeHighlightRegion(ZamNotebook* notebook, ZamRegion& region, const ZamTransformer* transformer);
  // A page of the display's default colours shows the look's face, as its
  // tab and frame do; any other page its own colour.
  void applyPageBackground(ZamNotebook* notebook, ZamNotebookPage* page, ZamView* view);

 protected:
  // The label in its place beside the bitmap, in the palette of the page's
  // sensitivity.
  virtual void drawTabText(ZamNotebook* notebook, ZamAbstractPort* port, ZamNotebookPage* page, const char* label,
                           const ZamRect& rect, const ZamRegion* clip);
  // The label centred in the tab; with vertical labels turned a quarter,
  // reading upwards, or downwards when the labels are flipped.
  static void drawTabLabel(ZamNotebook* notebook, ZamAbstractPort* port, ZamPalette* palette, const char* label,
                           const ZamRect& rect, const ZamRegion* clip);
  ZamWindowsLook* windowsLook() const;
  // Locks a fill palette of the page's background (unlocked by the caller).
  Palettes palettesOf(ZamNotebook* notebook, ZamNotebookPage* page) const;

 private:
  void drawTabBitmap(ZamNotebook* notebook, ZamAbstractPort* port, ZamNotebookPage* page, const ZamPoint& at,
                     const ZamRegion* clip);
  // The row of short lines where a strip too long for the notebook is cut.
  void drawCutEnd(ZamNotebook* notebook, ZamAbstractPort* port, const ZamRect& strip, const ZamRect& tabs,
                  const ZamRegion* clip);
  void drawFrame(ZamNotebook* notebook, ZamAbstractPort* port, const ZamRect& frame, const Palettes& p);
  void drawTabTop(ZamAbstractPort* port, const Palettes& p, const ZamRect& r, bool selected, int d, bool joined,
                  std::int32_t tabsBottom, bool transparent);
  void drawTabBottom(ZamAbstractPort* port, const Palettes& p, const ZamRect& r, bool selected, int d, bool joined,
                     bool transparent);
  void drawTabLeft(ZamAbstractPort* port, const Palettes& p, const ZamRect& r, bool selected, int d, bool joined,
                   bool transparent);
  void drawTabRight(ZamAbstractPort* port, const Palettes& p, const ZamRect& r, bool selected, int d, bool joined,
                    bool transparent);
};
