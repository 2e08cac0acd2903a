/*
 * Turns a locale category into the C library's constant and sets or asks for its locale through
 * setlocale, whose setting the whole process shares.
 */
#include "platform/Locale.h"

#include <clocale>

namespace plat {
namespace {

int categoryCode(LocaleCategory category) {
  switch (category) {
    case LocaleCategory::Collate:
      return LC_COLLATE;
    case LocaleCategory::CharacterType:
      return LC_CTYPE;
    case LocaleCategory::Monetary:
      return LC_MONETARY;
    case LocaleCategory::Numeric:
      return LC_NUMERIC;
    case LocaleCategory::Time:
      return LC_TIME;
    case LocaleCategory::All:
      break;
  }
  return LC_ALL;
}

}  // namespace

bool setLocale(LocaleCategory category, const std::string& name) {
  return std::setlocale(categoryCode(category), name.c_str()) != nullptr;
}

std::string currentLocale(LocaleCategory category) {
  // A null name makes setlocale report the current locale and change nothing.
  const char* name = std::setlocale(categoryCode(category), nullptr);
  return name ? name : "C";
}

}  // namespace plat
