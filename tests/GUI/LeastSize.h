// A resizable window that the user tries to make smaller than its panel file's size keeps
// that size (its gadgets would run into each other below it), and still grows.
#pragma once

#include "platform/WindowSystem.h"
#include "zamvistra/display/views/ZamView.h"

#include <gtest/gtest.h>

inline void expectKeepsPanelSize(ZamView& window, int width, int height) {
  plat::WindowSystem& ws = plat::windowSystem();
  const plat::WindowHandle handle = window.getSystemView();
  const unsigned sizeOnly = plat::kPosNoMove | plat::kPosNoZOrder;
  const plat::Box outer = ws.windowRect(handle);
  const int frameWidth = outer.right - outer.left - ws.clientRect(handle).right;
  const int frameHeight = outer.bottom - outer.top - ws.clientRect(handle).bottom;
  ws.setWindowPos(handle, 0, 0, 0, 300, 200, sizeOnly);
  EXPECT_EQ(ws.clientRect(handle).right, width);
  EXPECT_EQ(ws.clientRect(handle).bottom, height);
  EXPECT_EQ(window.width(), std::uint32_t(width));
  EXPECT_EQ(window.height(), std::uint32_t(height));
  ws.setWindowPos(handle, 0, 0, 0, width + frameWidth + 40, height + frameHeight + 30, sizeOnly);
  EXPECT_EQ(ws.clientRect(handle).right, width + 40);
  EXPECT_EQ(ws.clientRect(handle).bottom, height + 30);
}
