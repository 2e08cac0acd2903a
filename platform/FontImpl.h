// Inside the platform layer only: the cairo side of a font.
#pragma once

#include "platform/Font.h"

#include <cairo.h>

namespace plat {

struct Font::Impl {
  cairo_font_face_t* face = nullptr;
  cairo_scaled_font_t* scaled = nullptr;
  // The glyph and advance of the character of each byte of the program's texts.
  unsigned long byteGlyphs[256] = {};
  bool glyphKnown[256] = {};
  int byteAdvances[256] = {};

  ~Impl();
  unsigned long glyphOf(std::uint32_t codepoint) const;
  int advanceOf(unsigned long glyph) const;
};

}  // namespace plat
