// The palette pair of the filled matrix items: the palette gives the fill
// (its background), the text colour and the font; the inverted palette,
// shared through the display, has the two colours exchanged.
#pragma once

#include <cstdint>

class ZamAbstractPort;
class ZamColor;
class ZamFont;
class ZamGraphic;
class ZamMatrix;
class ZamPalette;
class ZamRegion;
struct ZamRect;

class ZamMatrixItemFill {
 public:
  explicit ZamMatrixItemFill(ZamPalette* palette);
  ZamMatrixItemFill(const ZamMatrixItemFill& other);
  ZamMatrixItemFill& operator=(const ZamMatrixItemFill&) = delete;
  ~ZamMatrixItemFill();

  ZamPalette* palette() const { return palette_; }
  ZamPalette* inverted() const { return inverted_; }
  // Each replaces the palette by a shared one differing in that part; the
  // same value changes nothing.
  void setForeground(ZamColor* color);
  void setBackground(ZamColor* color);
  void setFont(ZamFont* font);
  // Fills the cell (unless it keeps its background) and answers the text
  // palette: inverse video in a selected cell that is no relief.
  ZamPalette* fill(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port,
                   const ZamRect& rect, const ZamRegion* clip) const;

 private:
  void replace(ZamColor* background, ZamColor* foreground, ZamFont* font);

  ZamPalette* palette_ = nullptr;
  ZamPalette* inverted_ = nullptr;
};
