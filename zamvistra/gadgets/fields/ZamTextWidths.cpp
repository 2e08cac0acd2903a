/*
 * Texts are not compared, so changedFrom must report an edit before the next update, or old widths
 * stay. A different font handle measures all byte values again and discards every sum.
 */
#include "zamvistra/gadgets/fields/ZamTextWidths.h"

#include "zamvistra/display/resources/ZamFont.h"

#include <algorithm>

void ZamTextWidths::changedFrom(int index) { valid_ = std::min(valid_, std::size_t(std::max(index, 0))); }

void ZamTextWidths::measureFont(const ZamFont* font) {
  font_ = font != nullptr ? font->handle() : nullptr;
  for (int byte = 0; byte < 256; ++byte) {
    const char c = char(byte);
    advances_[byte] = font != nullptr ? font->stringWidth(&c, 1) : 0;
  }
  fontMeasured_ = true;
  valid_ = 0;
}

void ZamTextWidths::update(const ZamFont* font, const std::string& text) {
  if (!fontMeasured_ || font_ != (font != nullptr ? font->handle() : nullptr)) measureFont(font);
  sums_.resize(text.size() + 1);
  // Each sum builds on the one before: with valid_ 3 and five characters, only sums 4 and 5 are
  // made.
  for (std::size_t i = std::min(valid_, text.size()); i < text.size(); ++i)
    sums_[i + 1] = sums_[i] + advances_[static_cast<unsigned char>(text[i])];
  valid_ = text.size();
}
