/*
 * Checks the two process-wide hooks: one that may take a named callback, and one object that is
 * told the current graphic. Both are shared state, so each test ends by setting its hook back to
 * null; otherwise the next test would not start without one.
 */
#include "zamvistra/graphics/ZamGlobalHook.h"

#include "zamvistra/display/values/ZamSymbol.h"

#include <gtest/gtest.h>

namespace {

struct Offered {
  ZamGraphicHolder* holder = nullptr;
  ZamGraphic* graphic = nullptr;
  ZamSymbol* name = nullptr;
  ZamWord data = 0;
  int count = 0;
};
Offered offered;

bool takeOnlyApply(ZamGraphicHolder* holder, ZamGraphic* graphic, ZamSymbol* name, ZamWord data) {
  // The old count is read before the assignment replaces the record, so the number of offers
  // survives while the other fields show the latest one.
  offered = Offered{holder, graphic, name, data, offered.count + 1};
  return name == ZamGetSymbol("apply", 1);
}

TEST(ZamGlobalHookTest, ANamedCallbackIsTakenOnlyByAnInstalledHookThatWantsIt) {
  ZamSymbol* apply = ZamGetSymbol("apply", 1);
  offered = Offered{};
  EXPECT_FALSE(ZamCallCallbackHook(nullptr, nullptr, apply, 7));
  EXPECT_EQ(ZamSetCallbackHook(takeOnlyApply), nullptr);
  // Made-up addresses are enough because the hook only stores them and the test only compares
  // them.
  auto* holder = reinterpret_cast<ZamGraphicHolder*>(0x10);
  auto* graphic = reinterpret_cast<ZamGraphic*>(0x20);
  EXPECT_TRUE(ZamCallCallbackHook(holder, graphic, apply, 7));
  EXPECT_EQ(offered.holder, holder);
  EXPECT_EQ(offered.graphic, graphic);
  EXPECT_EQ(offered.data, 7u);
  // The hook is asked and refuses, so the count rises to 2 although the call returns false. Once
  // the hook is removed the count stays 2.
  EXPECT_FALSE(ZamCallCallbackHook(holder, graphic, ZamGetSymbol("cancel", 1), 0));
  EXPECT_EQ(offered.count, 2);
  EXPECT_EQ(ZamSetCallbackHook(nullptr), takeOnlyApply);
  EXPECT_FALSE(ZamCallCallbackHook(holder, graphic, apply, 7));
  EXPECT_EQ(offered.count, 2);
}

TEST(ZamGlobalHookTest, TheNotificationHookIsNoneUntilInstalledAndKeepsTheCurrentObject) {
  EXPECT_EQ(ZamGetNotificationHook(), nullptr);
  ZamGlobalHook hook;
  ZamSetNotificationHook(&hook);
  EXPECT_EQ(ZamGetNotificationHook(), &hook);
  auto* graphic = reinterpret_cast<ZamGraphic*>(0x20);
  ZamGetNotificationHook()->setCurrentObject(ZamGetSymbol("ZamPopupMenu", 1), graphic);
  EXPECT_EQ(hook.getCurrentClass(), ZamGetSymbol("ZamPopupMenu", 1));
  EXPECT_EQ(hook.getCurrentObject(), graphic);
  ZamSetNotificationHook(nullptr);
  EXPECT_EQ(ZamGetNotificationHook(), nullptr);
}

}  // namespace
