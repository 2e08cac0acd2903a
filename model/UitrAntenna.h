#pragma once
// An ITU-R antenna: a model (the kernel's antenna type) with a list of numeric
// parameters, each with its texts, bounds, value and display settings.

#include "model/Antenna.h"

#include <vector>

struct UitrParameter {
  AppString name;  // written into the kernel block after the value
  AppString text;  // second text, shown by the editor
  float min = 0.0f;
  float max = 0.0f;
  float value = 0.0f;
  int32_t decimals = -1;  // decimals of the value in the kernel block; -1 = 13
  int32_t slot = 0;       // conversion of the description template showing it; 0 = none
};

class UitrAntenna : public Antenna {
 public:
  UitrAntenna();
  UitrAntenna(const AppString& type, const AppString& name, int32_t paramCount);

  std::unique_ptr<Antenna> clone() const override;
  int read(std::istream& in) override;
  int write(std::ostream& out) const override;
  void writeKernelBlock(std::ostream& out, int isTransmitter, const char* sessionCode, float conductivity,
                        int permittivity, KernelFieldCheck& fields) const override;

  // Replaces the parameters by n fresh ones when n differs from the count.
  void setParamCount(int32_t n);
  // Copies model, type and parameters of source; makeCustom adds the custom bit.
  void copyFrom(const UitrAntenna& source, bool makeCustom);

  // The description shown to the user: the model template with each conversion filled
  // from the parameter of its slot (see DescriptionFormat.h).
  AppString describe() const;

  const AppString& model() const { return model_; }
  void setModel(const AppString& model) { model_ = model; }
  int32_t paramCount() const { return static_cast<int32_t>(params_.size()); }
  // The parameter of index i; out of range gives a shared empty parameter (getter) or
  // nothing (setter).
  const UitrParameter& param(int i) const;
  void setParam(int i, const UitrParameter& parameter);

  // No catalogue antenna has more; a larger count read from a file is a format error.
  static constexpr int32_t kMaxParams = 1000;

 private:
  AppString model_;
  std::vector<UitrParameter> params_;
};
