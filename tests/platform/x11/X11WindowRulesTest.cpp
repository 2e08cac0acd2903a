// The X back end's decisions about its windows, each at its bound and on both sides:
// which reports of the server are out of date, which focus activates a window, how the
// windows are restacked, and what the window manager is told each window is.
#include "platform/x11/X11WindowRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace plat;

// The modes and details of a focus event, as X numbers them.
constexpr int kNotifyNormal = 0, kNotifyGrab = 1, kNotifyUngrab = 2, kNotifyWhileGrabbed = 3;
constexpr int kNotifyAncestor = 0, kNotifyVirtual = 1, kNotifyInferior = 2, kNotifyNonlinear = 3,
              kNotifyNonlinearVirtual = 4, kNotifyPointer = 5, kNotifyPointerRoot = 6, kNotifyDetailNone = 7;

constexpr unsigned long kRequest = 1000;  // the request that last placed or restacked

TEST(X11WindowRulesTest, AReportOlderThanTheLastPlacingIsStaleAndOfItOrLaterIsNot) {
  struct Case {
    unsigned long serial;
    bool stale;
  } cases[] = {{0, true}, {kRequest - 1, true}, {kRequest, false}, {kRequest + 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serial);
    EXPECT_EQ(X11WindowRules::placeIsStale(c.serial, kRequest), c.stale);
    // A restacking the server reports is news from the program's own last one on.
    EXPECT_EQ(X11WindowRules::stackingIsNews(c.serial, kRequest), !c.stale);
    // So is an unmap of a window the program shows, mapped by that request: not the
    // program's own hiding. Of a window it hid, every unmap is its own.
    EXPECT_EQ(X11WindowRules::unmapIsAnothers(true, c.serial, kRequest), !c.stale);
    EXPECT_FALSE(X11WindowRules::unmapIsAnothers(false, c.serial, kRequest));
  }
}

// A window another program unmapped, by the state its window manager gives it (WM_STATE,
// -1 for none).
TEST(X11WindowRulesTest, AnUnmappedWindowIsWithdrawnUnlessIconifiedOrHeldByItsWindowManager) {
  using Unmapped = X11WindowRules::Unmapped;
  struct Case {
    long wmState;
    Unmapped as;
  } cases[] = {
      {3, Unmapped::kIconified}, {1, Unmapped::kUndecided}, {0, Unmapped::kWithdrawn}, {-1, Unmapped::kWithdrawn}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wmState);
    EXPECT_EQ(X11WindowRules::unmappedAs(c.wmState), c.as);
  }
}

// The focus the window manager gives window 1, while the program has window 2 active (or
// none, or window 1 itself).
TEST(X11WindowRulesTest, OnlyTheWindowManagersOwnFocusSinceTheProgramsLastMoveActivates) {
  struct Case {
    const char* name;
    unsigned long serial;
    int mode;
    int detail;
    bool activates;
    bool reachesMethod;
    WindowHandle active = 2;
  } cases[] = {
      {"a click on the frame", kRequest, kNotifyNormal, kNotifyNonlinear, true, true},
      {"one request later", kRequest + 1, kNotifyNormal, kNotifyNonlinear, true, true},
      {"the request just before the program's last move (a raise)", kRequest - 1, kNotifyNormal, kNotifyNonlinear,
       false, true},
      {"while a grab is on", kRequest, kNotifyWhileGrabbed, kNotifyNonlinear, true, true},
      {"a grab starting", kRequest, kNotifyGrab, kNotifyNonlinear, false, true},
      {"a grab ending", kRequest, kNotifyUngrab, kNotifyNonlinear, false, true},
      {"from an ancestor", kRequest, kNotifyNormal, kNotifyAncestor, true, true},
      {"through a virtual crossing", kRequest, kNotifyNormal, kNotifyVirtual, true, true},
      {"nonlinear virtual", kRequest, kNotifyNormal, kNotifyNonlinearVirtual, true, true},
      {"back from a child", kRequest, kNotifyNormal, kNotifyInferior, false, true},
      {"following the pointer", kRequest, kNotifyNormal, kNotifyPointer, false, false},
      {"to the pointer's root", kRequest, kNotifyNormal, kNotifyPointerRoot, true, true},
      {"to no window", kRequest, kNotifyNormal, kNotifyDetailNone, true, true},
      // While the program has no active window, no report of the server's focus is out of
      // date; nor is one that names the window the program has active: it agrees with it.
      {"before the last move, none active", kRequest - 1, kNotifyNormal, kNotifyNonlinear, true, true, 0},
      {"a grab starting, none active", kRequest - 1, kNotifyGrab, kNotifyNonlinear, false, true, 0},
      {"following the pointer, none active", kRequest - 1, kNotifyNormal, kNotifyPointer, false, false, 0},
      {"before the last move, the program's active window", kRequest - 1, kNotifyNormal, kNotifyNonlinear, true, true,
       1},
      {"a grab starting, the program's active window", kRequest - 1, kNotifyGrab, kNotifyNonlinear, false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(X11WindowRules::focusActivates(c.serial, kRequest, c.mode, c.detail, 1, c.active), c.activates);
    EXPECT_EQ(X11WindowRules::focusReachesMethod(c.detail), c.reachesMethod);
  }
}

// The window manager's focus on window 1 is overtaken only by another window (2) the
// program made active of its own since the report was read; with no active window, the
// focused one takes the keys all the same.
TEST(X11WindowRulesTest, AFocusIsOvertakenOnlyByAnotherWindowTheProgramActivatedSince) {
  struct Case {
    const char* name;
    bool activatedSince;
    WindowHandle active;
    bool overtaken;
  } cases[] = {
      {"another window activated since", true, 2, true},
      {"another window active, activated before", false, 2, false},
      {"the focused window activated since", true, 1, false},
      {"no window active", true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(X11WindowRules::focusIsOvertaken(c.activatedSince, c.active, 1), c.overtaken);
  }
}

// A grab of a popup's is refused when another program holds what it asks (its grab, or one
// that froze it) or took it after the input the popup answers; a popup not viewable yet asks
// again at the next pass.
TEST(X11WindowRulesTest, AGrabIsRefusedByAnotherProgramsHoldButNotByAPopupNotShownYet) {
  struct Case {
    const char* name;
    int answer;
    bool refused;
  } cases[] = {
      {"taken", 0, false},
      {"held by another program", 1, true},
      {"taken too late", 2, true},
      {"not viewable yet", 3, false},
      {"frozen by another program", 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(X11WindowRules::holdIsRefused(c.answer), c.refused);
  }
}

// The server's focus (window 1) goes back to the window the program made active in its
// place (2) only when the focused one is going from the screen and the other is on it.
TEST(X11WindowRulesTest, TheFocusGoesBackFromAWindowThatIsGoingToTheOneActiveInItsPlace) {
  struct Case {
    const char* name;
    bool focusedMapped, focusedStays;
    WindowHandle active;
    bool activeMapped;
    bool hands;
  } cases[] = {
      {"a box closed, its owner active", true, false, 2, true, true},
      {"the focused window stays", true, true, 2, true, false},
      {"the focused window not on the screen", false, false, 2, true, false},
      {"no window active", true, false, 0, true, false},
      {"the going window still the active one", true, false, 1, true, false},
      {"the active window not on the screen yet", true, false, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(X11WindowRules::focusGoesBack(c.focusedMapped, c.focusedStays, 1, c.active, c.activeMapped), c.hands);
  }
}

// With no window manager, the keys go where the pointer is while the server's focus is
// PointerRoot or the root; the focus is on a window of the program only on one of its
// client's. Client bits above 0x1fffff; the program's leader 0x600001, the root 0x2a.
TEST(X11WindowRulesTest, TheKeysFollowThePointerOnlyOnPointerRootOrTheRoot) {
  constexpr unsigned long kClientBits = ~0x1ffffful, kRoot = 0x2a, kLeader = 0x600001;
  struct Case {
    const char* name;
    unsigned long focus;
    bool followsPointer, programs;
  } cases[] = {
      {"the pointer's window (PointerRoot)", 1, true, false},
      {"the root", kRoot, true, false},
      {"no window (None)", 0, false, false},
      {"a window of the program", 0x600123, false, true},
      {"another program's window", 0x800017, false, false},
      {"a window of the client next to the program's", 0x800001, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(X11WindowRules::keyboardFollowsPointer(c.focus, kRoot), c.followsPointer);
    EXPECT_EQ(X11WindowRules::focusOnProgramsWindow(c.focus, kLeader, kClientBits), c.programs);
  }
}

// The server's focus leaves the keyboard in the program on no window, the root, a window of
// the program's client, or one of the window manager's (its check window's client); on any
// other client's window it is in another program. Client bits above 0x1fffff; the
// program's leader 0x600001, the window manager's check window 0x400001, the root 0x2a.
TEST(X11WindowRulesTest, TheKeyboardIsInTheProgramOnlyOnNoWindowItsOwnOrTheWindowManagers) {
  constexpr unsigned long kClientBits = ~0x1ffffful, kRoot = 0x2a, kLeader = 0x600001, kCheck = 0x400001;
  struct Case {
    const char* name;
    unsigned long focus;
    unsigned long check;
    bool inProgram;
  } cases[] = {
      {"no window (None)", 0, kCheck, true},
      {"the pointer's window (PointerRoot)", 1, kCheck, true},
      {"the root", kRoot, kCheck, true},
      {"a window of the program", 0x600123, kCheck, true},
      {"the window manager's check window", kCheck, kCheck, true},
      {"another window of the window manager's (a frame, its own for the focus)", 0x4000a7, kCheck, true},
      {"another program's window", 0x800017, kCheck, false},
      {"another program's window, no window manager", 0x800017, 0, false},
      {"a window of the client next to the program's", 0x800001, kCheck, false},
      {"a window of the program, no window manager", 0x600123, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(X11WindowRules::keyboardInProgram(c.focus, kRoot, kLeader, c.check, kClientBits), c.inProgram);
  }
}

// The window manager is asked to focus the window the program made active once per
// change, and only a window it framed that takes input (no owner while its box is up);
// not the window that was active as a focus report the program has yet to follow was
// read, but one the program made active since.
TEST(X11WindowRulesTest, TheWindowManagerIsAskedToFocusAWindowTheProgramActivated) {
  struct Case {
    const char* name;
    WindowHandle active, activeOnScreen, activeAtReport;
    bool framed, enabled, asks;
  } cases[] = {
      {"raised by the program", 2, 1, 0, true, true, true},
      {"none focused on the screen yet", 2, 0, 0, true, true, true},
      {"the one the manager focused", 1, 1, 0, true, true, false},
      {"asked already", 2, 2, 0, true, true, false},
      {"not framed (no manager, or not yet)", 2, 1, 0, false, true, false},
      {"none active", 0, 1, 0, true, true, false},
      {"an owner whose box is up", 2, 1, 0, true, false, false},
      {"the one active as a report not followed yet was read", 2, 1, 2, true, true, false},
      {"made active since a report not followed yet was read", 3, 1, 2, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(X11WindowRules::asksActivation(c.active, c.activeOnScreen, c.activeAtReport, c.framed, c.enabled),
              c.asks);
  }
}

// A box asked for in the user's last time is asked again in the time of the window manager's
// change of its active window only when that change is later by the server's clock (which
// wraps at 32 bits) and the keyboard is still in a window the box disables.
TEST(X11WindowRulesTest, ABoxIsAskedAgainOnlyInALaterChangeOfTheWindowManagersWhileTheUserIsAtAWindowItDisables) {
  struct Case {
    const char* name;
    unsigned long askedIn, changedAt;
    bool focusOnDisabled, asks;
  } cases[] = {
      {"a change after the request's time", 5000, 5001, true, true},
      {"a change in the request's time", 5000, 5000, true, false},
      {"a change before the request's time", 5000, 4999, true, false},
      {"no change seen", 5000, 0, true, false},
      {"the keyboard elsewhere", 5000, 5001, false, false},
      {"a change past the clock's wrap", 0xFFFFFFF0ul, 0x10, true, true},
      {"a request past the clock's wrap", 0x10, 0xFFFFFFF0ul, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(X11WindowRules::asksBoxAgain(c.askedIn, c.changedAt, c.focusOnDisabled), c.asks);
  }
}

// A window is mapped with the user's last time while the keyboard is in the program, with
// 0 ("not to be focused") once it is in another program's, and with none before the user
// made any input.
TEST(X11WindowRulesTest, AWindowIsMappedWithTheUsersTimeOrNotToBeFocused) {
  struct Case {
    const char* name;
    unsigned long userTime;
    bool keyboardInProgram;
    std::optional<unsigned long> told;
  } cases[] = {
      {"the keyboard in the program", 5000, true, 5000},
      {"the keyboard in another program's window", 5000, false, 0},
      {"no input yet", 0, true, std::nullopt},
      {"no input yet, the keyboard elsewhere", 0, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(X11WindowRules::userTimeOnMap(c.userTime, c.keyboardInProgram), c.told);
  }
}

// Stackings top first; the windows raised in order, only those out of place, from the
// lowest up, so that the last raised ends on top: the windows at the bottom that the server
// already stacks in the order wanted stay where they are.
TEST(X11WindowRulesTest, TheWindowsRaisedAreOnlyThoseOutOfPlace) {
  struct Case {
    const char* name;
    std::vector<WindowHandle> wanted, stacked, raised;
  } cases[] = {
      {"in place", {1, 2, 3}, {1, 2, 3}, {}},
      {"nothing shown yet", {1, 2, 3}, {}, {3, 2, 1}},
      {"only the top window out of place: it alone", {2, 1, 3}, {1, 2, 3}, {2}},
      {"the bottom two swapped", {1, 3, 2}, {1, 2, 3}, {3, 1}},
      {"the bottom one brought to the top", {3, 1, 2}, {1, 2, 3}, {3}},
      {"the top one sent to the bottom", {2, 3, 1}, {1, 2, 3}, {3, 2}},
      {"a window shown on top", {3, 1, 2}, {1, 2}, {3}},
      {"a window shown at the bottom", {1, 2, 3}, {1, 2}, {3, 2, 1}},
      {"a window gone from the middle", {1, 3}, {1, 2, 3}, {}},
      {"the bottom one gone", {1, 2}, {1, 2, 3}, {}},
      {"all gone", {}, {1, 2}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(X11WindowRules::windowsToRaise(c.wanted, c.stacked), c.raised);
  }
}

// A window shown since the last stacking that a window manager maps (frames) is its to
// stack: it is not raised, and those around it only as the ones stacked before need.
TEST(X11WindowRulesTest, AWindowAWindowManagerMapsIsNotRaised) {
  struct Case {
    const char* name;
    std::vector<WindowHandle> wanted, stacked, mappedByManager, raised;
  } cases[] = {
      {"a window shown on top", {3, 1, 2}, {1, 2}, {1, 2, 3}, {}},
      {"a window shown in the middle", {1, 3, 2}, {1, 2}, {1, 2, 3}, {}},
      {"a window shown on top, the others swapped", {3, 2, 1}, {1, 2}, {1, 2, 3}, {2}},
      {"a popup shown on top: no window manager maps it", {3, 1, 2}, {1, 2}, {1, 2}, {3}},
      {"a window shown on top, no window manager", {3, 1, 2}, {1, 2}, {}, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(X11WindowRules::windowsToRaise(c.wanted, c.stacked, c.mappedByManager), c.raised);
  }
}

// Under a window manager the program brings the server to a stacking that keeps the windows
// the manager frames where it stacked them (one the program brings forward is asked of the
// manager), with the program's popups above them in the program's order.
TEST(X11WindowRulesTest, UnderAWindowManagerOnlyThePopupsTakeTheProgramsStacking) {
  struct Case {
    const char* name;
    std::vector<WindowHandle> wanted, stacked, framed, stacking;
  } cases[] = {
      {"a framed window brought forward: left to the window manager", {2, 1}, {1, 2}, {1, 2}, {1, 2}},
      {"a popup of the window brought forward", {3, 2, 1}, {1, 2}, {1, 2}, {3, 1, 2}},
      {"a popup under a framed window the manager raised", {3, 1, 2}, {2, 3, 1}, {1, 2}, {3, 2, 1}},
      {"a framed window mapped since: the manager's to stack", {4, 1}, {1}, {1, 4}, {1}},
      {"a framed window gone", {1}, {2, 1}, {1}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(X11WindowRules::stackingUnderWindowManager(c.wanted, c.stacked, c.framed), c.stacking);
  }
}

// The root's children come bottom first; frames of other programs hold no window (0).
TEST(X11WindowRulesTest, TheServersStackingListsEachWindowOnceTopFirst) {
  struct Case {
    const char* name;
    std::vector<WindowHandle> children, stacking;
  } cases[] = {
      {"none", {}, {}},
      {"only other programs' windows", {0, 0}, {}},
      {"between other windows", {0, 5, 0, 7, 0}, {7, 5}},
      {"held twice: at its top place", {5, 7, 5}, {5, 7}},
      {"held twice, both on top", {7, 5, 5}, {5, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(X11WindowRules::stackingOf(c.children), c.stacking);
  }
}

// Motif's bits: functions resize 2, move 4, minimize 8, maximize 16, close 32;
// decorations border 2, resize handle 4, title 8, menu 16, minimize 32, maximize 64.
TEST(X11WindowRulesTest, TheWindowManagerIsToldTheFrameAndKindTheStyleGives) {
  struct Case {
    const char* name;
    std::uint32_t style;
    bool owned;
    long functions, decorations;
    X11WindowRules::Kind kind;
  } cases[] = {
      {"a main window", kStyleOverlappedWindow, false, 62, 126, X11WindowRules::kNormal},
      {"the same owned", kStyleOverlappedWindow, true, 62, 126, X11WindowRules::kDialog},
      {"a dialog", kStyleCaption | kStyleSysMenu, false, 36, 26, X11WindowRules::kDialog},
      {"with a minimize box", kStyleCaption | kStyleSysMenu | kStyleMinimizeBox, false, 44, 58,
       X11WindowRules::kNormal},
      {"with a maximize box but a fixed size: no maximizing", kStyleCaption | kStyleSysMenu | kStyleMaximizeBox, false,
       36, 26, X11WindowRules::kNormal},
      {"with both boxes and a fixed size", kStyleCaption | kStyleSysMenu | kStyleMinimizeBox | kStyleMaximizeBox, true,
       44, 58, X11WindowRules::kDialog},
      {"with a maximize box and a thick frame", kStyleCaption | kStyleThickFrame | kStyleMaximizeBox, false, 54, 78,
       X11WindowRules::kNormal},
      {"a resizable dialog", kStyleCaption | kStyleThickFrame, false, 38, 14, X11WindowRules::kDialog},
      {"a caption without a menu", kStyleCaption, true, 36, 10, X11WindowRules::kDialog},
      {"a border only: no caption, a splash", kStyleBorder | kStyleMinimizeBox, false, 44, 0, X11WindowRules::kSplash},
      {"a border only, owned", kStyleBorder, true, 36, 2, X11WindowRules::kDialog},
      {"a dialog frame only", kStyleDialogFrame | kStyleSysMenu, false, 36, 0, X11WindowRules::kSplash},
      {"a frame of no kind", 0, false, 36, 0, X11WindowRules::kSplash},
      {"a thick frame owned", kStyleThickFrame, true, 38, 6, X11WindowRules::kDialog},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const X11WindowRules::FrameHints hints = X11WindowRules::frameHintsOf(c.style, c.owned);
    EXPECT_EQ(hints.functions, c.functions);
    EXPECT_EQ(hints.decorations, c.decorations);
    EXPECT_EQ(hints.kind, c.kind);
  }
}

}  // namespace
