#include "model/KernelField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// One decimal in four columns, as wide as it is written; no decimal in three columns, written
// two wide.
constexpr KernelField kTenthsField{"dixi\xE8mes", 1, 4, 4};
constexpr KernelField kWiderColumnsField{"entier", 0, 2, 3};

// Each field's widest values fit and one step past them does not, on both signs; a value
// rounded up to one more digit is past; no value that is not a number fits.
TEST(KernelFieldTest, AValueFitsWhenItsTextHasNoMoreCharactersThanTheColumns) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const struct {
    const KernelField& field;
    double value;
    const char* text;
    bool fits;
  } cases[] = {
      {kTenthsField, 99.9, "99.9", true},        {kTenthsField, 100.0, "100.0", false},
      {kTenthsField, 99.94, "99.9", true},       {kTenthsField, 99.96, "100.0", false},
      {kTenthsField, -9.9, "-9.9", true},        {kTenthsField, -10.0, "-10.0", false},
      {kTenthsField, 0.0, " 0.0", true},         {kWiderColumnsField, 999, "999", true},
      {kWiderColumnsField, 1000, "1000", false}, {kWiderColumnsField, -99, "-99", true},
      {kWiderColumnsField, -100, "-100", false}, {kWiderColumnsField, 7, " 7", true},
      {kTenthsField, nan, nullptr, false},       {kTenthsField, inf, nullptr, false},
      {kTenthsField, -inf, nullptr, false},      {kWiderColumnsField, nan, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field.name) + " " + std::to_string(c.value));
    if (c.text != nullptr) {
      EXPECT_EQ(c.text, kernelFieldText(c.field, c.value));
    }
    EXPECT_EQ(c.fits, fitsKernelField(c.field, c.value));
    KernelFieldCheck check;
    const std::string written = check(c.field, c.value);
    EXPECT_EQ(c.fits, check.fits());
    if (c.fits) {
      EXPECT_EQ(c.text, written);
      EXPECT_EQ("", check.refusal());
    } else {
      EXPECT_EQ(std::string(std::size_t(c.field.columns), '*'), written);
    }
  }
}

// The refusal names the first value refused, as written without its aligning blanks, and the
// field's columns; values that fit after it, or are refused after it, leave it as it is.
TEST(KernelFieldTest, TheCheckKeepsTheFirstRefusal) {
  KernelFieldCheck check;
  EXPECT_EQ("12", check(kWiderColumnsField, 12));
  EXPECT_TRUE(check.fits());
  EXPECT_EQ("***", check(kWiderColumnsField, -100));
  const std::string first =
      "Valeur trop large pour l'entr\xE9"
      "e du noyau : entier -100 (3 caract\xE8res au plus)";
  EXPECT_EQ(first, check.refusal());
  EXPECT_EQ("****", check(kTenthsField, 100.0));
  EXPECT_EQ(" 5.0", check(kTenthsField, 5.0));
  EXPECT_FALSE(check.fits());
  EXPECT_EQ(first, check.refusal());

  KernelFieldCheck notANumber;
  notANumber(kTenthsField, std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(
      "Valeur trop large pour l'entr\xE9"
      "e du noyau : dixi\xE8mes nan (4 caract\xE8res au plus)",
      notANumber.refusal());
}

}  // namespace
