/*
 * Starts each test from a closed window system and an empty log, then registers two window classes
 * that share one recording procedure. A message to a window of either class is logged and then
 * handled by default, so tests see the traffic without changing it. Tests make windows, post input
 * and read the log back, filtered.
 */
#include "WindowFixture.h"

// Static because the procedure has no fixture to reach; all windows therefore share it.
std::vector<Received> WindowFixture::log;

std::intptr_t WindowFixture::recordingProcedure(plat::WindowHandle window, unsigned message, std::uintptr_t wParam,
                                                std::intptr_t lParam) {
  // Logged before the default handling, so messages that handling sends in turn come after their
  // cause.
  log.push_back({window, message, wParam, lParam});
  return plat::windowSystem().defaultProcedure(window, message, wParam, lParam);
}

WindowFixture::WindowFixture() {
  // Closing comes before clearing, so anything logged while an old system closes is dropped too.
  plat::closeWindowSystem();
  log.clear();
  ws().setClock(&clock);
  ws().registerClass({"Recording", 0, recordingProcedure});
  ws().registerClass({"Clicks", plat::kClassDoubleClicks, recordingProcedure});
}

WindowFixture::~WindowFixture() { plat::closeWindowSystem(); }

plat::WindowHandle WindowFixture::makeTop(int x, int y, int width, int height, std::uint32_t style,
                                          plat::WindowHandle owner, bool doubleClicks) {
  plat::CreateWindowParams params;
  params.className = doubleClicks ? "Clicks" : "Recording";
  params.style = style;
  params.x = x;
  params.y = y;
  params.width = width;
  params.height = height;
  params.parent = owner;
  return ws().createWindow(params);
}

plat::WindowHandle WindowFixture::makeChild(plat::WindowHandle parent, int x, int y, int width, int height,
                                            bool visible) {
  plat::CreateWindowParams params;
  params.className = "Clicks";
  params.style =
      plat::kStyleChild | plat::kStyleClipSiblings | plat::kStyleClipChildren | (visible ? plat::kStyleVisible : 0);
  params.x = x;
  params.y = y;
  params.width = width;
  params.height = height;
  params.parent = parent;
  return ws().createWindow(params);
}

// Zero for the number or the window matches any; the result is a copy in order of arrival.
std::vector<Received> WindowFixture::received(unsigned number, plat::WindowHandle window) const {
  std::vector<Received> found;
  for (const Received& r : log)
    if ((number == 0 || r.number == number) && (window == 0 || r.window == window)) found.push_back(r);
  return found;
}

void WindowFixture::clearReceived() { log.clear(); }

void WindowFixture::click(int x, int y, int button, std::optional<std::uint32_t> time) {
  plat::InputEvent down;
  down.kind = plat::InputEvent::kButtonDown;
  down.screen = {x, y};
  down.button = button;
  down.time = time;
  ws().postInput(down);
  // The release copies the press, so position, button and time agree.
  plat::InputEvent up = down;
  up.kind = plat::InputEvent::kButtonUp;
  ws().postInput(up);
}
