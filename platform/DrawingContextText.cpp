// Text in the current font, and block transfers between images.
#include "platform/DrawingContext.h"

#include "platform/DrawingContextPainter.h"
#include "platform/FontImpl.h"
#include "platform/Text.h"
#include "platform/VectorPage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat {

namespace {

// The characters of a text of the program (its length -1: up to its NUL).
std::vector<std::uint32_t> charactersOf(const char* text, int length) {
  // Every negative length counts as "up to the NUL", not just -1, and the cast below relies on a
  // length that is no longer negative.
  if (length < 0) length = int(std::strlen(text));
  std::vector<std::uint32_t> characters;
  characters.reserve(std::size_t(length));
  // The cast keeps bytes above 127 positive: 0xE9 reaches characterOf as 233, not as -23 where
  // char is signed.
  for (int i = 0; i < length; ++i) characters.push_back(characterOf(static_cast<unsigned char>(text[i])));
  return characters;
}

}  // namespace

bool DrawingContext::textOut(int x, int y, const char* text, int length) {
  if (text == nullptr) return false;
  return drawText(x, y, charactersOf(text, length), false);
}

// Unlike in textOut, the units go to drawText as they stand, without characterOf; a negative
// length means up to the zero unit.
bool DrawingContext::wideTextOut(int x, int y, const std::uint16_t* chars, int length) {
  if (chars == nullptr) return false;
  if (length < 0) {
    length = 0;
    while (chars[length]) ++length;
  }
  return drawText(x, y, std::vector<std::uint32_t>(chars, chars + length), false);
}

bool DrawingContext::greyTextOut(int x, int y, const char* text, int length) {
  if (text == nullptr) return false;
  return drawText(x, y, charactersOf(text, length), true);
}

bool DrawingContext::drawText(int x, int y, const std::vector<std::uint32_t>& text, bool grey) {
  // The copied pointer keeps the font alive for the whole call, since m may refer into it.
  std::shared_ptr<const Font> font = state_.font;
  if (!font) font = Font::stock(kSystemFont);
  if (!font) return false;
  const FontMetrics& m = font->metrics();
  // The same advances place the glyphs in the image and on paper, and their sum drives alignment,
  // background and underline.
  std::vector<int> advances;
  int width = 0;
  for (std::uint32_t c : text) {
    advances.push_back(font->advance(c));
    width += advances.back();
  }
  double angle = font->request().escapementTenthsDeg * M_PI / 1800.0;
  // The unit step along the text, with y growing downwards: 900 tenths of a degree give (0, -1),
  // text running up.
  double ux = std::cos(angle), uy = -std::sin(angle);
  int align = state_.textAlign;
  // The fields are compared whole because centre (6) contains the bit of right (2), and baseline
  // (24) that of bottom (8). The lift is the way from the point down to the baseline: the ascent
  // for top alignment, minus the descent for bottom.
  double shift = (align & 6) == kTextAlignCenter ? width / 2 : (align & 6) == kTextAlignRight ? width : 0;
  int vertical = align & 24;
  double lift = vertical == kTextAlignBaseline ? 0 : vertical == kTextAlignBottom ? -m.descent : m.ascent;
  // Start of the baseline: the point moved back along the text and down to it.
  double bx = x - shift * ux - lift * uy, by = y - shift * uy + lift * ux;
  // The ink of upright text stays near its cell; turned text may go anywhere
  // within its length around the start.
  int margin = m.height + 4;
  Box box{int(std::floor(bx)) - margin, int(std::floor(by)) - m.ascent - margin, int(std::ceil(bx)) + width + margin,
          int(std::ceil(by)) + m.descent + margin};
  if (angle != 0) {
    int extent = width + m.height + 4;
    box = Box{int(std::floor(bx)) - extent, int(std::floor(by)) - extent, int(std::ceil(bx)) + extent + 1,
              int(std::ceil(by)) + extent + 1};
  }
  box = drawable(box);
  Painter painter(*this);
  // The background fills the cell from ascent to descent and must come before the ink, which it
  // would otherwise cover. Turned text gets none.
  if (state_.backgroundMode == kOpaque && angle == 0) {
    int left = int(std::lround(bx));
    int base = int(std::lround(by));
    fillBox(Box{left, base - m.ascent, left + width, base + m.descent}, Brush::solid(state_.backgroundColor));
  }
  Coverage ink = Coverage::fromPath(
      box,
      [&](cairo_t* cr) {
        cairo_set_scaled_font(cr, font->impl()->scaled);
        std::vector<cairo_glyph_t> glyphs;
        double pen = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
          unsigned long index = font->impl()->glyphOf(text[i]);
          // Each glyph is rounded to a whole pixel from the unrounded start, so rounding errors do
          // not add up along turned text.
          glyphs.push_back(cairo_glyph_t{index, std::round(bx + pen * ux), std::round(by + pen * uy)});
          pen += advances[i];
        }
        cairo_glyph_path(cr, glyphs.data(), int(glyphs.size()));
        if (m.underline && width > 0) {
          // The underline is a closed rectangle that follows the text's direction. A pixel height
          // of 30 gives a thickness of 2; at 11 the division gives 0 and max keeps one pixel.
          int thickness = std::max(1, font->request().pixelHeight / 12);
          cairo_move_to(cr, std::round(bx), std::round(by) + 1);
          cairo_rel_line_to(cr, width * ux, width * uy);
          cairo_rel_line_to(cr, -uy * thickness, ux * thickness);
          cairo_rel_line_to(cr, -width * ux, -width * uy);
          cairo_close_path(cr);
        }
      },
      true, true);
  if (grey) {
    // Clearing the pixels with an odd coordinate sum leaves a checkerboard: (3, 4) goes, (3, 5)
    // stays.
    for (int py = ink.box().top; py < ink.box().bottom; ++py)
      for (int px = ink.box().left; px < ink.box().right; ++px)
        if ((px + py) & 1) ink.set(px, py, 0);
  }
  ColorRef color = state_.textColor;
  painter.paint(
      ink,
      [color](int, int, ColorRef& out) {
        out = color;
        return true;
      },
      true, kR2CopyPen);
  if (paper_) {
    sendClip();
    // Greyed text is a pattern of pixels, which only pixels can say.
    if (grey)
      paperPixels(box);
    else
      paperGlyphs(text, advances, bx, by, ux, uy, m.underline);
  }
  return true;
}

// Equal sizes on both sides give a scale of 1, and equal signs cancel out, so nothing is stretched
// or mirrored.
bool DrawingContext::bitBlt(int x, int y, int width, int height, const Image& source, int sx, int sy,
                            std::uint32_t rop3) {
  return stretchBlt(x, y, width, height, source, sx, sy, width, height, rop3);
}

bool DrawingContext::stretchBlt(int x, int y, int width, int height, const Image& source, int sx, int sy,
                                int sourceWidth, int sourceHeight, std::uint32_t rop3) {
  // Without this test a zero source size would make each target pixel read the single column or
  // row at the source's start.
  if (width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0) return true;
  rasterBlt(x, y, width, height, source, sx, sy, sourceWidth, sourceHeight, rop3);
  if (paper_) {
    // What the transfer left in the image, whatever its raster operation.
    sendClip();
    // A negative size runs back from the start pixel, which stays included: x 10 with width -3
    // covers columns 8 to 10. rasterBlt works out the same box, and the two must agree.
    int left = width < 0 ? x + width + 1 : x, top = height < 0 ? y + height + 1 : y;
    paperPixels(Box{left, top, left + std::abs(width), top + std::abs(height)});
  }
  return true;
}

bool DrawingContext::maskedBlt(int x, int y, int width, int height, const Image& source, const Image& mask, int sx,
                               int sy) {
  if (width <= 0 || height <= 0) return true;
  // The source inverted into the target, the mask's white keeping the target, and the
  // source inverted back: the source's pixels where the mask is black.
  ColorRef text = setTextColor(rgb(0, 0, 0));
  // With these colours rasterBlt turns a monochrome mask's clear pixels black and its set pixels
  // white on a colour target, as the middle pass needs.
  ColorRef back = setBackgroundColor(rgb(255, 255, 255));
  rasterBlt(x, y, width, height, source, sx, sy, width, height, kSrcInvert);
  // With target 0x0F and source 0x33 the first pass gives 0x3C. A white mask keeps that and the
  // last pass restores 0x0F; a black mask leaves 0, which becomes 0x33.
  rasterBlt(x, y, width, height, mask, sx, sy, width, height, kSrcAnd);
  rasterBlt(x, y, width, height, source, sx, sy, width, height, kSrcInvert);
  setTextColor(text);
  setBackgroundColor(back);
  if (paper_) {
    sendClip();
    std::vector<std::uint8_t> coverage(std::size_t(width) * std::size_t(height), 0);
    // A pixel outside the mask stays uncovered, just as rasterBlt skips it in the middle pass, so
    // paper and image agree.
    for (int j = 0; j < height; ++j)
      for (int i = 0; i < width; ++i)
        if (mask.contains(sx + i, sy + j) && (mask.word(sx + i, sy + j) & kWordMask) == 0)
          coverage[std::size_t(j) * std::size_t(width) + i] = 255;
    paper_->image(source, Box{sx, sy, sx + width, sy + height}, x + origin_.x, y + origin_.y, &coverage);
  }
  return true;
}

bool DrawingContext::rasterBlt(int x, int y, int width, int height, const Image& source, int sx, int sy,
                               int sourceWidth, int sourceHeight, std::uint32_t rop3) {
  // A source that is the target itself is read from a copy (scrolling).
  Image copy(0, 0);
  const Image* from = &source;
  if (&source == target_) {
    // The target itself (scrolling): read from a copy, in window coordinates.
    copy = source;
    from = &copy;
    sx += origin_.x;
    sy += origin_.y;
  }
  // Only differing signs mirror an axis; two negative sizes run backwards together and keep the
  // picture's direction.
  bool mirrorX = (width < 0) != (sourceWidth < 0), mirrorY = (height < 0) != (sourceHeight < 0);
  int dw = std::abs(width), dh = std::abs(height);
  int left = width < 0 ? x + width + 1 : x, top = height < 0 ? y + height + 1 : y;
  int sw = std::abs(sourceWidth), sh = std::abs(sourceHeight);
  int sLeft = sourceWidth < 0 ? sx + sourceWidth + 1 : sx, sTop = sourceHeight < 0 ? sy + sourceHeight + 1 : sy;
  Painter painter(*this);
  Painter::Source pattern = painter.brushSource(state_.brush);
  // The background colour is needed in two forms: here to compare with a colour source's words,
  // and below as a word the target can store.
  std::uint32_t sourceBack = Image(1, 1).toWord(state_.backgroundColor);
  std::uint32_t textWord = target_->toWord(state_.textColor);
  std::uint32_t backOnTarget = target_->toWord(state_.backgroundColor);
  SetPixels set(*target_);
  for (int j = 0; j < dh; ++j) {
    int ty = top + j;
    // Nearest pixel by truncation: 3 source rows over 6 target rows read 0, 0, 1, 1, 2, 2, and
    // mirrored 2, 2, 1, 1, 0, 0. The product is taken in 64 bits so that large sizes do not
    // overflow.
    int fy = int((long long)(mirrorY ? dh - 1 - j : j) * sh / dh) + sTop;
    for (int i = 0; i < dw; ++i) {
      int tx = left + i;
      if (!clipContains(tx, ty)) continue;
      int fx = int((long long)(mirrorX ? dw - 1 - i : i) * sw / dw) + sLeft;
      // Where the source has no pixel the target keeps its own, even for operations that ignore
      // the source.
      if (!from->contains(fx, fy)) continue;
      std::uint32_t s = from->word(fx, fy);
      // Between monochrome and colour the source word is converted first, so that the raster
      // operation combines words of the target's kind.
      if (from->isMonochrome() && !target_->isMonochrome()) {
        s = s ? backOnTarget : textWord;
      } else if (!from->isMonochrome() && target_->isMonochrome()) {
        s = s == sourceBack ? kWordMask : 0;
      }
      ColorRef p = 0;
      std::uint32_t pw = pattern(tx, ty, p) ? target_->toWord(p) : 0;
      std::uint32_t& d = target_->word(tx + origin_.x, ty + origin_.y);
      // d refers to the target's own word, so the operation sees the old pixel before replacing
      // it. Where the brush gives no colour, the pattern operand is 0.
      d = applyRop3(rop3, pw, s, d);
      set.add(tx + origin_.x, ty + origin_.y);
    }
  }
  return true;
}

}  // namespace plat
