/*
 * Keeps the gains of a diagram in one flat vector and carries them to and from a binary record and
 * the kernel's text block. The nine axis bounds decide everything else: recountAndClear derives
 * the three counts and a zeroed gain_ from them. Between calls gain_ is either empty or exactly as
 * long as the product of the counts, which is what lets inGrid guard position. New bounds given to
 * setRanges zero the gains, so a caller sets the ranges first and fills in the gains afterwards.
 */
#include "model/MeasuredAntenna.h"

#include "model/BinaryIO.h"
#include "model/KernelField.h"
#include "model/NumberText.h"

#include <cmath>
#include <istream>
#include <ostream>

MeasuredAntenna::MeasuredAntenna() : Antenna(kAntennaMeasured) {}

MeasuredAntenna::MeasuredAntenna(const AppString& type, const AppString& name, bool custom)
    : Antenna(custom ? kAntennaMeasured | kAntennaCustom : kAntennaMeasured, type, name, 0) {}

std::unique_ptr<Antenna> MeasuredAntenna::clone() const { return std::make_unique<MeasuredAntenna>(*this); }

void MeasuredAntenna::setOmni(int32_t omni) {
  if (omni != 0) {
    azimMin_ = azimMax_ = azimStep_ = 0.0f;
    nAzim_ = 1;
  } else if (azimStep_ == 0.0f) {
    azimMin_ = -10.0f;
    azimMax_ = 10.0f;
    azimStep_ = 10.0f;
    nAzim_ = 3;
  }
  // A grid that already has one azimuth keeps its gains, since the total still matches. Going from
  // 3 azimuths to 1 with 4 frequencies and 4 elevations needs 16 values instead of 48, so the
  // gains are cleared.
  if (hasGrid() && int64_t(nFreq_) * nAzim_ * nElev_ != int64_t(gain_.size())) {
    recountAndClear();  // the grid must always match its counts
  }
  Antenna::setOmni(omni);
}

int32_t MeasuredAntenna::pointCount(float min, float max, float step) {
  // Dividing in double and rounding absorbs the error of float steps. From 2 to 20 by 6 the
  // quotient is 3, hence 4 points; from 0 to 0 by 0 it is NaN, taken as 0, hence the single
  // azimuth of an omnidirectional antenna.
  double quotient = (double(max) - min) / step;
  if (!std::isfinite(quotient)) {
    quotient = 0.0;
  }
  // Tested before the conversion, so that a huge quotient never reaches the int32_t cast. From 10
  // to 0 by 5 gives -2 and is refused, while -0.3 still rounds to 0 and counts one point.
  if (quotient < -0.5 || quotient > kMaxPoints) {
    return 0;
  }
  return static_cast<int32_t>(std::lround(quotient)) + 1;
}

void MeasuredAntenna::recountAndClear() {
  nFreq_ = pointCount(fMin_, fMax_, fStep_);
  nElev_ = pointCount(elevMin_, elevMax_, elevStep_);
  nAzim_ = pointCount(azimMin_, azimMax_, azimStep_);
  const int64_t values = int64_t(nFreq_) * nAzim_ * nElev_;
  // One axis without a valid count makes the product 0, and all three counts then drop to 0
  // together to agree with the empty gain_. The cap is tested before assign allocates.
  if (values == 0 || values > kMaxGridValues) {
    nFreq_ = nElev_ = nAzim_ = 0;
    gain_.clear();
    return;
  }
  gain_.assign(static_cast<size_t>(values), 0.0f);
}

void MeasuredAntenna::setRanges(float fMin, float fMax, float fStep, float elevMin, float elevMax, float elevStep,
                                float azimMin, float azimMax, float azimStep) {
  const bool same = fMin == fMin_ && fMax == fMax_ && fStep == fStep_ && elevMin == elevMin_ && elevMax == elevMax_ &&
                    elevStep == elevStep_ && azimMin == azimMin_ && azimMax == azimMax_ && azimStep == azimStep_;
  // Equal bounds keep the gains already set, but without a grid the counts must still be built. A
  // NaN bound never equals itself, so it always leads to a recount.
  if (same && hasGrid()) {
    return;
  }
  fMin_ = fMin, fMax_ = fMax, fStep_ = fStep;
  elevMin_ = elevMin, elevMax_ = elevMax, elevStep_ = elevStep;
  azimMin_ = azimMin, azimMax_ = azimMax, azimStep_ = azimStep;
  recountAndClear();
}

bool MeasuredAntenna::inGrid(int i, int j, int k) const {
  return i >= 0 && i < nFreq_ && j >= 0 && j < nAzim_ && k >= 0 && k < nElev_ && hasGrid();
}

size_t MeasuredAntenna::position(int i, int j, int k) const {
  // Elevation varies fastest: with 3 azimuths and 4 elevations, (1, 2, 3) lands at 3 + 4 * (2 + 3
  // * 1) = 23. Callers test inGrid first, as nothing is checked here.
  return static_cast<size_t>(k + nElev_ * (j + nAzim_ * i));
}

float MeasuredAntenna::gain(int i, int j, int k) const { return inGrid(i, j, k) ? gain_[position(i, j, k)] : 0.0f; }

void MeasuredAntenna::setGain(int i, int j, int k, float gain_db) {
  if (inGrid(i, j, k)) {
    gain_[position(i, j, k)] = gain_db;
  }
}

int MeasuredAntenna::write(std::ostream& out) const {
  Antenna::write(out);
  // Elevation comes before azimuth here, unlike in the grid. readRanges lists the bounds in this
  // same order, and the two lists must change together.
  const float ranges[] = {fMin_, fMax_, fStep_, elevMin_, elevMax_, elevStep_, azimMin_, azimMax_, azimStep_};
  for (float value : ranges) {
    writeFloat32(out, value);
  }
  // Readers size the grid from the ranges, so an antenna without a grid yet stores the
  // zero grid its ranges call for: its record stays readable.
  MeasuredAntenna sized(*this);
  if (!sized.hasGrid()) {
    sized.recountAndClear();
  }
  for (float value : sized.gain_) {
    writeFloat32(out, value);
  }
  // A stream that has failed stays failed, so this one test covers the writes above.
  return out ? kAntennaOk : kAntennaWriteFailed;
}

int MeasuredAntenna::read(std::istream& in) {
  // Reading into a copy leaves this antenna as it was when the record is short or invalid.
  // readRanges has already given the copy's gain_ its final size when the loop below fills it.
  MeasuredAntenna scratch(*this);
  int code = readBase(in, scratch);
  if (code == kAntennaOk) {
    code = scratch.readRanges(in);
  }
  if (code == kAntennaOk) {
    for (float& value : scratch.gain_) {
      readFloat32(in, value);
    }
    code = streamCode(in);
  }
  if (code == kAntennaOk) {
    *this = scratch;
  }
  return code;
}

// The nine bounds, then the counts and a zero grid of their size.
int MeasuredAntenna::readRanges(std::istream& in) {
  float* const ranges[] = {&fMin_, &fMax_, &fStep_, &elevMin_, &elevMax_, &elevStep_, &azimMin_, &azimMax_, &azimStep_};
  for (float* value : ranges) {
    readFloat32(in, *value);
  }
  if (int code = streamCode(in); code != kAntennaOk) {
    return code;
  }
  if (fMin_ > fMax_ || azimMin_ > azimMax_ || elevMin_ > elevMax_) {
    return kAntennaBadRange;
  }
  recountAndClear();
  // A step of the wrong sign ends here: 2 to 20 by -6 gives a quotient of -3, so no count and no
  // grid.
  return hasGrid() ? kAntennaOk : kAntennaBadFormat;
}

namespace {

// The diagram's fields in the kernel's columns.
constexpr KernelField kDiagramFrequency{"fr\xE9quence du diagramme", 1, 4, 4};
constexpr KernelField kDiagramAzimuth{"azimut du diagramme", 1, 6, 6};
constexpr KernelField kDiagramAzimuthStep{"pas d'azimut du diagramme", 1, 5, 6};
constexpr KernelField kDiagramElevation{"\xE9l\xE9vation du diagramme", 1, 4, 4};
constexpr KernelField kDiagramGain{"gain du diagramme", 1, 5, 5};

}  // namespace

void MeasuredAntenna::writeKernelBlock(std::ostream& out, int isTransmitter, const char* sessionCode, float, int,
                                       KernelFieldCheck& fields) const {
  writeKernelHead(out, isTransmitter, sessionCode);
  // The literal is split because a hex escape takes in every hex digit that follows, and the final
  // "e" would become part of it.
  out << "M               Antenne mesur\xE9"
         "e"
      << kKernelLineEnd;
  out << kernelTag(isTransmitter, 1) << "             Bornes" << kKernelLineEnd;
  out << fields(kDiagramFrequency, fMin_) << ' ' << fields(kDiagramFrequency, fMax_) << ' '
      << fields(kDiagramFrequency, fStep_) << "  Fmin Fmax Fpas" << kKernelLineEnd;
  // Azimuth precedes elevation in this text, the reverse of the binary record.
  out << fields(kDiagramAzimuth, azimMin_) << ' ' << fields(kDiagramAzimuth, azimMax_) << ' '
      << fields(kDiagramAzimuthStep, azimStep_) << "  AzimMin AzimMax AzimPas" << kKernelLineEnd;
  out << fields(kDiagramElevation, elevMin_) << ' ' << fields(kDiagramElevation, elevMax_) << ' '
      << fields(kDiagramElevation, elevStep_) << "  ElevMin ElevMax ElevPas" << kKernelLineEnd;
  out << kernelTag(isTransmitter, 2) << "             Gain" << kKernelLineEnd;
  for (int i = 0; i < nFreq_; ++i) {
    for (int j = 0; j < nAzim_; ++j) {
      // Axis values are computed from the index rather than summed, so rounding does not build up.
      // With the default ranges, i = 1 and j = 2 start the line with 8 and 10, and 4 gains follow.
      out << fields(kDiagramFrequency, fMin_ + i * fStep_) << ' ' << fields(kDiagramAzimuth, azimMin_ + j * azimStep_)
          << ' ';
      for (int k = 0; k < nElev_; ++k) {
        out << fields(kDiagramGain, gain(i, j, k)) << ' ';
      }
      out << kKernelLineEnd;
    }
  }
  out << "#99" << kKernelLineEnd;
}
