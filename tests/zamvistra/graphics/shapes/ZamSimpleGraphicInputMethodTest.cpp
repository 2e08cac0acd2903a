// The input-method hooks of graphics: a graphic that uses the input method
// joins and leaves the context of its holder's window as its holder changes,
// passes its colours on when they change, and the context follows the
// manager's first view.
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamIC.h"
#include "zamvistra/graphics/ManagerBoard.h"
#include "zamvistra/graphics/ZamContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A rectangle that uses the input method and notes each hook it is given
// (with the attributes passed) before the root forwards it.
struct TypingGraphic : ZamFilledRectangle {
  TypingGraphic(ZamDisplay* display, ZamPalette* palette, std::vector<std::string>* calls, bool typing = true)
      : ZamFilledRectangle(display, ZamRect{10, 10, 30, 12}, palette), calls(calls), typing(typing) {}
  bool usesInputMethod() const override { return typing; }
  void imOpen() override {
    calls->push_back("imOpen");
    ZamFilledRectangle::imOpen();
  }
  void imClose() override {
    calls->push_back("imClose");
    ZamFilledRectangle::imClose();
  }
  void imSetValues(int count, const ZamICValue* values) override {
    std::string call = "imSetValues";
    for (int i = 0; i < count; ++i) call += std::string(" ") + values[i].attribute->getName();
    calls->push_back(call);
    ZamFilledRectangle::imSetValues(count, values);
  }
  std::vector<std::string>* calls;
  bool typing;
};

class ZamSimpleGraphicInputMethodTest : public ::testing::Test {
 protected:
  std::uintptr_t managerKey() {
    return reinterpret_cast<std::uintptr_t>(static_cast<ZamGraphicHolder*>(board.manager->getHolder()));
  }
  ZamIC* contextOf(std::uintptr_t key) {
    return ZamICFind(board.display.get(), nullptr, key, nullptr, nullptr, nullptr, false);
  }
  std::vector<std::string> takeCalls() {
    std::vector<std::string> taken;
    taken.swap(calls);
    return taken;
  }

  ManagerBoard board;
  std::vector<std::string> calls;
};

TEST_F(ZamSimpleGraphicInputMethodTest, JoiningAndLeavingAHolderOpensAndClosesItsContext) {
  auto* graphic = new TypingGraphic(board.display.get(), board.red, &calls);
  board.manager->addObject(graphic, false);
  EXPECT_EQ(takeCalls(), std::vector<std::string>{"imOpen"});
  ZamIC* context = contextOf(managerKey());
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->users(), std::vector<void*>{graphic});
  EXPECT_EQ(context->getView(), board.view.get());
  EXPECT_EQ(ZamICHandleCount(board.display.get()), 1);

  board.manager->removeObject(graphic, false, false);
  EXPECT_EQ(takeCalls(), std::vector<std::string>{"imClose"});
  EXPECT_EQ(contextOf(managerKey()), nullptr);  // its last user left
  EXPECT_EQ(ZamICHandleCount(board.display.get()), 0);

  auto* panel = new ZamContainer(board.display.get(), "panel", nullptr, ZamRect{0, 0, 60, 40}, ZamViewPopup, true, 0);
  auto panelKey = reinterpret_cast<std::uintptr_t>(static_cast<ZamGraphicHolder*>(panel->getHolder()));
  panel->addObject(graphic, false);
  EXPECT_EQ(takeCalls(), std::vector<std::string>{"imOpen"});
  ASSERT_NE(contextOf(panelKey), nullptr);
  EXPECT_EQ(contextOf(panelKey)->getView(), panel);
  // The panel goes with the graphic in it: no context is left behind.
  delete panel;
  EXPECT_EQ(contextOf(panelKey), nullptr);
  EXPECT_EQ(ZamICHandleCount(board.display.get()), 0);
}

TEST_F(ZamSimpleGraphicInputMethodTest, AHolderChangeClosesTheOldContextBeforeOpeningTheNew) {
  TypingGraphic graphic(board.display.get(), board.red, &calls);
  ZamContainer panel(board.display.get(), "panel", nullptr, ZamRect{0, 0, 60, 40}, ZamViewPopup, true, 0);
  auto panelKey = reinterpret_cast<std::uintptr_t>(static_cast<ZamGraphicHolder*>(panel.getHolder()));
  graphic.setHolder(board.manager->getHolder());
  graphic.setHolder(board.manager->getHolder());  // the same holder again changes nothing
  EXPECT_EQ(takeCalls(), std::vector<std::string>{"imOpen"});
  graphic.setHolder(panel.getHolder());
  EXPECT_EQ(takeCalls(), (std::vector<std::string>{"imClose", "imOpen"}));
  EXPECT_EQ(contextOf(managerKey()), nullptr);
  ASSERT_NE(contextOf(panelKey), nullptr);
  EXPECT_EQ(contextOf(panelKey)->users(), std::vector<void*>{&graphic});
  graphic.setHolder(nullptr);
  EXPECT_EQ(takeCalls(), std::vector<std::string>{"imClose"});
  EXPECT_EQ(contextOf(panelKey), nullptr);
}

TEST_F(ZamSimpleGraphicInputMethodTest, APartDeletedWithItsHolderStillSetLeavesItsContext) {
  // The part of a compound gadget shares the gadget's holder and goes with
  // the gadget, without being told of a holder change first.
  auto* part = new TypingGraphic(board.display.get(), board.red, &calls);
  part->setHolder(board.manager->getHolder());
  ASSERT_NE(contextOf(managerKey()), nullptr);
  delete part;
  EXPECT_EQ(contextOf(managerKey()), nullptr);
  EXPECT_EQ(ZamICHandleCount(board.display.get()), 0);
}

TEST_F(ZamSimpleGraphicInputMethodTest, AGraphicThatDoesNotTypeNeverCallsTheHooks) {
  auto* graphic = new TypingGraphic(board.display.get(), board.red, &calls, false);
  board.manager->addObject(graphic, false);
  graphic->setBackground(board.display->getColor("green"));
  graphic->setForeground(board.display->getColor("yellow"));
  graphic->setPalette(board.blue);
  board.manager->removeObject(graphic, false, true);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(contextOf(managerKey()), nullptr);
}

TEST_F(ZamSimpleGraphicInputMethodTest, ColourAndPaletteChangesPassTheColoursOn) {
  auto* graphic = new TypingGraphic(board.display.get(), board.red, &calls);
  board.manager->addObject(graphic, false);
  graphic->imSetFocus(0, nullptr);
  ZamIC* context = contextOf(managerKey());
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->focusedUser(), graphic);
  takeCalls();

  ZamColor* green = board.display->getColor("green");
  graphic->setBackground(green);
  // The new palette passes both colours, then the background is passed alone.
  EXPECT_EQ(takeCalls(),
            (std::vector<std::string>{"imSetValues imBackground imForeground", "imSetValues imBackground"}));
  EXPECT_EQ(context->lastValue(ZamICAttribute("imBackground")), reinterpret_cast<std::uintptr_t>(green));

  ZamColor* yellow = board.display->getColor("yellow");
  graphic->setForeground(yellow);
  EXPECT_EQ(takeCalls(),
            (std::vector<std::string>{"imSetValues imBackground imForeground", "imSetValues imForeground"}));
  EXPECT_EQ(context->lastValue(ZamICAttribute("imForeground")), reinterpret_cast<std::uintptr_t>(yellow));

  graphic->setPalette(board.blue);
  EXPECT_EQ(takeCalls(), std::vector<std::string>{"imSetValues imBackground imForeground"});
  EXPECT_EQ(context->lastValue(ZamICAttribute("imBackground")),
            reinterpret_cast<std::uintptr_t>(board.blue->background()));
  graphic->setPalette(board.blue);  // the same palette: nothing to tell
  EXPECT_TRUE(takeCalls().empty());

  // Once it lost the focus, its colours no longer reach the context.
  graphic->imUnsetFocus();
  int other = 0;
  ZamICSetFocus(board.display.get(), &other, managerKey(), board.view.get(), 0, nullptr);
  graphic->setPalette(board.red);
  EXPECT_EQ(context->lastValue(ZamICAttribute("imBackground")),
            reinterpret_cast<std::uintptr_t>(board.blue->background()));
  ZamICUnregister(board.display.get(), &other, managerKey(), board.view.get());
  board.manager->removeObject(graphic, false, true);
}

TEST_F(ZamSimpleGraphicInputMethodTest, KeysAreReadThroughTheContextOfTheHoldersWindow) {
  auto* graphic = new TypingGraphic(board.display.get(), board.red, &calls);
  char buffer[4] = {};
  int status = -1;
  plat::Message character{board.view->getSystemView(), plat::kMsgChar, 0xEA, 0, 0, {}};
  ZamEvent event;
  event.type = ZamKeyDown;
  event.detail = 0xEA;
  event.systemMessage = &character;
  EXPECT_EQ(graphic->imLookupString(event, buffer, 4, &status), 0);  // no holder, no context
  EXPECT_EQ(status, 0);
  board.manager->addObject(graphic, false);
  EXPECT_EQ(graphic->imLookupString(event, buffer, 4, &status), 1);
  EXPECT_EQ(buffer[0], '\xEA');
  EXPECT_EQ(status, 0);
  board.manager->removeObject(graphic, false, true);
}

TEST_F(ZamSimpleGraphicInputMethodTest, TheContextFollowsTheManagersFirstView) {
  auto* graphic = new TypingGraphic(board.display.get(), board.red, &calls);
  board.manager->addObject(graphic, false);
  ZamView second(board.display.get(), "second", nullptr, ZamRect{0, 0, 40, 40}, ZamViewPopup, true, 0);
  ZamIC* context = contextOf(managerKey());
  ASSERT_NE(context, nullptr);

  board.manager->addView(&second);  // not the first view: the context stays
  EXPECT_EQ(context->getView(), board.view.get());
  board.manager->removeView(board.view.get());
  EXPECT_EQ(context->getView(), &second);
  board.manager->removeView(&second);
  EXPECT_EQ(context->getView(), nullptr);
  EXPECT_EQ(ZamICHandleCount(board.display.get()), 0);
  board.manager->addView(board.view.get());
  EXPECT_EQ(context->getView(), board.view.get());
  EXPECT_EQ(ZamICHandleCount(board.display.get()), 1);

  // The manager goes with the graphic in it: no context is left behind.
  std::uintptr_t key = managerKey();
  board.manager.reset();
  EXPECT_EQ(contextOf(key), nullptr);
  EXPECT_EQ(ZamICHandleCount(board.display.get()), 0);
}

}  // namespace
