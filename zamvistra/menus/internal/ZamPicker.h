// The colour chooser's hue-saturation wheel with a value bar under it: a
// bitmap drawn once, a circle marking the current hue and saturation and a
// triangle under the bar marking the value. Dragging with the first button
// on the wheel or the bar changes the colour.
#pragma once

#include "zamvistra/graphics/shapes/ZamIcon.h"

#include <functional>

struct ZamEvent;
class ZamColor;

class ZamPicker : public ZamIcon {
 public:
  // In units from the picker's origin.
  static constexpr int kCentre = 53;
  static constexpr int kRadius = 50;
  static constexpr int kWidth = 115;
  static constexpr int kHeight = 138;
  static constexpr int kBarTop = 109;
  static constexpr int kBarBottom = 128;

  // The wheel is drawn on the given background colour.
  ZamPicker(ZamDisplay* display, const ZamPoint& origin, ZamColor* background);

  ZamClassInfo* getClassInfo() override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  // Presses, drags and releases of the first button; true when used.
  bool handleEvent(ZamEvent& event) override;

  // Moves the marks; false when nothing changed.
  bool setHSV(double hue, double saturation, double value);
  double getHue() const { return hue_; }
  double getSaturation() const { return saturation_; }
  double getValue() const { return value_; }
  const ZamPoint& origin() const { return position_; }
  // Runs when the user moved a mark.
  void setChangeHandler(std::function<void(ZamPicker*)> handler) { changed_ = std::move(handler); }

  // The value for a point of the bar, 0 to 1.
  static double valueAt(int x, int originX);
  // The hue (degrees, 0 to 360) and saturation of a point seen from the
  // wheel's centre; outside the disc the saturation is 1.
  static void hueSaturationAt(int dx, int dy, double& hue, double& saturation);
  // The centre of the marker circle and the apex of the value triangle.
  ZamPoint markerCentre() const;
  int valueX() const;

 private:
  enum Drag { kNone, kWheel, kBar };
  void paintWheel(ZamColor* background);
  void paintBar(bool currentHue);
  void dragTo(int x, int y);

  double hue_ = 0;
  double saturation_ = 0;
  double value_ = 1;
  Drag drag_ = kNone;
  std::function<void(ZamPicker*)> changed_;
};
