#pragma once
// The result tables of a link's last calculation, indexed by probability p (0..6 for
// 30, 40 ... 90 %), hour h (0..23) and frequency slot f (0..38) or four-minute step m
// (0 = the hour itself, 1..14 the steps after it). A table that was never computed holds
// the "no value" of its kind, so that an uncomputed link never shows numbers.

#include <cstdint>
#include <iosfwd>

constexpr int kProbabilityCount = 7;
constexpr int kHourCount = 24;
constexpr int kFrequencySlots = 39;
constexpr int kMinuteSteps = 15;
constexpr int kPathTextSize = 8;  // at most 7 characters and a NUL

// The "no value" of each table.
constexpr float kNoFrequency_mhz = 16777216.0f;
constexpr float kNoElevation_deg = -1.0f;
constexpr float kNoGroupDelay = -1.0f;
constexpr int16_t kNoSnr_db = -99;
constexpr int16_t kNoLoss_db = -1;
constexpr int16_t kNoReliability = 0;

struct LinkResults {
  LinkResults() { clear(); }

  // Every table back to "no value".
  void clear();

  // The three parts of the link file: the MUF/LUF part, the per-frequency part and the
  // reliability part, always whole (every hour, slot and step). A read that fails leaves
  // the tables partly read: the caller reads into a scratch copy.
  void write(std::ostream& out) const;
  bool read(std::istream& in);

  float luf[kProbabilityCount][kHourCount][kMinuteSteps];
  char lufPath[kProbabilityCount][kHourCount][kPathTextSize];
  float lufElevation[kProbabilityCount][kHourCount];
  float muf[kProbabilityCount][kHourCount][kMinuteSteps];
  char mufPath[kProbabilityCount][kHourCount][kPathTextSize];
  float mufElevation[kProbabilityCount][kHourCount];
  float elevation[kProbabilityCount][kHourCount][kFrequencySlots];
  float groupDelay[kProbabilityCount][kHourCount][kFrequencySlots];
  int16_t snr[kProbabilityCount][kHourCount][kFrequencySlots];
  int16_t loss[kProbabilityCount][kHourCount][kFrequencySlots];
  char path[kProbabilityCount][kHourCount][kFrequencySlots][kPathTextSize];
  int16_t reliability[kHourCount][kFrequencySlots];
};

// Copies text into a path slot: at most its first 7 characters, and never past a NUL.
void setPathText(char (&slot)[kPathTextSize], const char* text, int length);
