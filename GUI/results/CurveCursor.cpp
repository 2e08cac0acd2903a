/*
 * Turns pointer positions over the curve view into a cross-hair and two readouts. Each move goes
 * from handleEvent to follow, which has cursorReadout convert the pixel into time, frequency and
 * drawing-space point, then writes the labels and places the lines. The conversion touches no
 * gadget, and reset puts back the first texts through the same helpers.
 */
#include "GUI/results/CurveCursor.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamCursor.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/graphics/shapes/ZamLine.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::uint32_t kWorldWidth = 1000;
constexpr std::uint32_t kWorldHeight = 600;
constexpr std::uint32_t kDayMinutes = 1440;
constexpr double kTopFrequency_mhz = 40.0;
// From 40 MHz at the top down to 2 MHz at the bottom; it must match the scale the curves are drawn
// with.
constexpr double kFrequencySpan_mhz = 38.0;

std::string textOf(const ZamMessageLabel* label) {
  return label != nullptr && label->getLabel() != nullptr ? label->getLabel() : "";
}

void showReadout(ZamMessageLabel* label, const std::string& text) {
  if (label == nullptr) return;
  label->setLabel(text.c_str());
  label->reDraw();
}

struct LineEnds {
  ZamPoint from;
  ZamPoint to;
};

// Applied by the manager to one line: sets both its ends from the LineEnds passed as argument.
void moveLine(ZamGraphic* graphic, void* argument) {
  const auto* ends = static_cast<const LineEnds*>(argument);
  ZamValue from("from");
  from = ends->from;
  graphic->applyValue(from);
  ZamValue to("to");
  to = ends->to;
  graphic->applyValue(to);
}

}  // namespace

CursorReadout cursorReadout(std::int32_t x, std::int32_t y, std::uint32_t width, std::uint32_t height) {
  // A view without width or height counts as one pixel, which avoids a division by zero and keeps
  // width - 1 from wrapping round.
  width = std::max<std::uint32_t>(width, 1);
  height = std::max<std::uint32_t>(height, 1);
  // Clamped as signed 64-bit numbers, so that an x of -5 becomes 0 and not a huge unsigned value.
  const std::uint32_t px = std::uint32_t(std::clamp<std::int64_t>(x, 0, width - 1));
  const std::uint32_t py = std::uint32_t(std::clamp<std::int64_t>(y, 0, height - 1));
  CursorReadout readout;
  char text[32];
  // The time and the frequency where the cross-hair's lines are drawn: the pixel's first
  // column and row. So the area's first column reads 0h00, where the hour scale's "0"
  // tick stands, and its top row 40 MHz, at the frequency scale's "40"; the last column
  // and the bottom row read a pixel short of 24h00 and of 2 MHz, whose ticks stand on the
  // area's far edges.
  const unsigned minutesOfDay = px * kDayMinutes / width;
  // Whole minutes, rounded down: column 500 of 1000 gives 720 minutes, "12h00".
  std::snprintf(text, sizeof text, "%2uh%.2u", minutesOfDay / 60, minutesOfDay % 60);
  readout.time = text;
  // Row 300 of 600 gives 40 - 300 * 38 / 600, "21.00 MHz".
  std::snprintf(text, sizeof text, "%.2f MHz", kTopFrequency_mhz - double(py) * kFrequencySpan_mhz / height);
  readout.frequency = text;
  readout.world = ZamPoint{std::int32_t(px * kWorldWidth / width), std::int32_t(py * kWorldHeight / height)};
  return readout;
}

// The labels' texts are copied here for reset, so the cursor must be made while they still show
// their initial wording.
CurveCursor::CurveCursor(ZamManager* manager, ZamView* view, ZamLine* horizontal, ZamLine* vertical,
                         ZamMessageLabel* time, ZamMessageLabel* frequency)
    : ZamManagerViewInteractor(manager, view),
      horizontal_(horizontal),
      vertical_(vertical),
      time_(time),
      frequency_(frequency),
      firstTime_(textOf(time)),
      firstFrequency_(textOf(frequency)) {}

bool CurveCursor::handleEvent(ZamEvent& event) {
  ZamView* view = getView();
  if (view == nullptr) return false;
  switch (event.type) {
    case ZamEnterWindow:
      view->getDisplay()->setCursor(view, view->getDisplay()->getCursor("none"));
      return true;
    case ZamPointerMoved:
      follow(event.x, event.y);
      return true;
    default:
      return false;
  }
}

void CurveCursor::follow(std::int32_t x, std::int32_t y) {
  ZamView* view = getView();
  // The size is asked for at each move, so the readout stays right after the view is resized.
  const ZamRect box = view->boundingBox();
  const CursorReadout readout = cursorReadout(x, y, box.width, box.height);
  showReadout(time_, readout.time);
  showReadout(frequency_, readout.frequency);
  place(readout.world);
}

void CurveCursor::reset() {
  showReadout(time_, firstTime_);
  showReadout(frequency_, firstFrequency_);
  place(ZamPoint{0, 0});
}

// Each line spans the whole drawing space and shifts along one axis. Both are moved before the
// single redraw, and a missing line is skipped.
void CurveCursor::place(const ZamPoint& world) {
  ZamManager* manager = getManager();
  if (manager == nullptr) return;
  LineEnds across{ZamPoint{0, world.y}, ZamPoint{std::int32_t(kWorldWidth), world.y}};
  LineEnds down{ZamPoint{world.x, 0}, ZamPoint{world.x, std::int32_t(kWorldHeight)}};
  if (horizontal_ != nullptr) manager->applyToObject(horizontal_, moveLine, &across, false);
  if (vertical_ != nullptr) manager->applyToObject(vertical_, moveLine, &down, false);
  manager->reDraw();
}
