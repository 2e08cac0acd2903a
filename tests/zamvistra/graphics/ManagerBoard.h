// A manager with one top view of a display on a fresh headless window
// system, with the toolkit's reports caught.
#pragma once

#include "platform/WindowSystem.h"
#include "platform/headless/HeadlessBackend.h"
#include "zamvistra/display/ErrorRecorder.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamLocale.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamEventLoop.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// Set-up runs from the window system through the display and view to the manager that draws in the
// view, and the destructor takes them down in the opposite order.
struct ManagerBoard {
  static constexpr int kWidth = 120;
  static constexpr int kHeight = 80;

  explicit ManagerBoard(int layers = 3, bool accelerators = false, std::uint16_t maxInList = 30) {
    // Closing first drops what an earlier test left, and the clock is in place before the display
    // is built.
    plat::closeWindowSystem();
    plat::windowSystem().setClock(&clock);
    // The final 1 replaces a ZAMHOME already in the environment, so the caller's own setting has
    // no effect here.
    setenv("ZAMHOME", "/nowhere/home", 1);
    display = std::make_unique<ZamDisplay>("TestDisplay", nullptr, 0, nullptr, nullptr, nullptr);
    display->setQuitOnClose(false);
    red = palette("red");
    blue = palette("blue");
    view = std::make_unique<ZamView>(display.get(), "board", nullptr, ZamRect{0, 0, kWidth, kHeight}, ZamViewPopup,
                                     true, 0);
    view->setBackground(display->getColor("white"));
    ZamView::showPendingViews();
    ZamDispatchPending();
    manager = std::make_unique<ZamManager>(display.get(), layers, accelerators, maxInList, maxInList);
    manager->addView(view.get());
    manager->reDraw();
  }
  ~ManagerBoard() {
    // These resets are explicit because members are destroyed only after this body, when the
    // window system is already closed. The palettes are unlocked while their display still exists.
    manager.reset();
    view.reset();
    red->unLock();
    blue->unLock();
    display.reset();
    unsetenv("ZAMHOME");
    ZamLocale::get().setDatabaseLanguage(nullptr);
    // The window system holds a pointer to clock, so it is closed while that member is still
    // alive.
    plat::closeWindowSystem();
  }
  ZamPalette* palette(const char* colour) {
    // One colour fills both colour arguments, so it does not matter which of them a shape paints
    // with. Each call takes a lock that its caller must release, as the destructor does for red
    // and blue.
    ZamPalette* p = display->getPalette(display->getColor(colour), display->getColor(colour), nullptr, nullptr, nullptr,
                                        nullptr, 0, 0, 0, 0);
    p->lock();
    return p;
  }
  // The box is not yet in the manager; the caller has to add it.
  ZamFilledRectangle* box(const ZamRect& r, ZamPalette* p = nullptr) {
    return new ZamFilledRectangle(display.get(), r, p ? p : red);
  }
  plat::ColorRef at(int x, int y) const { return plat::windowSystem().windowPixel(view->getSystemView(), x, y); }
  bool inked(int x, int y) const { return at(x, y) != plat::rgb(255, 255, 255); }

  ErrorRecorder errors;
  plat::ManualClock clock;
  std::unique_ptr<ZamDisplay> display;
  ZamPalette* red = nullptr;
  ZamPalette* blue = nullptr;
  std::unique_ptr<ZamView> view;
  std::unique_ptr<ZamManager> manager;
};
