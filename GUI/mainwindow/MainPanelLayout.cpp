// MainPanel: how the window's parts follow its size. At its least size everything lies
// where the panel's description puts it; the room a larger window gains goes to the curve
// area and its scales, the legend and the frequency list keep to the right edge, the
// cursor read-out to the bottom, and the link's summary on the left stays as it is.
#include "GUI/Testapp.h"
#include "GUI/mainwindow/MainPanel.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

#include <cstring>

namespace {

// Where the room gained along one direction goes: before the object, to it, after it.
struct Share {
  std::int32_t before, object, after;
};
constexpr Share kStays{0, 0, 1};
constexpr Share kGrows{0, 1, 0};
constexpr Share kMoves{1, 0, 0};
constexpr Share kCentred{1, 0, 1};

struct Follower {
  const char* name;  // or the text of an unnamed label
  Share across, down;
};

const Follower kFollowers[] = {
    {"MenuBar", kGrows, kStays},   {"ToolbarLine", kGrows, kStays},
    {"CurveMgr", kGrows, kGrows},  {"FreqScale", kStays, kGrows},
    {"HourScale", kGrows, kMoves}, {"Heure (TU)", kCentred, kMoves},
    {"Curseur :", kStays, kMoves}, {"HeureCurs", kStays, kMoves},
    {"FreqCurs", kStays, kMoves},  {"MatrixSelector", kMoves, kStays},
    {"P0", kMoves, kStays},        {"P1", kMoves, kStays},
    {"P2", kMoves, kStays},        {"P3", kMoves, kStays},
    {"P4", kMoves, kStays},        {"P5", kMoves, kStays},
    {"P6", kMoves, kStays},        {"P7", kMoves, kStays},
    {"FreqFrame", kMoves, kGrows}, {"Frequencies", kMoves, kGrows},
};

// An object by its name, else the label that shows the text.
ZamGraphic* follower(MainPanel& panel, const char* name) {
  if (ZamGraphic* named = panel.getObject(name)) return named;
  for (ZamGraphic* object : panel.getObjects()) {
    auto* label = dynamic_cast<ZamMessageLabel*>(object);
    if (label != nullptr && label->getLabel() != nullptr && std::strcmp(label->getLabel(), name) == 0) return label;
  }
  return nullptr;
}

}  // namespace

void MainPanel::followWindowSize() {
  ZamGraphicHolder* holder = getHolder();
  holder->resetGuides(std::int32_t(Testapp::kMinimumWidth), std::int32_t(Testapp::kMinimumHeight));
  for (const Follower& f : kFollowers) {
    ZamGraphic* object = follower(*this, f.name);
    if (object == nullptr) continue;
    for (const auto& [direction, share] : {std::pair{ZamHorizontal, f.across}, std::pair{ZamVertical, f.down}})
      if (share.object != 0 || share.before != 0)
        holder->attach(object, direction, share.before, share.object, share.after, 0, 0);
  }
}
