/*
 * Checks the byte layouts of the noise coefficient files: each round trip marks a few elements,
 * encodes them, reads them at hand-computed offsets and decodes them into a fresh object. The
 * encoders return a record without its four-byte tag, so sizes are compared with the record
 * constant less 4, and a record read from a file drops four bytes before it is decoded.
 */
#include "kernel/NoiseFileLayout.h"

#include "kernel/DataFileLayout.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace kernel {
namespace {

TEST(NoiseFileLayoutTest, NoiseMapIsLatitudeTermFastestThenPairs) {
    auto noise = std::make_unique<NoiseCoefficients>();
    noise->a[2][5][7] = 11.5f;  // block 3, k = 6, j = 8
    noise->p[4] = -3.0f;
    noise->q[4] = 0.25f;
    std::string bytes = layout::encodeNoiseMap(*noise);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(kNo1mRecordBytes - 4));
    // With 29 values per row and 16 rows per block, a[2][5][7] is value (2 * 16 + 5) * 29 + 7 =
    // 1080, at byte 4320.
    EXPECT_DOUBLE_EQ(layout::realAt(bytes, 4 * ((2 * 16 + 5) * 29 + 7)), 11.5);
    // The pairs follow the 6 * 16 * 29 = 2784 map values and alternate p, q, so p[4] is value 2792
    // and q[4] value 2793.
    EXPECT_DOUBLE_EQ(layout::realAt(bytes, 4 * (2784 + 2 * 4)), -3.0);
    EXPECT_DOUBLE_EQ(layout::realAt(bytes, 4 * (2784 + 2 * 4 + 1)), 0.25);
    auto back = std::make_unique<NoiseCoefficients>();
    layout::decodeNoiseMap(bytes, *back);
    EXPECT_EQ(back->a[2][5][7], 11.5f);
    EXPECT_EQ(back->p[4], -3.0f);
    EXPECT_EQ(back->q[4], 0.25f);
}

TEST(NoiseFileLayoutTest, CurvesAreSetsOfCThenD) {
    auto noise = std::make_unique<NoiseCoefficients>();
    noise->frequencySets[1][6] = 7.0f;  // set 2, C7
    noise->frequencySets[1][7] = 8.0f;  // set 2, D1
    std::string bytes = layout::encodeNoiseCurves(*noise);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(kNofrRecordBytes - 4));
    // A set is seven C then seven D, so set 2 starts at value 14 and its D1 is value 21.
    EXPECT_DOUBLE_EQ(layout::realAt(bytes, 4 * (14 + 6)), 7.0);
    EXPECT_DOUBLE_EQ(layout::realAt(bytes, 4 * (14 + 7)), 8.0);
    auto back = std::make_unique<NoiseCoefficients>();
    layout::decodeNoiseCurves(bytes, *back);
    EXPECT_EQ(back->frequencySets[1][6], 7.0f);
    EXPECT_EQ(back->frequencySets[1][7], 8.0f);
}

TEST(NoiseFileLayoutTest, SpreadIsTwelveSetsAboveThenTwelveBelow) {
    auto noise = std::make_unique<NoiseCoefficients>();
    noise->spreadAbove[11][4] = 1.5f;
    noise->spreadBelow[0][0] = -2.5f;
    std::string bytes = layout::encodeNoiseSpread(*noise);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(kNodpRecordBytes - 4));
    // At five values per set, spreadAbove[11][4] is 11 * 5 + 4 = 59 and spreadBelow starts right
    // after it.
    EXPECT_DOUBLE_EQ(layout::realAt(bytes, 4 * 59), 1.5);
    EXPECT_DOUBLE_EQ(layout::realAt(bytes, 4 * 60), -2.5);
    auto back = std::make_unique<NoiseCoefficients>();
    layout::decodeNoiseSpread(bytes, *back);
    EXPECT_EQ(back->spreadAbove[11][4], 1.5f);
    EXPECT_EQ(back->spreadBelow[0][0], -2.5f);
}

TEST(NoiseFileLayoutTest, FilesHoldTwelveTaggedRecords) {
    auto months = std::make_unique<std::array<NoiseCoefficients, 12>>();
    (*months)[6].spreadBelow[3][2] = 4.0f;
    std::string path = ::testing::TempDir() + "nodp_layout_test.bin";
    ASSERT_TRUE(layout::writeNoiseSpreadFile(path, *months, "w32 "));
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    std::string bytes = content.str();
    ASSERT_EQ(bytes.size(), 12u * kNodpRecordBytes);
    for (int m = 0; m < 12; ++m) EXPECT_EQ(bytes.substr(m * kNodpRecordBytes, 4), "w32 ") << m;
    std::string record;
    // Months count from 1 here, so 7 finds the element filled at array index 6.
    ASSERT_TRUE(layout::readDirect(in, layout::noiseRecordOffset(7, kNodpRecordBytes), kNodpRecordBytes, record));
    auto july = std::make_unique<NoiseCoefficients>();
    layout::decodeNoiseSpread(record.substr(4), *july);
    EXPECT_EQ(july->spreadBelow[3][2], 4.0f);
    std::remove(path.c_str());
}

TEST(NoiseFileLayoutTest, UnwritablePathIsReported) {
    auto months = std::make_unique<std::array<NoiseCoefficients, 12>>();
    EXPECT_FALSE(layout::writeNoiseMapFile("/nonexistent-directory/no1m3223.bin", *months, "w32 "));
}

}  // namespace
}  // namespace kernel
