// Small text helpers the platform layer shares.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// Appends the UTF-8 bytes of one character below U+10000 (every Latin-1 byte
// is such a character).
void appendUtf8(std::string& out, std::uint32_t codepoint);

// Whether two texts are equal once ASCII letters are put in one case.
bool equalIgnoringCase(const std::string& a, const std::string& b);

}  // namespace plat
