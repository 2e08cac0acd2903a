// The program's clipboard text as the other programs of an X desktop exchange
// it in a selection, and back. The program's clipboard text has CR LF line ends
// and 8-bit characters; a selection's text has LF line ends and is either
// UTF-8 (UTF8_STRING) or Latin-1 (STRING, as the X conventions define it).
// Kept apart from Xlib so that each rule can be checked on its own.
#pragma once

#include <string>

namespace plat {

class X11SelectionText {
 public:
  // As UTF8_STRING: every character the program holds has a UTF-8 form.
  static std::string toUtf8(const std::string& text);
  // As STRING (a window's name too): a character with no Latin-1 form (the
  // Windows signs among 0x80-0x9F: the euro, the curly quotes, the oe
  // ligature...) becomes "?".
  static std::string toLatin1(const std::string& text);
  // A UTF8_STRING received (any bytes: a malformed sequence is a character
  // of its own). A character the program cannot hold becomes "?": a pasted
  // text keeps its length and shows where something was left out.
  static std::string fromUtf8(const std::string& selection);
  // A STRING received: each byte is the Latin-1 character of its value, held
  // as the program holds it, else "?".
  static std::string fromLatin1(const std::string& selection);
};

}  // namespace plat
