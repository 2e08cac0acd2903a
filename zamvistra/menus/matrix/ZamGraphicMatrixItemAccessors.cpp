// Script access to the items that show an object: the graphic and its
// colours and font, the gadget's focus cell, the bitmap and its colours.
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/graphics/shapes/ZamSimpleGraphic.h"
#include "zamvistra/menus/internal/ZamBitmapMatrixItem.h"
#include "zamvistra/menus/internal/ZamMatrixItemAccessors.h"
#include "zamvistra/menus/matrix/ZamGadgetMatrixItem.h"

namespace {

struct ObjectSymbols {
  ZamSymbol* graphic = ZamGetSymbol("graphic", 1);
  ZamSymbol* interactive = ZamGetSymbol("interactive", 1);
  ZamSymbol* hasFocus = ZamGetSymbol("hasFocus", 1);
  ZamSymbol* focusRow = ZamGetSymbol("focusRow", 1);
  ZamSymbol* focusColumn = ZamGetSymbol("focusColumn", 1);
  ZamSymbol* bitmap = ZamGetSymbol("bitmap", 1);
  ZamSymbol* transparent = ZamGetSymbol("transparent", 1);
};

const ObjectSymbols& symbols() {
  static const ObjectSymbols s;
  return s;
}

// The item owns its graphic: it takes a copy of the script's one.
ZamGraphic* copyOfObject(const ZamValue& value) {
  auto* graphic = dynamic_cast<ZamGraphic*>(value.getObject());
  return graphic != nullptr ? graphic->copy() : nullptr;
}

void describeGraphic(ZamValue& value, ZamClassInfo* kind) {
  value.empty();
  value.setObject(nullptr, kind);
}

}  // namespace

void ZamGraphicMatrixItem::addAccessors(ZamAccessorList& accessors) {
  ZamMatrixItemAccessors::addColorsAndFont(accessors);
  accessors.add(symbols().graphic, ZamValueType(ZamTypeCode::Object));
}

void ZamGraphicMatrixItem::queryValue(ZamValue& value) {
  if (value.getName() != symbols().graphic) return ZamAbstractMatrixItem::queryValue(value);
  if (graphic_ != nullptr)
    value.setObject(graphic_, graphic_->getClassInfo());
  else
    value.empty();
}

bool ZamGraphicMatrixItem::applyValue(ZamValue& value) {
  if (value.getName() == symbols().graphic) {
    if (!checkValue(value)) return false;
    setGraphic(copyOfObject(value));
    return true;
  }
  if (!ZamMatrixItemAccessors::namesPalette(value, true)) return ZamAbstractMatrixItem::applyValue(value);
  if (!checkValue(value)) return false;
  // Only a simple graphic has colours and a font of its own to take them.
  auto* simple = dynamic_cast<ZamSimpleGraphic*>(graphic_);
  if (simple == nullptr) {
    ZamSetValueError(kZamValueNotAPlainValue, 0);
    return false;
  }
  bool handled = false;
  return ZamMatrixItemAccessors::applyPalette(*this, simple->getDisplay(), value, true, handled);
}

bool ZamGraphicMatrixItem::getValueDescriptor(ZamValue& value) {
  if (value.getName() != symbols().graphic) return ZamAbstractMatrixItem::getValueDescriptor(value);
  describeGraphic(value, ZamGraphic::classInfo());
  return true;
}

void ZamGadgetMatrixItem::addAccessors(ZamAccessorList& accessors) {
  accessors.add(symbols().graphic, ZamValueType(ZamTypeCode::Object));
  accessors.add(symbols().interactive, ZamValueType(ZamTypeCode::Boolean));
  accessors.add(symbols().hasFocus, ZamValueType(ZamTypeCode::Boolean));
  accessors.add(symbols().focusRow, ZamValueType(ZamTypeCode::UInt));
  accessors.add(symbols().focusColumn, ZamValueType(ZamTypeCode::UInt));
}

void ZamGadgetMatrixItem::queryValue(ZamValue& value) {
  const ObjectSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.interactive)
    value = interactive_;
  else if (name == s.hasFocus)
    value = hasFocus_;
  else if (name == s.focusRow)
    value = std::uint32_t(focusRow_);
  else if (name == s.focusColumn)
    value = std::uint32_t(focusColumn_);
  else
    ZamGraphicMatrixItem::queryValue(value);
}

bool ZamGadgetMatrixItem::applyValue(ZamValue& value) {
  const ObjectSymbols& s = symbols();
  if (value.getName() == s.graphic) {
    if (!checkValue(value)) return false;
    setGadget(copyOfObject(value));
    return true;
  }
  if (value.getName() == s.interactive) {
    interactive_ = value.toBoolean();
    return true;
  }
  return ZamGraphicMatrixItem::applyValue(value);
}

bool ZamGadgetMatrixItem::getValueDescriptor(ZamValue& value) {
  if (value.getName() != symbols().graphic) return ZamGraphicMatrixItem::getValueDescriptor(value);
  describeGraphic(value, ZamGadget::classInfo());
  return true;
}

void ZamBitmapMatrixItem::addAccessors(ZamAccessorList& accessors) {
  ZamMatrixItemAccessors::addPalette(accessors, false);
  accessors.add(symbols().bitmap, ZamValueType(ZamTypeCode::Bitmap));
  accessors.add(symbols().transparent, ZamValueType(ZamTypeCode::Boolean));
}

ZamDisplay* ZamBitmapMatrixItem::display() const {
  if (palette_ != nullptr) return palette_->getDisplay();
  return bitmap_ != nullptr ? bitmap_->getDisplay() : nullptr;
}

void ZamBitmapMatrixItem::queryValue(ZamValue& value) {
  if (value.getName() == symbols().bitmap) {
    if (bitmap_ != nullptr)
      value.setBitmap(bitmap_);
    else
      value.empty();
  } else if (value.getName() == symbols().transparent) {
    value = transparent_;
  } else {
    ZamAbstractMatrixItem::queryValue(value);
  }
}

bool ZamBitmapMatrixItem::applyValue(ZamValue& value) {
  if (value.getName() == symbols().transparent) {
    transparent_ = value.toBoolean();
    return true;
  }
  if (value.getName() == symbols().bitmap) {
    if (!checkValue(value)) return false;
    auto* bitmap = dynamic_cast<ZamBitmap*>(value.toBitmap(display()));
    if (bitmap == nullptr) {
      ZamSetValueError(kZamValueNull, 0);
      return false;
    }
    setBitmap(bitmap);
    return true;
  }
  bool handled = false;
  bool answer = ZamMatrixItemAccessors::applyPalette(*this, display(), value, false, handled);
  return handled ? answer : ZamAbstractMatrixItem::applyValue(value);
}
