// The colour and font rows the matrix items share, and the writing of a
// colour or font resolved by name on a display.
#pragma once

#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueTypeClass.h"

class ZamAbstractMatrixItem;
class ZamDisplay;

struct ZamMatrixItemAccessors {
  enum class Slot { Foreground, Background, Font };
  // Resolves the value by name on the display and hands it to the item's
  // setter of the slot. A name the display does not know, or no display,
  // fails with value error 5.
  static bool writePalette(ZamAbstractMatrixItem& item, ZamDisplay* display, ZamValue& value, Slot slot);
};

// foreground and background (Color) and font (Font) of an item: written
// through the item's setters, never read. displayOf gives the display the
// names are resolved on, or refuses, with the value error set, an item that
// cannot take them.
template <class Item, bool (*displayOf)(Item& item, ZamDisplay*& display)>
struct ZamPaletteRows {
  using Row = typename ZamPropertyTable<Item>::Row;
  using Slot = ZamMatrixItemAccessors::Slot;

  static Row foreground() {
    return {"foreground", ZamTypeOf<ZamTypeCode::Color>, nullptr, nullptr, write<Slot::Foreground>};
  }
  static Row background() {
    return {"background", ZamTypeOf<ZamTypeCode::Color>, nullptr, nullptr, write<Slot::Background>};
  }
  static Row font() { return {"font", ZamTypeOf<ZamTypeCode::Font>, nullptr, nullptr, write<Slot::Font>}; }

 private:
  template <Slot slot>
  static bool write(Item& item, ZamValue& value) {
    ZamDisplay* display = nullptr;
    if (!item.checkValue(value) || !displayOf(item, display)) return false;
    return ZamMatrixItemAccessors::writePalette(item, display, value, slot);
  }
};
