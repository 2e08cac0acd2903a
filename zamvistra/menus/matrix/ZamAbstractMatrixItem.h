// What a matrix cell shows: a small object that knows its value and its
// text, draws itself into the cell's item rectangle, tells how large it
// wants to be, and writes and copies itself. Each kind has a fixed type
// number, by which panel files record it.
#pragma once

#include "zamvistra/display/values/ZamValueInterface.h"

#include <cstdint>

class ZamAbstractPort;
class ZamColor;
class ZamFont;
class ZamMatrix;
class ZamOutputFile;
class ZamPalette;
class ZamRegion;
struct ZamRect;

class ZamAbstractMatrixItem : public ZamValueInterface {
 public:
  // The kinds' type numbers, as panel files store them.
  enum Type : std::uint16_t {
    kAbstract = 0,
    kLabel = 1,
    kInt = 2,
    kFloat = 3,
    kGraphic = 4,
    kBitmap = 5,
    kFilledLabel = 6,
    kFilledInt = 7,
    kFilledFloat = 8,
    kGadget = 9,
    kDouble = 10,
    kFilledDouble = 11,
  };

  ZamAbstractMatrixItem();
  ~ZamAbstractMatrixItem() override = default;

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  const char* className();
  virtual std::uint16_t getType() const { return kAbstract; }
  // Sets the value from a text; copy false adopts a buffer of new[].
  virtual void setLabel(const char*, bool = true) {}
  // The text shown in the cell, or none.
  virtual const char* getLabel() const { return nullptr; }
  virtual void draw(ZamMatrix*, std::uint16_t, std::uint16_t, ZamAbstractPort*, const ZamRect&, const ZamRegion*) {}
  virtual void setForeground(ZamColor*) {}
  virtual void setBackground(ZamColor*) {}
  virtual void setFont(ZamFont*) {}
  virtual void computeSize(ZamMatrix* matrix, std::uint32_t& width, std::uint32_t& height);
  virtual void write(ZamOutputFile& output) const = 0;
  virtual ZamAbstractMatrixItem* copy() const = 0;

 protected:
  // A copy is a new value object: nothing of the root's is shared.
  ZamAbstractMatrixItem(const ZamAbstractMatrixItem&) : ZamValueInterface() {}
  // The cell's alignment, left and right exchanged right to left.
  static int alignmentOf(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row);
  // The palette of unfilled text in the cell: the matrix's own in a relief
  // cell, its selection palette in a selected one, its grayed palette in a
  // grayed one, else its text palette.
  static ZamPalette* textPaletteOf(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row);
  // The whole text as a label in the rectangle with the cell's alignment.
  void drawText(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port, ZamPalette* palette,
                const ZamRect& rect, const ZamRegion* clip) const;
  // The text's size in the matrix palette's font; 4 x 4 without text.
  void textSize(ZamMatrix* matrix, std::uint32_t& width, std::uint32_t& height) const;
};
