// Inside the platform layer only: the cairo side of a font.
#pragma once

#include "platform/Font.h"

#include <cairo.h>

namespace plat {

struct Font::Impl {
  cairo_font_face_t* face = nullptr;
  cairo_scaled_font_t* scaled = nullptr;
  unsigned long latinGlyphs[256] = {};
  bool glyphKnown[256] = {};
  int latinAdvances[256] = {};

  ~Impl();
  unsigned long glyphOf(std::uint32_t codepoint) const;
  int advanceOf(unsigned long glyph) const;
};

}  // namespace plat
