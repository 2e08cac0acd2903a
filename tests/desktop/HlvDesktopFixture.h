// The desktop sessions of hlv as built: the fixture that starts hlv on a desktop (under
// openbox, or the window manager a fixture names) in a folder of its own with the sample
// catalogues, acts as its user through the XTest extension and reads the screen back, with
// the places of its windows' controls; the same on a desktop with no window manager; and a
// plain window of another program beside hlv. Each source of sessions includes it.
#pragma once

#include "ClipboardClient.h"
#include "HlvDesktopPlaces.h"
#include "ProgramEnd.h"
#include "XDesktop.h"
#include "XTrafficCounter.h"
#include "platform/BoxRegion.h"

#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros clash with its names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DeadKeys.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include <string>
#include <thread>
#include <vector>

// The fixtures and the places they use have external linkage: a test program has one of
// each, whichever sources of sessions include this header. In an unnamed namespace, each
// source compiled on its own would define a fixture of its own under the same name, which
// GoogleTest refuses for every session of a second source; only a batch hid that.
namespace hlvdesktop {

namespace fs = std::filesystem;

// Waits long enough for a loaded machine running the sanitized build; a step
// that works takes a fraction of it.
inline constexpr int kStepMs = XDesktop::kStepMs;
// The program's main window, the first it shows, within the bound of a start.
inline constexpr int kProgramStartMs = XDesktop::kProgramStartMs;
// The calculation runs the kernel on three frequencies for every hour.
inline constexpr int kCalculationMs = 120000;
// The sanitized program's exit checks every block it allocated for leaks: seconds on a quiet
// machine, over a minute on a loaded one.
inline constexpr int kProgramEndMs = 180000;
// How long what a step must not cause is looked for once the step was seen taken: the
// program's answer to a gesture comes in the pass that takes it, well within this on a
// loaded machine.
inline constexpr int kNothingMoreMs = 1500;

inline const plat::ColorRef kWhite = plat::rgb(255, 255, 255);
inline const plat::ColorRef kBlack = plat::rgb(0, 0, 0);

// Places in the link editor's client area (its layout is the program's own, in pixels).
inline const plat::Point kNext{483, 317};
inline const plat::Point kCalculate{158, 317};
inline const plat::Point kSnrMethod{18, 130};
inline const plat::Point kSnrField{180, 196};
inline const plat::Point kMonthField{220, 82};
inline const plat::Point kLatitudeField{105, 78};
inline const plat::Point kLongitudeField{105, 104};
inline const plat::Point kStationList{493, 52};
// The start of the text in the station box, left of its arrow.
inline const plat::Point kStationText{82, 45};
inline const plat::Point kGainField{228, 252};
inline const plat::Point kPowerField{276, 277};
// The link editor's "Annuler".
inline const plat::Point kEditorCancel{307, 317};
inline const plat::Point kGroundWave{140, 133};
inline const plat::Point kPermittivityField{320, 221};
inline const plat::Point kMinimumFrequency{412, 118};
inline const plat::Point kMaximumFrequency{412, 146};
inline const plat::Point kFrequencyStep{412, 173};
inline const plat::Point kFill{373, 201};
// The station list dropped: its first row, a blank place between its columns; the
// rows of the sample catalogue (sorted) chosen: Berlin, Bruxelles.
inline const plat::Point kFirstStation{130, 74};
inline const plat::Point kListBlank{260, 146};
inline constexpr int kListRowHeight = 18;
// More characters than any field the walk types into holds.
inline constexpr int kLongestFieldText = 12;
inline constexpr int kBerlinRow = 1;
inline constexpr int kBruxellesRow = 3;
// In the main window: the new-link and results buttons of the tool bar, the chart.
inline const plat::Point kNewButton{18, 40};
inline const plat::Point kResultsButton{157, 40};
inline const plat::Point kChartCentre{440, 250};
// In the main window: a point of the panel between the summary and the curves, the far
// corner of the curve area, and the legend's square of 90 to 100 %.
inline const plat::Point kPanelBackground{260, 300};
inline const plat::Point kCurveCorner{597, 431};
inline const plat::Box kLegendSquare{672, 81, 702, 88};
// In the results window: the choice of the frequency axis.
inline const plat::Point kFrequencyAxis{170, 38};
// ... and its "Fermer" button.
inline const plat::Point kResultsClose{715, 389};

// In the antenna editor: the custom antennas' tab, its "Ajouter..." button, its type box.
inline const plat::Point kCustomTab{282, 19};
inline const plat::Point kAddAntenna{206, 462};
inline const plat::Box kEditorTypeBox{130, 47, 440, 58};
// In the antenna wizard: its buttons, the choice of a measured antenna.
inline const plat::Point kWizardNext{484, 317};
inline const plat::Point kWizardValidate{233, 317};
inline const plat::Point kWizardCancel{307, 317};
inline const plat::Point kMeasuredChoice{45, 107};
// Where each page of the wizard must show text: its prompt and its buttons, then the page's own.
inline const plat::Box kWizardPrompt{8, 10, 300, 29};
inline const plat::Box kWizardButtons[] = {
    {14, 312, 70, 322}, {204, 312, 262, 322}, {279, 312, 335, 322}, {380, 312, 436, 322}, {455, 312, 512, 322}};

// The main window's menu titles, and the rows of their drop-downs (from the drop-down's
// top left corner), each named for the messages of a failure.
struct MenuPlace {
  plat::Point at;
  const char* name;
};
inline const MenuPlace kFileMenu{{19, 10}, "Fichier"};
inline const MenuPlace kDataMenu{{103, 10},
                                 "Donn\xE9"
                                 "es"};
inline const MenuPlace kSettingsMenu{{160, 10},
                                     "Param\xE8"
                                     "tres"};
inline const MenuPlace kHelpMenu{{205, 10}, "Aide"};
inline const MenuPlace kOpenEntry{{40, 30}, "Ouvrir une liaison..."};
inline const MenuPlace kSaveAsEntry{{40, 89}, "Enregistrer la liaison sous..."};
inline const MenuPlace kStationsEntry{{40, 30}, "Stations"};
inline const MenuPlace kIr5Entry{{40, 48}, "Indice Solaire IR5"};
inline const MenuPlace kHelpEntry{{40, 13}, "Aide"};
inline const MenuPlace kAboutEntry{{40, 54}, "A propos de Halvane..."};
inline const MenuPlace kDefaultColoursEntry{{40, 54},
                                            "Revenir aux couleurs par d\xE9"
                                            "faut"};
// The menu bar, and a box inside its first title's cell (clear of its label).
inline const plat::Box kMenuBar{0, 0, 300, 20};
inline const plat::Box kFileTitleInside{1, 1, 3, 17};
// In the station editor: the sheet's header, its rows below the fields' place, the fields,
// the buttons.
inline const plat::Box kStationHeader{10, 10, 470, 26};
inline const plat::Box kStationFirstRow{10, 32, 470, 46};
inline const plat::Box kStationRowsBelow{10, 240, 140, 300};
inline const plat::Box kStationNameBox{60, 208, 256, 226};
inline const plat::Point kStationName{158, 217};
inline const plat::Point kStationCountry{389, 217};
inline const plat::Point kStationLatitude{100, 243};
inline const plat::Point kStationLongitude{100, 269};
inline const plat::Point kStationAdd{431, 243};
inline const plat::Point kStationModify{431, 269};
inline const plat::Point kStationOk{367, 329};
inline const plat::Point kStationCancel{445, 329};
// ... and a point of its "Edition" frame above the fields, where the sheet of a larger
// editor shows white rows.
inline const plat::Point kStationEditBand{150, 198};
// In the IR5 editor: the sheet's header, the year and IR5 fields, the buttons.
inline const plat::Box kIr5Header{10, 10, 370, 26};
inline const plat::Point kIr5Year{250, 175};
inline const plat::Point kIr5Value{78, 201};
inline const plat::Point kIr5Add{338, 175};
inline const plat::Point kIr5Ok{269, 273};
// In the antenna editor: its "Modifier..." and "Supprimer..." buttons.
inline const plat::Point kModifyAntenna{279, 462};
inline const plat::Point kDeleteAntenna{352, 462};
// In the about box: the logo and the text under it.
inline const plat::Box kAboutLogo{106, 14, 280, 60};
inline const plat::Box kAboutText{20, 98, 360, 118};
// In the main window: the link's name.
inline const plat::Box kLinkName{20, 79, 230, 95};
// In the main window: the frequency list's first row, and its rows below the first (those
// the first row's highlight does not reach).
inline const plat::Point kFirstFrequency{640, 250};
inline const plat::Box kLaterFrequencies{624, 262, 700, 400};
// In the file chooser: the first row of its file list, and a point of that row right of
// its name.
inline const plat::Point kFirstFile{222, 88};
inline const plat::Point kFirstFileEnd{310, 88};
inline constexpr int kFileRowHeight = 16;
inline const plat::Point kOpenBoxOk{400, 42};

class HlvDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first failed check of a session notes what had become of hlv by then.
    static const bool listening = [] {
      ::testing::UnitTest::GetInstance()->listeners().Append(new FirstFailure);
      return true;
    }();
    (void)listening;
    current_ = this;
    desktop_ = &chosenDesktop();
    ASSERT_TRUE(desktop().ready()) << desktop().failure();
    directory_ = fs::temp_directory_path() / ("hlv-desktop-" + std::to_string(getpid()));
    fs::remove_all(directory_);
    fs::create_directories(directory_ / "liaisons");
    // The help pages asked for are written down by the browser of the settings.
    const fs::path browser = directory_ / "navigateur.sh";
    std::ofstream(browser) << "#!/bin/sh\necho \"$1\" >> " << (directory_ / "pages.txt").string() << "\n";
    fs::permissions(browser, fs::perms::owner_all);
    std::ofstream settings(directory_ / "brak.ini", std::ios::binary);
    const std::string built = hlvdesktop::kBuildDirectory;
    settings << "[BRAK]\r\ndata=" << built << "/data\r\nhelp=" << built
             << "/GUI/help\r\nunite=0\r\nbrowser=" << browser.string() << "\r\n[HLV]\r\nnoyau=" << built
             << "/kernel/ombrel\r\nliaisons=" << (directory_ / "liaisons").string() << "\r\n";
  }
  void TearDown() override {
    current_ = nullptr;
    if (HasFailure()) {
      const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      shot("failed-" + name);
      std::ofstream(std::string(hlvdesktop::kScreenshots) + "/hlv-failed-" + name + ".out", std::ios::binary)
          << output();
      if (const std::optional<std::string> told = whatBecameOfHlv()) ADD_FAILURE() << *told;
    }
    if (program_ > 0 && !XDesktop::waitForExit(program_, 0)) {
      kill(program_, SIGKILL);
      XDesktop::waitForExit(program_, 5000);
    }
    fs::remove_all(directory_);
  }
  static XDesktop& desktop() { return *desktop_; }
  // The desktop the session runs on: the test program's, under openbox, unless the session's
  // fixture names another.
  virtual XDesktop& chosenDesktop() { return XDesktop::shared(); }
  // Whether a window manager frames the windows shown (a desktop without one shows them
  // bare, where the program puts them).
  virtual bool windowsAreFramed() const { return true; }

  std::string output() const {
    std::ifstream in(directory_ / "hlv.out");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void shot(const std::string& name) { desktop().screenshotInto(hlvdesktop::kScreenshots, "hlv-" + name); }

  // A framed window whose title holds the text, drawn: its corner shows the
  // panels' grey, neither the server's white nor black.
  std::optional<XDesktop::Shown> drawn(const std::string& title) {
    std::optional<XDesktop::Shown> w = desktop().findWindow(title);
    if (!w || (windowsAreFramed() && !w->framed)) return std::nullopt;
    plat::ColorRef corner = desktop().pixel(w->client.left + 3, w->client.top + 3);
    if (corner == kWhite || corner == kBlack) return std::nullopt;
    return w;
  }
  // Waits for the window, drawn and given the keyboard by the window manager.
  std::optional<XDesktop::Shown> waitForWindow(const std::string& title, int timeoutMs = kStepMs) {
    std::optional<XDesktop::Shown> found;
    XDesktop::waitFor(
        [&] {
          found = drawn(title);
          return found && hasKeyboard(*found);
        },
        timeoutMs);
    if (found && !hasKeyboard(*found)) found.reset();
    return found;
  }
  // Whether the keys typed now go to the window: the server's focus is on it.
  virtual bool hasKeyboard(const XDesktop::Shown& w) const { return desktop().focus() == w.window; }
  // The window is the top one of the window manager's (a popup, such as a tool tip, may
  // be above it), has the keyboard and is drawn whole: its two top corners (the part
  // another window covered) show the panels' grey.
  bool onTop(const std::string& title) {
    std::optional<XDesktop::Shown> w = waitForWindow(title, 0);
    if (!w) return false;
    for (const XDesktop::Shown& top : desktop().windows()) {
      if (!top.framed) continue;
      if (top.window != w->window) return false;
      break;
    }
    for (plat::Point p :
         {plat::Point{w->client.left + 3, w->client.top + 3}, plat::Point{w->client.right - 3, w->client.top + 3}}) {
      plat::ColorRef c = desktop().pixel(p.x, p.y);
      if (c == kWhite || c == kBlack) return false;
    }
    return true;
  }
  bool waitUntilGone(const std::string& title) {
    return XDesktop::waitFor([&] { return !desktop().findWindow(title); }, kStepMs);
  }
  std::string shownTitles() const {
    std::string titles;
    for (const XDesktop::Shown& w : desktop().windows()) titles += " \"" + w.title + "\"";
    return titles;
  }
  plat::Point at(const XDesktop::Shown& w, plat::Point p) const {
    return plat::Point{w.client.left + p.x, w.client.top + p.y};
  }
  // A click at a point of the window (client coordinates), taken by the server before
  // anything that follows; what it causes is for the caller to wait on.
  void clickIn(const XDesktop::Shown& w, plat::Point p) {
    justMoved_.erase(w.window);
    const plat::Point s = at(w, p);
    ASSERT_TRUE(desktop().click(s.x, s.y))
        << "the server held back the click at " << p.x << "," << p.y << " in \"" << w.title << "\"";
  }
  // A click on the window where the box given does not cover it (nor would, back on the
  // screen where it stood).
  void clickBeside(const XDesktop::Shown& w, const plat::Box& box) {
    const plat::Box& c = w.client;
    const plat::Point corners[] = {
        {c.left + 8, c.bottom - 8}, {c.right - 8, c.bottom - 8}, {c.right - 8, c.top + 8}, {c.left + 8, c.top + 8}};
    for (const plat::Point p : corners) {
      if (p.x >= box.left && p.x < box.right && p.y >= box.top && p.y < box.bottom) continue;
      ASSERT_TRUE(desktop().click(p.x, p.y)) << "the server held back the click in \"" << w.title << "\"";
      return;
    }
    FAIL() << "the box covers every corner of \"" << w.title << "\"";
  }
  // A click on a window under a modal one: the modal one stays, or is brought back, on
  // top with the keyboard (what the click must not cause is checked later).
  ::testing::AssertionResult clickBehind(const XDesktop::Shown& w, plat::Point p, const std::string& modal) {
    const plat::Point s = at(w, p);
    if (!desktop().click(s.x, s.y))
      return ::testing::AssertionFailure() << "the server held back the click on \"" << w.title << "\"";
    if (!XDesktop::waitFor([&] { return onTop(modal); }, kStepMs))
      return ::testing::AssertionFailure() << "after a click on \"" << w.title << "\" behind it, \"" << modal
                                           << "\" is not back on top with the keyboard; shown:" << shownTitles();
    return ::testing::AssertionSuccess();
  }
  // What the screen shows of its windows: their titles and places, top first, and the popups.
  std::string windowState() const {
    std::string state;
    for (const XDesktop::Shown& w : desktop().windows())
      state += w.title + "@" + std::to_string(w.client.left) + "," + std::to_string(w.client.top) + ";";
    for (const XDesktop::Shown& p : desktop().popups())
      state += "popup@" + std::to_string(p.client.left) + "," + std::to_string(p.client.top) + ";";
    return state;
  }
  // Who takes a gesture, and so who let it go by when nothing came of it. The window
  // manager takes the drag of a title bar, and may take for itself the first click on a
  // window that the test has just moved or resized (the move still ending there). Every
  // other gesture is the program's: a key into a focused field, a click on a control of a
  // window that has not moved.
  enum class Taker { kWindowManager, kProgram };
  // Who takes the next click on the window.
  Taker clickTaker(const XDesktop::Shown& w) {
    return justMoved_.erase(w.window) > 0 ? Taker::kWindowManager : Taker::kProgram;
  }
  // A gesture of the user and what it must cause. One that caused something else fails at
  // once; one that caused nothing (the screen shows the same windows in the same places, or
  // the check given holds) fails too when the program let it go by, and is made once more,
  // saying so, when the window manager did. The failure names the step.
  ::testing::AssertionResult caused(const std::string& step, Taker taker, const std::function<bool()>& gesture,
                                    const std::function<bool()>& effect,
                                    std::function<bool()> nothingHappened = nullptr) {
    if (!nothingHappened) {
      const std::string before = windowState();
      nothingHappened = [this, before] { return windowState() == before; };
    }
    const std::string waited = "nothing happened within " + std::to_string(kStepMs / 1000) + " s";
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (!gesture()) return ::testing::AssertionFailure() << step << ": the server held back the gesture";
      if (XDesktop::waitFor(effect, kStepMs)) return ::testing::AssertionSuccess();
      if (!nothingHappened())
        return ::testing::AssertionFailure() << step << ": something else happened; shown:" << shownTitles();
      if (taker == Taker::kProgram)
        return ::testing::AssertionFailure()
               << step << ": the program let it go by, " << waited << "; shown:" << shownTitles();
      XDesktop::sayMadeAgain(step, waited);
    }
    return ::testing::AssertionFailure() << step << ": nothing happened, twice; shown:" << shownTitles();
  }
  // The field's text is erased from its end, then the new text typed; the next step starts
  // once the field shows it.
  ::testing::AssertionResult typeInto(const XDesktop::Shown& w, plat::Point field, const std::string& text) {
    if (::testing::AssertionResult erased = erase(w, field); !erased) return erased;
    return typeSeen(w, field, text);
  }
  // The field at the point clicked into, then its text erased from its end until it is seen
  // empty. (A double click to select it would depend on the pace of a loaded machine.)
  ::testing::AssertionResult erase(const XDesktop::Shown& w, plat::Point field) {
    constexpr int kSelectionReach = 100;
    const plat::Point s = at(w, field);
    const std::string where =
        "the field at " + std::to_string(field.x) + "," + std::to_string(field.y) + " of \"" + w.title + "\"";
    // The click shows the field's cursor where it was made, or ends the selection of its
    // text: the field's row through the point changes. (A field whose text is selected is
    // not found by its white inside: its row is taken on either side of the point.) Only the
    // click is made again when the window manager took it for itself (its move of the window
    // just ending): the keys go once, into the field that has the keyboard, and must erase it.
    // They wait for the click's effect: the window manager holds a press on a window until
    // it has focused and raised it (it binds the press, then lets it through), and keys
    // typed meanwhile reach the field that had the keyboard before it, a slow manager's
    // click coming after them.
    const std::optional<plat::Box> shown = fieldInside(s);
    const plat::Box row = shown ? plat::Box{shown->left, s.y - 2, shown->right, s.y + 3}
                                : plat::Box{std::max(w.client.left, s.x - kSelectionReach), s.y - 2,
                                            std::min(w.client.right, s.x + kSelectionReach), s.y + 3};
    const plat::Image before = desktop().capture(row);
    const auto clicked = [&] { return !sameImage(desktop().capture(row), before); };
    if (::testing::AssertionResult done = caused(
            "the click into " + where, clickTaker(w), [&] { return desktop().click(s.x, s.y); }, clicked,
            [&] { return !clicked(); });
        !done) {
      shot("field-not-clicked");
      return done;
    }
    // Found again at each look: the field may still be drawing the click's effect.
    std::optional<plat::Box> inside;
    const auto erased = [&] {
      inside = fieldInside(s);
      return inside && blank(desktop().capture(*inside));
    };
    desktop().key(XK_End);
    for (int i = 0; i < kLongestFieldText; ++i) desktop().key(XK_BackSpace);
    if (!XDesktop::waitFor(erased, kStepMs)) {
      shot("field-not-erased");
      if (!inside) return ::testing::AssertionFailure() << "no text field at " << where;
      return ::testing::AssertionFailure() << "the erasing of the text of " << where
                                           << ": the program let the keys go by (the field still shows text)";
    }
    typedField_ = {s, *inside};
    return ::testing::AssertionSuccess();
  }
  // The field at the point erased, then the text typed at once, as a fast typist types it:
  // no wait between its characters, nor before the keys that select and copy it. The field
  // must hold exactly the text.
  ::testing::AssertionResult typedAtOnce(const XDesktop::Shown& w, plat::Point field, const std::string& text) {
    if (::testing::AssertionResult erased = erase(w, field); !erased) return erased;
    const std::string where =
        "the field at " + std::to_string(field.x) + "," + std::to_string(field.y) + " of \"" + w.title + "\"";
    const std::optional<std::string> held = copiedAfter([&] { desktop().type(text); });
    if (held == text) return ::testing::AssertionSuccess();
    shot("field-typed-at-once");
    if (!held) return ::testing::AssertionFailure() << where << " gave no text to copy after \"" << text << "\"";
    return ::testing::AssertionFailure() << where << " holds \"" << *held << "\" after \"" << text
                                         << "\" was typed at once";
  }
  // What the field that has the keyboard holds once the keys given are typed, as the program
  // gives it to another program: its text selected and copied (End, Shift+Home, Ctrl+C) right
  // after those keys. Another client holds the clipboard until the program takes it back by
  // that copy, so the text read is the field's after every key before it. None when the
  // program took no clipboard or gave no text.
  std::optional<std::string> copiedAfter(const std::function<void()>& keys) {
    ClipboardClient other(desktop().displayName());
    if (!other.ready() || !other.own("")) return std::nullopt;
    keys();
    desktop().key(XK_End);
    desktop().key(XK_Home, {XK_Shift_L});
    desktop().key(XK_c, {XK_Control_L});
    if (!XDesktop::waitFor([&] { return other.lost(); }, kStepMs)) return std::nullopt;
    other.ask("UTF8_STRING");
    std::optional<ClipboardClient::Answer> answer;
    if (!XDesktop::waitFor([&] { return (answer = other.answer()).has_value(); }, kStepMs) || answer->refused)
      return std::nullopt;
    return answer->text;
  }
  // Types the text into the field at the point, which has the keyboard, a character at a time:
  // each must change what the field shows before the next is typed, so that a step after it
  // never waits on keys the program has still to take.
  ::testing::AssertionResult typeSeen(const XDesktop::Shown& w, plat::Point field, const std::string& text) {
    // The field typed into last, found while it showed no text, is known by its place: a
    // selection over its text may look like a frame. Another is looked for until found: a
    // box over it may just have gone.
    const plat::Point s = at(w, field);
    std::optional<plat::Box> inside;
    if (typedField_ && typedField_->first.x == s.x && typedField_->first.y == s.y) inside = typedField_->second;
    if (!inside && !XDesktop::waitFor([&] { return (inside = fieldInside(s)).has_value(); }, kStepMs))
      return ::testing::AssertionFailure()
             << "no text field at " << field.x << "," << field.y << " of \"" << w.title << "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
      const plat::Image before = desktop().capture(*inside);
      desktop().type(text.substr(i, 1));
      if (!XDesktop::waitFor([&] { return !sameImage(desktop().capture(*inside), before); }, kStepMs)) {
        shot("field-not-typed");
        return ::testing::AssertionFailure()
               << "the field at " << field.x << "," << field.y << " of \"" << w.title
               << "\" did not show the character '" << text[i] << "' of \"" << text << "\"";
      }
    }
    return ::testing::AssertionSuccess();
  }
  // The inside of the text field at the point of the screen: up and down to the first line
  // of another colour than white across the point (the sunken frame, or the panel past it;
  // the text's strokes never make such a line), and along the frame's top line. The rows
  // below may reach into the frame's white highlight, which no text reaches either.
  std::optional<plat::Box> fieldInside(plat::Point s) const {
    constexpr int kReach = 450, kRise = 24;
    Screen* screen = DefaultScreenOfDisplay(desktop().display());
    const plat::Box around{std::max(s.x - kReach, 0), std::max(s.y - kRise, 0),
                           std::min(s.x + kReach, WidthOfScreen(screen)),
                           std::min(s.y + kRise, HeightOfScreen(screen))};
    const plat::Image image = desktop().capture(around);
    const int x = s.x - around.left;
    const auto white = [&](int px, int py) { return image.getPixel(px, py) == kWhite; };
    const auto line = [&](int y) {
      const plat::ColorRef c = image.getPixel(x, y);
      if (c == kWhite) return false;
      for (int dx = -6; dx <= 6; ++dx)
        if (x + dx < 0 || x + dx >= image.width() || image.getPixel(x + dx, y) != c) return false;
      return true;
    };
    int top = s.y - around.top, bottom = top;
    while (top > 0 && !line(top - 1)) --top;
    while (bottom + 1 < image.height() && !line(bottom + 1)) ++bottom;
    if (top == 0 || bottom + 1 == image.height() || !white(x, top) || !white(x, bottom)) return std::nullopt;
    // Under the frame's top line, short of its sides (of the line's colour): the top row may
    // show the cursor or a selection already.
    const plat::ColorRef frame = image.getPixel(x, top - 1);
    const auto inside = [&](int px) {
      return px >= 0 && px < image.width() && image.getPixel(px, top - 1) == frame && image.getPixel(px, top) != frame;
    };
    int left = x, right = x;
    while (inside(left - 1)) --left;
    while (inside(right + 1)) ++right;
    return plat::Box{around.left + left, around.top + top, around.left + right + 1, around.top + bottom + 1};
  }
  // A field that shows no text: white but for its cursor, two columns at most.
  static bool blank(const plat::Image& inside) {
    int marked = 0;
    for (int x = 0; x < inside.width(); ++x)
      for (int y = 0; y < inside.height(); ++y)
        if (inside.getPixel(x, y) != kWhite) {
          ++marked;
          break;
        }
    return marked <= 2;
  }
  std::string editorStep(int step) const { return "Nouvelle liaison (" + std::to_string(step) + "/6)"; }

  // The value typed last is refused: the input-error box shows over the editor,
  // which stays at its step and takes no click while the box is up; Return
  // closes the box and gives the editor back the keyboard.
  ::testing::AssertionResult refused(int step, const std::string& what) {
    std::optional<XDesktop::Shown> box = waitForWindow("Erreur de saisie");
    if (!box) return ::testing::AssertionFailure() << what << ": no input-error box; shown:" << shownTitles();
    shot("step" + std::to_string(step) + "-error");
    // A click on the editor's Next button behind the box.
    std::optional<XDesktop::Shown> editor = desktop().findWindow(editorStep(step));
    if (!editor) return ::testing::AssertionFailure() << what << ": the editor left its step; shown:" << shownTitles();
    if (::testing::AssertionResult behind = clickBehind(*editor, kNext, "Erreur de saisie"); !behind)
      return ::testing::AssertionFailure() << what << ": " << behind.message();
    desktop().key(XK_Return);
    if (!waitUntilGone("Erreur de saisie"))
      return ::testing::AssertionFailure() << what << ": the box stayed; shown:" << shownTitles();
    if (!waitForWindow(editorStep(step)))
      return ::testing::AssertionFailure()
             << what << ": the editor did not get the keyboard back at its step; shown:" << shownTitles();
    return ::testing::AssertionSuccess();
  }
  // Next, after a value in range: the editor goes to the following step.
  ::testing::AssertionResult accepted(int step, const std::string& what) {
    std::optional<XDesktop::Shown> editor = desktop().findWindow(editorStep(step));
    if (!editor) return ::testing::AssertionFailure() << what << ": no editor at step " << step;
    clickIn(*editor, kNext);
    if (!waitForWindow(editorStep(step + 1)))
      return ::testing::AssertionFailure()
             << what << ": the editor did not go on to step " << step + 1 << "; shown:" << shownTitles();
    shot("step" + std::to_string(step + 1));
    return ::testing::AssertionSuccess();
  }
  // Opens a step's station list and chooses a row. The list drops inside the
  // editor: it is seen as white where the editor shows its grey.
  ::testing::AssertionResult chooseStation(const XDesktop::Shown& editor, int row) {
    const plat::Point blank = at(editor, kListBlank);
    const auto open = [&] { return desktop().pixel(blank.x, blank.y) == kWhite; };
    const plat::Point box = at(editor, kStationList);
    if (::testing::AssertionResult opened = caused(
            "the click on the station box", clickTaker(editor), [&] { return desktop().click(box.x, box.y); }, open);
        !opened) {
      shot("station-list");
      return opened << " (the station list did not open)";
    }
    const plat::Point chosen = at(editor, plat::Point{kFirstStation.x, kFirstStation.y + row * kListRowHeight});
    if (::testing::AssertionResult closed = caused(
            "the click on a row of the station list", Taker::kProgram,
            [&] { return desktop().click(chosen.x, chosen.y); }, [&] { return !open(); }, open);
        !closed)
      return closed << " (the station list stayed open)";
    // The box shows the station chosen, as its fields do.
    const plat::Box text{at(editor, kStationText).x, at(editor, kStationText).y, at(editor, kStationList).x - 6,
                         at(editor, kStationText).y + 14};
    if (!XDesktop::waitFor([&] { return textIn(text); }, kStepMs)) {
      shot("station-chosen");
      return ::testing::AssertionFailure() << "the station box shows no station after the choice";
    }
    return ::testing::AssertionSuccess();
  }
  // Whether a box of the screen holds text: enough pixels of another colour than its
  // most frequent one (its background).
  bool textIn(const plat::Box& area) const {
    plat::Image image = desktop().capture(area);
    std::map<plat::ColorRef, int> counts;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) ++counts[image.getPixel(x, y)];
    int most = 0;
    for (const auto& [colour, count] : counts) most = std::max(most, count);
    return image.width() * image.height() - most >= 20;
  }
  // The antenna editor shows its custom antennas' page: the page's "Ajouter..." button,
  // greyed on the other pages, has its label drawn dark (smoothed black, where a greyed
  // label is mid grey).
  bool customPageShown(const XDesktop::Shown& editor) const {
    const plat::Image label = desktop().capture(
        on(editor, plat::Box{kAddAntenna.x - 18, kAddAntenna.y - 4, kAddAntenna.x + 18, kAddAntenna.y + 4}));
    int dark = 0;
    for (int y = 0; y < label.height(); ++y)
      for (int x = 0; x < label.width(); ++x) {
        const plat::ColorRef c = label.getPixel(x, y);
        dark += plat::redOf(c) < 90 && plat::greenOf(c) < 90 && plat::blueOf(c) < 90;
      }
    return dark >= 8;
  }
  // The custom antennas' page chosen by its tab, then a new antenna asked for: each click
  // is seen to take effect before the next.
  ::testing::AssertionResult addCustomAntenna(const XDesktop::Shown& editor) {
    const plat::Point tab = at(editor, kCustomTab);
    if (::testing::AssertionResult shown = caused(
            "the click on the custom antennas' tab", clickTaker(editor), [&] { return desktop().click(tab.x, tab.y); },
            [&] { return customPageShown(editor); }, [&] { return !customPageShown(editor); });
        !shown)
      return shown;
    return addAntenna(editor);
  }
  // "Ajouter..." of the antenna editor's page shown: the wizard's first page comes up.
  ::testing::AssertionResult addAntenna(const XDesktop::Shown& editor) {
    const plat::Point add = at(editor, kAddAntenna);
    return caused(
        "the click on \"Ajouter...\"", clickTaker(editor), [&] { return desktop().click(add.x, add.y); },
        [&] { return waitForWindow("Nouvelle Antenne (1/4)", 0).has_value(); });
  }
  // A point of the window's margin (where a click does nothing but bring it forward)
  // outside the other window's frame.
  static std::optional<plat::Point> uncovered(const XDesktop::Shown& w, const XDesktop::Shown& other) {
    const plat::Box frame{other.client.left - 10, other.client.top - 30, other.client.right + 10,
                          other.client.bottom + 10};
    const int width = w.client.right - w.client.left, height = w.client.bottom - w.client.top;
    for (plat::Point p : {plat::Point{3, height / 2}, plat::Point{width - 3, height / 2}, plat::Point{width / 2, 3}}) {
      plat::Point s{w.client.left + p.x, w.client.top + p.y};
      if (s.x < frame.left || s.x >= frame.right || s.y < frame.top || s.y >= frame.bottom) return s;
    }
    return std::nullopt;
  }
  // Whether a box of the screen shows other colours than white, black and grey.
  bool coloured(const plat::Box& area) const {
    plat::Image image = desktop().capture(area);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        plat::ColorRef c = image.getPixel(x, y);
        int r = int(c & 255), g = int((c >> 8) & 255), b = int((c >> 16) & 255);
        if (std::abs(r - g) > 40 || std::abs(g - b) > 40) return true;
      }
    return false;
  }
  bool sameImage(const plat::Image& a, const plat::Image& b) const {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.getPixel(x, y) != b.getPixel(x, y)) return false;
    return true;
  }

  // Catalogues of the test's own, which the program may change: the built ones are copied.
  void useOwnCatalogues() {
    const std::string built = hlvdesktop::kBuildDirectory;
    fs::copy(built + "/data", directory_ / "data", fs::copy_options::recursive);
    std::ofstream settings(directory_ / "brak.ini", std::ios::binary);
    settings << "[BRAK]\r\ndata=" << (directory_ / "data").string() << "\r\nhelp=" << built
             << "/GUI/help\r\nunite=0\r\n"
             << "[HLV]\r\nnoyau=" << built << "/kernel/ombrel\r\nliaisons=" << (directory_ / "liaisons").string()
             << "\r\n";
  }
  // The wizard's page is shown under its title, with text in each of the boxes (client
  // coordinates) and in its prompt and buttons.
  ::testing::AssertionResult wizardPage(const std::string& title, const std::string& shotName,
                                        const std::vector<std::pair<const char*, plat::Box>>& texts) {
    std::optional<XDesktop::Shown> wizard = waitForWindow(title);
    if (!wizard) return ::testing::AssertionFailure() << "no page \"" << title << "\"; shown:" << shownTitles();
    std::vector<std::pair<const char*, plat::Box>> all = texts;
    all.emplace_back("the prompt", kWizardPrompt);
    const char* const buttons[] = {"Aide", "Valider", "Annuler",
                                   "Pr\xE9"
                                   "c\xE9"
                                   "dent",
                                   "Suivant"};
    for (std::size_t i = 0; i < std::size(buttons); ++i) all.emplace_back(buttons[i], kWizardButtons[i]);
    for (const auto& [what, box] : all) {
      const plat::Box area{wizard->client.left + box.left, wizard->client.top + box.top,
                           wizard->client.left + box.right, wizard->client.top + box.bottom};
      if (!XDesktop::waitFor([&] { return textIn(area); }, kStepMs)) {
        shot("antenna-" + shotName + "-blank");
        return ::testing::AssertionFailure() << "\"" << title << "\" shows no text for " << what;
      }
    }
    shot("antenna-" + shotName);
    return ::testing::AssertionSuccess();
  }
  // A click on one of the wizard's buttons.
  void clickWizard(const std::string& title, plat::Point button) {
    std::optional<XDesktop::Shown> wizard = desktop().findWindow(title);
    ASSERT_TRUE(wizard) << "no wizard \"" << title << "\" to click; shown:" << shownTitles();
    clickIn(*wizard, button);
  }

  // A link typed into the open box of the main window's "Fichier" menu; the main window
  // names it once open. Each step fails with a message of its own.
  // The window of the title once the window manager framed it; none when it never did.
  std::optional<XDesktop::Shown> waitForFramed(const std::string& title) {
    std::optional<XDesktop::Shown> shown;
    XDesktop::waitFor(
        [&] {
          shown = desktop().findWindow(title);
          return shown && (shown->framed || !windowsAreFramed());
        },
        kStepMs);
    if (shown && !shown->framed && windowsAreFramed()) shown.reset();
    return shown;
  }
  // hlv started in the session's folder (with the variables given: a display of its own,
  // say): its main window once shown with the keyboard, or none (the test's failure says
  // why).
  std::optional<XDesktop::Shown> startHlv(const std::vector<std::string>& variables = {}) {
    program_ =
        desktop().start({hlvdesktop::kProgram}, directory_.string(), (directory_ / "hlv.out").string(), variables);
    if (program_ <= 0) {
      ADD_FAILURE() << "hlv could not be started";
      return std::nullopt;
    }
    // With no window manager the keys go to the window under the pointer: the user points
    // at the main window once it shows.
    std::optional<XDesktop::Shown> shown;
    if (!windowsAreFramed() &&
        XDesktop::waitFor([&] { return (shown = drawn("Halvane")).has_value(); }, kProgramStartMs) &&
        !desktop().movePointer((shown->client.left + shown->client.right) / 2,
                               (shown->client.top + shown->client.bottom) / 2))
      ADD_FAILURE() << "the server held back the pointer's move to the main window";
    std::optional<XDesktop::Shown> main = waitForWindow("Halvane", kProgramStartMs);
    if (!main) ADD_FAILURE() << "the main window never showed; shown:" << shownTitles() << "\n" << output();
    return main;
  }
  // hlv started with the example link in its folder (and the variables given), opened from
  // the "Fichier" menu: its main window, or none (the test's failure says why).
  std::optional<XDesktop::Shown> startOnTheExample(const std::vector<std::string>& variables = {}) {
    const fs::path link = directory_ / "liaisons" / "exemple.lsn";
    fs::copy_file(hlvdesktop::kSampleLink, link);
    std::optional<XDesktop::Shown> main = startHlv(variables);
    if (!main) return std::nullopt;
    if (::testing::AssertionResult opened = openFromMenu(main, link); !opened) {
      ADD_FAILURE() << opened.message();
      return std::nullopt;
    }
    return main;
  }
  // Ctrl+H and F1 typed at once, as one gesture: the help page F1 asks for is the results
  // window's, the browser writing what it was asked into the file of pages.
  ::testing::AssertionResult ctrlHAndF1AskForTheResultsHelp(const fs::path& pages) {
    fs::remove(pages);
    if (!desktop().atOnce([] {
          desktop().key(XK_h, {XK_Control_L});
          desktop().key(XK_F1);
        }))
      return ::testing::AssertionFailure() << "the server held back Ctrl+H and F1";
    if (!XDesktop::waitFor([&] { return !fileText(pages).empty(); }, kStepMs))
      return ::testing::AssertionFailure() << "F1 after Ctrl+H asked for no help page";
    if (fileText(pages).find("hlv_resultats.htm") == std::string::npos)
      return ::testing::AssertionFailure()
             << "F1 typed with Ctrl+H did not go with the results window; the browser had: " << fileText(pages);
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult openFromMenu(std::optional<XDesktop::Shown>& main, const fs::path& link) {
    if (::testing::AssertionResult chosen = chooseFromMenu(*main, kFileMenu, kOpenEntry); !chosen) return chosen;
    if (!waitForWindow("Ouvrir un fichier de liaison"))
      return ::testing::AssertionFailure()
             << "no Open box after the entry \"" << kOpenEntry.name << "\"; shown:" << shownTitles();
    desktop().type(link.string());
    desktop().key(XK_Return);
    main = waitForWindow("Halvane - " + link.filename().string());
    if (!main)
      return ::testing::AssertionFailure()
             << link.filename().string() << " was not opened after its path was typed; shown:" << shownTitles();
    return ::testing::AssertionSuccess();
  }
  // A menu of the main window dropped by a click on its title, and one of its entries
  // clicked: the drop-down shows, then goes. What the entry opens is for the caller to
  // wait on.
  ::testing::AssertionResult chooseFromMenu(const XDesktop::Shown& main, const MenuPlace& title,
                                            const MenuPlace& entry) {
    const plat::Point t = at(main, title.at);
    std::optional<XDesktop::Shown> menu;
    if (::testing::AssertionResult dropped = caused(
            std::string("the click on the menu title \"") + title.name + "\"", clickTaker(main),
            [&] { return desktop().click(t.x, t.y); }, [&] { return (menu = droppedMenu()).has_value(); });
        !dropped)
      return dropped << " (no drop-down)";
    const plat::Point e{menu->client.left + entry.at.x, menu->client.top + entry.at.y};
    const std::string before = windowState();
    if (::testing::AssertionResult chosen = caused(
            std::string("the click on the entry \"") + entry.name + "\" of \"" + title.name + "\"", Taker::kProgram,
            [&] { return desktop().click(e.x, e.y); },
            // The drop-down goes, or what the entry opens shows above it.
            [&] { return !droppedMenu() || windowState() != before; });
        !chosen)
      return chosen << " (the drop-down stayed)";
    return ::testing::AssertionSuccess();
  }
  // The menu dropped down (a window of its own, outside the window manager's frames).
  static std::optional<XDesktop::Shown> droppedMenu() {
    for (const XDesktop::Shown& w : desktop().windows())
      if (!w.framed && w.title == "ZamPopupMenu") return w;
    return std::nullopt;
  }
  // The box of client coordinates on the screen.
  plat::Box on(const XDesktop::Shown& w, const plat::Box& box) const {
    return plat::Box{w.client.left + box.left, w.client.top + box.top, w.client.left + box.right,
                     w.client.top + box.bottom};
  }
  // The window dragged by its title bar: it follows, and is drawn where it went.
  ::testing::AssertionResult moved(const std::string& title, int dx, int dy) {
    std::optional<XDesktop::Shown> w = desktop().findWindow(title);
    if (!w) return ::testing::AssertionFailure() << "no window \"" << title << "\" to move";
    const plat::Box before = w->client;
    const int width = before.right - before.left;
    justMoved_.insert(w->window);
    return caused(
        "the drag of \"" + title + "\" by its title bar", Taker::kWindowManager,
        [&] {
          return desktop().drag({before.left + width / 2, before.top - 10},
                                {before.left + width / 2 + dx, before.top - 10 + dy});
        },
        [&] {
          w = drawn(title);
          return w && w->client.left == before.left + dx && w->client.top == before.top + dy;
        },
        [&] {
          std::optional<XDesktop::Shown> now = desktop().findWindow(title);
          return now && now->client.left == before.left && now->client.top == before.top;
        });
  }
  // The window made larger by the window manager; the corner it gained is painted.
  ::testing::AssertionResult enlarged(const std::string& title, int dw, int dh) {
    std::optional<XDesktop::Shown> w = desktop().findWindow(title);
    if (!w) return ::testing::AssertionFailure() << "no window \"" << title << "\" to resize";
    const int width = w->client.right - w->client.left + dw, height = w->client.bottom - w->client.top + dh;
    justMoved_.insert(w->window);
    XResizeWindow(desktop().display(), w->window, unsigned(width), unsigned(height));
    XSync(desktop().display(), False);
    if (!XDesktop::waitFor(
            [&] {
              w = drawn(title);
              return w && w->client.right - w->client.left == width && w->client.bottom - w->client.top == height &&
                     desktop().pixel(w->client.right - 4, w->client.bottom - 4) != kWhite;
            },
            kStepMs))
      return ::testing::AssertionFailure() << "\"" << title << "\" was not resized and repainted";
    return ::testing::AssertionSuccess();
  }
  // The window asked by the window manager's client to become 300 x 200 keeps its least
  // size, which it tells the window manager, and is drawn whole: its bottom right corner
  // shows the panels' grey, and so does the point given, which its larger layout covered
  // with white.
  ::testing::AssertionResult heldAtLeast(const std::string& title, int width, int height,
                                         std::optional<plat::Point> greyOnceLaidOut = std::nullopt) {
    std::optional<XDesktop::Shown> w = desktop().findWindow(title);
    if (!w) return ::testing::AssertionFailure() << "no window \"" << title << "\" to shrink";
    XSizeHints hints{};
    long supplied = 0;
    if (!XGetWMNormalHints(desktop().display(), w->window, &hints, &supplied) || !(hints.flags & PMinSize) ||
        hints.min_width != width || hints.min_height != height)
      return ::testing::AssertionFailure()
             << "\"" << title << "\" tells no least size of " << width << " x " << height << " (flags " << hints.flags
             << ", " << hints.min_width << " x " << hints.min_height << ")";
    justMoved_.insert(w->window);
    XResizeWindow(desktop().display(), w->window, 300, 200);
    XSync(desktop().display(), False);
    if (!XDesktop::waitFor(
            [&] {
              w = drawn(title);
              if (!w || w->client.right - w->client.left != width || w->client.bottom - w->client.top != height)
                return false;
              plat::Point corner{w->client.right - 4, w->client.bottom - 4};
              plat::Point laidOut = greyOnceLaidOut ? at(*w, *greyOnceLaidOut) : corner;
              return desktop().pixel(corner.x, corner.y) != kWhite && desktop().pixel(laidOut.x, laidOut.y) != kWhite;
            },
            kStepMs))
      return ::testing::AssertionFailure()
             << "\"" << title << "\" was made smaller than " << width << " x " << height << " or not laid out again";
    return ::testing::AssertionSuccess();
  }
  // The window manager was told the window is a dialog that can be neither resized,
  // minimized nor maximized and shows no such buttons, of a size both its least and its
  // largest, and the window it belongs to (none: not told); it allows neither resizing nor
  // maximizing (openbox keeps minimizing for every window, by its own choice).
  ::testing::AssertionResult framedAsDialog(const XDesktop::Shown& w, unsigned long owner = 0) {
    const std::vector<long> motif = desktop().numbers(w.window, "_MOTIF_WM_HINTS");
    // Motif's functions: resize 2, minimize 8, maximize 16; decorations: resize handle 4,
    // minimize 32, maximize 64; the close function 32.
    if (motif.size() != 5 || (motif[0] & 3) != 3 || (motif[1] & (2 | 8 | 16)) != 0 || !(motif[1] & 32))
      return ::testing::AssertionFailure()
             << "\"" << w.title << "\" offers resizing, minimizing or maximizing, or no closing";
    if ((motif[2] & (4 | 32 | 64)) != 0)
      return ::testing::AssertionFailure()
             << "\"" << w.title << "\" shows a resize handle, a minimize or a maximize button";
    if (desktop().atomNames(w.window, "_NET_WM_WINDOW_TYPE") != std::vector<std::string>{"_NET_WM_WINDOW_TYPE_DIALOG"})
      return ::testing::AssertionFailure() << "\"" << w.title << "\" is no dialog for the window manager";
    if (owner != 0 && desktop().numbers(w.window, "WM_TRANSIENT_FOR") != std::vector<long>{long(owner)})
      return ::testing::AssertionFailure() << "\"" << w.title << "\" does not say which window it belongs to";
    XSizeHints size{};
    long supplied = 0;
    const int width = w.client.right - w.client.left, height = w.client.bottom - w.client.top;
    if (!XGetWMNormalHints(desktop().display(), w.window, &size, &supplied) ||
        (size.flags & (PMinSize | PMaxSize)) != (PMinSize | PMaxSize) || size.min_width != width ||
        size.max_width != width || size.min_height != height || size.max_height != height)
      return ::testing::AssertionFailure()
             << "\"" << w.title << "\" does not keep its size of " << width << " x " << height;
    for (const std::string& action : desktop().atomNames(w.window, "_NET_WM_ALLOWED_ACTIONS"))
      if (action == "_NET_WM_ACTION_RESIZE" || action.rfind("_NET_WM_ACTION_MAXIMIZE", 0) == 0)
        return ::testing::AssertionFailure() << "the window manager allows " << action << " on \"" << w.title << "\"";
    return ::testing::AssertionSuccess();
  }
  // The file a path names now: a file renamed over it is another.
  static std::pair<dev_t, ino_t> fileIdentity(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {0, 0};
    return {status.st_dev, status.st_ino};
  }
  std::string fileText(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // A minimized window brought back as a task bar brings it back.
  void bringBack(Window window) {
    Display* other = desktop().display();
    XEvent activate{};
    activate.xclient.type = ClientMessage;
    activate.xclient.window = window;
    activate.xclient.message_type = XInternAtom(other, "_NET_ACTIVE_WINDOW", False);
    activate.xclient.format = 32;
    activate.xclient.data.l[0] = 2;
    XSendEvent(other, DefaultRootWindow(other), False, SubstructureRedirectMask | SubstructureNotifyMask, &activate);
    XSync(other, False);
  }
  // The program ended by Ctrl+Q from the main window, by itself and cleanly.
  void quitCleanly() {
    ASSERT_TRUE(waitForWindow("Halvane"));
    desktop().key(XK_q, {XK_Control_L});
    endsCleanly();
  }
  // The program ended by Ctrl+Q from the main window, its calculated link left unsaved: the
  // question asked, and Escape, its "Non".
  void quitLeavingTheLinkUnsaved() {
    ASSERT_TRUE(waitForWindow("Halvane"));
    desktop().key(XK_q, {XK_Control_L});
    ASSERT_TRUE(waitForWindow("confirmation")) << "Ctrl+Q asked nothing; shown:" << shownTitles();
    desktop().key(XK_Escape);
    endsCleanly();
  }
  // The program ends by itself, with status 0 and no report from the sanitizers. One that
  // does not end is shown with its output and its stacks, which tell a stall from slowness.
  void endsCleanly() {
    std::optional<int> status = XDesktop::waitForExit(program_, kProgramEndMs);
    ASSERT_TRUE(status) << "hlv did not end within " << kProgramEndMs / 1000 << " s; shown:" << shownTitles()
                        << "\nits output:\n"
                        << output() << "\n"
                        << XDesktop::stacksOf(program_);
    program_ = -1;
    programEnd_ = ProgramEnd::ofStatus(*status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "hlv ended: " << *programEnd_ << "\n" << output();
    EXPECT_EQ(output().find("Sanitizer"), std::string::npos) << output();
    EXPECT_EQ(output().find("runtime error"), std::string::npos) << output();
  }

  // hlv stopped where it is, as a busy program is held: what reaches it waits until it goes
  // on (SIGCONT). False when it was not seen stopped within a step.
  bool holdProgram() {
    kill(program_, SIGSTOP);
    return XDesktop::waitFor(
        [&] {
          siginfo_t stopped{};
          return waitid(P_PID, id_t(program_), &stopped, WSTOPPED | WNOHANG) == 0 && stopped.si_pid == program_;
        },
        kStepMs);
  }
  // The program's windows shown over the other program's window: framed by the window manager
  // above it, and overlapping its frame; their titles, empty when none.
  std::string shownOver(unsigned long other) const {
    const std::vector<XDesktop::Shown> shown = desktop().windows();
    const auto theirs =
        std::find_if(shown.begin(), shown.end(), [&](const XDesktop::Shown& w) { return w.window == other; });
    if (theirs == shown.end()) return " (the other program's window is not shown)";
    std::string over;
    for (auto w = shown.begin(); w != theirs; ++w)
      if (w->framed && !plat::intersection(w->outer, theirs->outer).isEmpty()) over += " \"" + w->title + "\"";
    return over;
  }

  // Sessions run under more than one window manager (or none).
  void lettersTypedAsTheErrorBoxGoesReachTheNameField(int rounds, int laterRounds);
  // The letters of the text that reached a field holding what was read, one by one: each
  // letter missing or out of its place named; empty when every one came, in order.
  static std::string lettersLost(const std::string& typed, const std::optional<std::string>& held);
  void ctrlHShowsTheResultsWindowTheWindowManagerMinimized();
  // Rounds, and how many of them at most may lose letters to the window manager's race.
  void calculationStartedAsTheUserClicksAnotherProgram(int rounds, int forgivenAtMost);
  // Rounds of each way back to the main window.
  void clickOnTheMainWindowDuringACalculation(int rounds);
  void lettersTypedAsABoxClosedByEscapeLeavesThePointerOnAnotherProgram(int rounds);

  // The ways a user closes the Open box on a file's row, each named for a failure's message.
  enum class Closing { kDoubleClick, kReturn, kButton };
  static constexpr Closing kClosings[] = {Closing::kDoubleClick, Closing::kReturn, Closing::kButton};
  static const char* nameOf(Closing closing) {
    return closing == Closing::kDoubleClick ? "a double click on the row"
           : closing == Closing::kReturn    ? "Return on the row"
                                            : "the box's button";
  }
  // The Open box closed on the file of the row given (from the first): a double click on it,
  // or a click on it then Return or the box's button. False when the server held back a click.
  bool closeOpenBox(const XDesktop::Shown& box, Closing closing, int row) {
    const plat::Point file = at(box, plat::Point{kFirstFile.x, kFirstFile.y + row * kFileRowHeight});
    if (closing == Closing::kDoubleClick) return desktop().doubleClick(file.x, file.y);
    if (!desktop().click(file.x, file.y)) return false;
    if (closing == Closing::kReturn) {
      desktop().key(XK_Return);
      return true;
    }
    const plat::Point button = at(box, kOpenBoxOk);
    return desktop().click(button.x, button.y);
  }

  // How hlv has ended by now, as the session saw it end or as it ended by itself; none while
  // it runs.
  std::optional<std::string> endSoFar() const { return program_ > 0 ? ProgramEnd::soFar(program_) : programEnd_; }
  // What had become of hlv when a check of the session first failed, and at the session's
  // end, with the last lines of its output: a program that ended by itself (a crash, a
  // sanitizer's report) fails every step after, and only its end tells why. None when the
  // session never started it.
  std::optional<std::string> whatBecameOfHlv() const {
    if (program_ <= 0 && !programEnd_) return std::nullopt;
    return ProgramEnd::report("hlv", atFirstFailure_, endSoFar(), output());
  }

  fs::path directory_;
  pid_t program_ = -1;
  // How hlv ended, once the session saw it end.
  std::optional<std::string> programEnd_;
  // What had become of hlv when a check first failed: how it had ended, or that it still ran.
  std::string atFirstFailure_;
  // The place on the screen of the field typed into last, and its inside.
  std::optional<std::pair<plat::Point, plat::Box>> typedField_;
  // The windows the test moved or resized, until a click on each.
  std::set<unsigned long> justMoved_;
  static inline XDesktop* desktop_ = nullptr;

 private:
  class FirstFailure : public ::testing::EmptyTestEventListener {
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
      if (!result.failed() || current_ == nullptr || !current_->atFirstFailure_.empty()) return;
      current_->atFirstFailure_ = ProgramEnd::atFirstFailure(current_->program_ > 0, current_->endSoFar());
    }
  };
  // The session running, whose first failed check is noted.
  static inline HlvDesktopTest* current_ = nullptr;
};

// A plain window of another program on the desktop: a connection of its own to the server,
// a top-level window the window manager frames at the place asked, and the keys it is given
// read as the characters they type.
class OtherProgram {
 public:
  static constexpr const char* kTitle = "Autre programme";
  // Its window where the user put it: on the root, as the window manager is asked to place it.
  explicit OtherProgram(const std::string& display, const plat::Box& where = {20, 40, 220, 160})
      : display_(XOpenDisplay(display.c_str())) {
    if (display_ == nullptr) return;
    const int width = where.right - where.left, height = where.bottom - where.top;
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), where.left, where.top, unsigned(width),
                                  unsigned(height), 0, 0, WhitePixel(display_, DefaultScreen(display_)));
    XStoreName(display_, window_, kTitle);
    XSizeHints place{};
    place.flags = USPosition | USSize;
    place.x = where.left;
    place.y = where.top;
    place.width = width;
    place.height = height;
    XSetWMNormalHints(display_, window_, &place);
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = True;
    XSetWMHints(display_, window_, &hints);
    XSelectInput(display_, window_, KeyPressMask);
    XMapWindow(display_, window_);
    XSync(display_, False);
  }
  ~OtherProgram() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  bool ready() const { return display_ != nullptr; }
  unsigned long window() const { return window_; }
  // The program gives its window the server's focus itself, as a program that takes the
  // keyboard for itself does (a terminal's "focus" command, a dialog of its own).
  void takeKeyboard() {
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    XSync(display_, False);
  }
  // What the keys it was given so far typed.
  const std::string& typed() {
    XSync(display_, False);
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type != KeyPress) continue;
      char text[8];
      KeySym symbol = 0;
      const int length = XLookupString(&event.xkey, text, sizeof text, &symbol, nullptr);
      typed_.append(text, std::size_t(std::max(length, 0)));
    }
    return typed_;
  }

 private:
  Display* display_;
  Window window_ = 0;
  std::string typed_;
};

// Sessions on a desktop with no window manager at all, as a kiosk or a bare remote session
// has: the program stacks its windows, and the keys go to the window under the pointer (X's
// default focus), the program giving them to the window it has active.
class HlvWithoutWindowManagerTest : public HlvDesktopTest {
 protected:
  XDesktop& chosenDesktop() override {
    static XDesktop bare{[] {
      XDesktop::Options options;
      options.windowManager = false;
      return options;
    }()};
    return bare;
  }
  bool windowsAreFramed() const override { return false; }
  // The keys typed now reach hlv, which gives them to the window it has active: the server's
  // focus is on one of hlv's windows, or follows the pointer and the pointer is on one of
  // them. (Which of its windows hlv has active the server does not know: what the keys do
  // tells.)
  bool hasKeyboard(const XDesktop::Shown&) const override {
    Display* display = desktop().display();
    const Window root = DefaultRootWindow(display);
    Window focus = None, pointerRoot = None, child = None;
    int revert = 0, rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned held = 0;
    XGetInputFocus(display, &focus, &revert);
    if (focus != PointerRoot && focus != root) return focus != None && ofHlv(focus);
    return XQueryPointer(display, root, &pointerRoot, &child, &rootX, &rootY, &x, &y, &held) && child != None &&
           ofHlv(child);
  }
  bool ofHlv(unsigned long window) const {
    return desktop().numbers(window, "_NET_WM_PID") == std::vector<long>{long(program_)};
  }
};

}  // namespace hlvdesktop

// The sessions name the fixtures and the places as their own.
using namespace hlvdesktop;
