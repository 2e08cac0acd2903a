/*
 * Replaces each "%s" with the next argument. Null arguments add nothing, surplus "%s" stays as
 * written, and null text gives an empty string.
 */
#include "zamvistra/display/internal/ZamFillMessage.h"

std::string ZamFillMessage(const char* text, std::initializer_list<const char*> arguments) {
  std::string out;
  if (text == nullptr) return out;
  auto next = arguments.begin();
  for (const char* p = text; *p; ++p) {
    if (p[0] == '%' && p[1] == 's' && next != arguments.end()) {
      out += *next ? *next : "";
      ++next;
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}
