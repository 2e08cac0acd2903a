#include "platform/x11/X11InputMethod.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The styles as Xlib numbers them: pre-edit bits (area 0x1, callbacks 0x2, position 0x4,
// nothing 0x8, none 0x10) and status bits (area 0x100, nothing 0x400, none 0x800).
constexpr unsigned long kImOverTheSpot = 0x0404;
constexpr unsigned long kImOverTheSpotNoStatus = 0x0804;
constexpr unsigned long kImRootWindow = 0x0408;
constexpr unsigned long kImNone = 0x0810;
constexpr unsigned long kImOnTheSpot = 0x0402;
constexpr unsigned long kImOffTheSpot = 0x0101;
constexpr unsigned long kImOverTheSpotWithArea = 0x0104;

// The pre-edit over the spot when the method offers it, with no status area of its own;
// else the quiet styles, in the order of preference; never a style that needs the program
// to draw (callbacks) or to give areas.
TEST(X11InputMethodTest, TheStyleIsTheFirstWantedOneTheMethodOffers) {
  struct Case {
    const char* method;
    std::vector<unsigned long> offered;
    bool overTheSpot;
    unsigned long chosen;
  } cases[] = {
      {"a server with every style", {kImRootWindow, kImOverTheSpot, kImOnTheSpot}, true, kImOverTheSpot},
      {"the same, not wanted over the spot", {kImRootWindow, kImOverTheSpot, kImOnTheSpot}, false, kImRootWindow},
      {"over the spot without a status", {kImNone, kImOverTheSpotNoStatus}, true, kImOverTheSpotNoStatus},
      {"both over the spot styles", {kImOverTheSpotNoStatus, kImOverTheSpot}, true, kImOverTheSpot},
      {"Xlib's own method", {kImNone, kImRootWindow}, true, kImRootWindow},
      {"only composing with no window", {kImNone}, true, kImNone},
      {"over the spot with a status area only", {kImOverTheSpotWithArea, kImRootWindow}, true, kImRootWindow},
      {"over the spot only, not wanted", {kImOverTheSpot}, false, 0},
      {"only styles the program cannot serve", {kImOnTheSpot, kImOffTheSpot}, true, 0},
      {"nothing offered", {}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    EXPECT_EQ(plat::X11InputMethod::chooseStyle(c.offered, c.overTheSpot), c.chosen);
  }
}

}  // namespace
