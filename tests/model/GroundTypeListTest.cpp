/*
 * Checks how ground types are read from lines of text holding a conductivity, a permittivity and a
 * name, and how a list loads them from a file. Single lines go through GroundType::readLine first,
 * good ones and then bad ones. The list is then loaded from a temporary file that mixes both, and
 * must keep its types when a later load fails.
 */
#include "model/GroundTypeList.h"

#include "model/TempDirFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr double kConductivityTolerance = 1e-9;

TEST(GroundTypeListTest, ReadsTheFixedColumns) {
  // The last line shows the columns: seven characters of conductivity, one that is skipped
  // whatever it is (here an x), then the permittivity. The name loses its trailing blanks and is
  // cut at 29 characters.
  struct Case {
    const char* line;
    const char* name;
    int permittivity;
    double conductivity_s_per_m;
  } const cases[] = {
      {"0.00100 4 Sol moyen", "Sol moyen", 4, 0.001},
      {"5        80   Eau de mer  ", "Eau de mer", 80, 5.0},
      {"0.00001 3\tSol tr\xE8s sec", "Sol tr\xE8s sec", 3, 0.00001},
      {"0.01   x30 Nom de trente caract\xE8res et plus", "Nom de trente caract\xE8res et p", 30, 0.01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    GroundType type;
    ASSERT_TRUE(type.readLine(c.line));
    EXPECT_EQ(type.name().str(), c.name);
    EXPECT_EQ(type.permittivity(), c.permittivity);
    EXPECT_NEAR(type.conductivity(), c.conductivity_s_per_m, kConductivityTolerance);
    EXPECT_EQ(type.clone()->name().str(), c.name);
  }
}

TEST(GroundTypeListTest, RefusesLinesWithBadNumbers) {
  const char* const badLines[] = {
      "abc",             // too short
      "0.0x100 4 Sol",   // not a number
      "0.00100 x Sol",   // no permittivity
      "0.00100 4",       // no name
      "0.00100 4Sol",    // no blank before the name
      "6.00000 4 Sol",   // conductivity above 5 S/m
      "0.00000 4 Sol",   // conductivity below 0.00001 S/m
      "0.00100 2 Sol",   // permittivity below 3
      "0.00100 81 Sol",  // permittivity above 80
      "-0.0010 4 Sol",   // negative conductivity
      "0.00100 99999999999999999999 Sol",
  };
  for (const char* line : badLines) {
    SCOPED_TRACE(line);
    // Starts with valid values, so the name shows that a refused line did not overwrite it.
    GroundType type("kept", 10, 0.5f);
    EXPECT_FALSE(type.readLine(line));
    EXPECT_EQ(type.name().str(), "kept");
  }
}

TEST(GroundTypeListTest, LoadsInNameOrderDroppingBadLines) {
  TempDir dir;
  TempDir::write(dir.file("sol"),
                 "5.00000 70 Eau de mer\r\n"
                 "0.00100 15 Sol sec\r\n"
                 "\r\n"
                 "0.00100 99 Sol faux\r\n"
                 "0.00300 80 Eau douce\r\n"
                 "0.50000 10 Sol sec\r\n");
  GroundTypeList list(plat::SystemPath::fromText(dir.file("sol")));
  std::vector<std::string> names;
  for (const auto& entry : list.types()) {
    names.push_back(entry.first.str());
  }
  // Six lines leave three types: the blank line and the permittivity of 99 are dropped, and the
  // second "Sol sec" gives way to the first.
  EXPECT_EQ(names, (std::vector<std::string>{"Eau de mer", "Eau douce", "Sol sec"}));
  ASSERT_NE(list.find("Sol sec"), nullptr);
  EXPECT_EQ(list.find("Sol sec")->permittivity(), 15);  // the first of the two stays
  // Dropped lines do not make a load fail; it still returns 1.
  EXPECT_EQ(list.load(plat::SystemPath::fromText(dir.file("sol"))), 1);
  EXPECT_EQ(list.load(plat::SystemPath::fromText(dir.file("absent"))), -1);
  EXPECT_EQ(list.load(plat::SystemPath::fromText(dir.path())), -1);  // a directory
  EXPECT_EQ(list.count(), 3u);
}

}  // namespace
