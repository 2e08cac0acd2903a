// hlv's "Fichier" menu opened, closed by Escape and opened again, round after round, by a
// click on its title and by Alt+F, under openbox and with no window manager: Escape closes
// the drop-down and leaves its title lit, and the next click or Alt+F opens the menu again,
// every time, as the first did. A second Escape or a click elsewhere in the main window then
// leaves the bar as it was at first.
#include "HlvDesktopFixture.h"

namespace {

// The sessions of each desktop under a suite of this source's own: a build without batches
// gives each source its own copy of the fixtures, and one suite must have one.
template <class Desktop>
class MenuAgain : public Desktop {
 protected:
  void theMenuOpensAgainEveryTime();
};

using HlvMenuAgainTest = MenuAgain<HlvDesktopTest>;
using HlvMenuAgainWithoutWindowManagerTest = MenuAgain<HlvWithoutWindowManagerTest>;

template <class Desktop>
void MenuAgain<Desktop>::theMenuOpensAgainEveryTime() {
  XDesktop& screen = this->desktop();
  std::optional<XDesktop::Shown> main = this->startHlv();
  ASSERT_TRUE(main);
  const plat::Box bar = this->on(*main, kMenuBar), title = this->on(*main, kFileTitleInside);
  ASSERT_TRUE(XDesktop::waitFor([&] { return this->textIn(bar); }, kStepMs)) << "the menu bar shows no titles";
  const plat::Image idle = screen.capture(bar);
  ASSERT_FALSE(this->coloured(title));
  const plat::Point fichier = this->at(*main, kFileMenu.at);
  const plat::Point overMain{(main->client.left + main->client.right) / 2,
                             (main->client.top + main->client.bottom) / 2};
  const struct {
    const char* name;
    std::function<bool()> open;
    // How the user then leaves the bar, lit after Escape.
    const char* leaving;
    std::function<void()> leave;
  } ways[] = {
      {"a click on the title", [&] { return screen.click(fichier.x, fichier.y); }, "a second Escape",
       [&] { screen.key(XK_Escape); }},
      {"Alt+F",
       [&] {
         screen.key(XK_f, {XK_Alt_L});
         return true;
       },
       "a click elsewhere in the main window", [&] { this->clickIn(*main, kPanelBackground); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    // With no window manager the keys go to the window under the pointer.
    ASSERT_TRUE(screen.movePointer(overMain.x, overMain.y)) << "the server held back the pointer";
    // The rounds of a way stop at the first that opens nothing (which leaves the bar unlit);
    // the other way is tried all the same.
    [&] {
      for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        ASSERT_TRUE(way.open()) << "the server held back the gesture";
        if (!XDesktop::waitFor([] { return MenuAgain::droppedMenu().has_value(); }, kStepMs)) {
          this->shot("menu-again-not-opened");
          FAIL() << "the menu did not open; shown:" << this->shownTitles();
        }
        screen.key(XK_Escape);
        ASSERT_TRUE(XDesktop::waitFor([] { return !MenuAgain::droppedMenu(); }, kStepMs))
            << "Escape left the drop-down";
        ASSERT_TRUE(XDesktop::waitFor([&] { return this->coloured(title); }, kStepMs)) << "Escape put the title out";
      }
      way.leave();
      EXPECT_TRUE(XDesktop::waitFor([&] { return this->sameImage(screen.capture(bar), idle); }, kStepMs))
          << "after " << way.leaving << " the bar does not show as it did at first";
    }();
  }
  this->quitCleanly();
}

TEST_F(HlvMenuAgainTest, TheFileMenuOpensEveryTimeAfterEscapeClosedIt) { theMenuOpensAgainEveryTime(); }

TEST_F(HlvMenuAgainWithoutWindowManagerTest, TheFileMenuOpensEveryTimeAfterEscapeClosedIt) {
  theMenuOpensAgainEveryTime();
}

}  // namespace
