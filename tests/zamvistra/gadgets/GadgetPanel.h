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
#include "zamvistra/gadgets/ZamGadgetContainer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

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
