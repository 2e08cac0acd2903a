/*
 * Gives bounded access to a link's result tables by quantity number. Reading a value and judging
 * it are separate steps: a successful read may still return the quantity's no-value marker, so a
 * caller tests the value before using it. The indices are checked before a table is touched.
 */
#include "GUI/results/ResultValues.h"

#include "model/Link.h"

#include <cstring>

namespace {

// The frequency index has two upper limits, since the link's own count need not be the number of
// slots in the tables.
bool insideTables(const Link& link, int p, int h, int f) {
  return p >= 0 && p < kProbabilityCount && h >= 0 && h < kHourCount && f >= 0 && f < link.frequencyCount() &&
         f < kFrequencySlots;
}

}  // namespace

bool storedResult(const Link& link, int quantity, int p, int h, int f, float& value) {
  // The reliability is kept per hour and frequency only: any probability reads it.
  if (!insideTables(link, quantity == kReliabilityQuantity ? 0 : p, h, f)) return false;
  const LinkResults& r = link.results();
  switch (quantity) {
    case kLossQuantity:
      value = r.loss[p][h][f];
      return true;
    case kElevationQuantity:
      value = r.elevation[p][h][f];
      return true;
    case kGroupDelayQuantity:
      value = r.groupDelay[p][h][f];
      return true;
    case kSnrQuantity:
      value = r.snr[p][h][f];
      return true;
    case kReliabilityQuantity:
      value = r.reliability[h][f];
      return true;
    // An unknown quantity leaves value untouched, as an index outside the tables does.
    default:
      return false;
  }
}

// The comparison is exact, so it must be given the value as stored, before any scaling or
// rounding. An unknown quantity counts as having no result.
bool isNoResult(int quantity, float value) {
  switch (quantity) {
    case kLossQuantity:
      return value == kNoLoss_db;
    case kElevationQuantity:
      return value == kNoElevation_deg;
    case kGroupDelayQuantity:
      return value == kNoGroupDelay;
    case kSnrQuantity:
      return value == kNoSnr_db;
    case kReliabilityQuantity:
      return value == kNoReliability;
    default:
      return true;
  }
}

std::string storedPath(const Link& link, int p, int h, int f) {
  if (!insideTables(link, p, h, f)) return {};
  const char* text = link.results().path[p][h][f];
  // A slot is at most its size long even when a file left it without its end.
  return std::string(text, strnlen(text, kPathTextSize));
}
