/*
 * Checks that an antenna survives a binary round trip, that a refused record leaves its target as
 * it was, and that its description and its kernel text come out exactly. Most cases start from
 * makeMonopole, whose antenna has two parameters, the height at index 0 and the additional gain at
 * index 1. Binary records pass through string streams: write and read return 0 on success, and
 * read returns 4 for the records refused here. The kernel block is compared in full once, then
 * only where a station, a field width or a decimal count changes it.
 */
#include "model/UitrAntenna.h"

#include "model/AntennaFixture.h"
#include "model/BinaryIO.h"
#include "model/ByteForm.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

void expectSameUitrAntenna(const UitrAntenna& a, const UitrAntenna& b) {
  EXPECT_EQ(a.category(), b.category());
  EXPECT_EQ(a.id(), b.id());
  EXPECT_EQ(a.type(), b.type());
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.model(), b.model());
  // Unequal counts leave this helper at once, before the loop compares parameters that one side
  // lacks; the calling test itself goes on.
  ASSERT_EQ(a.paramCount(), b.paramCount());
  for (int i = 0; i < a.paramCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a.param(i).name, b.param(i).name);
    EXPECT_EQ(a.param(i).text, b.param(i).text);
    EXPECT_EQ(a.param(i).min, b.param(i).min);
    EXPECT_EQ(a.param(i).max, b.param(i).max);
    EXPECT_EQ(a.param(i).value, b.param(i).value);
    EXPECT_EQ(a.param(i).decimals, b.param(i).decimals);
    EXPECT_EQ(a.param(i).slot, b.param(i).slot);
  }
}

TEST(UitrAntennaTest, RoundTripsThroughTheBinaryFormAndItsByteForm) {
  // The name and the id's four bytes are made up of CR, LF and 0x1A among others, bytes that a
  // text-mode conversion could change or take for the end of the data.
  UitrAntenna original = makeMonopole("Monopole\r\n\x1A", 10.0f, 3.0f);
  original.setId(0x0A0D1A0A);
  std::ostringstream out;
  ASSERT_EQ(original.write(out), 0);
  std::istringstream in(decodeByteForm(encodeByteForm(out.str())));
  UitrAntenna copy;
  ASSERT_EQ(copy.read(in), 0);
  expectSameUitrAntenna(original, copy);
  expectSameUitrAntenna(original, static_cast<UitrAntenna&>(*original.clone()));
}

TEST(UitrAntennaTest, BadRecordsChangeNothing) {
  std::ostringstream out;
  makeMonopole("m", 10.0f, 0.0f).write(out);
  const std::string record = out.str();
  UitrAntenna target = makeMonopole("kept", 5.0f, 1.0f);
  // The cuts fall at 0, 7, 14 and so on, always short of the whole record, so they include an
  // empty stream and breaks at varied places. One target serves them all: a change left by any cut
  // would still show at the next.
  for (size_t cut = 0; cut < record.size(); cut += 7) {
    SCOPED_TRACE(cut);
    std::istringstream in(record.substr(0, cut));
    EXPECT_EQ(target.read(in), 4);
    EXPECT_STREQ(target.name().c_str(), "kept");
    EXPECT_EQ(target.paramCount(), 2);
  }
  // A parameter count no file can hold is refused before anything is allocated.
  std::ostringstream huge;
  // The qualified call writes the base part alone, even if write is overridden, so that the model
  // and a false count can be appended by hand.
  Antenna& base = target;
  base.Antenna::write(huge);
  writeString(huge, AppString("model"));
  writeInt32(huge, 0x7FFFFFFF);
  std::istringstream hugeIn(huge.str());
  EXPECT_EQ(target.read(hugeIn), 4);
  EXPECT_EQ(target.paramCount(), 2);
}

TEST(UitrAntennaTest, CopiesAModelAndResizesParameters) {
  UitrAntenna custom;
  custom.copyFrom(makeMonopole("m", 12.5f, 2.0f), true);
  EXPECT_EQ(custom.category(), 5);
  EXPECT_EQ(custom.paramCount(), 2);
  EXPECT_EQ(custom.param(0).value, 12.5f);
  EXPECT_STREQ(custom.type().c_str(), "Unipolaire_verticale_sans_plan_de_sol_artificiel");
  custom.setParamCount(2);  // same count: kept
  EXPECT_EQ(custom.param(0).value, 12.5f);
  custom.setParamCount(3);  // new count: fresh parameters
  EXPECT_EQ(custom.param(0).value, 0.0f);
  EXPECT_EQ(custom.param(0).decimals, -1);
  EXPECT_EQ(custom.param(2).slot, 0);
  EXPECT_EQ(custom.param(7).slot, 0);  // out of range: an empty parameter
}

TEST(UitrAntennaTest, DescribesItselfFromItsTemplate) {
  UitrAntenna antenna("T", "n", 2);
  // The first parameter's value picks the word for %s: 0 gives "centre", 1 the word for the ends.
  // The second is printed as a number.
  antenna.setModel("Alimentation au %s, hauteur %.1f m");
  antenna.setParam(0, UitrParameter{"a", "", 0, 1, 0.0f, 0, 1});
  antenna.setParam(1, UitrParameter{"h", "", 0, 30, 12.25f, 1, 2});
  // 12.25 is exact in binary and lies halfway between 12.2 and 12.3; printf's round-half-to-even
  // gives 12.2.
  EXPECT_STREQ(antenna.describe().c_str(), "Alimentation au centre, hauteur 12.2 m");
  antenna.setParam(0, UitrParameter{"a", "", 0, 1, 1.0f, 0, 1});
  EXPECT_STREQ(antenna.describe().c_str(), "Alimentation au extr\xE9mit\xE9s, hauteur 12.2 m");
}

TEST(UitrAntennaTest, WritesItsKernelBlock) {
  const UitrAntenna antenna = makeMonopole("Monopole 10 m", 10.0f, 3.0f);
  std::ostringstream out;
  ASSERT_TRUE(antenna.writeKernelText(out, 0, "0042", 0.01f, 10));
  // Numbers are padded on the left to their field: the gain 3 takes three columns and the height
  // 10.0 four. Every line, the last included, ends in CR LF.
  EXPECT_EQ(out.str(),
            "#30\r\n"
            "0042            Session\r\n"
            "U               Antenne UIT-R\r\n"
            "#31\r\n"
            "Unipolaire_verticale_sans_plan_de_sol_artificiel\r\n"
            "Monopole 10 m\r\n"
            "#32\r\n"
            "0.01000 Conductivite\r\n"
            "10 Permittivite\r\n"
            "#33\r\n"
            "10.0 Hauteur\r\n"
            "  3 Gain additionnel\r\n"
            "#93\r\n");
  std::ostringstream transmitter;
  // The second argument selects the numbering: 0 gave #30 to #33 closed by #93, 1 gives the #20
  // series closed by #92. The permittivity 3 gets a space before it to fill two columns.
  antenna.writeKernelText(transmitter, 1, "0042", 5.0f, 3);
  EXPECT_EQ(transmitter.str().substr(0, 5), "#20\r\n");
  EXPECT_NE(transmitter.str().find("5.00000 Conductivite\r\n 3 Permittivite\r\n#23\r\n"), std::string::npos);
  EXPECT_EQ(transmitter.str().substr(transmitter.str().size() - 5), "#92\r\n");
}

// The catalogue's decimals make a parameter's field: the height, with one, takes four
// columns, and 100.0 would be cut by the kernel, so the block is not written at all; the
// ground of the station is checked as the link's ground is.
TEST(UitrAntennaTest, AValueWiderThanItsFieldWritesNoBlock) {
  struct Case {
    float height;
    float conductivity;
    int permittivity;
    bool written;
  };
  // Each limit is tried from one side or both: 99.9 fills four columns; 9.99999 fills seven with
  // its five decimals, where 10.00000 needs eight; 99 fills two, where 100 needs three.
  const Case cases[] = {{99.9f, 0.01f, 10, true},
                        {100.0f, 0.01f, 10, false},
                        {10.0f, 9.99999f, 99, true},
                        {10.0f, 10.0f, 10, false},
                        {10.0f, 0.01f, 100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.height) + " " + std::to_string(c.conductivity) + " " +
                 std::to_string(c.permittivity));
    const UitrAntenna antenna = makeMonopole("m", c.height, 3.0f);
    std::ostringstream out;
    EXPECT_EQ(antenna.writeKernelText(out, 0, "0042", c.conductivity, c.permittivity), c.written);
    // A refusal must leave the stream untouched, not merely return false after part of the block.
    EXPECT_EQ(out.str().empty(), !c.written);
  }
}

// Decimals come from the catalogue file: any number, however large, gives one short line.
TEST(UitrAntennaTest, HugeDecimalsWriteOneBoundedLine) {
  UitrAntenna antenna = makeMonopole("m", 10.0f, 3.0f);
  UitrParameter height = antenna.param(0);
  // Only the decimals change, to the largest signed 32-bit value; the write must still succeed and
  // print a short run of zeros.
  height.decimals = 0x7FFFFFFF;
  antenna.setParam(0, height);
  std::ostringstream out;
  ASSERT_TRUE(antenna.writeKernelText(out, 0, "0042", 0.01f, 10));
  EXPECT_NE(out.str().find("#33\r\n" + std::string(14, ' ') + "10.0000000000000 Hauteur\r\n"), std::string::npos);
}

}  // namespace
