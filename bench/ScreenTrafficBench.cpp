// Counts the bytes hlv writes to its X server, what a link to a distant display carries:
// hlv runs in French on an Xvfb server under openbox (the desktop of the tests), through
// a counter in front of the server (XTrafficCounter), on the sample catalogues. Measured:
// the main window at rest; pointer motions over its chart; the station editor opened and
// closed; at rest with the caret blinking in the editor's "Nom". Each step waits for
// what it must show on the screen, then for the program to go quiet, so that nothing
// of one step is counted in the next.
//
//     screen_traffic_bench [hlv program] [seconds at rest] [depth]
//
// The program given (an older build, say) runs in place of the one built beside this one;
// the screen has 24-bit pixels unless another depth is given (16: a remote desktop in
// "high colour", whose images take half the bytes).
#include "XDesktop.h"
#include "XTrafficCounter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Places in the main window's and the station editor's client areas, as the desktop
// tests of hlv know them.
const plat::Point kDataMenu{103, 10};
const plat::Point kStationsEntry{40, 30};  // from the drop-down's corner
const plat::Point kChartCentre{440, 250};
const plat::Point kStationName{158, 217};
const plat::Point kStationCancel{445, 329};
constexpr const char* kMainTitle = "Halvane";
constexpr const char* kEditorTitle = "Editeur de stations";

void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

class Session {
 public:
  Session(XDesktop& desktop, XTrafficCounter& counter) : desktop_(desktop), counter_(counter) {}

  // The bytes written while the step ran and the program took to go quiet after it.
  std::uint64_t bytesOf(const std::function<bool()>& step, const char* what) {
    quiet();
    const std::uint64_t before = counter_.clientBytes();
    if (!step()) {
      std::fprintf(stderr, "screen_traffic_bench: %s failed\n", what);
      std::exit(1);
    }
    quiet();
    return counter_.clientBytes() - before;
  }
  // Waits until the program wrote next to nothing for half a second (its caret blinks
  // at a slower pace, and one blink is a few dozen bytes), or for 5 s at most (a program
  // that sends its windows whole at each blink never goes quiet).
  void quiet() {
    std::uint64_t last = counter_.clientBytes();
    for (int still = 0, rounds = 0; still < 5 && rounds < 50; ++rounds) {
      pause(100);
      const std::uint64_t now = counter_.clientBytes();
      still = now - last < 512 ? still + 1 : 0;
      last = now;
    }
  }
  std::optional<XDesktop::Shown> waitForWindow(const std::string& title) {
    std::optional<XDesktop::Shown> found;
    XDesktop::waitFor(
        [&] {
          found = desktop_.findWindow(title);
          return found && found->framed && desktop_.focus() == found->window;
        },
        XDesktop::kStepMs);
    return found && found->framed ? found : std::nullopt;
  }
  plat::Point at(const XDesktop::Shown& w, plat::Point p) const {
    return plat::Point{w.client.left + p.x, w.client.top + p.y};
  }
  bool click(const XDesktop::Shown& w, plat::Point p) {
    const plat::Point s = at(w, p);
    return desktop_.click(s.x, s.y);
  }

 private:
  XDesktop& desktop_;
  XTrafficCounter& counter_;
};

void report(const char* what, std::uint64_t bytes, const char* per, double count) {
  std::printf("%-52s %12llu bytes  %12.0f bytes %s\n", what, static_cast<unsigned long long>(bytes),
              double(bytes) / count, per);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = argc > 1 ? argv[1] : HLV_PROGRAM;
  const int restSeconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
  XDesktop::Options options;
  if (argc > 3) options.depth = std::atoi(argv[3]);
  XDesktop desktop(options);
  if (!desktop.ready()) {
    std::fprintf(stderr, "screen_traffic_bench: %s\n", desktop.failure().c_str());
    return 1;
  }
  XTrafficCounter counter(desktop.displayName());
  if (!counter.ready()) {
    std::fprintf(stderr, "screen_traffic_bench: %s\n", counter.failure().c_str());
    return 1;
  }
  const fs::path directory = fs::temp_directory_path() / ("screen-traffic-" + counter.displayName().substr(1));
  // Left from an earlier run on the same display number, when that one was stopped.
  fs::remove_all(directory);
  fs::create_directories(directory / "liaisons");
  fs::copy(HLV_BUILD_DIR "/data", directory / "data", fs::copy_options::recursive);
  std::ofstream(directory / "brak.ini", std::ios::binary)
      << "[BRAK]\r\ndata=" << (directory / "data").string() << "\r\nhelp=" HLV_BUILD_DIR "/GUI/help\r\nunite=0\r\n"
      << "[HLV]\r\nnoyau=" HLV_BUILD_DIR "/kernel/ombrel\r\nliaisons=" << (directory / "liaisons").string() << "\r\n";
  const auto hlv = desktop.start({program}, directory.string(), (directory / "hlv.out").string(),
                                 {"DISPLAY=" + counter.displayName(), "HLV_DISPLAY=" + counter.displayName(),
                                  "LANG=fr_FR.UTF-8", "LC_ALL=fr_FR.UTF-8"});
  Session session(desktop, counter);
  std::optional<XDesktop::Shown> main;
  const std::uint64_t start = session.bytesOf([&] { return (main = session.waitForWindow(kMainTitle)).has_value(); },
                                              "the main window's start");
  std::printf("%s on %s (through %s), depth %d\n", program.c_str(), desktop.displayName().c_str(),
              counter.displayName().c_str(), options.depth);
  report("start, up to the main window shown", start, "in all", 1);

  // The bytes of the rest seconds, with nothing done.
  const auto atRest = [&](const char* what) {
    return session.bytesOf(
        [&] {
          pause(restSeconds * 1000);
          return true;
        },
        what);
  };
  const std::uint64_t rest = atRest("the main window at rest");
  report("main window at rest", rest, "a second", restSeconds);

  constexpr int kMotions = 50;
  const plat::Point centre = session.at(*main, kChartCentre);
  if (!desktop.movePointer(centre.x - 60, centre.y - 40)) return 1;
  const std::uint64_t motions = session.bytesOf(
      [&] {
        for (int i = 0; i < kMotions; ++i) {
          if (!desktop.movePointer(centre.x - 60 + 3 * i, centre.y - 40 + 2 * i)) return false;
          pause(40);
        }
        return true;
      },
      "the pointer's motions over the chart");
  report("pointer motions over the chart", motions, "a motion", kMotions);

  std::optional<XDesktop::Shown> editor;
  const std::uint64_t opening = session.bytesOf(
      [&] {
        if (!session.click(*main, kDataMenu)) return false;
        pause(300);
        std::vector<XDesktop::Shown> menus = desktop.popups();
        if (menus.empty()) return false;
        const plat::Point entry{menus.front().client.left + kStationsEntry.x,
                                menus.front().client.top + kStationsEntry.y};
        if (!desktop.click(entry.x, entry.y)) return false;
        return (editor = session.waitForWindow(kEditorTitle)).has_value();
      },
      "the station editor's opening");
  report("station editor opened (its menu included)", opening, "in all", 1);
  // A pixel of the server's images takes a byte up to depth 8, two up to 16, else four.
  const long pixelBytes = options.depth <= 8 ? 1 : options.depth <= 16 ? 2 : 4;
  std::printf(
      "%-52s %12ld bytes\n", "  the editor's own image",
      long(editor->client.right - editor->client.left) * (editor->client.bottom - editor->client.top) * pixelBytes);

  if (!session.click(*editor, kStationName)) return 1;
  const std::uint64_t blinking = atRest("the caret blinking");
  report("at rest, the caret blinking in \"Nom\"", blinking, "a second", restSeconds);

  const std::uint64_t closing = session.bytesOf(
      [&] {
        if (!session.click(*editor, kStationCancel)) return false;
        return XDesktop::waitFor([&] { return !desktop.findWindow(kEditorTitle); }, XDesktop::kStepMs);
      },
      "the station editor's closing");
  report("station editor closed (what it covered shown again)", closing, "in all", 1);

  XDesktop::stop(hlv, "hlv");
  fs::remove_all(directory);
  return 0;
}
