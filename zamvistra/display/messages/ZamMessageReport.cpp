/*
 * Builds the finished text of an error or warning and passes it to the error handler as the
 * argument of a plain "%s". Both entry points go through compose, which has textConversions check
 * the translated format and then fills it in by hand. No printf-style call reads the translated
 * text as a format.
 */
#include "zamvistra/display/messages/ZamMessageReport.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"

#include <cstring>
#include <string>

namespace {

// The number of "%s" in the format ("%%" is a percent sign); -1 when it
// holds any other conversion.
int textConversions(const char* format) {
  int count = 0;
  // The step of 2 skips both characters of a conversion, so "100%% of %s" counts 1. A lone % at
  // the end returns -1 before the step could pass the terminator.
  for (const char* p = std::strchr(format, '%'); p != nullptr; p = std::strchr(p + 2, '%')) {
    if (p[1] == 's')
      ++count;
    else if (p[1] != '%')
      return -1;
  }
  return count;
}

std::string compose(ZamDisplay* display, const char* key, const char* english, const char* first, const char* second) {
  const char* arguments[] = {first, second};
  // A second text counts only along with a first.
  int given = (first != nullptr) + (second != nullptr && first != nullptr);
  const char* format = ZamDisplay::translate(display, key, english);
  if (textConversions(format) != given) format = english;
  std::string text;
  int next = 0;
  for (const char* p = format; *p != '\0'; ++p) {
    if (p[0] == '%' && p[1] == 's' && next < given) {
      text += arguments[next++];
      ++p;
    } else if (p[0] == '%' && p[1] == '%') {
      text += '%';
      ++p;
    } else {
      text += *p;
    }
  }
  return text;
}

}  // namespace

void ZamReportError(ZamDisplay* display, const char* key, const char* english, const char* first, const char* second) {
  ZamError("%s", compose(display, key, english, first, second).c_str());
}

void ZamReportWarning(ZamDisplay* display, const char* key, const char* english, const char* first,
                      const char* second) {
  ZamWarning("%s", compose(display, key, english, first, second).c_str());
}
