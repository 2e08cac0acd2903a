/*
 * Pins the byte forms the data files rely on: four-byte reals, length-framed sequential records,
 * the RS record order, the ir5 law and the map block sizes.
 */
#include "kernel/data/DataFileLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace kernel {
namespace {

TEST(DataFileLayoutTest, RealsAreLittleEndianIeee) {
  std::string bytes;
  layout::appendReal(bytes, 1.0);
  ASSERT_EQ(bytes.size(), 4u);
  // 1.0 is 0x3F800000, low byte first; the explicit length keeps the zero bytes, which would
  // otherwise end the string.
  EXPECT_EQ(bytes, std::string("\x00\x00\x80\x3F", 4));
  EXPECT_DOUBLE_EQ(layout::realAt(bytes, 0), 1.0);
}

TEST(DataFileLayoutTest, SequentialRecordCarriesItsLengthBeforeAndAfter) {
  std::stringstream file;
  ASSERT_TRUE(layout::writeSequentialRecord(file, "w32 "));
  EXPECT_EQ(file.str(), std::string("\x04\x00\x00\x00w32 \x04\x00\x00\x00", 12));
  std::string bytes;
  EXPECT_TRUE(layout::readSequentialRecord(file, 4, bytes));
  EXPECT_EQ(bytes, "w32 ");
}

TEST(DataFileLayoutTest, SequentialReaderRefusesOtherLengthsAndShortFiles) {
  struct Case {
    const char* name;
    std::string file;
  };
  const Case cases[] = {
      {"length word too large", std::string("\xFF\xFF\xFF\x7Fw32 \x04\x00\x00\x00", 12)},
      {"trailing word differs", std::string("\x04\x00\x00\x00w32 \x05\x00\x00\x00", 12)},
      {"cut in the data", std::string("\x04\x00\x00\x00w3", 6)},
      {"empty", std::string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream file(c.file);
    std::string bytes;
    EXPECT_FALSE(layout::readSequentialRecord(file, 4, bytes));
  }
}

TEST(DataFileLayoutTest, RsRecordIsClassMajor) {
  auto table = std::make_unique<tableRS>();
  table->valeur[1][2][3] = 77.0;
  std::string bytes = layout::encodeRs(*table);
  ASSERT_EQ(bytes.size(), 3840u);
  // The element is value (1 * 24 + 2) * 4 + 3 = 107, at byte 428 of 10 * 24 * 4 * 4 = 3840.
  EXPECT_DOUBLE_EQ(layout::realAt(bytes, 4 * ((1 * 24 + 2) * 4 + 3)), 77.0);
  auto back = std::make_unique<tableRS>();
  layout::decodeRs(bytes, *back);
  EXPECT_DOUBLE_EQ(back->valeur[1][2][3], 77.0);
}

TEST(DataFileLayoutTest, UskValueFollowsTheIr5Law) {
  const double quadratic[3] = {0.001, 0.02, 3.0};
  // Coefficients run from the square down to the constant.
  EXPECT_NEAR(layout::uskValueForIr5(quadratic, 3, 100), 10.0 + 2.0 + 3.0, 1e-12);
  const double linear[2] = {200.0, 370.0};
  // Two coefficients are not a slope and a constant but the map values at ir5 10 and 180.
  EXPECT_NEAR(layout::uskValueForIr5(linear, 2, 10), 200.0, 1e-12);
  EXPECT_NEAR(layout::uskValueForIr5(linear, 2, 180), 370.0, 1e-12);
  const double constant[1] = {4.5};
  EXPECT_DOUBLE_EQ(layout::uskValueForIr5(constant, 1, 250), 4.5);
}

TEST(DataFileLayoutTest, UskBlockSizesMatchTheFiles) {
  // Ten leading values come before the coefficients: foF2 has 10 + 76 * 13 * 3 = 2974, with three
  // per element, and es50 has 10 + 61 * 7 = 437, with one.
  EXPECT_EQ(kUskFoF2.blockSize(), 2974);
  EXPECT_EQ(kUskM3.blockSize(), 1333);
  EXPECT_EQ(kUskHpF.blockSize(), 1000);
  EXPECT_EQ(kUskEs1090.blockSize(), 285);
  EXPECT_EQ(kUskEs50.blockSize(), 437);
}

}  // namespace
}  // namespace kernel
