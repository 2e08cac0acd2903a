#include "GUI/results/NoBandText.h"

#include "GUI/ResultsLink.h"
#include "model/Link.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const char kWholeDay[] = "Aucune fr\xE9quence utilisable, \xE0 aucune heure :";

enum Write { kNothing, kBand, kMufMode, kFrequencyPath, kSnrValue };

std::unique_ptr<Link> linkWith(int method, int hour, Write write, int at = 5) {
  auto link = resultsLink(method, false, hour, {7.0f, 9.0f});
  link->setRequiredSnr(26);
  LinkResults& r = link->results();
  for (int p = 0; p < kProbabilityCount; ++p)
    for (int h = 0; h < kHourCount; ++h) {
      for (int m = 0; m < kMinuteSteps; ++m) r.luf[p][h][m] = r.muf[p][h][m] = 0.0f;
      std::memset(r.mufPath[p][h], ' ', kPathTextSize - 1);
      for (int f = 0; f < kFrequencySlots; ++f) std::memset(r.path[p][h][f], ' ', kPathTextSize - 1);
    }
  if (write == kBand) {
    r.luf[3][at][4] = 6.0f;
    r.muf[3][at][4] = 12.0f;
  }
  if (write == kMufMode) setPathText(r.mufPath[0][at], "2F", 2);
  if (write == kFrequencyPath) setPathText(r.path[6][at][1], "1E", 2);
  if (write == kSnrValue) r.snr[2][at][0] = 12;
  return link;
}

}  // namespace

// A chart without any band says so and why: no mode opening, or a mode whose band never
// opens (the required signal-to-noise ratio, or the LUF above the MUF); a band at any
// moment, or results not valid, say nothing.
TEST(NoBandTextTest, TheReasonFollowsTheResults) {
  using Lines = std::vector<std::string>;
  const Lines noMode = {kWholeDay, "aucun mode de propagation", "ne s'ouvre sur cette liaison."};
  const Lines snr = {kWholeDay, "le rapport signal/bruit demand\xE9", "(26 dB) n'est jamais atteint."};
  const struct {
    const char* name;
    int method, hour;
    Write write;
    Lines expected;
  } cases[] = {
      {"a band at 5 h 16", kMethodSnr, 24, kBand, {}},
      {"nothing", kMethodSnr, 24, kNothing, noMode},
      {"the MUF's mode", kMethodSnr, 24, kMufMode, snr},
      {"a frequency's path", kMethodSnr, 24, kFrequencyPath, snr},
      {"a frequency's S/N", kMethodSnr, 24, kSnrValue, snr},
      {"the loss method", kMethodLoss, 24, kMufMode, {kWholeDay, "la LUF d\xE9passe toujours la MUF."}},
      {"one hour",
       kMethodSnr,
       5,
       kNothing,
       {"Aucune fr\xE9quence utilisable \xE0 5 h TU :", "aucun mode de propagation", "ne s'ouvre sur cette liaison."}},
      // A band at another hour than the one calculated does not count.
      {"one hour, band elsewhere",
       kMethodSnr,
       6,
       kBand,
       {"Aucune fr\xE9quence utilisable \xE0 6 h TU :", "aucun mode de propagation", "ne s'ouvre sur cette liaison."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(noBandLines(*linkWith(c.method, c.hour, c.write)), c.expected);
  }
  auto stale = linkWith(kMethodSnr, 24, kNothing);
  stale->setResultsValid(0);
  EXPECT_TRUE(noBandLines(*stale).empty());
}
