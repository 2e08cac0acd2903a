#pragma once
// The ranges of a measured antenna: frequency, azimuth and elevation, each a minimum, a
// maximum and a step, and the omnidirectional switch that does without the azimuths.
// Read-only until made editable; apply checks every field and the number of samples each
// range gives, shows one message per failed check, and stores the ranges only when all
// passed.

#include "GUI/generated/GACParams.h"

#include <map>
#include <string>

class MeasuredAntenna;
class ZamNumberField;

class ACParams : public GACParams {
 public:
  // The most frequencies, elevations and azimuths a measured antenna may have.
  static constexpr int kMostFrequencies = 30, kMostElevations = 19, kMostAzimuths = 19;

  explicit ACParams(ZamAbstractView* parent, const ZamRect* rect = nullptr, bool visible = true);

  void onAntOmni(ZamGraphic* graphic) override;
  virtual void setFocusPredecessor(ZamGraphic* gadget);
  virtual void setEditable(bool editable);

  // The panel's own showing stays reachable beside the antenna's.
  using GACParams::show;
  // The antenna's ranges (none: the defaults of a new antenna).
  void show(const MeasuredAntenna* antenna);
  // 1 when a check failed (the antenna is then unchanged), else 0.
  int apply(MeasuredAntenna* antenna);

  ZamNumberField* field(const char* name) const;
  bool isOmni() const;
  // The value a field stands for: the one shown when its text is still the shown one
  // (a finer value than the field's decimals, as an imported diagram may have), else
  // the value read.
  float valueOf(const char* name, float read) const;

 private:
  void setValue(const char* name, float value);
  // The azimuth fields and their labels follow the switch.
  void showAzimuths(bool shown);
  bool editable_ = false;
  struct ShownValue {
    std::string text;
    float value;
  };
  std::map<std::string, ShownValue> shown_;
};

// The number of samples of a range: the whole steps between its ends, plus one; a step
// that gives no finite quotient counts as one sample.
int sampleCount(float minimum, float maximum, float step);
