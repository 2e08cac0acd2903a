// Whole runs of the kernel on the real data directory made by the build, judged as a radio
// engineer would judge a prediction: the ordering of the MUF by probability, the daily course
// of the MUF, a usable band on a medium path, the field strength against distance, and the
// signal-to-noise ratio against the transmitter power.

#include "kernel/run/Ombrel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kernel;

struct Position {
  double latitude_deg;
  double longitude_deg;
};

constexpr Position kParis{48.85, 2.35};
constexpr Position kRome{41.90, 12.50};

// One link of all 24 hours (60-minute step, so the hourly values stand as computed),
// probabilities 30, 50 and 90 %, no ground wave, constant-gain antennas of 0 dB.
struct Link {
  char method = 'S';
  int month = 10;
  int ir5 = 100;
  Position transmitter = kParis;
  Position receiver = kRome;
  double power_kw = 1.0;
  std::vector<double> frequencies_mhz = {3.0, 5.0, 7.0, 10.0, 14.0, 18.0};
};

std::string inputText(const Link& link) {
  std::vector<std::string> lines = {"#10", "T001", "#11", "", "", "", "#12"};
  char buffer[256];
  const bool sb = link.method == 'S';
  lines.push_back(sb ? "SB" : "AF");
  if (sb) lines.push_back("0");
  lines.push_back("#13");
  lines.push_back("Essai");
  std::snprintf(buffer, sizeof buffer, "2024 %02d", link.month);
  lines.push_back(buffer);
  std::snprintf(buffer, sizeof buffer, "%3d", link.ir5);
  lines.push_back(buffer);
  lines.push_back("24");
  lines.push_back("60");
  lines.push_back(" 3");
  lines.push_back("30 50 90 ");
  if (sb) {
    lines.push_back(" 10");
    lines.push_back(" 3000");
  } else {
    lines.push_back("130");
  }
  lines.push_back("0");
  lines.push_back("#14");
  std::snprintf(buffer, sizeof buffer, "%6.2f %7.2f", link.transmitter.latitude_deg, link.transmitter.longitude_deg);
  lines.push_back(buffer);
  if (sb) {
    std::snprintf(buffer, sizeof buffer, "%8.3f", link.power_kw);
    lines.push_back(buffer);
  }
  lines.push_back(" 0.0");
  if (sb) {
    lines.push_back("C");
    lines.push_back("  0");
  }
  lines.push_back("#15");
  std::snprintf(buffer, sizeof buffer, "%6.2f %7.2f", link.receiver.latitude_deg, link.receiver.longitude_deg);
  lines.push_back(buffer);
  if (sb) lines.push_back("C");
  lines.push_back(" 0.0");
  if (sb) {
    lines.push_back("C");
    lines.push_back("  0");
  }
  lines.push_back("#16");
  std::snprintf(buffer, sizeof buffer, "%3d", static_cast<int>(link.frequencies_mhz.size()));
  lines.push_back(buffer);
  std::string frequencies;
  for (double f : link.frequencies_mhz) {
    std::snprintf(buffer, sizeof buffer, "%4.1f ", f);
    frequencies += buffer;
  }
  lines.push_back(frequencies);
  lines.push_back("#91");
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

struct Band {
  double luf_mhz = 0.0;
  double muf_mhz = 0.0;
};

struct Row {
  double elevation_deg = 0.0;
  int signalNoise_db = 0;
  int loss_db = 0;
  std::string mode;
};

// What the result text says, by (probability, hour) and (probability, hour, frequency in 0.1 MHz).
struct Prediction {
  std::map<std::pair<int, int>, Band> band;
  std::map<std::tuple<int, int, int>, Row> rows;
};

double number(const std::string& line, size_t from, size_t to) {
  return line.size() >= to ? std::stod(line.substr(from - 1, to - from + 1)) : 0.0;
}

Prediction run(const Link& link) {
  RunEnvironment env;
  env.settingsFile = std::string(HLV_BUILD_DIR) + "/kernel/brak.ini";
  env.seconds = [] { return 0L; };
  env.localDate = [] { return std::string("Sat Dec 12 18:04:16 2026"); };
  env.getenv = [](const char*) -> const char* { return nullptr; };
  std::istringstream in(inputText(link));
  std::ostringstream out;
  const int status = runOmbrel({}, in, out, env);
  EXPECT_EQ(status, 0) << out.str();

  Prediction p;
  std::istringstream text(out.str());
  std::string line;
  std::string section;
  while (std::getline(text, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind('#', 0) == 0) {
      section = line.substr(0, 3);
      std::getline(text, line);  // the column heading
      continue;
    }
    if (section == "#42" && line.size() >= 33 && line[5] == ':' && line[6] == '0') {
      const int probability = static_cast<int>(number(line, 1, 2));
      const int hour = static_cast<int>(number(line, 4, 5));
      p.band[{probability, hour}] = {number(line, 10, 14), number(line, 29, 33)};
    } else if (section == "#43" && line.size() >= 29) {
      const bool sb = link.method == 'S';
      Row r;
      r.elevation_deg = number(line, 15, 18);
      r.signalNoise_db = sb ? static_cast<int>(number(line, 27, 29)) : 0;
      r.loss_db = static_cast<int>(sb ? number(line, 31, 33) : number(line, 27, 29));
      r.mode = line.substr(sb ? 34 : 30, 7);
      const int tenths = static_cast<int>(std::lround(number(line, 10, 13) * 10.0));
      p.rows[{static_cast<int>(number(line, 1, 2)), static_cast<int>(number(line, 4, 5)), tenths}] = r;
    }
  }
  EXPECT_EQ(p.band.size(), 3u * 24u) << out.str();
  return p;
}

// Local hour at the middle of the path (its longitude is the mean of the ends here).
int localHour(int utHour, const Link& link) {
  const double middle = (link.transmitter.longitude_deg + link.receiver.longitude_deg) / 2.0;
  return static_cast<int>(std::lround(utHour + middle / 15.0 + 24.0)) % 24;
}

TEST(OmbrelPlausibilityTest, MufFallsAsTheProbabilityRises) {
  const Prediction p = run(Link{});
  int strict = 0;
  for (int h = 0; h < 24; ++h) {
    SCOPED_TRACE(h);
    const double m30 = p.band.at({30, h}).muf_mhz;
    const double m50 = p.band.at({50, h}).muf_mhz;
    const double m90 = p.band.at({90, h}).muf_mhz;
    if (m30 == 0.0 || m50 == 0.0 || m90 == 0.0) continue;  // a band closed at some probability is cleared
    EXPECT_GE(m30, m50);
    EXPECT_GE(m50, m90);
    strict += m30 > m50 && m50 > m90;
  }
  EXPECT_GE(strict, 20);
}

TEST(OmbrelPlausibilityTest, MufPeaksInTheAfternoonAndIsLowestBeforeDawn) {
  Link link;
  link.month = 3;  // at the equinox the F layer peaks after local noon
  const Prediction p = run(link);
  int highest = 0;
  int lowest = 0;
  for (int h = 0; h < 24; ++h) {
    if (p.band.at({50, h}).muf_mhz > p.band.at({50, highest}).muf_mhz) highest = h;
    if (p.band.at({50, h}).muf_mhz < p.band.at({50, lowest}).muf_mhz) lowest = h;
  }
  EXPECT_GE(localHour(highest, link), 12);
  EXPECT_LE(localHour(highest, link), 17);
  EXPECT_GE(localHour(lowest, link), 1);
  EXPECT_LE(localHour(lowest, link), 7);
  EXPECT_GT(p.band.at({50, highest}).muf_mhz, 1.5 * p.band.at({50, lowest}).muf_mhz);
}

TEST(OmbrelPlausibilityTest, MediumPathHasAUsableBandByDay) {
  const Prediction p = run(Link{});
  for (int h = 9; h <= 15; ++h) {
    SCOPED_TRACE(h);
    const Band b = p.band.at({50, h});
    EXPECT_GE(b.luf_mhz, 2.0);
    EXPECT_LT(b.luf_mhz, b.muf_mhz);
    EXPECT_GT(b.muf_mhz, 8.0);
    EXPECT_LT(b.muf_mhz, 40.0);
  }
}

TEST(OmbrelPlausibilityTest, FieldStrengthFallsWithDistance) {
  // Receivers on the way from Paris towards the south-east, 500 to 3200 km; 10 MHz at 11 UT.
  const Position receivers[] = {{45.5, 7.0}, {41.9, 12.5}, {36.8, 19.0}, {30.0, 31.2}};
  double previousField = 1.0e9;
  for (const Position& receiver : receivers) {
    SCOPED_TRACE(receiver.longitude_deg);
    Link link;
    link.method = 'A';
    link.receiver = receiver;
    const Prediction p = run(link);
    const Row& r = p.rows.at({50, 11, 100});
    ASSERT_GT(r.loss_db, 0) << "10 MHz open at 11 UT";
    // Method 'A' works at 1.5 kW with antennas of 0 dB.
    const double field = 10.0 * std::log10(1.5) + 104.8 - r.loss_db;
    EXPECT_LT(field, previousField);
    previousField = field;
  }
}

TEST(OmbrelPlausibilityTest, TenDbMorePowerGivesTenDbMoreSignalToNoise) {
  Link link;
  const Prediction low = run(link);
  link.power_kw = 10.0;
  const Prediction high = run(link);
  int compared = 0;
  for (const auto& [key, r] : low.rows) {
    const Row& s = high.rows.at(key);
    if (r.loss_db <= 0 || r.mode != s.mode || r.elevation_deg != s.elevation_deg) continue;
    EXPECT_EQ(s.loss_db, r.loss_db);
    // The ratios are printed truncated to whole dB.
    EXPECT_GE(s.signalNoise_db - r.signalNoise_db, 9);
    EXPECT_LE(s.signalNoise_db - r.signalNoise_db, 11);
    ++compared;
  }
  EXPECT_GT(compared, 50);
}

}  // namespace
