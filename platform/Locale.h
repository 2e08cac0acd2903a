// The C library's locale, by category.
#pragma once

#include <string>

namespace plat {

enum class LocaleCategory { All, Collate, CharacterType, Monetary, Numeric, Time };

// Sets the locale of a category; false when the system does not know the name.
bool setLocale(LocaleCategory category, const std::string& name);
// The current locale name of a category (for All, the composite name).
std::string currentLocale(LocaleCategory category);

}  // namespace plat
