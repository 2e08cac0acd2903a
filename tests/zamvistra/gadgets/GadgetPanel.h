// A gadget container shown as a top view of a display on a fresh headless
// window system with a manual clock, with the toolkit's reports caught.
#pragma once

#include "platform/WindowSystem.h"
#include "platform/headless/HeadlessBackend.h"
#include "zamvistra/display/ErrorRecorder.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamLocale.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamEventLoop.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

struct GadgetPanel {
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 120;

  GadgetPanel() {
    plat::closeWindowSystem();
    plat::windowSystem().setClock(&clock);
    setenv("ZAMHOME", "/nowhere/home", 1);
    display = std::make_unique<ZamDisplay>("TestDisplay", nullptr, 0, nullptr, nullptr, nullptr);
    display->setQuitOnClose(false);
    panel =
        new ZamGadgetContainer(display.get(), "panel", nullptr, ZamRect{0, 0, kWidth, kHeight}, ZamViewPopup, true, 0);
    panel->setBackground(display->getColor("white"));
    ZamView::showPendingViews();
    ZamDispatchPending();
  }
  ~GadgetPanel() {
    delete panel;
    display.reset();
    unsetenv("ZAMHOME");
    ZamLocale::get().setDatabaseLanguage(nullptr);
    plat::closeWindowSystem();
  }
  plat::ColorRef at(int x, int y) const { return plat::windowSystem().windowPixel(panel->getSystemView(), x, y); }
  // The panel's pixels in the area, row after row.
  std::vector<plat::ColorRef> pixels(const ZamRect& area) const {
    std::vector<plat::ColorRef> out;
    for (std::int32_t y = area.y; y < area.bottom(); ++y)
      for (std::int32_t x = area.x; x < area.right(); ++x) out.push_back(at(x, y));
    return out;
  }
  // A child window of the panel over the area, grey.
  ZamView* cover(const ZamRect& area) {
    auto* child = new ZamView(panel, area, true);
    settle();
    return child;
  }
  // A white container inside the panel, shown.
  ZamGadgetContainer* inset(const ZamRect& area) {
    auto* inner = new ZamGadgetContainer(panel, area, true);
    inner->setBackground(display->getColor("white"));
    settle();
    return inner;
  }
  void settle() {
    ZamView::showPendingViews();
    ZamDispatchPending();
  }
  // Whether the area shows what a fresh paint of the window (the panel
  // without one) shows there.
  bool showsAFreshPaint(const ZamRect& area, ZamAbstractView* window = nullptr) {
    ZamDispatchPending();
    const std::vector<plat::ColorRef> shown = pixels(area);
    plat::windowSystem().invalidateRect((window != nullptr ? window : panel)->getSystemView(), nullptr, true);
    ZamDispatchPending();
    return pixels(area) == shown;
  }
  bool send(std::uint32_t type, std::uint16_t detail, std::int32_t x = 0, std::int32_t y = 0,
            std::uint16_t modifiers = 0) {
    ZamEvent event;
    event.type = type;
    event.detail = detail;
    event.x = x;
    event.y = y;
    event.modifiers = modifiers;
    return panel->takeInput(event);
  }
  bool key(std::uint16_t code, std::uint16_t modifiers = 0) {
    bool down = send(ZamKeyDown, code, 0, 0, modifiers);
    send(ZamKeyUp, code, 0, 0, modifiers);
    return down;
  }
  void wait(std::uint64_t ms) {
    clock.advance(ms);
    ZamDispatchPending();
  }

  ErrorRecorder errors;
  plat::ManualClock clock;
  std::unique_ptr<ZamDisplay> display;
  // Deleted by the fixture unless a test closed it.
  ZamGadgetContainer* panel = nullptr;
};

// The ways a gadget at {10, 10, 80, 90} of its container is partly hidden:
// under a child window of the panel over its lower right part, or past the
// bottom of the panel its container lies in.
struct PartlyHidden {
  const char* name;
  bool underAChild;
  ZamRect shown;  // the gadget's part above what hides it, in the panel
  // The container to put the gadget in, the child window over it made.
  ZamGadgetContainer* holder(GadgetPanel& p) const {
    if (!underAChild) return p.inset(ZamRect{100, 40, 100, 120});
    p.cover(ZamRect{50, 60, 60, 50});
    return p.panel;
  }
};
inline const PartlyHidden kPartlyHidden[] = {{"under a child window", true, ZamRect{10, 10, 80, 50}},
                                             {"outside its container's parent", false, ZamRect{110, 50, 80, 70}}};
