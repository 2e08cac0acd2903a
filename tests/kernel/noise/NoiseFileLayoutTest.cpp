/*
 * Pins the binary layout of the three kinds of noise record. The in-memory tests set a few values
 * at chosen indices, encode, read the four-byte reals back at offsets worked out by hand, then
 * decode into a second object. The offsets catch a change of order that a round trip alone would
 * miss, since encoder and decoder could change together. The file tests add the tag that starts
 * each record and the result of a failed write.
 */
#include "kernel/noise/NoiseFileLayout.h"

#include "kernel/data/DataFileLayout.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

namespace kernel {
namespace {

TEST(NoiseFileLayoutTest, NoiseMapIsLatitudeTermFastestThenPairs) {
  auto map = std::make_unique<carteBruit1MHz>();
  // The test values are short binary fractions, so four-byte storage keeps them exactly and the
  // comparisons need no tolerance.
  map->A[2][5][7] = 11.5;  // block 3, k = 6, j = 8
  map->P[4] = -3.0;
  map->Q[4] = 0.25;
  std::string bytes = layout::encodeNoiseMap(*map);
  // An encoded body is four bytes shorter than its record: the tag is added when the file is
  // written.
  ASSERT_EQ(bytes.size(), static_cast<size_t>(kNo1mRecordBytes - 4));
  // Value (2 * 16 + 5) * 29 + 7 = 1080, at byte 4320. The six blocks of 16 x 29 end at value 2784,
  // where the P, Q pairs begin.
  EXPECT_DOUBLE_EQ(layout::realAt(bytes, 4 * ((2 * 16 + 5) * 29 + 7)), 11.5);
  EXPECT_DOUBLE_EQ(layout::realAt(bytes, 4 * (2784 + 2 * 4)), -3.0);
  EXPECT_DOUBLE_EQ(layout::realAt(bytes, 4 * (2784 + 2 * 4 + 1)), 0.25);
  auto back = std::make_unique<carteBruit1MHz>();
  layout::decodeNoiseMap(bytes, *back);
  EXPECT_DOUBLE_EQ(back->A[2][5][7], 11.5);
  EXPECT_DOUBLE_EQ(back->P[4], -3.0);
  EXPECT_DOUBLE_EQ(back->Q[4], 0.25);
}

TEST(NoiseFileLayoutTest, CurvesAreSetsOfCThenD) {
  courbesBruitFrequence curves;
  curves.C[1][6] = 7.0;
  curves.D[1][0] = 8.0;
  std::string bytes = layout::encodeNoiseCurves(curves);
  ASSERT_EQ(bytes.size(), static_cast<size_t>(kNofrRecordBytes - 4));
  // A set is 7 C then 7 D, so set 1 starts at value 14.
  EXPECT_DOUBLE_EQ(layout::realAt(bytes, 4 * (14 + 6)), 7.0);
  EXPECT_DOUBLE_EQ(layout::realAt(bytes, 4 * (14 + 7)), 8.0);
  courbesBruitFrequence back;
  layout::decodeNoiseCurves(bytes, back);
  EXPECT_DOUBLE_EQ(back.C[1][6], 7.0);
  EXPECT_DOUBLE_EQ(back.D[1][0], 8.0);
}

TEST(NoiseFileLayoutTest, SpreadIsTwelveSetsAboveThenTwelveBelow) {
  dispersionBruit spread;
  spread.dessus[11][4] = 1.5;
  spread.dessous[0][0] = -2.5;
  std::string bytes = layout::encodeNoiseSpread(spread);
  ASSERT_EQ(bytes.size(), static_cast<size_t>(kNodpRecordBytes - 4));
  // Value 59 = 11 * 5 + 4 is the last one above; the values below follow without a gap.
  EXPECT_DOUBLE_EQ(layout::realAt(bytes, 4 * 59), 1.5);
  EXPECT_DOUBLE_EQ(layout::realAt(bytes, 4 * 60), -2.5);
  dispersionBruit back;
  layout::decodeNoiseSpread(bytes, back);
  EXPECT_DOUBLE_EQ(back.dessus[11][4], 1.5);
  EXPECT_DOUBLE_EQ(back.dessous[0][0], -2.5);
}

TEST(NoiseFileLayoutTest, FilesHoldTwelveTaggedRecords) {
  auto months = std::make_unique<std::array<dispersionBruit, 12>>();
  (*months)[6].dessous[3][2] = 4.0;
  // The process number keeps test processes running at the same time from sharing one file.
  std::string path = ::testing::TempDir() + "nodp_layout_test_" + std::to_string(::getpid()) + ".bin";
  ASSERT_TRUE(layout::writeNoiseSpreadFile(path, *months, "w32 "));
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  std::string bytes = content.str();
  ASSERT_EQ(bytes.size(), 12u * kNodpRecordBytes);
  for (int m = 0; m < 12; ++m) EXPECT_EQ(bytes.substr(m * kNodpRecordBytes, 4), "w32 ") << m;
  std::string record;
  ASSERT_TRUE(layout::readDirect(in, 6ull * kNodpRecordBytes, kNodpRecordBytes, record));
  dispersionBruit july;
  // The four tag bytes must be dropped first, as the decoder expects the body alone.
  layout::decodeNoiseSpread(record.substr(4), july);
  EXPECT_DOUBLE_EQ(july.dessous[3][2], 4.0);
  std::remove(path.c_str());
}

TEST(NoiseFileLayoutTest, UnwritablePathIsReported) {
  auto months = std::make_unique<std::array<carteBruit1MHz, 12>>();
  EXPECT_FALSE(layout::writeNoiseMapFile("/nonexistent-directory/no1m3223.bin", *months, "w32 "));
}

}  // namespace
}  // namespace kernel
