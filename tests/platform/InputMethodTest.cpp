/*
 * Checks how composition calls made on an input context reach a backend that shows the pre-edit
 * itself, and what they answer when there is no such backend. The context is the handle of a
 * top-level window, so the tests compare it directly with the windows they made. A recording
 * backend stores what the calls pass down, and the tests read the converted point, the font's
 * window and the ascent back from it. The last test uses the plain headless backend, where no
 * window gets a context.
 */
#include "platform/InputMethod.h"

#include "WindowFixture.h"
#include "platform/Font.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// What a backend whose input method shows its pre-edit in the windows was asked.
struct Placed {
  plat::WindowHandle window;
  // Empty when the default place was asked for, which keeps that request distinct from a spot at
  // {0, 0}.
  std::optional<plat::Point> spot;
};

// Answering true to placesComposition is what sets it apart from the plain headless backend, under
// which getInputContext gives 0. It draws nothing and only records its arguments.
class PlacingBackend : public plat::HeadlessBackend {
 public:
  bool placesComposition() const override { return true; }
  void placeComposition(plat::WindowHandle window, std::optional<plat::Point> spot) override {
    placed.push_back({window, spot});
  }
  void setCompositionFont(plat::WindowHandle window, const plat::FontMetrics& font) override {
    fontWindow = window;
    ascent = font.ascent;
  }
  int compositionFontAscent(plat::WindowHandle) const override { return ascent; }

  std::vector<Placed> placed;
  plat::WindowHandle fontWindow = 0;
  int ascent = 11;  // of the method's own font until one is given
};

class InputMethodTest : public WindowFixture {
 protected:
  InputMethodTest() {
    auto made = std::make_unique<PlacingBackend>();
    // The window system takes ownership on the next line, so the raw pointer is taken first and is
    // good only while that system keeps the backend.
    backend = made.get();
    plat::openWindowSystem(std::move(made));
    ws().setClock(&clock);
    ws().registerClass({"Recording", 0, recordingProcedure});
    ws().registerClass({"Clicks", plat::kClassDoubleClicks, recordingProcedure});
    top = makeTop(100, 100, 300, 200, plat::kStyleVisible | plat::kStyleCaption);
    // The child's origin, {10, 20} in the client area of top, is the offset that the expected
    // spots below include.
    child = makeChild(top, 10, 20, 100, 30);
    other = makeTop(500, 100, 200, 100, plat::kStyleVisible | plat::kStyleCaption);
  }
  PlacingBackend* backend = nullptr;
  plat::WindowHandle top = 0, child = 0, other = 0;
};

TEST_F(InputMethodTest, AWindowsContextIsThatOfItsTopLevelWindow) {
  EXPECT_EQ(plat::getInputContext(child), top);
  EXPECT_EQ(plat::getInputContext(top), top);
  EXPECT_EQ(plat::getInputContext(0), 0u);
  EXPECT_EQ(plat::getInputContext(0x7777), 0u);  // no window
}

// The point is the composition's top left corner in the client area of the window with
// the keyboard focus; the pre-edit's baseline starts one ascent lower, in the top-level
// window's client area.
TEST_F(InputMethodTest, APointIsTakenInTheFocusedWindowAndLoweredByTheAscent) {
  // For the child, {5, 6} gives x = 5 + 10 = 15 and y = 6 + 20 + 11 = 37, the 11 being the
  // backend's initial ascent. With the focus on another top-level window or on none, no offset is
  // added: {5, 6 + 11}.
  struct Case {
    const char* focus;
    plat::WindowHandle focused;
    plat::Point given;
    plat::Point spot;
  } cases[] = {
      {"a child of the context's window", child, {5, 6}, {15, 37}},
      {"the context's window", top, {5, 6}, {5, 17}},
      {"another top-level window", other, {5, 6}, {5, 17}},
      {"no window", 0, {5, 6}, {5, 17}},
      {"a child, at its origin", child, {0, 0}, {10, 31}},
      {"a child, left of and above it", child, {-10, -20}, {0, 11}},
  };
  const plat::WindowHandle context = plat::getInputContext(child);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focus);
    ws().setFocus(c.focused);
    ASSERT_EQ(ws().focus(), c.focused);
    // Emptied for each case, so that the size of 1 below proves a single placement per call.
    backend->placed.clear();
    EXPECT_TRUE(plat::setCompositionPoint(context, c.given));
    ASSERT_EQ(backend->placed.size(), 1u);
    EXPECT_EQ(backend->placed[0].window, top);
    ASSERT_TRUE(backend->placed[0].spot.has_value());
    EXPECT_EQ(backend->placed[0].spot->x, c.spot.x);
    EXPECT_EQ(backend->placed[0].spot->y, c.spot.y);
  }
}

TEST_F(InputMethodTest, TheFontGivenSetsTheAscentAndTheDefaultPlaceHasNoSpot) {
  const plat::WindowHandle context = plat::getInputContext(child);
  EXPECT_EQ(plat::compositionFontAscent(context), 11);
  std::shared_ptr<plat::Font> font = plat::Font::create({"Arial", 26});
  ASSERT_TRUE(font);
  // A font with an ascent of 11 would let the checks below pass even if it never reached the
  // backend.
  ASSERT_GT(font->metrics().ascent, 11);
  EXPECT_TRUE(plat::setCompositionFont(context, *font));
  EXPECT_EQ(backend->fontWindow, top);
  EXPECT_EQ(plat::compositionFontAscent(context), font->metrics().ascent);
  ws().setFocus(top);
  EXPECT_TRUE(plat::setCompositionPoint(context, {5, 6}));
  // Still one entry after two calls: giving the font places nothing by itself.
  ASSERT_EQ(backend->placed.size(), 1u);
  EXPECT_EQ(backend->placed[0].spot->y, 6 + font->metrics().ascent);
  EXPECT_TRUE(plat::setCompositionDefault(context));
  ASSERT_EQ(backend->placed.size(), 2u);
  EXPECT_EQ(backend->placed[1].window, top);
  EXPECT_FALSE(backend->placed[1].spot.has_value());
}

TEST_F(InputMethodTest, AContextWhoseWindowIsGoneDoesNothing) {
  // Taken while the window exists; the handle outlives it, and the calls below must notice that.
  const plat::WindowHandle context = plat::getInputContext(child);
  ws().destroyWindow(top);
  std::shared_ptr<plat::Font> font = plat::Font::create({"Arial", 13});
  ASSERT_TRUE(font);
  EXPECT_FALSE(plat::setCompositionPoint(context, {5, 6}));
  EXPECT_FALSE(plat::setCompositionDefault(context));
  EXPECT_FALSE(plat::setCompositionFont(context, *font));
  // The backend would still answer 11, so the 0 shows that a context without its window does not
  // get the backend's value.
  EXPECT_EQ(plat::compositionFontAscent(context), 0);
  EXPECT_TRUE(backend->placed.empty());
  EXPECT_EQ(backend->fontWindow, 0u);
}

// Without a method that shows its pre-edit (the headless backend, Xlib's own method, no
// method at all) no window has a context, as before: the toolkit composes as it always has.
TEST(InputMethodWithoutPreeditTest, NoWindowHasAContextAndEveryCallDoesNothing) {
  ASSERT_TRUE(plat::openWindowSystem("headless"));
  plat::CreateWindowParams params;
  params.className = "Static";
  plat::windowSystem().registerClass(
      {"Static", 0, [](plat::WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
         return plat::windowSystem().defaultProcedure(window, message, wParam, lParam);
       }});
  params.style = plat::kStyleVisible;
  params.width = 100;
  params.height = 50;
  const plat::WindowHandle window = plat::windowSystem().createWindow(params);
  ASSERT_NE(window, 0u);
  EXPECT_EQ(plat::getInputContext(window), 0u);
  EXPECT_FALSE(plat::setCompositionPoint(0, {1, 2}));
  EXPECT_FALSE(plat::setCompositionDefault(0));
  EXPECT_EQ(plat::compositionFontAscent(0), 0);
  // Filled beforehand to show that a call without a context empties the text as well as returning
  // -2.
  std::string text = "left over";
  EXPECT_EQ(plat::compositionResult(0, text), -2);
  EXPECT_TRUE(text.empty());
  // This test has no fixture and opened the window system itself, so it closes it too.
  plat::closeWindowSystem();
}

}  // namespace
