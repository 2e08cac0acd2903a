// What the chart interactors share: the button they answer (the first),
// the pick tolerance, the drag marker, and the course of a drag: a press
// near a point shows the marker, drags move it, the release hands the
// marker's place to the kind, which changes the data.
#pragma once

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

#include <cstdint>
#include <vector>

class ZamAbstractChart;
class ZamRegion;

class ZamChartInteractor : public ZamViewInteractor {
 public:
  // Which coordinate of the picked point the marker keeps while dragged.
  enum Constraint { kFree, kKeepY, kKeepX };

  // The point being dragged, shared by every chart of one family.
  struct DragState {
    std::int32_t index = -1;
    ZamPoint marker;
    bool dragging = false;
    void* data = nullptr;  // the picked data set of a multi-set chart
  };

  bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                   const ZamTransformer* transformer) override;
  // A filled exclusive-or square of side twice the tolerance, centred on the
  // marker: drawn twice at one place it is gone.
  virtual void drawMarker(ZamContainer* view, const ZamPoint& marker);

  std::uint16_t getButton() const { return button_; }
  std::int32_t getTolerance() const { return tolerance_; }

 protected:
  explicit ZamChartInteractor(Constraint constraint) : constraint_(constraint) {}

  // The kind's name among the three registered for its family.
  const char* nameOf(const char* free, const char* keepY, const char* keepX) const;
  // Holds the marker to the picked point's place under the constraint.
  void holdTo(const ZamPoint& point, ZamPoint& marker) const;
  Constraint getConstraint() const { return constraint_; }

  // The family's drag state.
  virtual DragState& dragState() const = 0;
  // Picks the point under a press into the state (index -1 when none) and
  // answers whether a drag may start; marker is where it shows.
  virtual bool pick(ZamAbstractChart* chart, const ZamPoint& pointer, const ZamTransformer* transformer,
                    ZamPoint& marker) = 0;
  // Holds the marker to the kind's constraint.
  virtual void constrainPicked(ZamContainer* view, ZamAbstractChart* chart, ZamPoint& marker) = 0;
  // Applies the marker (in the chart's own coordinates).
  virtual void commitPicked(ZamContainer* view, ZamAbstractChart* chart, const ZamPoint& marker) = 0;
  // Whether the object is a chart this family serves.
  virtual ZamAbstractChart* chartOf(ZamGraphic* object) const = 0;

  // Redraws the region, then the boxes of the item graphics (which move
  // with their points while the chart draws), then fires the chart's main
  // callbacks.
  static void showChange(ZamContainer* view, ZamAbstractChart* chart, const ZamRegion& region,
                         const std::vector<ZamGraphic*>& items);

 private:
  bool press(ZamAbstractChart* chart, const ZamEvent& event, ZamContainer* view, const ZamTransformer* transformer);
  bool drag(ZamAbstractChart* chart, const ZamEvent& event, ZamContainer* view);
  bool release(ZamAbstractChart* chart, ZamContainer* view, const ZamTransformer* transformer);

  Constraint constraint_;
  std::uint16_t button_ = 1;
  std::int32_t tolerance_ = 4;
};
