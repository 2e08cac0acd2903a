#include "GUI/common/FittedText.h"

#include "zamvistra/display/resources/ZamFont.h"

namespace {

// Longer texts are cut before they are measured: no place of a panel holds that many.
constexpr std::size_t kLongestMeasured = 256;

}  // namespace

std::string fittedText(ZamFont* font, const std::string& text, int room) {
  if (font == nullptr) return text;
  std::string shown = text.substr(0, kLongestMeasured);
  if (shown.size() == text.size() && font->stringWidth(shown.c_str()) <= room) return shown;
  while (!shown.empty() && font->stringWidth((shown + "...").c_str()) > room) shown.pop_back();
  return shown + "...";
}
