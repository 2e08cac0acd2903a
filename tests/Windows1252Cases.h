#pragma once
// The characters of the program's 8-bit texts, for every edge that converts them: the
// bytes Windows-1252 gives to letters and signs Latin-1 lacks, the five it leaves
// undefined (kept as the control characters of their own value), and a few of Latin-1.
#include <string>

struct Windows1252Case {
  unsigned char byte;
  char32_t character;
  const char* utf8;
};

inline const Windows1252Case kWindows1252Cases[] = {
    {0x41, U'A', "A"},                  // ASCII stays
    {0x80, U'\u20AC', "\xE2\x82\xAC"},  // the euro sign
    {0x81, U'\u0081', "\xC2\x81"},      // undefined: its own control character
    {0x82, U'\u201A', "\xE2\x80\x9A"},  // a low single quote
    {0x83, U'\u0192', "\xC6\x92"},      // f with a hook
    {0x85, U'\u2026', "\xE2\x80\xA6"},  // an ellipsis
    {0x8A, U'\u0160', "\xC5\xA0"},      // S with a caron
    {0x8C, U'\u0152', "\xC5\x92"},      // the OE ligature
    {0x8D, U'\u008D', "\xC2\x8D"},      // undefined
    {0x8E, U'\u017D', "\xC5\xBD"},      // Z with a caron
    {0x8F, U'\u008F', "\xC2\x8F"},      // undefined
    {0x90, U'\u0090', "\xC2\x90"},      // undefined
    {0x92, U'\u2019', "\xE2\x80\x99"},  // a right single quote
    {0x96, U'\u2013', "\xE2\x80\x93"},  // an en dash
    {0x97, U'\u2014', "\xE2\x80\x94"},  // an em dash
    {0x99, U'\u2122', "\xE2\x84\xA2"},  // the trade mark sign
    {0x9A, U'\u0161', "\xC5\xA1"},      // s with a caron
    {0x9C, U'\u0153', "\xC5\x93"},      // the oe ligature
    {0x9D, U'\u009D', "\xC2\x9D"},      // undefined
    {0x9F, U'\u0178', "\xC5\xB8"},      // Y with a diaeresis
    {0xA0, U'\u00A0', "\xC2\xA0"},      // Latin-1 from here on
    {0xE9, U'\u00E9', "\xC3\xA9"},      // e with an acute accent
    {0xFF, U'\u00FF', "\xC3\xBF"},      // y with a diaeresis
};

// The text of every byte from the first one on (1 leaves out NUL, for an edge that
// takes C strings), in order: each byte to UTF-8 and back is itself.
inline std::string everyByte(int first = 0) {
  std::string text;
  for (int byte = first; byte < 0x100; ++byte) text += char(byte);
  return text;
}
