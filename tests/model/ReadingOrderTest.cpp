#include "model/ReadingOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>
#include <vector>

namespace {

// Sorted as a French reader looks them up: accents and case count only between names
// otherwise alike, unaccented first, then lower case first.
const std::vector<std::string> kExpected = {
    "Aesir",
    "\xE6sir",
    "\xC0ger",
    "Ain",
    "A\xEFn Sefra",
    "\xC5rhus",
    "B\xE2le",
    "B\xE2le-Campagne",
    "Berne",
    "cote",
    "Cote",
    "cot\xE9",
    "c\xF4te",
    "C\xF4te",
    "Ecully",
    "\xE9"
    "cully",
    "\xC9"
    "cully",
    "\xC9vry",
    "Eybens",
    "N\xEEmes",
    "Noum\xE9"
    "a",
    "Oeuilly",
    "\x9C"
    "uilly",
    "\x8C"
    "uilly",
    "Orl\xE9"
    "ans",
    "Oyonnax",
    "Saint-Denis",
    "Saint-\xC9tienne",
    "Sainte-Foy",
    "Strasse",
    "Stra\xDF"
    "e",
    "Zurich",
};

std::vector<std::string> sortedForReading(std::vector<std::string> names) {
  std::sort(names.begin(), names.end(), readsBefore);
  return names;
}

TEST(ReadingOrderTest, NamesComeInTheOrderAFrenchReaderExpectsWhateverTheLocale) {
  std::vector<std::string> shuffled(kExpected.rbegin(), kExpected.rend());
  std::rotate(shuffled.begin(), shuffled.begin() + 11, shuffled.end());
  const std::string before = std::setlocale(LC_ALL, nullptr);
  for (const char* locale : {"C", "fr_FR.UTF-8", "fr_FR.ISO-8859-1"}) {
    SCOPED_TRACE(locale);
    // A locale the machine lacks leaves the one in force.
    std::setlocale(LC_ALL, locale);
    EXPECT_EQ(kExpected, sortedForReading(shuffled));
  }
  std::setlocale(LC_ALL, before.c_str());
}

// Different names never tie, so that a list has one order only; a name is not before
// itself.
TEST(ReadingOrderTest, OnlyTheSameBytesTie) {
  for (const std::string& name : kExpected) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(readsBefore(name, name));
    for (const std::string& other : kExpected) {
      if (other != name) {
        EXPECT_NE(readsBefore(name, other), readsBefore(other, name)) << other;
      }
    }
  }
}

// A station's name orders it first, its country only among stations of one name.
TEST(ReadingOrderTest, ASecondTextOrdersOnlyNamesThatAreTheSame) {
  EXPECT_LT(readingKey("Lima", "P\xE9rou"), readingKey("Limassol", "Chypre"));
  EXPECT_LT(readingKey("Lima", ""), readingKey("Lima", "P\xE9rou"));
  EXPECT_LT(readingKey("Lima", "P\xE9rou"), readingKey("Lima", "Portugal"));
}

}  // namespace
