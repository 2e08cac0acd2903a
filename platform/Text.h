// Small text helpers the platform layer shares, and the one codec between the
// program's texts and the system's.
//
// The program's texts are 8-bit: each byte is one character of Windows-1252 (Latin-1
// with letters and signs such as the euro sign, "\x8C" and "\x9C" in 0x80-0x9F). The
// five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// control characters of the same value, so that every byte has a character and back.
// Every edge where a text meets the system (fonts, window titles, the PDF, the
// keyboard, file names, the system's messages) converts with these functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace plat {

// The character (Unicode code point) a byte of the program's text stands for.
char32_t characterOf(unsigned char byte);

// The byte that stands for a character, or none when the program's texts cannot hold it.
std::optional<unsigned char> byteOf(char32_t character);

// A text of the program in UTF-8.
std::string toUtf8(const std::string& text);

// UTF-8 as a text of the program, exactly: none when the bytes are not UTF-8 or a
// character has no byte.
std::optional<std::string> fromUtf8(const std::string& utf8);

// UTF-8 as a text of the program, each character that has no byte (and each byte
// that starts no UTF-8 character) given as the stand-in.
std::string fromUtf8Or(const std::string& utf8, char standIn);

// Whether the bytes are well-formed UTF-8 throughout (ASCII alone is).
bool isUtf8(const std::string& bytes);

// Appends the UTF-8 bytes of one character.
void appendUtf8(std::string& out, std::uint32_t codepoint);

// The characters of UTF-8 text. A byte that starts no well-formed sequence
// (a stray continuation, a cut or overlong sequence, a surrogate) counts as
// one character U+FFFD, which the program's texts cannot hold either.
std::u32string decodeUtf8(const std::string& text);

// The byte-order mark an editor may put before the first line of a UTF-8 file: no part
// of the line, so readers of such files skip it (and a write-back keeps it).
constexpr const char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";
// Its length when text starts with it, else 0.
std::size_t utf8ByteOrderMarkLength(const std::string& text);

// Whether two texts are equal once ASCII letters are put in one case.
bool equalIgnoringCase(const std::string& a, const std::string& b);

// Whether a byte of the program's text is a character one can type: not a control
// code (of either half, nor one of the five bytes Windows-1252 leaves undefined), not DEL.
bool isPrintableByte(int code);

}  // namespace plat
