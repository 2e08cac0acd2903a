#pragma once
// A kind of soil with its electrical constants, offered by the link editor for the ground
// at each station and along the ground-wave path.
//
// A line of the "sol" file: the conductivity in S/m in columns 1-7 (a decimal number with
// a point), one separator character, the permittivity (an integer after optional
// blanks), blanks, and the name (at most 29 characters; a longer one is cut).

#include "model/AppString.h"

#include <cstdint>
#include <memory>
#include <string>

class GroundType {
 public:
  static constexpr int kNameLength = 29;
  // The ranges the kernel accepts for a ground; a line outside them is refused.
  static constexpr double kLowestConductivity_s_per_m = 0.00001;
  static constexpr double kHighestConductivity_s_per_m = 5.0;
  static constexpr int kLowestPermittivity = 3;
  static constexpr int kHighestPermittivity = 80;

  GroundType() = default;
  GroundType(const AppString& name, int32_t permittivity, float conductivity_s_per_m)
      : name_(name), permittivity_(permittivity), conductivity_s_per_m_(conductivity_s_per_m) {}
  virtual ~GroundType() = default;
  GroundType(const GroundType&) = default;
  GroundType& operator=(const GroundType&) = default;

  virtual std::unique_ptr<GroundType> clone() const;

  const AppString& name() const { return name_; }
  int32_t permittivity() const { return permittivity_; }
  float conductivity() const { return conductivity_s_per_m_; }  // S/m

  // Reads one line of the file (without its line end). False, leaving the ground type
  // unchanged, when the line does not hold a conductivity, a permittivity and a name,
  // or when a constant lies outside the kernel's ranges.
  bool readLine(const std::string& line);

 private:
  AppString name_;
  int32_t permittivity_ = 0;
  float conductivity_s_per_m_ = 0.0f;
};
