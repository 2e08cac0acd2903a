// Window frames, sizes and places, the stacking of top-level windows and the windows kept
// above their owners, each rule at its bound and on both sides.
#include "platform/WindowSystem.h"

#include "WindowFixture.h"
#include "platform/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace plat;

constexpr std::uint32_t kShownPopup = kStylePopup | kStyleVisible;

std::string text(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
std::string text(const Box& b) {
  return std::to_string(b.left) + "," + std::to_string(b.top) + "," + std::to_string(b.right) + "," +
         std::to_string(b.bottom);
}

// The least and largest sizes the windows of the "Limited" class keep to.
MinMaxInfo wantedLimits;

std::intptr_t limitedProcedure(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (message == kMsgGetMinMaxInfo) {
    auto* limits = reinterpret_cast<MinMaxInfo*>(lParam);
    limits->minTrackSize = wantedLimits.minTrackSize;
    limits->maxTrackSize = wantedLimits.maxTrackSize;
    return 0;
  }
  return windowSystem().defaultProcedure(window, message, wParam, lParam);
}

class WindowSystemGeometryTest : public WindowFixture {
 protected:
  WindowHandle makeLimited(Point least, Point largest) {
    wantedLimits.minTrackSize = least;
    wantedLimits.maxTrackSize = largest;
    ws().registerClass({"Limited", 0, limitedProcedure});
    CreateWindowParams params;
    params.className = "Limited";
    params.style = kShownPopup;
    params.x = 10;
    params.y = 10;
    params.width = 150;
    params.height = 100;
    return ws().createWindow(params);
  }
  Point sizeOf(WindowHandle window) {
    const Box rect = ws().windowRect(window);
    return Point{rect.right - rect.left, rect.bottom - rect.top};
  }
  // The top-level windows, top first, by the names given.
  std::string stacking(const std::vector<std::pair<WindowHandle, const char*>>& names) {
    std::string text;
    for (const WindowHandle window : ws().topLevelWindows())
      for (const auto& named : names)
        if (named.first == window) text += named.second;
    return text;
  }
};

// The frame is 4 pixels with a thick frame, else 1 with a border or a dialog frame; a
// caption (both of its bits) adds its 19 pixels at the top, each scroll bar its 16.
TEST_F(WindowSystemGeometryTest, TheFrameOfAStyleIsItsEdgesCaptionAndScrollBars) {
  struct Case {
    const char* name;
    std::uint32_t style;
    Box frame;  // left, top, right, bottom widths
  } cases[] = {
      {"no frame", kStylePopup, {0, 0, 0, 0}},
      {"a border", kStyleBorder, {1, 1, 1, 1}},
      {"a dialog frame", kStyleDialogFrame, {1, 1, 1, 1}},
      {"a caption", kStyleCaption, {1, 20, 1, 1}},
      {"a thick frame", kStyleThickFrame, {4, 4, 4, 4}},
      {"a thick frame and a border", kStyleThickFrame | kStyleBorder, {4, 4, 4, 4}},
      {"a main window", kStyleOverlappedWindow, {4, 23, 4, 4}},
      {"a vertical scroll bar", kStyleVScroll, {0, 0, 16, 0}},
      {"a horizontal scroll bar", kStyleHScroll, {0, 0, 0, 16}},
      {"a caption and both bars", kStyleCaption | kStyleVScroll | kStyleHScroll, {1, 20, 17, 17}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Box frame = WindowSystem::frameOf(c.style, 0);
    EXPECT_EQ(text(frame), text(c.frame));
  }
}

// A top-level window keeps between the least and largest sizes its procedure names; the
// least wins when the largest is smaller.
TEST_F(WindowSystemGeometryTest, ATopLevelWindowIsSizedWithinItsLimits) {
  struct Case {
    const char* name;
    Point largest;
    Point asked, got;
  } cases[] = {
      {"below the least", {300, 200}, {99, 79}, {100, 80}},
      {"at the least", {300, 200}, {100, 80}, {100, 80}},
      {"above the least", {300, 200}, {101, 81}, {101, 81}},
      {"below the largest", {300, 200}, {299, 199}, {299, 199}},
      {"at the largest", {300, 200}, {300, 200}, {300, 200}},
      {"above the largest", {300, 200}, {301, 201}, {300, 200}},
      {"a negative size", {300, 200}, {-5, -5}, {100, 80}},
      {"a largest below the least", {50, 40}, {200, 150}, {100, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowHandle window = makeLimited({100, 80}, c.largest);
    ws().setWindowPos(window, kPlaceTop, 10, 10, c.asked.x, c.asked.y, kPosNoZOrder);
    EXPECT_EQ(text(sizeOf(window)), text(c.got));
    ws().destroyWindow(window);
  }
}

// A child keeps any size it is given but a negative one; the size stays with kPosNoSize.
TEST_F(WindowSystemGeometryTest, AChildTakesTheSizeItIsGivenAndNoSizeKeepsIt) {
  const WindowHandle top = makeLimited({100, 80}, {300, 200});
  const WindowHandle child = makeChild(top, 0, 0, 40, 30);
  struct Case {
    const char* name;
    WindowHandle window;
    Point asked;
    unsigned flags;
    Point got;
  } cases[] = {
      {"a child below the parent's least", child, {20, 10}, 0, {20, 10}},
      {"a child above the parent's largest", child, {400, 300}, 0, {400, 300}},
      {"a child larger than the screen", child, {1400, 1100}, 0, {1400, 1100}},
      {"a child of negative size", child, {-1, -1}, 0, {0, 0}},
      {"a size not to be taken", top, {250, 150}, kPosNoSize, {150, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ws().setWindowPos(c.window, kPlaceTop, 0, 0, c.asked.x, c.asked.y, c.flags | kPosNoZOrder);
    EXPECT_EQ(text(sizeOf(c.window)), text(c.got));
  }
}

// Without limits of its own a window may grow to the screen with a thick frame and a
// caption around it (1280 x 1024 here), and no larger.
TEST_F(WindowSystemGeometryTest, TheDefaultLargestSizeIsTheScreenWithItsFrame) {
  const WindowHandle window = makeTop(0, 0, 100, 100, kShownPopup);
  struct Case {
    Point asked, got;
  } cases[] = {{{1287, 1050}, {1287, 1050}}, {{1288, 1051}, {1288, 1051}}, {{1289, 1052}, {1288, 1051}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked.x);
    ws().setWindowPos(window, kPlaceTop, 0, 0, c.asked.x, c.asked.y, kPosNoZOrder);
    EXPECT_EQ(text(sizeOf(window)), text(c.got));
  }
}

// A window goes on top, at the bottom or after the window named (on top when that is no
// window); an owned window stays above its owner, a chain of them above each other.
TEST_F(WindowSystemGeometryTest, AWindowIsStackedWhereAskedAndOwnedWindowsStayAboveTheirOwners) {
  struct Case {
    const char* name;
    char moved;  // the window placed
    char after;  // 'T' top, 'B' bottom, 'X' no window, else the window it goes after
    unsigned flags;
    const char* stacking;  // top first, from "dcba" with c owned by a and d by c
  } cases[] = {
      {"b on top", 'b', 'T', 0, "bdca"},
      {"b at the bottom", 'b', 'B', 0, "dcab"},
      {"b after d", 'b', 'd', 0, "dbca"},
      {"b after no window: on top", 'b', 'X', 0, "bdca"},
      {"b on top, its place kept", 'b', 'T', kPosNoZOrder, "dcab"},
      {"a on top: its owned windows above it", 'a', 'T', 0, "dcab"},
      {"c at the bottom: above its owner still", 'c', 'B', 0, "dcab"},
      {"d after b: above c still", 'd', 'b', 0, "dcab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    closeWindowSystem();
    ws().setClock(&clock);
    ws().registerClass({"Recording", 0, recordingProcedure});
    const WindowHandle b = makeTop(0, 0, 50, 50, kShownPopup);
    const WindowHandle a = makeTop(100, 0, 50, 50, kShownPopup);
    const WindowHandle cOwned = makeTop(200, 0, 50, 50, kShownPopup, a);
    const WindowHandle d = makeTop(300, 0, 50, 50, kShownPopup, cOwned);
    const std::vector<std::pair<WindowHandle, const char*>> names = {{a, "a"}, {b, "b"}, {cOwned, "c"}, {d, "d"}};
    ws().setWindowPos(b, kPlaceBottom, 0, 0, 0, 0, kPosNoMove | kPosNoSize | kPosNoActivate);
    ASSERT_EQ(stacking(names), "dcab");
    auto handleOf = [&](char name) -> WindowHandle {
      for (const auto& named : names)
        if (named.second[0] == name) return named.first;
      return 0;
    };
    const std::uintptr_t after = c.after == 'T'   ? kPlaceTop
                                 : c.after == 'B' ? kPlaceBottom
                                 : c.after == 'X' ? std::uintptr_t(987654)
                                                  : handleOf(c.after);
    ws().setWindowPos(handleOf(c.moved), after, 0, 0, 0, 0, c.flags | kPosNoMove | kPosNoSize | kPosNoActivate);
    EXPECT_EQ(stacking(names), c.stacking);
  }
}

// The screen's stacking (top first) is taken in the places the windows it lists hold;
// windows it does not list keep theirs, and owned windows stay above their owners.
TEST_F(WindowSystemGeometryTest, TheScreensStackingFillsThePlacesOfTheWindowsItLists) {
  const WindowHandle a = makeTop(0, 0, 50, 50, kShownPopup);
  const WindowHandle b = makeTop(100, 0, 50, 50, kShownPopup);
  const WindowHandle c = makeTop(200, 0, 50, 50, kShownPopup);
  const WindowHandle owned = makeTop(300, 0, 50, 50, kShownPopup, a);
  const std::vector<std::pair<WindowHandle, const char*>> names = {{a, "a"}, {b, "b"}, {c, "c"}, {owned, "o"}};
  struct Case {
    const char* name;
    std::vector<WindowHandle> screen;
    const char* stacking;
  } cases[] = {
      {"as it is", {owned, c, b, a}, "ocba"},
      // From here on each case starts from the stacking the one before left.
      {"a above c, b not listed: b keeps its place", {owned, a, c}, "oabc"},
      {"a window of no one, and c listed again below a", {WindowHandle(987654), c, a, c}, "ocba"},
      {"an owner above its window", {a, owned, b, c}, "oabc"},
      {"nothing listed", {}, "oabc"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ws().followScreenStacking(k.screen);
    EXPECT_EQ(stacking(names), k.stacking);
  }
}

// The place the screen reports is taken when it differs from the window's by a pixel in
// any direction, as the client area's, and its size as it is, beyond the window's largest
// size too, but no larger than the screen (1280 x 1024); a child or a minimized window
// keeps its own.
TEST_F(WindowSystemGeometryTest, TheScreensPlaceIsFollowedWhenItDiffers) {
  const std::uint32_t style = kStyleOverlappedWindow | kStyleVisible;
  struct Case {
    const char* name;
    Box reported;  // the client area on the screen
    bool followed;
    Box taken;  // the client area the window takes
  } cases[] = {
      {"the same", {300, 200, 420, 280}, false, {300, 200, 420, 280}},
      {"one pixel right", {301, 200, 421, 280}, true, {301, 200, 421, 280}},
      {"one pixel up", {300, 199, 420, 279}, true, {300, 199, 420, 279}},
      {"one pixel wider", {300, 200, 421, 280}, true, {300, 200, 421, 280}},
      {"one pixel shorter", {300, 200, 420, 279}, true, {300, 200, 420, 279}},
      {"the screen's size, larger than the screen with the frame around", {0, 0, 1280, 1024}, true, {0, 0, 1280, 1024}},
      {"a pixel wider and taller than the screen", {0, 0, 1281, 1025}, true, {0, 0, 1280, 1024}},
      {"the largest an X window may be, off the screen's corner",
       {-10, -20, 32757, 32747},
       true,
       {-10, -20, 1270, 1004}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowHandle window = makeTop(296, 177, 128, 107, style);
    ASSERT_EQ(text(ws().clientToScreen(window, {0, 0})), "300,200");
    clearReceived();
    ws().followScreenGeometry(window, c.reported);
    EXPECT_EQ(received(kMsgWindowPosChanged, window).size(), c.followed ? 1u : 0u);
    const Point origin = ws().clientToScreen(window, {0, 0});
    const Box client = ws().clientRect(window);
    EXPECT_EQ(text(Box{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom}), text(c.taken));
    const Image* store = ws().backingStore(window);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(text(Point{store->width(), store->height()}), text(Point{client.right, client.bottom}));
    ws().destroyWindow(window);
  }
  const WindowHandle top = makeTop(296, 177, 128, 107, style);
  const WindowHandle child = makeChild(top, 5, 5, 20, 20);
  clearReceived();
  ws().followScreenGeometry(child, Box{0, 0, 50, 50});
  EXPECT_TRUE(received(kMsgWindowPosChanged, child).empty());
  ws().showWindow(top, kShowMinimized);
  clearReceived();
  ws().followScreenGeometry(top, Box{0, 0, 50, 50});
  EXPECT_TRUE(received(kMsgWindowPosChanged, top).empty());
}

// Placing a window activates it unless told not to, or not to restack it; only a shown
// top-level window is activated. It is told it moved and was sized only when it was.
TEST_F(WindowSystemGeometryTest, PlacingActivatesAShownTopLevelAndTellsWhatChanged) {
  struct Case {
    const char* name;
    bool child;
    bool shown;
    unsigned flags;
    Point place, size;
    bool activated, moved, sized;
  } cases[] = {
      {"restacked", false, true, 0, {10, 10}, {50, 40}, true, false, false},
      {"not to be activated", false, true, kPosNoActivate, {10, 10}, {50, 40}, false, false, false},
      {"not restacked", false, true, kPosNoZOrder, {10, 10}, {50, 40}, false, false, false},
      {"hidden", false, false, 0, {10, 10}, {50, 40}, false, false, false},
      {"a child", true, true, 0, {10, 10}, {50, 40}, false, false, false},
      {"moved a pixel", false, true, kPosNoActivate, {11, 10}, {50, 40}, false, true, false},
      {"one pixel taller", false, true, kPosNoActivate, {10, 10}, {50, 41}, false, false, true},
      {"moved and sized", false, true, kPosNoActivate, {10, 9}, {49, 40}, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowHandle other = makeTop(500, 500, 50, 50, kShownPopup);
    ws().setActiveWindow(other);
    const WindowHandle top = makeTop(10, 10, 50, 40, kStylePopup | (c.shown ? kStyleVisible : 0));
    ws().setActiveWindow(other);
    const WindowHandle placed = c.child ? makeChild(top, 10, 10, 50, 40) : top;
    clearReceived();
    ws().setWindowPos(placed, kPlaceTop, c.place.x, c.place.y, c.size.x, c.size.y, c.flags);
    EXPECT_EQ(ws().activeWindow() == placed, c.activated);
    EXPECT_EQ(received(kMsgMove, placed).size(), c.moved ? 1u : 0u);
    EXPECT_EQ(received(kMsgSize, placed).size(), c.sized ? 1u : 0u);
    ws().destroyWindow(top);
    ws().destroyWindow(other);
  }
}

}  // namespace
