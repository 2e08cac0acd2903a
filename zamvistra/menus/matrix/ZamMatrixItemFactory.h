// Reads the matrix items of a panel file: each record's attribute word and
// type number, then the fields of that kind.
#pragma once

#include <cstdint>

class ZamAbstractMatrixItem;
class ZamDisplay;
class ZamGraphic;
class ZamInputFile;
class ZamOutputFile;

class ZamMatrixItemFactory {
 public:
  // Stores the attribute word and answers the item; none, with an error,
  // for an unknown type or fields that cannot be read.
  static ZamAbstractMatrixItem* read(ZamDisplay* display, ZamInputFile& input, std::uint32_t* flags);
  // Writes the attribute word, the type and the item's fields (a kind
  // without a type number as a label).
  static void write(ZamOutputFile& output, ZamAbstractMatrixItem* item, std::uint32_t flags);

 private:
  static ZamAbstractMatrixItem* readKind(ZamDisplay* display, ZamInputFile& input, std::int32_t type);
  static ZamGraphic* readGraphic(ZamInputFile& input);
  static ZamAbstractMatrixItem* readGadget(ZamInputFile& input);
  static ZamAbstractMatrixItem* readBitmap(ZamDisplay* display, ZamInputFile& input);
};
