// A panel file read into a fresh container on the headless window system, then drawn
// and deleted, as the program does with the panels it shows.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "SilentErrors.h"
#include "platform/Clock.h"
#include "platform/WindowSystem.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamEventLoop.h"
#include "zamvistra/display/ZamView.h"
#include "zamvistra/graphics/ZamContainer.h"

#include <cstdlib>
#include <memory>
#include <sstream>

namespace {

// The display of every input, made once.
ZamDisplay* display() {
  static plat::ManualClock clock;
  static fuzz::SilentErrors silent;
  static std::unique_ptr<ZamDisplay> made = [] {
    plat::windowSystem().setClock(&clock);
    setenv("ZAMHOME", "/nowhere/home", 1);
    auto display = std::make_unique<ZamDisplay>("FuzzDisplay", nullptr, 0, nullptr, nullptr, nullptr);
    display->setQuitOnClose(false);
    return display;
  }();
  return made.get();
}

}  // namespace

HLV_FUZZ_TARGET(PanelFile) {
  auto container =
      std::make_unique<ZamContainer>(display(), "panel", nullptr, ZamRect{0, 0, 120, 80}, ZamViewPopup, true, 0, false);
  std::istringstream in(fuzz::text(data, size));
  container->read(in);
  ZamView::showPendingViews();
  container->reDrawView(true, true);
  ZamDispatchPending();
  return 0;
}
