/*
 * Takes one page from the choice of a printer to the end of the dump. printPage picks the printer,
 * opens a port on it, gets scale and offset from fitPageOnPaper, and only then starts the dump,
 * prepares the contents and draws them. A step that fails returns false before prepare has run, so
 * the panel's contents are left as they were.
 */
#include "GUI/printing/PagePrinter.h"

#include "GUI/printing/PrintFileChoice.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamPrinterPort.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/graphics/ZamContainer.h"

PageFit fitPageOnPaper(std::int32_t paperWidth, std::int32_t paperHeight, std::int32_t pageWidth,
                       std::int32_t pageHeight) {
  PageFit fit;
  if (pageWidth <= 0 || pageHeight <= 0) return fit;
  const float sx = float(paperWidth) / float(pageWidth);
  const float sy = float(paperHeight) / float(pageHeight);
  // The smaller ratio wins, since the larger would push the page off the paper. A 400 by 400 page
  // on 800 by 1000 paper has ratios 2 and 2.5: it is scaled by 2 and moved down by (1000 - 800) /
  // 2 = 100.
  if (sx < sy) {
    fit.scale = sx;
    fit.y = std::int32_t((float(paperHeight) - float(pageHeight) * sx) / 2);
  } else {
    fit.scale = sy;
    fit.x = std::int32_t((float(paperWidth) - float(pageWidth) * sy) / 2);
  }
  return fit;
}

bool printPage(ZamContainer& panel, ZamView* owner, const ZamRect& extent, const std::function<void()>& prepare) {
  ZamDisplay* display = panel.getDisplay();
  const char* printer = nullptr;
  {
    // The inner block limits the dialog's life to the choice of printer: at its end the earlier
    // print dialog handler is back.
    PrintFileChoice dialog(display, owner);
    printer = ZamChoosePrinter(true);
  }
  if (printer == nullptr) return false;
  ZamPrinterPort port(display);
  if (port.initDevice(printer, nullptr) == 0) return false;
  // Both margins come off the paper before the fit, so the offsets count from inside the border
  // and one margin is added back to each.
  PageFit fit = fitPageOnPaper(ZamGetPaperWidth(&port) - 2 * kPaperMargin, ZamGetPaperHeight(&port) - 2 * kPaperMargin,
                               std::int32_t(extent.width), std::int32_t(extent.height));
  fit.x += kPaperMargin;
  fit.y += kPaperMargin;
  const ZamTransformer placed(fit.scale, 0, 0, fit.scale, float(fit.x), float(fit.y));
  port.setTransformer(&placed);
  if (display->initDump(&port) == 0) {
    port.abortDump();
    return false;
  }
  prepare();
  const ZamRegion whole(ZamRect{0, 0, extent.width, extent.height});
  panel.drawInPort(display->getDumpPort(), nullptr, &whole);
  display->endDump();
  return true;
}
