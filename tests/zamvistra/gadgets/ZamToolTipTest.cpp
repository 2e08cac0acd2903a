#include "zamvistra/gadgets/ZamToolTip.h"

#include "GadgetPanel.h"
#include "zamvistra/display/ZamTimer.h"
#include "zamvistra/gadgets/ZamButton.h"

namespace {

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
  delete button;
  p.wait(600);
  EXPECT_EQ(tip.shown, 1);
}
