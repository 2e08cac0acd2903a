#include "kernel/skywave/lissageMufLuf.h"

#include "kernel/skywave/splineCubique.h"

#include <algorithm>
#include <cmath>

namespace kernel {

namespace {

constexpr double kMaxMufStep_mhz = 0.3;     // largest MUF change from hour to hour around a closed run
constexpr double kClosedBandLuf_mhz = 1.0;  // a closed hour keeps its LUF this far above its MUF
constexpr double kMinFrequency_mhz = 2.0;
constexpr double kMaxFrequency_mhz = 40.0;

// Samples of a curve at minutes 0, step, 2 x step, ... (none for a step below one minute).
int sampleCount(int pas_min) { return pas_min < 1 ? 0 : (pas_min + kMinuteSlots - 1) / pas_min; }

bool hasMuf(double muf_mhz) { return muf_mhz > 0.0 && !valeurManquante(muf_mhz); }

int previousHour(int h) { return (h + kHours - 1) % kHours; }

// value moved to within kMaxMufStep_mhz of reference, on its own side.
double limitStep(double value, double reference) {
  if (std::fabs(value - reference) <= kMaxMufStep_mhz) return value;
  return value > reference ? reference + kMaxMufStep_mhz : reference - kMaxMufStep_mhz;
}

// Closing pass over the day, cyclic (hours 0..23 then 0 again): where the band is closed the
// LUF stays 1 MHz above the MUF and the MUF moves by at most 0.3 MHz from hour to hour.
void closingPass(double* luf, double* muf) {
  constexpr int kPositions = kHours + 1;
  for (int pos = 0; pos < kPositions; ++pos) {
    if (!(luf[pos % kHours] > muf[pos % kHours])) continue;
    while (pos < kPositions && luf[pos % kHours] > muf[pos % kHours]) {
      const int k = pos % kHours;
      muf[k] = limitStep(muf[k], muf[previousHour(k)]);
      luf[k] = muf[k] + kClosedBandLuf_mhz;
      ++pos;
    }
    if (pos < kPositions) {
      const int k = pos % kHours;
      const int before = previousHour(k);
      if (std::fabs(muf[before] - muf[k]) > kMaxMufStep_mhz) {
        muf[before] = limitStep(muf[before], muf[k]);
        luf[before] = muf[before] + kClosedBandLuf_mhz;
      }
    }
  }
}

// Hours without a MUF take, for the curves' sake only, the values interpolated between the
// nearest hours that have one, so that they do not pull their neighbours towards zero.
void bridgeMissingHours(double* luf, double* muf, const bool* missing) {
  for (int h = 0; h < kHours; ++h) {
    if (!missing[h]) continue;
    int back = 1;
    while (missing[(h - back + kHours) % kHours]) ++back;
    int ahead = 1;
    while (missing[(h + ahead) % kHours]) ++ahead;
    const int b = (h - back + kHours) % kHours;
    const int a = (h + ahead) % kHours;
    const double w = static_cast<double>(back) / (back + ahead);
    muf[h] = muf[b] + w * (muf[a] - muf[b]);
    luf[h] = luf[b] + w * (luf[a] - luf[b]);
  }
}

double clampFrequency(double f) { return std::min(kMaxFrequency_mhz, std::max(kMinFrequency_mhz, f)); }

}  // namespace

void lissageMufLuf(int nombreProbabilites, resultatsHoraires& horaires, int pas_min, resultatsMinutes& minutes) {
  int x[kHours];
  for (int h = 0; h < kHours; ++h) x[h] = h;
  const int count = sampleCount(pas_min);
  for (int p = 0; p < nombreProbabilites; ++p) {
    double* luf = horaires.luf_mhz[p];
    double* muf = horaires.muf_mhz[p];
    for (int m = 0; m < kMinuteSlots; ++m) minutes.luf_mhz[p][m] = minutes.muf_mhz[p][m] = 0.0;

    // An hour without a MUF has no usable band: it stays empty after smoothing.
    bool missing[kHours];
    int missingCount = 0;
    for (int h = 0; h < kHours; ++h) {
      missing[h] = !hasMuf(muf[h]);
      if (missing[h]) {
        ++missingCount;
        muf[h] = luf[h] = horaires.mufElevation_deg[p][h] = horaires.lufElevation_deg[p][h] = 0.0;
        horaires.mufMode[p][h].clear();
        horaires.lufMode[p][h].clear();
      }
    }
    if (missingCount == kHours) continue;
    bridgeMissingHours(luf, muf, missing);

    closingPass(luf, muf);
    double lufY2[kHours], mufY2[kHours], work[kHours];
    splineCubique(x, luf, kHours, 1e20, 1e20, lufY2, work);
    splineCubique(x, muf, kHours, 1e20, 1e20, mufY2, work);

    double t_h = 0.0;
    for (int sample = 0; sample < count; ++sample) {
      const int m = sample * pas_min;
      double lufValue = 0.0;
      double mufValue = 0.0;
      if (!valeurSpline(lufY2, x, luf, kHours, t_h, lufValue) || !valeurSpline(mufY2, x, muf, kHours, t_h, mufValue))
        continue;
      if (!missing[(m / 60) % kHours]) {
        minutes.luf_mhz[p][m] = clampFrequency(lufValue);
        minutes.muf_mhz[p][m] = clampFrequency(mufValue);
      }
      t_h += pas_min / 60.0;
    }
    for (int h = 0; h < kHours; ++h)
      if (missing[h]) muf[h] = luf[h] = 0.0;
  }
}

void coherenceMufLuf(int nombreProbabilites, int pas_min, resultatsMinutes& minutes) {
  const int count = sampleCount(pas_min);
  for (int p = 1; p < nombreProbabilites; ++p) {
    for (int sample = 0; sample < count; ++sample) {
      const int m = sample * pas_min;
      minutes.luf_mhz[p][m] = std::max(minutes.luf_mhz[p][m], minutes.luf_mhz[p - 1][m]);
      minutes.muf_mhz[p][m] = std::min(minutes.muf_mhz[p][m], minutes.muf_mhz[p - 1][m]);
    }
  }
  for (int p = 0; p < nombreProbabilites; ++p) {
    for (int sample = 0; sample < count; ++sample) {
      const int m = sample * pas_min;
      if (minutes.luf_mhz[p][m] > minutes.muf_mhz[p][m]) minutes.luf_mhz[p][m] = minutes.muf_mhz[p][m] = 0.0;
    }
  }
}

void coherenceMufLufHoraire(int nombreProbabilites, resultatsHoraires& horaires, int premiereHeure, int derniereHeure) {
  for (int p = 0; p < nombreProbabilites; ++p) {
    for (int h = premiereHeure; h <= derniereHeure; ++h) {
      if (!(horaires.luf_mhz[p][h] > horaires.muf_mhz[p][h])) continue;
      horaires.luf_mhz[p][h] = horaires.muf_mhz[p][h] = 0.0;
      horaires.lufElevation_deg[p][h] = horaires.mufElevation_deg[p][h] = 0.0;
      horaires.lufMode[p][h].clear();
      horaires.mufMode[p][h].clear();
    }
  }
}

}  // namespace kernel
