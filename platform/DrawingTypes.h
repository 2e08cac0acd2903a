// Values shared by the drawing side of the platform layer. Colour values,
// raster operations, pen styles and alignments keep the numbers the toolkit's
// own code switches on.
#pragma once

#include <cstdint>

namespace plat {

// A colour value: red in bits 0-7, green in 8-15, blue in 16-23.
using ColorRef = std::uint32_t;
constexpr ColorRef rgb(int r, int g, int b) {
  return ColorRef(r & 255) | (ColorRef(g & 255) << 8) | (ColorRef(b & 255) << 16);
}
constexpr int redOf(ColorRef c) { return c & 255; }
constexpr int greenOf(ColorRef c) { return (c >> 8) & 255; }
constexpr int blueOf(ColorRef c) { return (c >> 16) & 255; }
// The colour as an opaque 0xAARRGGBB word, the order of cairo's image pixels.
constexpr std::uint32_t opaqueArgb(ColorRef color) {
  return 0xFF000000u | std::uint32_t(redOf(color)) << 16 | std::uint32_t(greenOf(color)) << 8 | blueOf(color);
}

struct Point {
  int x = 0;
  int y = 0;
};

// Left, top, right and bottom; right and bottom lie outside.
struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool isEmpty() const { return right <= left || bottom <= top; }
};

// Raster operations of lines and fills (pen P, destination D).
enum RasterOp2 : int {
  kR2Black = 1,
  kR2NotMergePen = 2,
  kR2MaskNotPen = 3,
  kR2NotCopyPen = 4,
  kR2MaskPenNot = 5,
  kR2Not = 6,
  kR2XorPen = 7,
  kR2NotMaskPen = 8,
  kR2MaskPen = 9,
  kR2NotXorPen = 10,
  kR2Nop = 11,
  kR2MergeNotPen = 12,
  kR2CopyPen = 13,
  kR2MergePenNot = 14,
  kR2MergePen = 15,
  kR2White = 16,
};

// Raster operations of block transfers (pattern P, source S, destination D).
constexpr std::uint32_t kSrcCopy = 0x00CC0020;
constexpr std::uint32_t kSrcPaint = 0x00EE0086;
constexpr std::uint32_t kSrcAnd = 0x008800C6;
constexpr std::uint32_t kSrcInvert = 0x00660046;
constexpr std::uint32_t kSrcErase = 0x00440328;
constexpr std::uint32_t kNotSrcCopy = 0x00330008;
constexpr std::uint32_t kNotSrcErase = 0x001100A6;
constexpr std::uint32_t kMergePaint = 0x00BB0226;
constexpr std::uint32_t kPatCopy = 0x00F00021;
constexpr std::uint32_t kPatInvert = 0x005A0049;
constexpr std::uint32_t kDstInvert = 0x00550009;
constexpr std::uint32_t kBlackness = 0x00000042;
constexpr std::uint32_t kWhiteness = 0x00FF0062;

// Pen styles; geometric pens add kPenGeometric and their cap and join bits.
enum PenStyle : int {
  kPenSolid = 0,
  kPenDash = 1,
  kPenDot = 2,
  kPenDashDot = 3,
  kPenDashDotDot = 4,
  kPenNull = 5,
  kPenInsideFrame = 6,
  kPenUserStyle = 7,
  kPenAlternate = 8,
};
constexpr int kPenStyleMask = 0x0F;
constexpr int kPenEndcapFlat = 0x200;
constexpr int kPenJoinBevel = 0x1000;
constexpr int kPenGeometric = 0x10000;

// Hatch styles of hatched brushes.
enum HatchStyle : int {
  kHatchHorizontal = 0,
  kHatchVertical = 1,
  kHatchFDiagonal = 2,
  kHatchBDiagonal = 3,
  kHatchCross = 4,
  kHatchDiagCross = 5,
};

enum BackgroundMode : int { kTransparent = 1, kOpaque = 2 };
enum FillMode : int { kAlternate = 1, kWinding = 2 };

// Text alignment bits.
constexpr int kTextAlignLeft = 0;
constexpr int kTextAlignRight = 2;
constexpr int kTextAlignCenter = 6;
constexpr int kTextAlignTop = 0;
constexpr int kTextAlignBottom = 8;
constexpr int kTextAlignBaseline = 24;

}  // namespace plat
