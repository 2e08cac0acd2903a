#pragma once
// Printing one page: the user picks the printer, the page is scaled to the paper keeping
// its proportions and centred across the other direction, and drawn through the
// display's dump port. A cancelled choice or a printer that does not open prints
// nothing and says nothing.

#include <cstdint>
#include <functional>

#include "platform/WindowSystem.h"
#include "zamvistra/display/drawing/ZamRect.h"

class ZamContainer;
class ZamView;

// The blank border kept on every side of the paper, in logical units (96 per inch):
// 10 mm, which printers that cannot print to the edge leave alone.
constexpr std::int32_t kPaperMargin = 38;

// Where a page lands on the paper: its scale and the offset of its corner.
struct PageFit {
  float scale = 1;
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// The page as large as the paper allows: when the paper's width is the narrower
// constraint the page fills it and is centred vertically, otherwise it fills the height
// and is centred horizontally (offsets truncated). A page without size stays unscaled.
PageFit fitPageOnPaper(std::int32_t paperWidth, std::int32_t paperHeight, std::int32_t pageWidth,
                       std::int32_t pageHeight);

// Prints the panel's contents within its extent (in the panel's coordinates, from its
// corner) as one page, fitted inside the paper's margins; the print dialog comes in front of the owner window, and prepare
// runs once the page is placed on the paper, just before the contents are drawn. False
// when nothing was printed.
bool printPage(ZamContainer& panel, ZamView* owner, const ZamRect& extent, const std::function<void()>& prepare);
