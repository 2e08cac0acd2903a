// File names that the program's 8-bit texts cannot spell, or spell only through
// Windows-1252, each beside its look-alike: the name that an inexact conversion made of it
// (a Latin-1 byte read as UTF-8's own, a character cut to its low byte, a character turned
// into "?"). The program must reach each named file, or refuse it by name, and never the
// look-alike.
#pragma once

#include <string>
#include <vector>

struct LookAlikeName {
  const char* what;
  std::string name;       // the system's bytes of the file
  std::string lookAlike;  // the system's bytes of the other file
  // The program's text that names the file exactly, when there is one; null otherwise.
  const char* text;
};

inline const std::vector<LookAlikeName>& lookAlikeNames() {
  static const std::vector<LookAlikeName> names = {
      {"a Latin-1 byte, no UTF-8", "N\xEEmes.lsn", "N\xC3\xAEmes.lsn", nullptr},
      {"two UTF-8 bytes beyond Windows-1252 (L with stroke)", "\xC5\x81odz.lsn", "Aodz.lsn", nullptr},
      {"three UTF-8 bytes (a CJK ideograph)", "\xE6\x9D\xB1.lsn", "?.lsn", nullptr},
      {"four UTF-8 bytes (an emoji)", "smile\xF0\x9F\x98\x80.lsn", "smile?.lsn", nullptr},
      {"a Windows-1252 letter (oe ligature)", "c\xC5\x93ur.lsn", "cSur.lsn", "c\x9Cur.lsn"},
      {"the Euro sign of Windows-1252", "prix\xE2\x82\xAC.lsn", "prix?.lsn", "prix\x80.lsn"},
  };
  return names;
}

// Directory names the same way: a folder the program is installed in, a home directory.
inline const std::vector<LookAlikeName>& lookAlikeDirectories() {
  static const std::vector<LookAlikeName> names = {
      {"UTF-8 OE ligature of Windows-1252", "\xC5\x92uvres", "Ruvres", "\x8Cuvres"},
      {"a Cyrillic name", "\xD0\x94\xD0\xBE\xD0\xBC", "\x14\x3E\x3C", nullptr},
      {"a Latin-1 byte, no UTF-8", "N\xEEmes", "N\xC3\xAEmes", nullptr},
  };
  return names;
}
