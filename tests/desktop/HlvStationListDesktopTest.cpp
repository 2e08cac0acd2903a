// The link editor's transmitter step, under openbox and with no window manager: its station list opened with a click on
// its arrow, a station picked with the mouse, and Return typed at once or a moment after the
// click, round after round, back to the step with Alt+P each time. Every Return goes on to
// the receiver's step, and the X server stays whole: a key typed while a list held the
// keyboard frozen, then the list destroyed, was seen to bring X servers down at the next
// list's grab. Run with the server under valgrind (XDesktop::kServerUnderValgrind), the
// session also fails if the server read or wrote memory it had freed.
#include "HlvDesktopFixture.h"

#include <chrono>
#include <thread>

namespace {

// In the transmitter step (the client area of "Editeur de liaison (3/6)"): the arrow of its
// station list, and the list's row of the example's own transmitter once it dropped down.
const plat::Point kStationArrow{492, 52};
const plat::Point kStationRow{125, 200};

// The session on each desktop, under a suite of this source's own: a build without batches
// gives each source its own copy of the fixtures, and one suite must have one.
template <class Desktop>
class StationList : public Desktop {
 protected:
  void pickThenReturnRoundAfterRound();
};

using HlvStationListTest = StationList<HlvDesktopTest>;
using HlvStationListWithoutWindowManagerTest = StationList<HlvWithoutWindowManagerTest>;

TEST_F(HlvStationListTest, AStationPickedWithTheMouseThenReturnGoesOnRoundAfterRoundAndTheServerStaysWhole) {
  pickThenReturnRoundAfterRound();
}

TEST_F(HlvStationListWithoutWindowManagerTest,
       AStationPickedWithTheMouseThenReturnGoesOnRoundAfterRoundAndTheServerStaysWhole) {
  pickThenReturnRoundAfterRound();
}

template <class Desktop>
void StationList<Desktop>::pickThenReturnRoundAfterRound() {
  XDesktop& desktop = this->desktop();
  std::optional<XDesktop::Shown> main = this->startOnTheExample();
  ASSERT_TRUE(main);
  desktop.key(XK_l, {XK_Alt_L});
  desktop.key(XK_m);
  desktop.key(XK_e);
  const std::string step = "Editeur de liaison (3/6)", next = "Editeur de liaison (4/6)";
  std::optional<XDesktop::Shown> editor = this->waitForWindow(step);
  ASSERT_TRUE(editor) << "Liaison, Modifier, L'\xE9metteur opened no transmitter step; shown:" << this->shownTitles();
  // The list's own window, dropped down over the step.
  const auto listShown = [&] {
    for (const XDesktop::Shown& w : desktop.windows())
      if (!w.framed && w.title == "ZamScrolledStringList") return true;
    return false;
  };
  for (const int delayMs : {0, 10, 30, 100, 0, 10, 30, 100}) {
    SCOPED_TRACE("Return " + std::to_string(delayMs) + " ms after the click");
    editor = this->waitForWindow(step);
    ASSERT_TRUE(editor) << "the transmitter step did not come back; shown:" << this->shownTitles();
    const plat::Point arrow = this->at(*editor, kStationArrow), row = this->at(*editor, kStationRow);
    ASSERT_TRUE(desktop.click(arrow.x, arrow.y)) << "the server held back the click on the arrow";
    ASSERT_TRUE(XDesktop::waitFor(listShown, kStepMs)) << "the click on the arrow dropped no list";
    if (delayMs == 0) {
      ASSERT_TRUE(desktop.atOnce([&] {
        ASSERT_TRUE(desktop.click(row.x, row.y));
        desktop.key(XK_Return);
      })) << "the server held back the click and Return";
    } else {
      ASSERT_TRUE(desktop.click(row.x, row.y)) << "the server held back the click on the row";
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
      desktop.key(XK_Return);
    }
    EXPECT_TRUE(XDesktop::waitFor([&] { return desktop.findWindow(next).has_value(); }, kStepMs))
        << "Return after the station picked did not go on; shown:" << this->shownTitles();
    ASSERT_TRUE(desktop.serverAnswers()) << "the X server is gone";
    desktop.key(XK_p, {XK_Alt_L});
  }
  // The list drops down once more, and the server read nothing it had freed.
  editor = this->waitForWindow(step);
  ASSERT_TRUE(editor) << "the transmitter step did not come back; shown:" << this->shownTitles();
  const plat::Point arrow = this->at(*editor, kStationArrow);
  ASSERT_TRUE(desktop.click(arrow.x, arrow.y));
  EXPECT_TRUE(XDesktop::waitFor(listShown, kStepMs)) << "the click on the arrow dropped no list";
  desktop.key(XK_Escape);
  EXPECT_TRUE(desktop.serverAnswers()) << "the X server is gone";
  EXPECT_EQ(desktop.serverMemoryFaults(), "") << "the X server read or wrote memory it had freed";
  // The editor closed unchanged, then hlv.
  ASSERT_TRUE(XDesktop::waitFor([&] { return !listShown(); }, kStepMs));
  desktop.key(XK_Escape);
  ASSERT_TRUE(XDesktop::waitFor([&] { return !desktop.findWindow("Editeur de liaison"); }, kStepMs))
      << "Escape left the editor open";
  this->quitCleanly();
}

}  // namespace
