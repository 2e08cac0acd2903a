#pragma once
// A check run once with the C library reading numbers as in C and once as in the users'
// French locale (a decimal comma), the program's own locale put back afterwards. A locale
// the machine lacks is a failure: the build generates the French one.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

template <typename Check>
void inEachNumericLocale(Check check) {
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  for (const char* locale : {"C", "fr_FR.UTF-8"}) {
    SCOPED_TRACE(locale);
    if (std::setlocale(LC_NUMERIC, locale) == nullptr) {
      ADD_FAILURE() << "the locale " << locale << " is missing (the build generates it)";
      continue;
    }
    check();
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
}
