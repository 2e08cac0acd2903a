// A panel file as the windowed program reads it, with the program's own gadget classes,
// the menu and matrix classes and its image readers registered: read into a gadget
// container, shown, driven by keys (Tab, arrows, Return, letters), clicks across the
// panel and the passing of time (its timers), then written, read into a fresh panel and
// written again: a panel that read without a fault must come back the same.
#include "FuzzDisplay.h"
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamEventLoop.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 160;

std::unique_ptr<ZamGadgetContainer> shownPanel() {
  auto panel = std::make_unique<ZamGadgetContainer>(fuzz::display(), "panel", nullptr, ZamRect{0, 0, kWidth, kHeight},
                                                    ZamViewPopup, true, 0);
  ZamView::showPendingViews();
  ZamDispatchPending();
  return panel;
}

void send(ZamGadgetContainer& panel, std::uint32_t type, std::uint16_t detail, std::int32_t x = 0, std::int32_t y = 0,
          std::uint16_t modifiers = 0) {
  ZamEvent event;
  event.type = type;
  event.detail = detail;
  event.x = x;
  event.y = y;
  event.modifiers = modifiers;
  panel.takeInput(event);
  ZamDispatchPending();
}

void key(ZamGadgetContainer& panel, std::uint16_t code, std::uint16_t modifiers = 0) {
  send(panel, ZamKeyDown, code, 0, 0, modifiers);
  send(panel, ZamKeyUp, code, 0, 0, modifiers);
}

// What a user does first with a panel: goes through its fields, types, clicks about and
// waits.
void drive(ZamGadgetContainer& panel) {
  for (int i = 0; i < 6; ++i) {
    key(panel, ZamKeyTab);
    key(panel, 'a');
    key(panel, ZamKeyDownArrow);
  }
  key(panel, ZamKeyTab, ZamShiftMask);
  key(panel, ZamKeyReturn);
  for (int y = 10; y < kHeight; y += 30)
    for (int x = 10; x < kWidth; x += 40) {
      send(panel, ZamButtonDown, 1, x, y, ZamLeftButtonMask);
      send(panel, ZamButtonUp, 1, x, y);
    }
  key(panel, ZamKeyEscape);
  fuzz::clock().advance(2000);
  ZamDispatchPending();
}

std::string written(ZamGadgetContainer& panel) {
  std::ostringstream out;
  panel.write(out, "date");
  return out.str();
}

}  // namespace

HLV_FUZZ_TARGET(HlvPanel) {
  std::string first;
  bool read = false;
  {
    std::unique_ptr<ZamGadgetContainer> panel = shownPanel();
    std::istringstream in(fuzz::text(data, size));
    read = panel->read(in);
    panel->reDrawView(true, true);
    ZamDispatchPending();
    drive(*panel);
    first = written(*panel);
  }
  if (read) {
    std::unique_ptr<ZamGadgetContainer> again = shownPanel();
    std::istringstream in(first);
    if (!again->read(in)) fuzz::fail("a written panel does not read back", first);
    const std::string second = written(*again);
    if (second != first) fuzz::fail("a panel read back is written otherwise", first, second);
  }
  return 0;
}
