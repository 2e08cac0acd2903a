// Small text helpers the platform layer shares.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// Appends the UTF-8 bytes of one character below U+10000 (every Latin-1 byte
// is such a character).
void appendUtf8(std::string& out, std::uint32_t codepoint);

// The characters of UTF-8 text. A byte that starts no well-formed sequence
// (a stray continuation, a cut or overlong sequence, a surrogate) counts as
// one character U+FFFD, which is no Latin-1 character either.
std::u32string decodeUtf8(const std::string& text);

// Whether two texts are equal once ASCII letters are put in one case.
bool equalIgnoringCase(const std::string& a, const std::string& b);

// Whether a Latin-1 code is a character one can type (not a control code of
// either half, not DEL).
inline bool isPrintableLatin1(int code) {
  return code >= 0x20 && code != 0x7F && (code < 0x80 || code >= 0xA0) && code < 256;
}

}  // namespace plat
