// A page that takes drawing as shapes, text and pictures rather than as pixels: the
// paper of a printed page. Coordinates are device units (the pixels of the drawing
// context's image), which the page places on its paper; shapes are traced by the same
// cairo path code that turns them into pixels, so both agree on every shape.
#pragma once

#include "platform/DrawingTypes.h"

#include <cstdint>
#include <functional>
#include <vector>

struct _cairo;

namespace plat {

class Font;
class Image;

// How a shape is filled: one colour; hatch lines of the colour, one unit wide and 8
// apart from the origin, the page showing between them (hatch: a HatchStyle); or a tile
// of pixels repeated from the origin (pattern brushes), each pixel 0xAARRGGBB with an
// alpha of 0 (the page shows through) or 255.
struct Paint {
  ColorRef color = 0;
  int hatch = -1;
  int tileWidth = 0;
  int tileHeight = 0;
  std::vector<std::uint32_t> tile;
  Point origin;

  bool isTile() const {
    return tileWidth > 0 && tileHeight > 0 && tile.size() == std::size_t(tileWidth) * std::size_t(tileHeight);
  }
};

struct Stroke {
  enum Cap { kButtCap, kRoundCap, kSquareCap };
  enum Join { kMiterJoin, kRoundJoin, kBevelJoin };
  double width = 1;
  ColorRef color = 0;
  std::vector<double> dashes;  // on and off lengths; none: a solid line
  Cap cap = kButtCap;
  Join join = kMiterJoin;
};

// One character of a text at its place on the baseline.
struct PlacedGlyph {
  std::uint32_t codepoint = 0;  // a character (its Unicode code point)
  double x = 0;
  double y = 0;
};

class VectorPage {
 public:
  // Builds a path on the cairo context it is given, in device units.
  using Trace = std::function<void(_cairo*)>;

  virtual ~VectorPage() = default;
  // What is drawn from now on is clipped to every list of the clip, each the union of
  // its boxes; no list: the whole page.
  virtual void setClip(const std::vector<std::vector<Box>>& clip) = 0;
  // The inside of the traced outlines, by the winding or the even-odd rule.
  virtual void fill(const Trace& path, bool winding, const Paint& paint) = 0;
  virtual void stroke(const Trace& path, const Stroke& stroke) = 0;
  // Text in the font at its size in device units, turned as the font is; the page keeps
  // the characters so that the text can be searched and copied.
  virtual void text(const Font& font, const std::vector<PlacedGlyph>& glyphs, ColorRef color) = 0;
  // The part of the image with its corner at (x, y), one pixel per device unit. With
  // coverage (one byte per pixel of the part, row by row), 0 leaves the page as it is.
  virtual void image(const Image& pixels, const Box& part, int x, int y,
                     const std::vector<std::uint8_t>* coverage = nullptr) = 0;
};

}  // namespace plat
