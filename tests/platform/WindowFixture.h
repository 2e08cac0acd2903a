// A fresh headless window system on a manual clock for each test, and a
// window procedure that records every message it receives.
#pragma once

#include "platform/WindowSystem.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Received {
  plat::WindowHandle window;
  unsigned number;
  std::uintptr_t wParam;
  std::intptr_t lParam;
};

class WindowFixture : public ::testing::Test {
 protected:
  WindowFixture();
  ~WindowFixture() override;

  plat::WindowSystem& ws() { return plat::windowSystem(); }
  // A window of the recording class (or of the double-click class).
  plat::WindowHandle makeTop(int x, int y, int width, int height, std::uint32_t style, plat::WindowHandle owner = 0,
                             bool doubleClicks = false);
  plat::WindowHandle makeChild(plat::WindowHandle parent, int x, int y, int width, int height, bool visible = true);
  // The messages of one number (all numbers when 0) received by a window (any when 0).
  std::vector<Received> received(unsigned number, plat::WindowHandle window = 0) const;
  void clearReceived();
  // A press and release of the button, at the time given (none: when posted).
  void click(int x, int y, int button = 0, std::optional<std::uint32_t> time = std::nullopt);

  plat::ManualClock clock;
  static std::vector<Received> log;
  static std::intptr_t recordingProcedure(plat::WindowHandle window, unsigned message, std::uintptr_t wParam,
                                          std::intptr_t lParam);
};
