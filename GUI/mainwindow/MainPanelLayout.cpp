// MainPanel: how the window's parts follow its size. At its least size everything lies
// where the panel's description puts it; the room a larger window gains goes to the curve
// area and its scales, the legend and the frequency list keep to the right edge, the
// cursor read-out to the bottom, and the link's summary on the left stays as it is.
//
// The scales are not left to the guides: a guide fits an object's whole box, and a
// scale's box holds its labels, which keep their size; fitted so, the ticks drift off the
// curve area, and each fitting starts from the last one, so a window made small again
// does not find them where they were. Each scale is placed instead from the curve area's
// box at every size, as it stood against that box at the least size.
#include "GUI/Testapp.h"
#include "GUI/mainwindow/MainPanel.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/gadgets/ZamManagerRectangle.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/charts/ZamRectangularScale.h"

#include <algorithm>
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
    {"CurveMgr", kGrows, kGrows},  {"Heure (TU)", kCentred, kMoves},
    {"Curseur :", kStays, kMoves}, {"HeureCurs", kStays, kMoves},
    {"FreqCurs", kStays, kMoves},  {"MatrixSelector", kMoves, kStays},
    {"P0", kMoves, kStays},        {"P1", kMoves, kStays},
    {"P2", kMoves, kStays},        {"P3", kMoves, kStays},
    {"P4", kMoves, kStays},        {"P5", kMoves, kStays},
    {"P6", kMoves, kStays},        {"P7", kMoves, kStays},
    {"FreqFrame", kMoves, kGrows}, {"Frequencies", kMoves, kGrows},
};

// The scales drawn along the curve area's sides.
const char* const kScales[] = {"FreqScale", "HourScale"};

bool alongWidth(const ZamRectangularScale& scale) { return scale.getDirection() == 1 || scale.getDirection() == 2; }

// Whether a position is nearer to the start (left or top) of a side than to its end.
bool nearerStart(std::int64_t position, std::int64_t start, std::int64_t end) {
  return position - start <= end - position;
}

ZamRect curveBox(const MainPanel& panel) {
  ZamRect box;
  if (ZamManagerRectangle* area = panel.curveRectangle()) area->boundingBox(box, nullptr);
  return box;
}

struct ScalePlace {
  ZamPoint origin;
  std::uint32_t size;
};

void placeScale(ZamGraphic* graphic, void* argument) {
  const auto* place = static_cast<const ScalePlace*>(argument);
  static_cast<ZamRectangularScale*>(graphic)->setOrigin(place->origin, place->size);
}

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
  anchorScales();
}

// Each coordinate of a scale's origin keeps to the nearer side of the area, and its
// length follows the area's side it runs along.
void MainPanel::anchorScales() {
  const ZamRect box = curveBox(*this);
  scaleAnchors_.clear();
  for (const char* name : kScales) {
    auto* scale = dynamic_cast<ZamRectangularScale*>(getObject(name));
    if (scale == nullptr) continue;
    ZamPoint origin;
    const std::uint32_t size = scale->getOrigin(origin);
    ScaleAnchor anchor;
    anchor.scale = scale;
    anchor.fromRight = !nearerStart(origin.x, box.x, box.right());
    anchor.fromBottom = !nearerStart(origin.y, box.y, box.bottom());
    anchor.dx = origin.x - (anchor.fromRight ? box.right() : box.x);
    anchor.dy = origin.y - (anchor.fromBottom ? box.bottom() : box.y);
    anchor.beyondSide = std::int64_t(size) - (alongWidth(*scale) ? box.width : box.height);
    scaleAnchors_.push_back(anchor);
  }
}

void MainPanel::placeScales() {
  const ZamRect box = curveBox(*this);
  for (const ScaleAnchor& anchor : scaleAnchors_) {
    if (getIndex(anchor.scale) < 0) continue;
    const std::int64_t side = alongWidth(*anchor.scale) ? box.width : box.height;
    ScalePlace place{{std::int32_t((anchor.fromRight ? box.right() : box.x) + anchor.dx),
                      std::int32_t((anchor.fromBottom ? box.bottom() : box.y) + anchor.dy)},
                     std::uint32_t(std::max<std::int64_t>(side + anchor.beyondSide, 1))};
    ZamPoint origin;
    if (anchor.scale->getOrigin(origin) == place.size && origin == place.origin) continue;
    applyToObject(anchor.scale, placeScale, &place, isVisible(anchor.scale));
  }
}

void MainPanel::viewResized(const ZamRect& rect) {
  GMainPanel::viewResized(rect);
  placeScales();
}
