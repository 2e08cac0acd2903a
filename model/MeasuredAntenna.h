#pragma once
// An antenna described by a measured gain diagram: gains in dB on a grid of frequency,
// azimuth and elevation, stored frequency-major, then azimuth, then elevation.

#include "model/Antenna.h"

#include <vector>

class MeasuredAntenna : public Antenna {
 public:
  // Frequency 2 to 20 MHz by 6, elevation 0 to 30 by 10, azimuth -10 to 10 by 10, and no
  // grid until setRanges or read.
  MeasuredAntenna();
  MeasuredAntenna(const AppString& type, const AppString& name, bool custom);

  // Omnidirectional: one azimuth (0, 0, 0); directional again: -10 to 10 by 10 when the
  // azimuth step was 0.
  void setOmni(int32_t omni) override;
  std::unique_ptr<Antenna> clone() const override;
  int read(std::istream& in) override;
  int write(std::ostream& out) const override;
  void writeKernelBlock(std::ostream& out, int isTransmitter, const char* sessionCode, float conductivity,
                        int permittivity, KernelFieldCheck& fields) const override;

  // Stores the nine bounds, recomputes the counts and zeroes the grid; nothing happens
  // when they equal the stored ones and a grid exists.
  void setRanges(float fMin, float fMax, float fStep, float elevMin, float elevMax, float elevStep, float azimMin,
                 float azimMax, float azimStep);

  // Reads a diagram text file (".ant" or ".txt"): 0, or 1 (cannot open), 2 (read error),
  // 4 (format or end of file), 5 (a minimum above its maximum), 6 (more points than the
  // kernel reads; the line blamed is that of the axis). A failed import leaves the
  // antenna as it was and, when asked, tells the number of the line refused (from 1; the
  // line after the last for a file that ends too soon; 0 when no line is to blame).
  int importText(const char* fileName, int* badLine = nullptr);
  int importText(std::istream& in, int* badLine = nullptr);

  // Points of one axis: (max - min) / step rounded to the nearest integer, plus one, as
  // the kernel counts them; a quotient that is not finite counts as 0. 0 when the range
  // gives no valid count or more than kMaxPoints points.
  static int32_t pointCount(float min, float max, float step);
  static constexpr int32_t kMaxPoints = 400;
  // The most points of each axis the kernel reads (its measured-diagram tables): an
  // import beyond them is refused (kAntennaTooLarge), as every calculation would fail.
  static constexpr int32_t kKernelMaxFrequencies = 30;
  static constexpr int32_t kKernelMaxAzimuths = 19;
  static constexpr int32_t kKernelMaxElevations = 19;
  // A grid of more values than this is refused (counts 0, no grid): no diagram needs it,
  // and a damaged file must not make us allocate what it claims.
  static constexpr int64_t kMaxGridValues = 200000;

  float fMin() const { return fMin_; }
  float fMax() const { return fMax_; }
  float fStep() const { return fStep_; }
  float elevMin() const { return elevMin_; }
  float elevMax() const { return elevMax_; }
  float elevStep() const { return elevStep_; }
  float azimMin() const { return azimMin_; }
  float azimMax() const { return azimMax_; }
  float azimStep() const { return azimStep_; }
  int32_t nFreq() const { return nFreq_; }
  int32_t nAzim() const { return nAzim_; }
  int32_t nElev() const { return nElev_; }
  bool hasGrid() const { return !gain_.empty(); }

  // Gain of frequency index i, azimuth index j, elevation index k; outside the grid the
  // getter gives 0 and the setter does nothing.
  float gain(int i, int j, int k) const;
  void setGain(int i, int j, int k, float gain_db);

 private:
  bool inGrid(int i, int j, int k) const;
  size_t position(int i, int j, int k) const;
  void recountAndClear();
  int readRanges(std::istream& in);
  // The import into this antenna, line counting the lines read.
  int parseText(std::istream& in, int& line);

  float fMin_ = 2.0f, fMax_ = 20.0f, fStep_ = 6.0f;
  float elevMin_ = 0.0f, elevMax_ = 30.0f, elevStep_ = 10.0f;
  float azimMin_ = -10.0f, azimMax_ = 10.0f, azimStep_ = 10.0f;
  int32_t nFreq_ = 0, nElev_ = 0, nAzim_ = 0;
  std::vector<float> gain_;
};
