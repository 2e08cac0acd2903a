// Texts the C library writes in the user's locale (its messages, such as the reasons
// strerror gives), as texts of the program.
#pragma once

#include <string>

namespace plat {

// A text in the encoding of the current locale (LC_CTYPE), as a text of the program
// (Text.h): each character it cannot hold, or each byte the encoding does not know,
// becomes "?".
std::string fromLocaleText(const std::string& text);

// The reason the C library gives for an error number, in the user's language, as a text
// of the program.
std::string systemErrorText(int errorNumber);

}  // namespace plat
