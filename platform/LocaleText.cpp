#include "platform/LocaleText.h"

#include "platform/Text.h"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <cstring>

namespace plat {

namespace {

// The text in UTF-8, from the encoding named; a byte the encoding does not know becomes
// U+FFFD. Nothing when the C library has no converter from that encoding.
bool toUtf8From(const char* encoding, const std::string& text, std::string& utf8) {
  iconv_t converter = iconv_open("UTF-8", encoding);
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  std::string in = text;
  char* from = in.data();
  std::size_t left = in.size();
  char buffer[256];
  while (left > 0) {
    char* to = buffer;
    std::size_t room = sizeof buffer;
    const std::size_t done = iconv(converter, &from, &left, &to, &room);
    utf8.append(buffer, std::size_t(to - buffer));
    if (done == std::size_t(-1) && errno != E2BIG) {
      // A byte the encoding does not know, or a sequence cut short: a stand-in for it.
      appendUtf8(utf8, 0xFFFD);
      ++from;
      --left;
    }
  }
  iconv_close(converter);
  return true;
}

}  // namespace

std::string fromLocaleText(const std::string& text) {
  std::string utf8;
  if (!toUtf8From(nl_langinfo(CODESET), text, utf8)) utf8 = text;
  return fromUtf8Or(utf8, '?');
}

std::string systemErrorText(int errorNumber) { return fromLocaleText(std::strerror(errorNumber)); }

}  // namespace plat
