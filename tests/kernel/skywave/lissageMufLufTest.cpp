/*
 * Checks the smoothing of hourly MUF and LUF into curves by the minute, and the two consistency
 * passes that clear closed hours and samples. The smoothing reads the hourly results, may correct
 * closed hours in place, then fills one sample per step in arrays indexed by minute. The
 * consistency passes are called separately, on the minute curves or on the hourly values. A
 * fixture gives each test fresh results, which it fills by hand.
 */
#include "kernel/skywave/lissageMufLuf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kernel {
namespace {

constexpr double kToleranceMhz = 1e-9;

class LissageMufLufTest : public ::testing::Test {
 protected:
  void SetUp() override {
    horaires_ = std::make_unique<resultatsHoraires>();
    // New for each test and zeroed, so a sample that the smoothing never wrote reads 0.0.
    minutes_ = std::make_unique<resultatsMinutes>();
    effaceResultatsHoraires(*horaires_, 0, 23);
  }
  // An open day: LUF 3 + h/10, MUF 10 + 2 sin(h pi / 12).
  void fillOpenDay(int p) {
    // The hours are open throughout: the MUF is lowest at hour 18, at 8 MHz, where the LUF is 4.8
    // MHz.
    for (int h = 0; h < kHours; ++h) {
      horaires_->luf_mhz[p][h] = 3.0 + h / 10.0;
      horaires_->muf_mhz[p][h] = 10.0 + 2.0 * std::sin(h * 3.14159 / 12.0);
      horaires_->mufMode[p][h].set("1F");
    }
  }
  std::unique_ptr<resultatsHoraires> horaires_;
  std::unique_ptr<resultatsMinutes> minutes_;
};

TEST_F(LissageMufLufTest, OpenDayGivesSplinesThroughTheHourlyValues) {
  fillOpenDay(0);
  // The smoothing can change the hourly values in place, so the originals are copied first.
  const auto before = std::make_unique<resultatsHoraires>(*horaires_);
  lissageMufLuf(1, *horaires_, 15, *minutes_);
  for (int h = 0; h < kHours; ++h) {
    SCOPED_TRACE(h);
    EXPECT_DOUBLE_EQ(horaires_->muf_mhz[0][h], before->muf_mhz[0][h]);  // closing pass left it alone
    // Samples are indexed by minute and not by rank: hour h is found at 60 h whatever the step.
    EXPECT_NEAR(minutes_->muf_mhz[0][60 * h], before->muf_mhz[0][h], kToleranceMhz);
    EXPECT_NEAR(minutes_->luf_mhz[0][60 * h], before->luf_mhz[0][h], kToleranceMhz);
  }
  // Between the hours the curve is smooth: the midpoint lies near the mean of its hours.
  EXPECT_NEAR(minutes_->luf_mhz[0][30], 3.05, 0.01);
  // 97 samples of 15 minutes, up to minute 1440; nothing else is filled.
  EXPECT_GT(minutes_->muf_mhz[0][1440], 2.0);
  EXPECT_EQ(minutes_->muf_mhz[0][1441], 0.0);
  // Minute 16 is not a multiple of the step of 15, so it must stay untouched.
  EXPECT_EQ(minutes_->muf_mhz[0][16], 0.0);
}

TEST_F(LissageMufLufTest, OneMinuteStepFillsEveryMinuteUpTo1441) {
  fillOpenDay(0);
  lissageMufLuf(1, *horaires_, 1, *minutes_);
  for (int m = 0; m < kMinuteSlots; ++m) ASSERT_GT(minutes_->muf_mhz[0][m], 2.0) << m;
}

TEST_F(LissageMufLufTest, CurvesAreClampedToTheHfBand) {
  for (int h = 0; h < kHours; ++h) {
    // Both values lie outside the band of 2 to 40 MHz, one on each side, so both limits are
    // exercised.
    horaires_->luf_mhz[0][h] = 0.5;
    horaires_->muf_mhz[0][h] = 45.0;
  }
  lissageMufLuf(1, *horaires_, 30, *minutes_);
  for (int m = 0; m < kHours * 60; m += 30) {
    EXPECT_DOUBLE_EQ(minutes_->luf_mhz[0][m], 2.0);
    EXPECT_DOUBLE_EQ(minutes_->muf_mhz[0][m], 40.0);
  }
}

TEST_F(LissageMufLufTest, ClosedHourKeepsItsLufOneMegahertzAboveAndMufNearItsNeighbours) {
  for (int h = 0; h < kHours; ++h) {
    horaires_->luf_mhz[0][h] = 4.0;
    horaires_->muf_mhz[0][h] = 10.0;
  }
  horaires_->muf_mhz[0][9] = 5.0;  // closed, 5 MHz below its neighbours
  horaires_->luf_mhz[0][9] = 6.0;
  lissageMufLuf(1, *horaires_, 20, *minutes_);
  // The MUF may lie at most 0.3 MHz from its neighbour: 10 - 0.3 = 9.7. The LUF goes 1 MHz above
  // it, to 10.7, so the hour stays closed.
  EXPECT_NEAR(horaires_->muf_mhz[0][9], 9.7, kToleranceMhz);
  EXPECT_NEAR(horaires_->luf_mhz[0][9], 10.7, kToleranceMhz);
  EXPECT_DOUBLE_EQ(horaires_->muf_mhz[0][8], 10.0);
  EXPECT_DOUBLE_EQ(horaires_->muf_mhz[0][10], 10.0);
}

TEST_F(LissageMufLufTest, HourBeforeAnOpenHourIsBroughtWithinTheStep) {
  fillOpenDay(0);
  horaires_->muf_mhz[0][9] = 5.0;  // raised to MUF[8] - 0.3, then 0.43 above MUF[10]
  horaires_->luf_mhz[0][9] = 6.0;
  // Worked out: MUF[8] is 11.73, so hour 9 first rises to 11.43. MUF[10] is 11.0, which then
  // brings it down to 11.3, with its LUF at 12.3.
  const double muf10 = horaires_->muf_mhz[0][10];
  lissageMufLuf(1, *horaires_, 20, *minutes_);
  EXPECT_NEAR(horaires_->muf_mhz[0][9], muf10 + 0.3, kToleranceMhz);
  EXPECT_NEAR(horaires_->luf_mhz[0][9], muf10 + 1.3, kToleranceMhz);
  EXPECT_DOUBLE_EQ(horaires_->muf_mhz[0][10], muf10);
}

TEST_F(LissageMufLufTest, HoursWithoutMufStayEmpty) {
  // No propagation at all: nothing is shown, not a band at 2.00 MHz.
  for (int h = 0; h < kHours; ++h) horaires_->luf_mhz[0][h] = 1e20;
  lissageMufLuf(1, *horaires_, 4, *minutes_);
  for (int m = 0; m < kMinuteSlots; ++m) {
    ASSERT_EQ(minutes_->muf_mhz[0][m], 0.0) << m;
    ASSERT_EQ(minutes_->luf_mhz[0][m], 0.0) << m;
  }
  // Hours 3 and 4 without a MUF: their samples are empty, their neighbours' are not.
  fillOpenDay(1);
  for (int h : {3, 4}) {
    horaires_->muf_mhz[1][h] = 0.0;
    horaires_->luf_mhz[1][h] = 1e20;
  }
  // Two probabilities are smoothed, the first still empty: it must not prevent the second from
  // being filled.
  lissageMufLuf(2, *horaires_, 4, *minutes_);
  // Minutes 180 to 299 are hours 3 and 4. The last sample before them, 176, and the first after,
  // 300, must be filled.
  for (int m = 180; m < 300; m += 4) EXPECT_EQ(minutes_->muf_mhz[1][m], 0.0) << m;
  EXPECT_GT(minutes_->muf_mhz[1][176], 5.0);
  EXPECT_GT(minutes_->muf_mhz[1][300], 5.0);
  // Clearing a mode leaves seven blanks, the width to which a text such as 1F is padded.
  EXPECT_EQ(horaires_->mufMode[1][3].str(), "       ");
  EXPECT_EQ(horaires_->mufMode[1][5].str(), "1F     ");
}

TEST_F(LissageMufLufTest, BandNeverWidensWithProbabilityAndClosedSamplesAreCleared) {
  struct Sample {
    double luf0, muf0, luf1, muf1, lufAfter, mufAfter;
  };
  const Sample samples[] = {
      {3.0, 10.0, 2.5, 11.0, 3.0, 10.0},  // the later band is cut to the earlier one
      {3.0, 10.0, 4.0, 9.0, 4.0, 9.0},    // already inside: unchanged
      {3.0, 10.0, 9.5, 12.0, 9.5, 10.0},  // still open after the cut
      {3.0, 10.0, 11.0, 12.0, 0.0, 0.0},  // closed after the cut: cleared
  };
  for (int i = 0; i < 4; ++i) {
    // One case per sample, at minutes 0, 30, 60 and 90, matching the step passed to the
    // consistency pass.
    const int m = 30 * i;
    minutes_->luf_mhz[0][m] = samples[i].luf0;
    minutes_->muf_mhz[0][m] = samples[i].muf0;
    minutes_->luf_mhz[1][m] = samples[i].luf1;
    minutes_->muf_mhz[1][m] = samples[i].muf1;
  }
  minutes_->luf_mhz[0][150] = 12.0;  // a closed sample of the first probability
  minutes_->muf_mhz[0][150] = 11.0;
  coherenceMufLuf(2, 30, *minutes_);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(minutes_->luf_mhz[1][30 * i], samples[i].lufAfter);
    EXPECT_DOUBLE_EQ(minutes_->muf_mhz[1][30 * i], samples[i].mufAfter);
    // The first probability serves as the reference and is not altered by the band of the second.
    EXPECT_DOUBLE_EQ(minutes_->luf_mhz[0][30 * i], samples[i].luf0);
  }
  // With no earlier band to be cut to, a closed sample of the first probability is still cleared.
  EXPECT_EQ(minutes_->luf_mhz[0][150], 0.0);
  EXPECT_EQ(minutes_->muf_mhz[0][150], 0.0);
}

TEST_F(LissageMufLufTest, HourlyConsistencyClearsClosedComputedHoursOnly) {
  for (int h : {5, 6, 7}) {
    horaires_->luf_mhz[0][h] = 12.0;
    horaires_->muf_mhz[0][h] = 11.0;
    horaires_->mufElevation_deg[0][h] = 20.0;
    horaires_->lufElevation_deg[0][h] = 30.0;
    horaires_->mufMode[0][h].set("2F");
    horaires_->lufMode[0][h].set("1E");
  }
  horaires_->luf_mhz[0][8] = 11.0;  // equal: open
  horaires_->muf_mhz[0][8] = 11.0;
  // Hours 6 to 8 are treated, both ends included. Hour 5 is just as closed but lies outside them,
  // so it keeps its values.
  coherenceMufLufHoraire(1, *horaires_, 6, 8);
  EXPECT_EQ(horaires_->muf_mhz[0][5], 11.0);  // outside the computed hours
  EXPECT_EQ(horaires_->luf_mhz[0][6], 0.0);
  EXPECT_EQ(horaires_->muf_mhz[0][7], 0.0);
  EXPECT_EQ(horaires_->mufElevation_deg[0][6], 0.0);
  EXPECT_EQ(horaires_->lufElevation_deg[0][7], 0.0);
  EXPECT_EQ(horaires_->mufMode[0][6].str(), "       ");
  EXPECT_EQ(horaires_->lufMode[0][7].str(), "       ");
  EXPECT_EQ(horaires_->muf_mhz[0][8], 11.0);
}

}  // namespace
}  // namespace kernel
