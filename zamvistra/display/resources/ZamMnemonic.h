// Label mnemonics: the character after the first "^" of a label; a
// backslash before a caret makes it a literal caret.
#pragma once

#include <string>

// The mnemonic character, 0 when none (or for a none label).
char ZamGetMnemonic(const char* label);
// The label without the marker (and without the backslash of an escaped
// caret); the position of the mnemonic in it, -1 when none.
std::string ZamStripMnemonic(const char* label, int* position);
