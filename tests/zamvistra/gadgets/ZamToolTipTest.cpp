/*
 * Checks when tool tips appear and go, where they are placed and how they are stored in panel
 * files. The gadget waited for, the tip shown and its view are reached through static calls on
 * ZamToolTip, so they are shared by everything in the program. A pointer move over a gadget with a
 * tip starts a timer, p.wait() lets the time pass, and the tip appears when the delay of 500 is
 * over. CountingTip serves the test of the timing alone, while TipPanel carries a real tip that
 * opens a view.
 */
#include "zamvistra/gadgets/ZamToolTip.h"

#include "GadgetPanel.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamTimer.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/internal/ZamToolTipView.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <memory>
#include <sstream>
#include <string>

namespace {

// Replaces show and takeDown by counters, so no view opens and the order of the calls can be
// checked by itself.
struct CountingTip : ZamToolTip {
  using ZamToolTip::ZamToolTip;
  void show(const ZamPoint&) override { ++shown; }
  void takeDown() override { ++takenDown; }
  int shown = 0;
  int takenDown = 0;
};

}  // namespace

TEST(ZamToolTipTest, ATipShowsAfterTheDelayAndGoesWithThePointer) {
  GadgetPanel p;
  auto* button = new ZamButton(p.display.get(), "Ok", ZamRect{10, 10, 60, 20}, 2);
  auto* plain = new ZamButton(p.display.get(), "Autre", ZamRect{10, 50, 60, 20}, 2);
  p.panel->addObject("ok", button, false);
  p.panel->addObject("other", plain, false);
  CountingTip tip("Valider");
  ZamToolTip::set(button, &tip);
  EXPECT_EQ(ZamToolTip::getDelay(), 500u);
  p.send(ZamPointerMoved, 0, 20, 20);
  EXPECT_EQ(ZamToolTip::getGadget(), button);
  ASSERT_NE(ZamFindTimer("_zamTT"), nullptr);
  // One short of the delay nothing may show yet; the next step reaches 500 exactly.
  p.wait(499);
  EXPECT_EQ(tip.shown, 0);
  p.wait(1);
  EXPECT_EQ(tip.shown, 1);
  EXPECT_EQ(ZamToolTip::getShown(), &tip);
  // A move over the gadget takes the shown tip down.
  p.send(ZamPointerMoved, 0, 22, 20);
  EXPECT_EQ(tip.takenDown, 1);
  EXPECT_EQ(ZamToolTip::getShown(), nullptr);
  // Another gadget without a tip: nothing pending.
  p.send(ZamPointerMoved, 0, 20, 60);
  EXPECT_EQ(ZamToolTip::getGadget(), nullptr);
  p.wait(600);
  EXPECT_EQ(tip.shown, 1);
  // Switched off, no timer starts.
  ZamToolTip::setEnabled(false);
  p.send(ZamPointerMoved, 0, 20, 20);
  EXPECT_EQ(ZamToolTip::getGadget(), nullptr);
  ZamToolTip::setEnabled(true);
  // Removing the gadget while its tip is pending forgets the tip.
  p.send(ZamPointerMoved, 0, 20, 60);
  p.send(ZamPointerMoved, 0, 20, 20);
  EXPECT_EQ(ZamToolTip::getGadget(), button);
  ASSERT_TRUE(p.panel->removeObject(button, false));
  EXPECT_EQ(ZamToolTip::getGadget(), nullptr);
  // The removed button is the test's to delete. The wait that follows runs past the delay to show
  // that no timer is left which would still show the tip.
  delete button;
  p.wait(600);
  EXPECT_EQ(tip.shown, 1);
}

namespace {

// A panel with one button that carries a real tip, the pointer put where
// the events say it is.
struct TipPanel : GadgetPanel {
  // The window is made active because a tip does not start in an inactive one, as a test below
  // shows.
  explicit TipPanel(const char* text = "Valider") : tip(text) {
    button = new ZamButton(display.get(), "Ok", ZamRect{10, 10, 60, 20}, 2);
    panel->addObject("ok", button, false);
    ZamToolTip::set(button, &tip);
    plat::windowSystem().setActiveWindow(panel->getSystemView());
  }
  // The body runs before the tip member and the base's panel are destroyed, so hide() still has a
  // live panel, button and tip to work with.
  ~TipPanel() { ZamToolTip::hide(panel, button); }
  ZamPoint onScreen(std::int32_t x, std::int32_t y) {
    ZamRect origin = panel->globalBBox();
    return ZamPoint{origin.x + x, origin.y + y};
  }
  // The cursor is set in screen coordinates besides sending the event in panel coordinates,
  // because the real pointer position is looked at again when the delay ends.
  void moveTo(std::int32_t x, std::int32_t y) {
    ZamPoint screen = onScreen(x, y);
    plat::windowSystem().setCursorPos(plat::Point{screen.x, screen.y});
    send(ZamPointerMoved, 0, x, y);
  }
  bool tipVisible() {
    ZamToolTipView* view = ZamToolTip::getShownView();
    return view != nullptr && view->isViewable();
  }
  ZamToolTip tip;
  ZamButton* button;
};

}  // namespace

TEST(ZamToolTipTest, ARealTipShowsBelowThePointerAfterTheDelayForFiveSeconds) {
  TipPanel p;
  p.moveTo(20, 20);
  p.wait(499);
  EXPECT_EQ(ZamToolTip::getShownView(), nullptr);
  p.wait(1);
  ASSERT_TRUE(p.tipVisible());
  ZamToolTipView* view = ZamToolTip::getShownView();
  ZamRect tipBox = p.tip.boundingBox(p.display.get(), p.button);
  ZamRect frame = view->globalBBox();
  ZamPoint pointer = p.onScreen(20, 20);
  EXPECT_EQ(frame.x, pointer.x - std::int32_t(tipBox.width / 2));
  EXPECT_EQ(frame.y, pointer.y + ZamToolTip::kVerticalOffset);
  EXPECT_EQ(frame.width, tipBox.width);
  EXPECT_STREQ(view->getName(), "ToolTip");
  // 18 is 16 + 2: the mask asks for both bits and leaves the other flags open.
  EXPECT_EQ(view->getStyleFlags() & 18u, 18u);
  p.wait(4999);
  EXPECT_TRUE(p.tipVisible());
  p.wait(1);
  EXPECT_FALSE(p.tipVisible());
}

TEST(ZamToolTipTest, MovingDuringTheDelayStartsItAgain) {
  TipPanel p;
  p.moveTo(20, 20);
  EXPECT_EQ(ZamToolTip::getCurrent(), &p.tip);
  p.wait(300);
  p.moveTo(24, 21);
  // By now 600 have passed since the first move but just 300 since the second. The 200 that follow
  // complete the 500 counted from the second move.
  p.wait(300);
  EXPECT_EQ(ZamToolTip::getShownView(), nullptr);
  p.wait(200);
  EXPECT_TRUE(p.tipVisible());
}

TEST(ZamToolTipTest, NoTipInAnInactiveWindowWithoutTextOrWhenThePointerLeft) {
  {
    TipPanel p;
    plat::windowSystem().setActiveWindow(0);
    p.moveTo(20, 20);
    EXPECT_EQ(ZamToolTip::getGadget(), nullptr);
    p.wait(600);
    EXPECT_EQ(ZamToolTip::getShownView(), nullptr);
  }
  {
    TipPanel p("");
    EXPECT_EQ(p.tip.boundingBox(p.display.get(), p.button).width, 0u);
    p.moveTo(20, 20);
    p.wait(600);
    EXPECT_EQ(ZamToolTip::getShownView(), nullptr);
  }
  {
    TipPanel p;
    p.moveTo(20, 20);
    // The cursor moves without an event, so it is the check at the end of the delay that has to
    // notice it. That check also forgets the gadget.
    plat::windowSystem().setCursorPos(plat::Point{0, 0});
    p.wait(600);
    EXPECT_EQ(ZamToolTip::getShownView(), nullptr);
    EXPECT_EQ(ZamToolTip::getGadget(), nullptr);
  }
}

TEST(ZamToolTipTest, ATipNearTheScreenEdgesStaysOnTheScreen) {
  TipPanel p;
  int width = p.display->getScreenWidth();
  int height = p.display->getScreenHeight();
  ZamRect tipBox = p.tip.boundingBox(p.display.get(), p.button);
  std::int32_t w = std::int32_t(tipBox.width), h = std::int32_t(tipBox.height);
  struct Case {
    std::int32_t pointerX, pointerY, expectedX, expectedY;
  };
  // Away from the edges the tip stands at x = pointerX - w / 2 and y = pointerY + 20. At the
  // bottom limit y is height - h - 20 + 20 = height - h, which just fits. One pixel lower it would
  // be height - h + 1 and is moved back to height - h.
  const Case cases[] = {
      {width - w / 2, 100, width - w, 120},             // right edge at the limit
      {width - w / 2 + 1, 100, width - w, 120},         // one past
      {2, 100, 0, 120},                                 // left edge
      {300, height - h - 20, 300 - w / 2, height - h},  // bottom at the limit
      {300, height - h - 19, 300 - w / 2, height - h},  // one past
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointerX * 10000 + c.pointerY);
    ZamRect origin = p.panel->globalBBox();
    // Calling startTimer directly means that the pointer need not be over the button. It takes
    // panel coordinates, hence the subtraction of the origin, while setCursorPos takes screen
    // coordinates.
    ZamToolTip::startTimer(p.panel, p.button, ZamPoint{c.pointerX - origin.x, c.pointerY - origin.y});
    plat::windowSystem().setCursorPos(plat::Point{c.pointerX, c.pointerY});
    p.wait(500);
    ZamToolTipView* view = ZamToolTip::getShownView();
    ASSERT_NE(view, nullptr);
    ZamRect frame = view->globalBBox();
    EXPECT_EQ(frame.x, c.expectedX);
    EXPECT_EQ(frame.y, c.expectedY);
  }
}

namespace {

std::string tipPanel(const std::string& property) {
  return "// Zam Version: 3.0\n"
         "// File generated: Sun Dec 13 02:30:00 2026\n"
         "// Creator class: ZamGadgetManagerOutput\n"
         "Palettes 1\n"
         "\"default\" 0 \"gray\" \"black\" \"default\" \"StockedDefaultGui\" 0 solid solid 0 0 0\n"
         "ZamObjects 1\n"
         "{ 0 P1\n" +
         property +
         "\n 0 ZamButton 10 10 60 20 F1 2 16 Y \"Ok\" } 32 \"ok\"\n"
         "0\n"
         "EOF\n";
}

std::string writtenTip(const ZamToolTip& tip) {
  std::ostringstream out;
  ZamOutputFile output(out, nullptr);
  tip.write(output);
  return out.str();
}

}  // namespace

TEST(ZamToolTipTest, ATipIsReadWithItsGadgetAndWrittenInTheSameForm) {
  struct Case {
    const char* property;
    const char* text;
    const char* written;  // none when the entry is refused
    bool warned;
  };
  // An entry whose first number is 0 has no quoted text and gives an empty one. The number after
  // that is accepted up to 65535, while 65536 and -1 get the whole entry refused. A property under
  // another name is kept and written back under it, but with a warning.
  const Case cases[] = {
      {"ZamToolTip \"__zamToolTip\" 2 \"Valider\" 4 2", "Valider", "ZamToolTip \"__zamToolTip\" 2 \"Valider\" 4 2",
       false},
      {"ZamToolTip \"__zamToolTip\" 0 3 1", "", "ZamToolTip \"__zamToolTip\" 0 3 1", false},
      {"ZamToolTip \"other\" 0 3 1", "", "ZamToolTip \"other\" 0 3 1", true},
      {"ZamToolTip \"__zamToolTip\" 0 65535 0", "", "ZamToolTip \"__zamToolTip\" 0 65535 0", false},
      {"ZamToolTip \"__zamToolTip\" 0 65536 0", nullptr, nullptr, false},  // one past the margin's limit
      {"ZamToolTip \"__zamToolTip\" 0 -1 0", nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    GadgetPanel p;
    std::istringstream in(tipPanel(c.property));
    // The result is not asserted, because some rows hold an entry that is refused. The button
    // itself must be there in every row.
    p.panel->read(in);
    ZamGraphic* button = p.panel->getObject("ok");
    ASSERT_NE(button, nullptr);
    ZamToolTip* tip = dynamic_cast<ZamToolTip*>(button->getNamedProperty(
        ZamGetSymbol(std::string(c.property).find("other") != std::string::npos ? "other" : "__zamToolTip", 1)));
    bool warned = false;
    for (const std::string& line : p.errors.lines)
      warned = warned || line.find("not ToolTip's default") != std::string::npos;
    EXPECT_EQ(warned, c.warned);
    if (c.written == nullptr) {
      EXPECT_EQ(tip, nullptr);
      continue;
    }
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getText(), c.text);
    EXPECT_EQ(writtenTip(*tip), c.written);
    std::unique_ptr<ZamNamedProperty> copy(tip->clone());
    EXPECT_EQ(writtenTip(*static_cast<ZamToolTip*>(copy.get())), c.written);
  }
}

// No set() call is made here: reading the property is enough for of() to find the tip.
TEST(ZamToolTipTest, ATipReadWithItsGadgetIsTheGadgetsTip) {
  GadgetPanel p;
  std::istringstream in(tipPanel("ZamToolTip \"__zamToolTip\" 2 \"Valider\" 4 2"));
  ASSERT_TRUE(p.panel->read(in));
  ZamGraphic* button = p.panel->getObject("ok");
  ASSERT_NE(ZamToolTip::of(button), nullptr);
  EXPECT_EQ(ZamToolTip::of(button)->getText(), "Valider");
}
