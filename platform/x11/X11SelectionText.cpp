#include "platform/x11/X11SelectionText.h"

#include "platform/Text.h"

#include <optional>

namespace plat {

namespace {

constexpr char kStandIn = '?';

// Lines end with CR LF, whichever of LF or CR LF the other program wrote.
std::string withCarriageReturns(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n') out += '\r';
    out += text[i];
  }
  return out;
}

// A CR that ends a line goes: the other programs end lines with LF alone.
std::string withLineFeeds(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  return out;
}

}  // namespace

std::string X11SelectionText::toUtf8(const std::string& text) { return plat::toUtf8(withLineFeeds(text)); }

std::string X11SelectionText::toLatin1(const std::string& text) {
  std::string latin1;
  for (const char byte : withLineFeeds(text)) {
    const char32_t character = characterOf(static_cast<unsigned char>(byte));
    latin1 += character < 0x100 ? char(character) : kStandIn;
  }
  return latin1;
}

std::string X11SelectionText::fromUtf8(const std::string& selection) {
  return withCarriageReturns(fromUtf8Or(selection, kStandIn));
}

std::string X11SelectionText::fromLatin1(const std::string& selection) {
  std::string text;
  for (const char c : selection) {
    const std::optional<unsigned char> byte = byteOf(char32_t(static_cast<unsigned char>(c)));
    text += byte ? char(*byte) : kStandIn;
  }
  return withCarriageReturns(text);
}

}  // namespace plat
