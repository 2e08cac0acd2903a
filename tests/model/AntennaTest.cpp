/*
 * Checks the binary record and the kernel text of antennas by writing to string streams and
 * reading the bytes back into fresh objects. The same bytes, cut short, then show that a failed
 * read leaves its target alone.
 */
#include "model/Antenna.h"

#include "model/AntennaFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The base alone is the antenna reference of a link: its record is the base fields.
TEST(AntennaTest, ReferenceRoundTripsItsBaseFields) {
  const UitrAntenna full = makeMonopole("Monopole 10 m", 10.0f, 0.0f);
  Antenna reference(full);
  reference.setId(7);
  reference.setOmni(1);
  std::ostringstream out;
  ASSERT_EQ(reference.write(out), 0);
  // Two 4-byte fields, two strings of 13 and 48 characters, each with a 4-byte length and a NUL,
  // then a last 4-byte field: 83 bytes.
  EXPECT_EQ(out.str().size(), size_t(4 + 4 + (4 + 13 + 1) + (4 + 48 + 1) + 4));
  std::istringstream in(out.str());
  Antenna back;
  ASSERT_EQ(back.read(in), 0);
  EXPECT_EQ(back.category(), 1);
  EXPECT_EQ(back.id(), 7);
  EXPECT_EQ(back.type(), full.type());
  EXPECT_EQ(back.name(), full.name());
  EXPECT_EQ(back.omni(), 1);
  EXPECT_EQ(back.isMeasured(), 0);
  EXPECT_EQ(back.clone()->name(), full.name());

  // After the two leading fields only 12 of these 20 bytes remain, too few for the first string's
  // 18.
  std::istringstream shortIn(out.str().substr(0, 20));
  Antenna unchanged(kAntennaMeasured | kAntennaCustom);
  EXPECT_EQ(unchanged.read(shortIn), 4);
  EXPECT_EQ(unchanged.category(), 6);
  // The result is the flag bit itself, 2, not 1.
  EXPECT_EQ(unchanged.isMeasured(), 2);
}

TEST(AntennaTest, ReferenceWritesOnlyTheBlockHead) {
  std::ostringstream out;
  EXPECT_TRUE(Antenna(1).writeKernelText(out, 1, "0003", 0, 0));
  EXPECT_EQ(out.str(), "#20\r\n0003            Session\r\n");
}

TEST(AntennaTest, DefaultMeasuredAntennaStoresAReadableRecord) {
  const MeasuredAntenna fresh;  // no grid yet
  std::ostringstream out;
  ASSERT_EQ(fresh.write(out), 0);
  std::istringstream in(out.str());
  MeasuredAntenna back;
  ASSERT_EQ(back.read(in), 0);
  EXPECT_EQ(back.nFreq() * back.nAzim() * back.nElev(), 48);
  EXPECT_EQ(in.peek(), std::char_traits<char>::eof());
}

}  // namespace
