// The widths of a text field's characters in its font, kept as running sums:
// the width of any run of characters is the difference of two sums, so that
// placing the cursor, scrolling and drawing cost the same whatever the
// length of the text. The sums are made again only from the first changed
// character, or whole for another font. A font's widths are sums of
// whole-pixel advances, one per character, which is what makes this exact.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ZamFont;
namespace plat {
class Font;
}

class ZamTextWidths {
 public:
  // The text changed from this character on.
  void changedFrom(int index);
  // Brings the sums up to date with the text in the font (none: no width).
  void update(const ZamFont* font, const std::string& text);
  // The width from character from to character to, negative when to comes
  // first; both within the text of the last update.
  std::int64_t between(int from, int to) const { return sums_[std::size_t(to)] - sums_[std::size_t(from)]; }

 private:
  void measureFont(const ZamFont* font);

  // The font measured, held so that no other font can take its place and
  // pass for it.
  std::shared_ptr<plat::Font> font_;
  bool fontMeasured_ = false;
  int advances_[256] = {};
  // sums_[i]: the width of the first i characters; those up to valid_ hold.
  std::vector<std::int64_t> sums_ = {0};
  std::size_t valid_ = 0;
};
