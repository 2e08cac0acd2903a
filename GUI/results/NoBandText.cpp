/*
 * Turns a link's stored results into the French lines that explain an empty curve area. The hours
 * the results cover are scanned in order, and the first one with a band ends the scan with no
 * lines. Otherwise the scan has also gathered whether a mode opened at some hour, which decides
 * the reason given after the fact.
 */
#include "GUI/results/NoBandText.h"

#include "GUI/results/CurveShapes.h"
#include "GUI/common/MessageText.h"
#include "model/Link.h"

#include <algorithm>

namespace {

// Both edges must be real at the same probability, hour and minute step: a MUF at one step and a
// LUF at another make no band.
bool hasBand(const LinkResults& results, int hour) {
  for (int p = 0; p < kProbabilityCount; ++p)
    for (int m = 0; m < kMinuteSteps; ++m)
      if (!isNoBand(results.luf[p][hour][m]) && !isNoBand(results.muf[p][hour][m])) return true;
  return false;
}

// The array's size bounds the scan, so a slot filled with spaces to its last byte, without a
// terminator, is blank too.
bool isBlank(const char (&path)[kPathTextSize]) {
  for (char c : path) {
    if (c == '\0') return true;
    if (c != ' ') return false;
  }
  return true;
}

// A mode opened at the hour: the MUF's mode is named, or some frequency has a path or a
// signal-to-noise ratio.
bool modeOpened(const Link& link, int hour) {
  const LinkResults& results = link.results();
  const int frequencies = std::min(link.frequencyCount(), kFrequencySlots);
  for (int p = 0; p < kProbabilityCount; ++p) {
    if (!isBlank(results.mufPath[p][hour])) return true;
    for (int f = 0; f < frequencies; ++f)
      if (!isBlank(results.path[p][hour][f]) || results.snr[p][hour][f] != kNoSnr_db) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> noBandLines(const Link& link) {
  if (!link.resultsValid()) return {};
  // An hour outside the tables stands for the whole day: -1 scans every hour, 8 scans hour 8
  // alone.
  const bool allHours = link.hour() < 0 || link.hour() >= kHourCount;
  const int first = allHours ? 0 : link.hour();
  const int last = allHours ? kHourCount - 1 : link.hour();
  bool opened = false;
  for (int hour = first; hour <= last; ++hour) {
    if (hasBand(link.results(), hour)) return {};
    opened = opened || modeOpened(link, hour);
  }
  const std::string fact = allHours ? "Aucune fr\xE9quence utilisable, \xE0 aucune heure :"
                                    : formatMessage("Aucune fr\xE9quence utilisable \xE0 %d h TU :", link.hour());
  if (!opened) return {fact, "aucun mode de propagation", "ne s'ouvre sur cette liaison."};
  if (link.isSnrMethod())
    return {fact, "le rapport signal/bruit demand\xE9",
            formatMessage("(%d dB) n'est jamais atteint.", int(link.requiredSnr()))};
  return {fact, "la LUF d\xE9passe toujours la MUF."};
}
