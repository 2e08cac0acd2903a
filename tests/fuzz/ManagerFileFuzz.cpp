// A manager file read into a manager shown in a view, then saved, read into a fresh
// manager and saved again: a file that read without a fault must come back the same.
// The input's second part (after a "----" line) is pasted as text, as from the
// clipboard, then the whole selection copied, cut and pasted back.
#include "FuzzDisplay.h"
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamEventLoop.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/manager/ZamManager.h"

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

namespace {

ZamView* view() {
  static std::unique_ptr<ZamView> made = [] {
    auto shown =
        std::make_unique<ZamView>(fuzz::display(), "board", nullptr, ZamRect{0, 0, 160, 120}, ZamViewPopup, true, 0);
    ZamView::showPendingViews();
    return shown;
  }();
  return made.get();
}

// A manager of its own on the view, gone with the input.
struct ShownManager {
  ShownManager() : manager(fuzz::display(), 3, true) { manager.addView(view()); }
  ~ShownManager() { manager.removeView(view()); }
  ZamManager manager;
};

// What a save writes, without its date line.
std::string saved(ZamManager& manager) {
  std::ostringstream out;
  manager.save(out);
  std::istringstream lines(out.str());
  std::string text;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("// File generated", 0) != 0) text += line + "\n";
  return text;
}

}  // namespace

HLV_FUZZ_TARGET(ManagerFile) {
  const std::vector<std::string> parts = fuzz::split(fuzz::text(data, size), 2);
  std::string first;
  bool read = false;
  {
    ShownManager shown;
    std::istringstream in(parts[0]);
    read = shown.manager.read(in);
    shown.manager.reDraw();
    ZamDispatchPending();
    first = saved(shown.manager);

    shown.manager.pasteText(parts[1], ZamPoint{10, 10}, view());
    for (ZamGraphic* object : shown.manager.getObjects()) shown.manager.select(object, false);
    const std::string copied = shown.manager.copyToText();
    shown.manager.cutToText();
    shown.manager.pasteText(copied, ZamPoint{20, 20}, view());
    ZamDispatchPending();
  }
  // A view belongs to one manager at a time: the fresh one takes it once the first is gone.
  if (read && !first.empty()) {
    ShownManager again;
    std::istringstream back(first);
    if (!again.manager.read(back)) fuzz::fail("a saved manager does not read back", first);
    const std::string second = saved(again.manager);
    if (second != first) fuzz::fail("a manager read back is saved otherwise", first, second);
  }
  return 0;
}
