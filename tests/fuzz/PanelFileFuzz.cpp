// A panel file read into a fresh container on the headless window system, then drawn
// and deleted, as the program does with the panels it shows.
#include "FuzzDisplay.h"
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamEventLoop.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/ZamContainer.h"

#include <memory>
#include <sstream>

HLV_FUZZ_TARGET(PanelFile) {
  auto container = std::make_unique<ZamContainer>(fuzz::quietDisplay(), "panel", nullptr, ZamRect{0, 0, 120, 80},
                                                  ZamViewPopup, true, 0, false);
  std::istringstream in(fuzz::text(data, size));
  container->read(in);
  ZamView::showPendingViews();
  container->reDrawView(true, true);
  ZamDispatchPending();
  return 0;
}
