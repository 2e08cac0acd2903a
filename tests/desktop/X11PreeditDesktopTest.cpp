// The text an input-method server is still composing, shown where the program asks:
// uim's X input-method server with its pinyin method, which draws its pre-edit over the
// spot, runs on the test desktop; a panel's input context gives it a spot and a font
// through the toolkit, and the pre-edit's ink shows there on the screen, follows the spot
// and takes the font's size. Plain keys still type through the same server.
#include "TypingDesktop.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/views/ZamIC.h"

#include <unistd.h>

namespace {

constexpr const char* kServer = "/usr/bin/uim-xim";

// The server, started once for the test program on its desktop; it takes clients a
// while after it starts.
class PreeditServer {
 public:
  PreeditServer(XDesktop& desktop, const std::string& locale) {
    if (!installed()) return;
    pid_ = desktop.start({kServer, "--engine=py"}, "/", "/dev/null", {"LC_ALL=" + locale});
    if (pid_ <= 0) {
      failure_ = std::string("cannot start ") + kServer;
      return;
    }
    if (!XDesktop::waitFor([&] { return offersPreedit(desktop); }, XDesktop::kProgramStartMs))
      failure_ = std::string(kServer) + " never offered a pre-edit over the spot";
  }
  ~PreeditServer() { XDesktop::stop(pid_, "the input-method server"); }
  static bool installed() { return access(kServer, X_OK) == 0; }
  const std::string& failure() const { return failure_; }

 private:
  // Asked as the program will ask it: in the locale set, through XMODIFIERS.
  static bool offersPreedit(XDesktop& desktop) {
    if (XSetLocaleModifiers("@im=uim") == nullptr) return false;
    XIM method = XOpenIM(desktop.display(), nullptr, nullptr, nullptr);
    if (method == nullptr) return false;
    XIMStyles* styles = nullptr;
    bool offered = false;
    if (XGetIMValues(method, XNQueryInputStyle, &styles, nullptr) == nullptr && styles != nullptr) {
      for (unsigned short i = 0; i < styles->count_styles; ++i)
        offered = offered || (styles->supported_styles[i] & XIMPreeditPosition);
      XFree(styles);
    }
    XCloseIM(method);
    return offered;
  }

  pid_t pid_ = -1;
  std::string failure_;
};

// Where a pre-edit's ink lies on the screen: every pixel that changed, and its foot: the
// lowest row with a run of changed pixels (the underline, or the lower edge of the box the
// method draws its text in), which lies just below the baseline.
struct Ink {
  plat::Box box{0, 0, 0, 0};  // empty: nothing changed
  int footRow = -1;
  int footLeft = -1;
};

Ink inkBetween(const plat::Image& before, const plat::Image& after, plat::Point origin) {
  Ink ink;
  bool any = false;
  for (int y = 0; y < after.height(); ++y) {
    int run = 0;
    for (int x = 0; x < after.width(); ++x) {
      if (before.getPixel(x, y) == after.getPixel(x, y)) {
        run = 0;
        continue;
      }
      if (!any) ink.box = plat::Box{x, y, x + 1, y + 1};
      any = true;
      ink.box = plat::Box{std::min(ink.box.left, x), std::min(ink.box.top, y), std::max(ink.box.right, x + 1),
                          std::max(ink.box.bottom, y + 1)};
      if (++run == 8) {
        ink.footRow = origin.y + y;
        ink.footLeft = origin.x + x - 7;
      }
    }
  }
  if (any)
    ink.box =
        plat::Box{origin.x + ink.box.left, origin.y + ink.box.top, origin.x + ink.box.right, origin.y + ink.box.bottom};
  return ink;
}

class X11PreeditTest : public TypingDesktop {
 protected:
  void SetUp() override {
    // A system without such a server has nothing to show: the pre-edit is not tested there.
    if (!PreeditServer::installed())
      GTEST_SKIP() << kServer << " is not installed (Debian packages uim-xim and uim-pinyin)";
    ASSERT_TRUE(desktop().ready()) << desktop().failure();
    const std::string saved = std::setlocale(LC_CTYPE, nullptr);
    const char* locale = std::setlocale(LC_CTYPE, "fr_FR.UTF-8");
    ASSERT_NE(locale, nullptr) << "fr_FR.UTF-8 is not generated (tools/install-deps.sh)";
    static PreeditServer server(desktop(), "fr_FR.UTF-8");
    std::setlocale(LC_CTYPE, saved.c_str());
    ASSERT_TRUE(server.failure().empty()) << server.failure();
    // The program opens the server's method when its window system opens.
    setenv("XMODIFIERS", "@im=uim", 1);
    TypingDesktop::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(plat::windowSystem().backend().placesComposition())
        << "the program's input method shows no pre-edit over the spot";
    panel_ = new ZamGadgetContainer(display_.get(), "panel",
                                    "Pr\xE9\xE9"
                                    "dition",
                                    ZamRect{200, 150, 320, 140}, 0, true, 0);
    ZamView::showPendingViews();
    top_ = plat::windowSystem().root(panel_->getSystemView());
  }
  void TearDown() override {
    if (panel_ != nullptr) ZamICUnregister(display_.get(), this, key(), panel_);
    delete panel_;
    TypingDesktop::TearDown();
    unsetenv("XMODIFIERS");
  }
  std::uintptr_t key() const { return panel_->getSystemView(); }
  // The panel takes the keyboard when the user clicks into it.
  void clickIntoPanel() {
    ASSERT_TRUE(pump([&] { return settled(top_, "dition"); })) << "the panel never showed in its frame";
    ASSERT_TRUE(clickUntil(
        "the click into the panel",
        [&] {
          return plat::windowSystem().clientToScreen(panel_->getSystemView(), {290, 20});
        },
        top_));
  }
  // The context of the panel, focused, with a font and the spot of a text.
  void focusContext(ZamFont* font, ZamPoint spot) {
    ZamRect area{0, 0, 320, 140};
    ZamICRegister(display_.get(), this, key(), panel_, display_->getDefaultPalette(), &area);
    ZamICValue values[] = {{"imFont", reinterpret_cast<std::uintptr_t>(font)},
                           {"imPoint", reinterpret_cast<std::uintptr_t>(&spot)}};
    ZamICSetFocus(display_.get(), this, key(), panel_, 2, values);
  }
  void setValues(std::initializer_list<ZamICValue> values) {
    std::vector<ZamICValue> all(values);
    ZamICSetValues(display_.get(), this, key(), panel_, int(all.size()), all.data());
  }
  plat::Box panelOnScreen() const {
    plat::Point origin = plat::windowSystem().clientToScreen(panel_->getSystemView(), {0, 0});
    return plat::Box{origin.x, origin.y, origin.x + 320, origin.y + 140};
  }
  plat::Point onScreen(ZamPoint point) const {
    return plat::windowSystem().clientToScreen(panel_->getSystemView(), {point.x, point.y});
  }
  // The ink that the pre-edit adds to the panel once the keys are typed and it settles.
  Ink inkAfter(const plat::Image& blank, const std::function<void()>& keys) {
    keys();
    const plat::Box area = panelOnScreen();
    Ink ink;
    plat::Image last = desktop().capture(area);
    // Drawn by the server, not by the program: it is there once two looks agree.
    pump([&] {
      plat::Image now = desktop().capture(area);
      bool steady = true;
      for (int y = 0; y < now.height() && steady; ++y)
        for (int x = 0; x < now.width() && steady; ++x) steady = now.getPixel(x, y) == last.getPixel(x, y);
      last = now;
      ink = inkBetween(blank, now, {area.left, area.top});
      return steady && ink.footRow >= 0;
    });
    return ink;
  }

  ZamGadgetContainer* panel_ = nullptr;
  plat::WindowHandle top_ = 0;
};

TEST_F(X11PreeditTest, ThePreeditShowsAtTheSpotGivenFollowsItAndTakesTheFontsSize) {
  ASSERT_NO_FATAL_FAILURE(clickIntoPanel());
  ZamFont* small = display_->getFont("Arial", 13, 0);
  ZamFont* large = display_->getFont("Arial", 26, 0);
  ASSERT_TRUE(small != nullptr && large != nullptr && small->handle() && large->handle());
  // The spot is the start of the text's baseline: the toolkit gives it as the
  // top of the text, one ascent higher.
  focusContext(small, ZamPoint{60, 50});
  // The panel as the program drew it, before the method shows anything (it shows nothing
  // for the key that makes it compose).
  catchUp();
  const plat::Image blank = desktop().capture(panelOnScreen());
  // The method composes from here on: the keys after this one reach it after it.
  desktop().key(XK_space, {XK_Shift_L});

  // Step by step: each pre-edit is checked where it shows, before the next step moves it.
  struct Step {
    const char* what;
    const char* shot;
    ZamFont* font;
    ZamPoint spot;
    int inkAbove;  // the least height of the ink above the baseline
    int inkBelow;  // the most
  };
  const Step steps[] = {
      {"typed at the first spot", "typed", small, {60, 50}, 7, 4},
      {"moved with the text cursor", "moved", small, {150, 100}, 7, 4},
      {"in the larger font", "larger", large, {150, 100}, 22, 7},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    Ink ink = inkAfter(blank, [&] {
      if (&step == &steps[0]) {
        desktop().type("ni");
        return;
      }
      setValues({{"imFont", reinterpret_cast<std::uintptr_t>(step.font)},
                 {"imPoint", reinterpret_cast<std::uintptr_t>(&step.spot)}});
      plat::windowSystem().waitForInput(plat::windowSystem().nowMs());
    });
    desktop().screenshotInto(HLV_SCREENSHOT_DIR, std::string("preedit-") + step.shot);
    const plat::Point spot = onScreen(step.spot);
    ASSERT_GE(ink.footRow, 0) << "no pre-edit shown";
    EXPECT_NEAR(ink.footLeft, spot.x, 1);
    EXPECT_GE(ink.footRow, spot.y);
    EXPECT_LE(ink.footRow, spot.y + step.inkBelow);
    EXPECT_LE(ink.box.top, spot.y - step.inkAbove);
    // Nothing left where it showed before, nor anywhere far from the spot.
    EXPECT_GE(ink.box.left, spot.x - 1);
    EXPECT_LE(ink.box.bottom, spot.y + step.inkBelow + 1);
    EXPECT_GE(ink.box.top, spot.y - 2 * step.inkAbove - 8);
  }
  desktop().key(XK_Escape);
  desktop().key(XK_space, {XK_Shift_L});
}

TEST_F(X11PreeditTest, PlainKeysTypeThroughTheServer) {
  auto* field = new ZamTextField(display_.get(), "", ZamRect{20, 15, 200, 28}, 2);
  panel_->addObject("field", field, false);
  ASSERT_NO_FATAL_FAILURE(clickInto(panel_, field, "dition"));
  EXPECT_EQ(typed(
                field, [&] { desktop().type("Halvane 2"); }, "Halvane 2"),
            "Halvane 2");
}

}  // namespace
