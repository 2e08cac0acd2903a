/*
 * These tests cover the registry of input method contexts, which is reached through free functions
 * taking a display, a user pointer, a system view key and a view. Users registered under one key
 * share one context, which lives until its last user unregisters or is forgotten. Attribute values
 * reach a context only through the user that has its focus, so ZamICSetFocus has to come before
 * ZamICSetValues takes effect. The last two tests use ZamICLookupString alone, without registering
 * anything, to turn key events into characters.
 */
#include "zamvistra/display/views/ZamIC.h"

#include "zamvistra/display/DisplayFixture.h"
#include "zamvistra/display/MessageBoxRecorder.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/views/ZamView.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a popup top view with one child field inside it. Contexts are registered for the
// child but keyed by the top view's system view, which is how several fields can end up sharing
// one.
class ZamICTest : public DisplayFixture {
 protected:
  ZamICTest() {
    top = new ZamView(display.get(), "ic", nullptr, ZamRect{0, 0, 200, 100}, ZamViewPopup, true, 0);
    field = new ZamView(top, ZamRect{10, 10, 50, 20}, true);
  }
  // Only top is deleted here; field was created inside it and gets no delete of its own.
  ~ZamICTest() override { delete top; }
  ZamView* top;
  ZamView* field;
  ZamPalette* palette = reinterpret_cast<ZamPalette*>(&dummy);
  int dummy = 0;
  ZamRect area{10, 10, 50, 20};
  std::string warned;
};

TEST_F(ZamICTest, TextFieldsOfOneTopViewShareOneContext) {
  int first = 0;
  int second = 0;
  std::uintptr_t key = top->getSystemView();
  ZamICRegister(display.get(), &first, key, field, palette, &area);
  ZamICRegister(display.get(), &second, key, field, palette, &area);
  // Passing false with null palette and area makes this a pure lookup: the same call returns null
  // once the last user is gone, so it does not create a context.
  ZamIC* context = ZamICFind(display.get(), nullptr, key, field, nullptr, nullptr, false);
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->getView(), top);  // always the top-level view
  EXPECT_EQ(context->users().size(), 2u);
  // Two registrations under one key count as one. The count follows contexts rather than platform
  // handles, since it is 1 although handle() is 0.
  EXPECT_EQ(ZamICHandleCount(display.get()), 1);
  EXPECT_EQ(context->handle(), 0u);  // the platform has no input methods
  // The first of two users leaving must not destroy the context, because the second still relies
  // on it. Only the second unregister brings the count from 1 to 0.
  ZamICUnregister(display.get(), &first, key, field);
  EXPECT_EQ(ZamICFind(display.get(), nullptr, key, field, nullptr, nullptr, false), context);
  EXPECT_EQ(ZamICHandleCount(display.get()), 1);
  ZamICUnregister(display.get(), &second, key, field);
  EXPECT_EQ(ZamICFind(display.get(), nullptr, key, field, nullptr, nullptr, false), nullptr);
  EXPECT_EQ(ZamICHandleCount(display.get()), 0);
}

TEST_F(ZamICTest, AGraphicThatGoesAwayLeavesEveryContext) {
  int first = 0;
  int second = 0;
  ZamView* other = new ZamView(display.get(), "other", nullptr, ZamRect{0, 0, 50, 50}, ZamViewPopup, true, 0);
  std::uintptr_t key = top->getSystemView();
  std::uintptr_t otherKey = other->getSystemView();
  ZamICRegister(display.get(), &first, key, field, palette, &area);
  ZamICRegister(display.get(), &second, key, field, palette, &area);
  // The same user now sits in two contexts: one shared with second under key, and one of its own
  // under otherKey.
  ZamICRegister(display.get(), &first, otherKey, other, palette, &area);
  ZamICSetFocus(display.get(), &first, key, field, 0, nullptr);
  ZamIC* shared = ZamICFind(display.get(), nullptr, key, field, nullptr, nullptr, false);
  ASSERT_NE(shared, nullptr);
  // Takes no display or key, so it has to find the user in each context by itself. The context
  // under otherKey loses its only user and goes away, while the one under key keeps second, which
  // takes the count from 2 to 1.
  ZamICForgetUser(&first);
  // The context the second user still has stays, without the focus of the one gone.
  EXPECT_EQ(ZamICFind(display.get(), nullptr, key, field, nullptr, nullptr, false), shared);
  EXPECT_EQ(shared->users(), std::vector<void*>{&second});
  // Focus is cleared rather than handed to the remaining user, so no pointer to the departed one
  // is kept.
  EXPECT_EQ(shared->focusedUser(), nullptr);
  EXPECT_EQ(ZamICFind(display.get(), nullptr, otherKey, other, nullptr, nullptr, false), nullptr);
  EXPECT_EQ(ZamICHandleCount(display.get()), 1);
  ZamICForgetUser(&second);
  EXPECT_EQ(ZamICFind(display.get(), nullptr, key, field, nullptr, nullptr, false), nullptr);
  EXPECT_EQ(ZamICHandleCount(display.get()), 0);
  ZamICForgetUser(&second);  // nothing left to forget
  delete other;
}

TEST_F(ZamICTest, AttributesAreKeptAsGivenToTheFocusedUser) {
  int user = 0;
  std::uintptr_t key = top->getSystemView();
  ZamICRegister(display.get(), &user, key, field, palette, &area);
  ZamIC* context = ZamICFind(display.get(), nullptr, key, field, nullptr, nullptr, false);
  ASSERT_NE(context, nullptr);
  ZamICValue colours[] = {{"imBackground", 7}, {"imForeground", 9}};
  // The constructor taking a name stores the same attribute id that ZamICAttribute returns, so
  // values may be built from either form.
  EXPECT_EQ(colours[0].attribute, ZamICAttribute("imBackground"));
  // Registering alone gives no focus, so these two values are dropped and lastValue stays at 0.
  // The same array takes effect when it is passed along with ZamICSetFocus.
  ZamICSetValues(display.get(), &user, key, field, 2, colours);  // not focused yet
  EXPECT_EQ(context->lastValue(ZamICAttribute("imBackground")), 0u);
  ZamICSetFocus(display.get(), &user, key, field, 2, colours);
  EXPECT_EQ(context->lastValue(ZamICAttribute("imBackground")), 7u);
  EXPECT_EQ(context->lastValue(ZamICAttribute("imForeground")), 9u);
  // Setting one attribute overwrites its earlier value: imBackground goes from 7 to 8.
  ZamICValue lighter("imBackground", 8);
  ZamICSetValues(display.get(), &user, key, field, 1, &lighter);
  EXPECT_EQ(context->lastValue(ZamICAttribute("imBackground")), 8u);
  ZamICUnregister(display.get(), &user, key, field);
}

TEST_F(ZamICTest, AContextWithoutPaletteWarnsAndPointsWithoutAFont) {
  int user = 0;
  std::uintptr_t key = top->getSystemView();
  MessageBoxRecorder recorder;
  // Trace text is appended to warned only around the registration, which is the call expected to
  // complain about the null palette and area. A missing palette gives a warning but not a refusal,
  // as the context is found afterwards.
  ZamSetTrace(
      true, [](const char* text, void* argument) { static_cast<std::string*>(argument)->append(text); }, &warned);
  ZamICRegister(display.get(), &user, key, field, nullptr, nullptr);
  ZamSetTrace(false, nullptr, nullptr);
  EXPECT_NE(warned.find("no palette or region"), std::string::npos);
  ZamPoint at{30, 40};
  // A point travels as the address of a ZamPoint packed into an integer, so the point must outlive
  // the call that reads it.
  ZamICValue point{ZamICAttribute("imPoint"), reinterpret_cast<std::uintptr_t>(&at)};
  ZamICSetFocus(display.get(), &user, key, field, 1, &point);
  ZamIC* context = ZamICFind(display.get(), nullptr, key, field, nullptr, nullptr, false);
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->focusedUser(), &user);
  // No font given: the input method's own font, which has no ascent here.
  EXPECT_EQ(context->lastPoint().x, 30);
  EXPECT_EQ(context->lastPoint().y, 40);
  int other = 0;
  ZamPoint elsewhere{1, 1};
  ZamICValue moved{ZamICAttribute("imPoint"), reinterpret_cast<std::uintptr_t>(&elsewhere)};
  // Values from a user without the focus are ignored, so x stays 30 instead of becoming 1.
  ZamICSetValues(display.get(), &other, key, field, 1, &moved);  // not the focused user
  EXPECT_EQ(context->lastPoint().x, 30);
  ZamICUnregister(display.get(), &user, key, field);
}

TEST_F(ZamICTest, LookupStringGivesCharactersAndNothingWithoutAnInputMethod) {
  plat::Message character{field->getSystemView(), plat::kMsgChar, 'q', 0, 0, {}};
  ZamEvent event;
  event.detail = 'q';
  event.systemMessage = &character;
  char buffer[4] = {};
  // Starts at -1 so that the 0 expected after the first lookup proves that status was written.
  int status = -1;
  EXPECT_EQ(ZamICLookupString(display.get(), nullptr, 0, field, event, buffer, 4, &status), 1);
  EXPECT_EQ(buffer[0], 'q');
  EXPECT_EQ(status, 0);
  // With no input method there is no composed text to fetch, so the lookup returns length 0 even
  // though detail still holds 'q'.
  plat::Message composition{field->getSystemView(), plat::kMsgImeComposition, 0, 0x800, 0, {}};
  event.systemMessage = &composition;
  EXPECT_EQ(ZamICLookupString(display.get(), nullptr, 0, field, event, buffer, 4, &status), 0);
  EXPECT_EQ(status, 0);
  // The decision rests on detail and not on the attached message: a composition message with
  // detail 'q' is no IME event, and changing detail alone makes it one.
  EXPECT_FALSE(ZamIsImeEvent(event));
  event.detail = ZamKeyImeStart;
  EXPECT_TRUE(ZamIsImeEvent(event));
}

// With no system message set on the event, the character can only come from detail, and only for
// key presses and releases.
TEST_F(ZamICTest, AKeyEventMadeWithoutAWindowMessageGivesItsCharacter) {
  struct Case {
    std::uint32_t type;
    std::uint16_t detail;
    int length;
  };
  const Case cases[] = {
      {ZamKeyDown, 0xEA, 1},             // a character
      {ZamKeyUp, 'q', 1},                //
      {ZamKeyDown, ZamKeyImeResult, 0},  // no composition behind it to read
      {ZamButtonDown, 1, 0},             // not a key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.detail);
    ZamEvent event;
    event.type = c.type;
    event.detail = c.detail;
    char buffer[4] = {};
    int status = -1;
    EXPECT_EQ(ZamICLookupString(display.get(), nullptr, 0, field, event, buffer, 4, &status), c.length);
    EXPECT_EQ(status, 0);
    if (c.length == 1) {
      // The cast matters for 0xEA: where char is signed the buffer holds -22, which would not
      // equal the unsigned 234 in detail.
      EXPECT_EQ(buffer[0], char(c.detail));
    }
  }
}

}  // namespace
