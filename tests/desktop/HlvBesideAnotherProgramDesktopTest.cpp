// hlv on a desktop with no window manager, beside another program's window, as one program
// among others under X's default focus: the keys typed go to the window under the pointer.
// Those typed over the other program reach it whatever hlv did before (started, opened and
// closed a box, ended a calculation); those typed over hlv go to the window hlv has active;
// and once the other program took the keyboard for itself, a click in hlv gives hlv the keys
// back. A focus a window manager left on hlv as it ended goes with the pointer.
#include "HlvDesktopFixture.h"

namespace {

// The top-level windows mapped on the root and taken off it (unmapped or destroyed), in their
// order, as another client sees them with no window manager: a window that comes and goes
// faster than a look at the screen is seen all the same.
class RootMaps {
 public:
  explicit RootMaps(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    if (display_ == nullptr) return;
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
  }
  ~RootMaps() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  RootMaps(const RootMaps&) = delete;
  RootMaps& operator=(const RootMaps&) = delete;

  bool ready() const { return display_ != nullptr; }
  // A mark in what was seen: what comes from now on comes after it.
  std::size_t mark() {
    read();
    return seen_.size();
  }
  // Whether a window other than the one given was mapped since the mark and taken off since.
  bool cameAndWent(std::size_t mark, unsigned long besides) {
    read();
    for (std::size_t i = mark; i < seen_.size(); ++i) {
      if (!seen_[i].mapped || seen_[i].window == besides) continue;
      for (std::size_t j = i + 1; j < seen_.size(); ++j)
        if (!seen_[j].mapped && seen_[j].window == seen_[i].window) return true;
    }
    return false;
  }

 private:
  struct Seen {
    unsigned long window;
    bool mapped;
  };
  void read() {
    XSync(display_, False);
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == MapNotify) seen_.push_back({event.xmap.window, true});
      if (event.type == UnmapNotify) seen_.push_back({event.xunmap.window, false});
      if (event.type == DestroyNotify) seen_.push_back({event.xdestroywindow.window, false});
    }
  }
  Display* display_;
  std::vector<Seen> seen_;
};

// A window manager that holds the maps and frames nothing (as tiling ones do), named on the
// root as EWMH says: it gives a window the keyboard, and ends, leaving the focus there.
class UnframingWindowManager {
 public:
  explicit UnframingWindowManager(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    if (display_ == nullptr) return;
    const Window root = DefaultRootWindow(display_);
    XSelectInput(display_, root, SubstructureRedirectMask);
    const Window check = XCreateSimpleWindow(display_, root, -10, -10, 1, 1, 0, 0, 0);
    const Atom checkAtom = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    for (const Window named : {root, check})
      XChangeProperty(display_, named, checkAtom, XA_WINDOW, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&check), 1);
    XSync(display_, False);
  }
  ~UnframingWindowManager() { end(); }
  UnframingWindowManager(const UnframingWindowManager&) = delete;
  UnframingWindowManager& operator=(const UnframingWindowManager&) = delete;

  bool ready() const { return display_ != nullptr; }
  void focus(unsigned long window) {
    XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
  }
  void end() {
    if (display_ != nullptr) XCloseDisplay(display_);
    display_ = nullptr;
  }

 private:
  Display* display_;
};

}  // namespace

// A window manager that framed nothing ends with the server's focus on hlv's main window.
// The pointer leaves hlv for the bare desktop, then goes to another program's window: the
// focus goes back to X's default as the pointer leaves hlv, and the letters typed reach the
// other program. The pointer already on the other program's window as the window manager
// ends: the focus goes back at once, and the letters reach the other program too.
TEST_F(HlvWithoutWindowManagerTest, AFocusAWindowManagerLeftOnHlvGoesWithThePointer) {
  OtherProgram other(desktop().displayName(), plat::Box{20, 40, 220, 200});
  ASSERT_TRUE(other.ready()) << "the other program could not connect to " << desktop().displayName();
  std::optional<XDesktop::Shown> main = startHlv();
  ASSERT_TRUE(main);
  Display* display = desktop().display();
  const auto focus = [&] {
    Window focused = None;
    int revert = 0;
    XGetInputFocus(display, &focused, &revert);
    return focused;
  };
  const auto redirected = [&] {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, DefaultRootWindow(display), &attributes) &&
           (attributes.all_event_masks & SubstructureRedirectMask) != 0;
  };
  const plat::Point onHlv{(main->client.left + main->client.right) / 2, (main->client.top + main->client.bottom) / 2};
  const plat::Point onOther{120, 120}, onDesktop{1270, 1010};
  ASSERT_TRUE(onDesktop.x >= main->outer.right || onDesktop.y >= main->outer.bottom)
      << "hlv's main window covers the desktop's corner";
  for (const bool pointerOnOther : {false, true}) {
    SCOPED_TRACE(pointerOnOther ? "the pointer on the other program as the window manager ends"
                                : "the pointer on hlv as the window manager ends");
    ASSERT_TRUE(desktop().movePointer(pointerOnOther ? onOther.x : onHlv.x, pointerOnOther ? onOther.y : onHlv.y));
    UnframingWindowManager manager(desktop().displayName());
    ASSERT_TRUE(manager.ready());
    ASSERT_TRUE(XDesktop::waitFor(redirected, kStepMs)) << "the window manager did not take the maps";
    manager.focus(main->window);
    manager.end();
    ASSERT_TRUE(XDesktop::waitFor([&] { return !redirected(); }, kStepMs)) << "the window manager did not end";
    if (!pointerOnOther) {
      ASSERT_EQ(focus(), Window(main->window)) << "the focus the window manager left on hlv moved";
      ASSERT_TRUE(desktop().movePointer(onDesktop.x, onDesktop.y));
    }
    EXPECT_TRUE(XDesktop::waitFor([&] { return focus() == PointerRoot; }, kStepMs))
        << "the focus stayed on 0x" << std::hex << focus();
    ASSERT_TRUE(desktop().movePointer(onOther.x, onOther.y));
    const std::string wanted = other.typed() + (pointerOnOther ? "cd" : "ab");
    ASSERT_TRUE(desktop().atOnce([&] { desktop().type(wanted.substr(wanted.size() - 2)); }))
        << "the server held back the keys";
    EXPECT_TRUE(XDesktop::waitFor([&] { return other.typed() == wanted; }, kStepMs))
        << "the other program was typed \"" << other.typed() << "\" of \"" << wanted << "\"";
  }
  ASSERT_TRUE(desktop().movePointer(onHlv.x, onHlv.y));
  quitCleanly();
}

// Another program's window stands left of hlv's. The letters typed with the pointer over it
// reach it all: once hlv's main window shows, once hlv opened a link through its Open box, and
// as hlv calculates the link and once it is done. Over hlv, the keys go to the window hlv has
// active: the Open box over the main window, with the pointer on the main window. The other
// program takes the keyboard for itself, and every key goes to it, the pointer over hlv or
// not; a click in the main window gives hlv the keys back, and Ctrl+H shows the results.
TEST_F(HlvWithoutWindowManagerTest, TheProgramBesideKeepsTheKeysTypedOverItAndAClickInHlvTakesThemBack) {
  OtherProgram other(desktop().displayName(), plat::Box{20, 40, 220, 200});
  ASSERT_TRUE(other.ready()) << "the other program could not connect to " << desktop().displayName();
  RootMaps maps(desktop().displayName());
  ASSERT_TRUE(maps.ready()) << "the test could not connect to " << desktop().displayName();
  std::optional<XDesktop::Shown> main = startHlv();
  ASSERT_TRUE(main);
  std::string wanted;
  // The server's focus in words: X's default (PointerRoot), none, the root, or whose window.
  const auto focusNamed = [&] {
    Display* display = desktop().display();
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    if (focus == PointerRoot) return std::string("PointerRoot");
    if (focus == None) return std::string("None");
    if (focus == DefaultRootWindow(display)) return std::string("the root");
    std::ostringstream named;
    named << "0x" << std::hex << focus
          << (focus == other.window() ? " (the other program's)"
              : ofHlv(focus)          ? " (hlv's)"
                                      : " (another client's)");
    return named.str();
  };
  // The user points at the other program's window and types the letters at once: all of them
  // reach it.
  const auto typedOverOther = [&](const std::string& letters) {
    wanted += letters;
    if (!desktop().movePointer(120, 120)) return ::testing::AssertionFailure() << "the server held back the pointer";
    if (!desktop().atOnce([&] { desktop().type(letters); }))
      return ::testing::AssertionFailure() << "the server held back the keys";
    if (XDesktop::waitFor([&] { return other.typed().size() >= wanted.size(); }, kStepMs) && other.typed() == wanted)
      return ::testing::AssertionSuccess();
    shot("beside-another-program");
    return ::testing::AssertionFailure() << "the other program was typed \"" << other.typed() << "\" of \"" << wanted
                                         << "\"; the server's focus: " << focusNamed();
  };
  const auto backOverHlv = [&](const XDesktop::Shown& w) {
    return desktop().movePointer((w.client.left + w.client.right) / 2, (w.client.top + w.client.bottom) / 2);
  };
  EXPECT_TRUE(typedOverOther("ab")) << "once the main window showed";

  ASSERT_TRUE(backOverHlv(*main));
  const fs::path link = directory_ / "liaisons" / "exemple.lsn";
  fs::copy_file(HLV_SAMPLE_LINK, link);
  ASSERT_TRUE(openFromMenu(main, link));
  EXPECT_TRUE(typedOverOther("cd")) << "once the Open box closed";

  // Back over the main window: the Open box over it takes the letters.
  ASSERT_TRUE(backOverHlv(*main));
  ASSERT_TRUE(waitForWindow("Halvane")) << "the keys typed over the main window do not reach hlv";
  desktop().key(XK_o, {XK_Control_L});
  const std::optional<XDesktop::Shown> box = waitForWindow("Ouvrir un fichier de liaison");
  ASSERT_TRUE(box) << "Ctrl+O over the main window showed no Open box; shown:" << shownTitles();
  const std::optional<plat::Point> onMain = uncovered(*main, *box);
  ASSERT_TRUE(onMain && desktop().movePointer(onMain->x, onMain->y)) << "no place of the main window beside the box";
  const std::optional<std::string> held = copiedAfter([] {
    desktop().key(XK_End);
    desktop().key(XK_Home, {XK_Shift_L});
    desktop().type("xyz");
  });
  EXPECT_EQ(held, std::optional<std::string>("xyz")) << "the letters typed over the main window behind the Open box";
  desktop().key(XK_Escape);
  ASSERT_TRUE(waitUntilGone("Ouvrir un fichier de liaison")) << "Escape left the Open box up";

  ASSERT_TRUE(backOverHlv(*main));
  ASSERT_TRUE(waitForWindow("Halvane")) << "the keys typed over the main window do not reach hlv";
  const std::size_t mark = maps.mark();
  desktop().key(XK_g, {XK_Control_L});
  EXPECT_TRUE(typedOverOther("ef")) << "as hlv calculates";
  ASSERT_TRUE(XDesktop::waitFor([&] { return maps.cameAndWent(mark, main->window); }, kCalculationMs))
      << "Ctrl+G showed no progress window, or it stayed; shown:" << shownTitles() << "\n"
      << output();
  EXPECT_TRUE(typedOverOther("gh")) << "once the calculation ended";

  // The other program takes the keyboard: the keys go to it wherever the pointer is, until a
  // click in hlv.
  other.takeKeyboard();
  ASSERT_TRUE(backOverHlv(*main));
  wanted += "k";
  desktop().key(XK_k);
  EXPECT_TRUE(XDesktop::waitFor([&] { return other.typed() == wanted; }, kStepMs))
      << "the other program was typed \"" << other.typed() << "\" of \"" << wanted << "\"";
  // The keys typed after the click go to hlv once it has taken the click (those typed before
  // go where the keyboard was, as under a window manager that gives it on a click).
  clickIn(*main, kPanelBackground);
  ASSERT_TRUE(waitForWindow("Halvane")) << "the click in the main window did not give hlv the keys back";
  desktop().key(XK_h, {XK_Control_L});
  ASSERT_TRUE(waitForWindow("sultats")) << "Ctrl+H after a click in the main window showed no results window; shown:"
                                        << shownTitles();
  EXPECT_EQ(other.typed(), wanted) << "keys typed over hlv reached the other program";
  desktop().askToClose("sultats");
  ASSERT_TRUE(waitUntilGone("sultats"));
  quitLeavingTheLinkUnsaved();
}

// hlv's "Fichier" menu, opened by a click on its title or by Alt+F, takes the keys wherever
// the pointer is, as other toolkits' menus do: the user moves the pointer onto the other
// program's window and types Escape, then letters at once. The menu closes and the other
// program gets no Escape. The letters typed at once after it reach hlv before its menu's
// hold is let go: hlv drops them (they were typed over the other program), and whatever
// reaches the other program of them comes in their order. Those typed once the menu closed
// reach the other program all.
TEST_F(HlvWithoutWindowManagerTest, AnOpenMenuTakesTheKeysOverTheProgramBesideAndLetsThoseTypedAfterItsCloseGo) {
  OtherProgram other(desktop().displayName(), plat::Box{20, 40, 220, 200});
  ASSERT_TRUE(other.ready()) << "the other program could not connect to " << desktop().displayName();
  std::optional<XDesktop::Shown> main = startHlv();
  ASSERT_TRUE(main);
  const plat::Point onOther{120, 120};
  const plat::Point title = at(*main, kFileMenu.at);
  const plat::Point overMain{(main->client.left + main->client.right) / 2,
                             (main->client.top + main->client.bottom) / 2};
  const struct {
    const char* name;
    std::function<bool()> open;
  } openings[] = {
      {"a click on its title", [&] { return desktop().click(title.x, title.y); }},
      {"Alt+F over the main window",
       [&] {
         if (!desktop().movePointer(overMain.x, overMain.y)) return false;
         desktop().key(XK_f, {XK_Alt_L});
         return true;
       }},
  };
  std::string wanted;
  const std::string atOnce[] = {"ab", "cd"}, after[] = {"ef", "gh"};
  int round = 0;
  for (const auto& opening : openings) {
    SCOPED_TRACE(opening.name);
    ASSERT_TRUE(opening.open()) << "the server held back the gesture";
    ASSERT_TRUE(XDesktop::waitFor([] { return droppedMenu().has_value(); }, kStepMs))
        << "no drop-down; shown:" << shownTitles();
    ASSERT_TRUE(desktop().movePointer(onOther.x, onOther.y)) << "the server held back the pointer";
    const std::string typed = atOnce[round], later = after[round];
    ++round;
    ASSERT_TRUE(desktop().atOnce([&] {
      desktop().key(XK_Escape);
      desktop().type(typed);
    })) << "the server held back the keys";
    EXPECT_TRUE(XDesktop::waitFor([] { return !droppedMenu(); }, kStepMs))
        << "Escape typed over the other program left hlv's menu open";
    if (droppedMenu()) {
      shot("menu-beside-another-program");
      ASSERT_TRUE(desktop().click(onOther.x, onOther.y));
      ASSERT_TRUE(XDesktop::waitFor([] { return !droppedMenu(); }, kStepMs));
    }
    // What reached the other program of the letters typed at once, in their order.
    const std::string reached = other.typed().substr(wanted.size());
    EXPECT_TRUE(typed.compare(typed.size() - reached.size(), reached.size(), reached) == 0)
        << "what the other program was typed as the menu closed (\\x1b: the Escape meant for the menu): " << reached;
    wanted = other.typed() + later;
    desktop().type(later);
    EXPECT_TRUE(XDesktop::waitFor([&] { return other.typed().size() >= wanted.size(); }, kStepMs));
    EXPECT_EQ(other.typed(), wanted) << "what the other program was typed once hlv's menu closed";
    // Escape closed the drop-down and left its title lit, as the bar of other toolkits does:
    // a second one over hlv leaves the bar.
    ASSERT_TRUE(desktop().movePointer(overMain.x, overMain.y));
    desktop().key(XK_Escape);
  }
  quitCleanly();
}

// hlv's "Liaison" menu opened by Alt+L, the pointer moved onto the other program's window,
// then keys typed at once: the letter of the "Modifier" submenu and the one of its entry
// "Les param\xE8tres de propagation...", which opens the link's editor; or the submenu's
// letter, Escape (which closes the submenu alone), letters no entry has, and Escape. From
// the menu to its submenu and back, every key reaches hlv's menus: the other program gets
// none of them, and gets the keys typed once the menus closed.
TEST_F(HlvWithoutWindowManagerTest, KeysTypedAsAMenuOpensItsSubmenuReachHlvsMenus) {
  OtherProgram other(desktop().displayName(), plat::Box{20, 40, 220, 200});
  ASSERT_TRUE(other.ready()) << "the other program could not connect to " << desktop().displayName();
  std::optional<XDesktop::Shown> main = startOnTheExample();
  ASSERT_TRUE(main);
  const plat::Point onOther{120, 120};
  const plat::Point overMain{(main->client.left + main->client.right) / 2,
                             (main->client.top + main->client.bottom) / 2};
  const auto menusOpen = [] {
    int count = 0;
    for (const XDesktop::Shown& w : desktop().windows()) count += !w.framed && w.title == "ZamPopupMenu";
    return count;
  };
  const auto openLinkMenuThenGoOver = [&]() -> ::testing::AssertionResult {
    if (!desktop().movePointer(overMain.x, overMain.y)) return ::testing::AssertionFailure() << "pointer held back";
    desktop().key(XK_l, {XK_Alt_L});
    if (!XDesktop::waitFor([&] { return menusOpen() == 1; }, kStepMs))
      return ::testing::AssertionFailure() << "Alt+L opened no drop-down; shown:" << shownTitles();
    if (!desktop().movePointer(onOther.x, onOther.y)) return ::testing::AssertionFailure() << "pointer held back";
    return ::testing::AssertionSuccess();
  };
  // What the other program was typed in the rounds before, each ending with a letter typed
  // over it once hlv's menus closed.
  std::string kept;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    // The submenu's letter and its entry's, at once.
    ASSERT_TRUE(openLinkMenuThenGoOver());
    ASSERT_TRUE(desktop().atOnce([] { desktop().type("mp"); })) << "the server held back the keys";
    EXPECT_TRUE(XDesktop::waitFor([] { return desktop().findWindow("Editeur de liaison").has_value(); }, kStepMs))
        << "\"m p\" typed over the other program opened no editor; shown:" << shownTitles();
    EXPECT_EQ(other.typed(), kept) << "keys meant for hlv's menus reached the other program";
    if (std::optional<XDesktop::Shown> editor = desktop().findWindow("Editeur de liaison")) {
      ASSERT_TRUE(desktop().movePointer((editor->client.left + editor->client.right) / 2,
                                        (editor->client.top + editor->client.bottom) / 2));
      desktop().key(XK_Escape);
      ASSERT_TRUE(XDesktop::waitFor([] { return !desktop().findWindow("Editeur de liaison"); }, kStepMs))
          << "Escape left the editor open";
    }
    ASSERT_EQ(menusOpen(), 0) << "a menu stayed open";
    // The submenu opened and closed again, letters no entry of the menu has, at once.
    ASSERT_TRUE(openLinkMenuThenGoOver());
    ASSERT_TRUE(desktop().atOnce([] {
      desktop().type("m");
      desktop().key(XK_Escape);
      desktop().type("xyz");
    })) << "the server held back the keys";
    EXPECT_TRUE(XDesktop::waitFor([&] { return menusOpen() == 1; }, kStepMs))
        << "Escape in the submenu did not leave its menu alone open; menus open: " << menusOpen();
    desktop().key(XK_Escape);
    EXPECT_TRUE(XDesktop::waitFor([&] { return menusOpen() == 0; }, kStepMs)) << "Escape left the menu open";
    EXPECT_EQ(other.typed(), kept) << "keys meant for hlv's menus reached the other program";
    // The bar lit by Escape goes out with a second one over hlv; then the other program gets
    // the keys typed over it.
    ASSERT_TRUE(desktop().movePointer(overMain.x, overMain.y));
    desktop().key(XK_Escape);
    ASSERT_TRUE(desktop().movePointer(onOther.x, onOther.y));
    desktop().type("q");
    EXPECT_TRUE(XDesktop::waitFor([&] { return other.typed() == kept + "q"; }, kStepMs))
        << "the other program got " << other.typed() << " once hlv's menus closed";
    kept = other.typed();
  }
  ASSERT_TRUE(desktop().movePointer(overMain.x, overMain.y));
  quitCleanly();
}
