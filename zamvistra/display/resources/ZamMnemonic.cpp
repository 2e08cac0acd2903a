/*
 * Scans a label byte by byte for carets, either to fetch the mnemonic or to build the shown text.
 */
#include "zamvistra/display/resources/ZamMnemonic.h"

char ZamGetMnemonic(const char* label) {
  if (label == nullptr) return 0;
  for (const char* p = label; *p; ++p) {
    if (p[0] == '\\' && p[1] == '^') {
      ++p;
      continue;
    }
    if (*p == '^') return p[1];
  }
  return 0;
}

std::string ZamStripMnemonic(const char* label, int* position) {
  std::string out;
  int found = -1;
  if (label != nullptr) {
    for (const char* p = label; *p; ++p) {
      if (p[0] == '\\' && p[1] == '^') {
        out += '^';
        ++p;
        continue;
      }
      // A final caret is dropped without a position; carets after the mnemonic stay, so "^A^B"
      // gives "A^B" and position 0.
      if (*p == '^' && found < 0) {
        if (p[1] != 0) found = int(out.size());
        continue;
      }
      out += *p;
    }
  }
  if (position) *position = found;
  return out;
}
