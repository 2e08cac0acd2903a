/*
 * Turns matrix items into panel file text and back. Reading goes from read, which takes the flags
 * and the type number, to readKind, which parses the fields and builds the item, with helpers for
 * graphics, gadgets and bitmaps. Failure is told in two ways that must stay in step: a null item,
 * and the stream's fail state, by which read tells broken fields from an unknown type.
 */
#include "zamvistra/menus/matrix/ZamMatrixItemFactory.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/menus/internal/ZamBitmapMatrixItem.h"
#include "zamvistra/menus/internal/ZamFilledDoubleMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFilledFloatMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFilledIntMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFilledLabelMatrixItem.h"
#include "zamvistra/menus/matrix/ZamGadgetMatrixItem.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <string>

namespace {

bool readNumber(ZamInputFile& input, double& value) {
  std::istream& in = input.stream();
  if (!(in >> value) || !std::isfinite(value)) {
    // A non-finite number can leave the stream good, so the failure is set by hand; otherwise read
    // would report the null item as an unknown type.
    in.setstate(std::ios::failbit);
    return false;
  }
  return true;
}

}  // namespace

void ZamMatrixItemFactory::write(ZamOutputFile& output, ZamAbstractMatrixItem* item, std::uint32_t flags) {
  std::ostream& out = output.stream();
  out << flags << ' ';
  // A kind without a type number of its own is stored by its label text alone, so it comes back as
  // a plain label item.
  if (item->getType() == ZamAbstractMatrixItem::kAbstract) {
    out << int(ZamAbstractMatrixItem::kLabel) << ' ';
    ZamWriteQuoted(out, item->getLabel());
    return;
  }
  out << item->getType() << ' ';
  item->write(output);
}

ZamAbstractMatrixItem* ZamMatrixItemFactory::read(ZamDisplay* display, ZamInputFile& input, std::uint32_t* flags) {
  std::int32_t type = 0;
  // The flags are parsed before the type, so they may already be stored when null is returned.
  if (!input.readUInt(*flags) || !input.readInt(type)) return nullptr;
  ZamAbstractMatrixItem* item = readKind(display, input, type);
  // A null item on a stream that is still good means readKind had no case for the type.
  if (item == nullptr && input.stream()) ZamError("ZamMatrix::ZamMatrix: Unknown item type %d", int(type));
  return item;
}

ZamAbstractMatrixItem* ZamMatrixItemFactory::readKind(ZamDisplay* display, ZamInputFile& input, std::int32_t type) {
  using Item = ZamAbstractMatrixItem;
  std::string text;
  double number = 0;
  std::int32_t integer = 0;
  // Plain and filled kinds store their value alike, and the filled ones add a palette after it. So
  // the value is read here, the next switch returns the plain kinds, and the rest go on to the
  // palette. A kFilledInt, for instance, reads its integer, takes the default branch below, then
  // reads its palette.
  switch (type) {
    case Item::kLabel:
    case Item::kFilledLabel:
      if (!input.readQuoted(text)) return nullptr;
      break;
    case Item::kInt:
    case Item::kFilledInt:
      if (!input.readInt(integer)) return nullptr;
      break;
    case Item::kFloat:
    case Item::kFilledFloat:
    case Item::kDouble:
    case Item::kFilledDouble:
      if (!readNumber(input, number)) return nullptr;
      break;
    case Item::kGraphic:
      return new ZamGraphicMatrixItem(readGraphic(input));
    case Item::kGadget:
      return readGadget(input);
    case Item::kBitmap:
      return readBitmap(display, input);
    default:
      return nullptr;
  }
  switch (type) {
    case Item::kLabel:
      return new ZamLabelMatrixItem(text.c_str());
    case Item::kInt:
      return new ZamIntMatrixItem(integer);
    case Item::kFloat:
      return new ZamFloatMatrixItem(float(number));
    case Item::kDouble:
      return new ZamDoubleMatrixItem(number);
    default:
      break;
  }
  ZamPalette* palette = input.readPalette();
  if (palette == nullptr) {
    // Marks the record as broken, so that read does not call the type unknown.
    input.stream().setstate(std::ios::failbit);
    return nullptr;
  }
  switch (type) {
    case Item::kFilledLabel:
      return new ZamFilledLabelMatrixItem(palette, text.c_str());
    case Item::kFilledInt:
      return new ZamFilledIntMatrixItem(palette, integer);
    case Item::kFilledFloat:
      return new ZamFilledFloatMatrixItem(palette, float(number));
    // Just kFilledDouble is left here, the other kinds having returned above.
    default:
      return new ZamFilledDoubleMatrixItem(palette, number);
  }
}

ZamGraphic* ZamMatrixItemFactory::readGraphic(ZamInputFile& input) {
  ZamSkipSpaces(input.stream());
  ZamGraphic* graphic = nullptr;
  // Without an opening brace nothing more is consumed, and the caller gets null after the error
  // message.
  if (input.stream().peek() == '{') {
    input.enterMembers();
    graphic = input.readObject();
    input.leaveMembers();
  }
  if (graphic == nullptr) ZamError("ZamGraphicMatrixItem::read: No ZamGraphic!!");
  return graphic;
}

ZamAbstractMatrixItem* ZamMatrixItemFactory::readGadget(ZamInputFile& input) {
  auto* item = new ZamGadgetMatrixItem(readGraphic(input));
  std::istream& in = input.stream();
  const ZamGraphicSymbols& s = ZamGraphicSymbols::get();
  ZamSkipSpaces(in);
  // Callback entries may repeat, each a letter and a quoted name. Peeking leaves the first other
  // character in place for the number that follows.
  while (in.peek() == 'C' || in.peek() == 'S') {
    ZamSymbol* type = in.get() == 'C' ? s.genericCallback : s.secondaryCallback;
    std::string name;
    if (!input.readQuoted(name)) break;
    // readGraphic may have given null; the names must still be read past to reach the number.
    if (ZamGraphic* gadget = item->getGraphic()) gadget->setCallback(type, ZamGetSymbol(name.c_str(), 1), nullptr);
    ZamSkipSpaces(in);
  }
  std::int32_t interactive = 1;
  // If no number can be read, the item is still returned, with the interactive state it was made
  // with.
  if (input.readInt(interactive)) item->setInteractive(interactive != 0);
  return item;
}

ZamAbstractMatrixItem* ZamMatrixItemFactory::readBitmap(ZamDisplay* display, ZamInputFile& input) {
  std::int32_t code = 0;
  if (!input.readInt(code)) return nullptr;
  ZamPalette* palette = nullptr;
  // The code packs two facts: 2 is added when a palette follows, and a non-zero remainder asks for
  // transparency. So 1 is transparent without a palette, 2 has a palette only, and 3 has both,
  // since 3 - 2 leaves 1.
  if (code > 1) {
    palette = input.readPalette();
    if (palette == nullptr) {
      input.stream().setstate(std::ios::failbit);
      return nullptr;
    }
    code -= 2;
  }
  std::string name;
  if (!input.readQuoted(name)) return nullptr;
  ZamBitmap* bitmap = display->getBitmap(name.c_str());
  // The file is tried only when the display has no bitmap of that name.
  if (bitmap == nullptr) bitmap = display->readBitmap(name.c_str());
  if (bitmap == nullptr) {
    ZamWarning("ZamBitmapMatrixItem::read: couldn't load bitmap '%s'", name.c_str());
    // A stand-in under the same name, so that the file keeps it.
    bitmap = new ZamBitmap(display, 1, 1, 1);
    bitmap->setName(name.c_str());
  }
  bool transparent = code != 0;
  if (transparent && !ZamBitmapMatrixItem::canBeTransparent(bitmap)) {
    ZamWarning("ZamBitmapMatrixItem::read: bitmap will not be transparent");
    transparent = false;
  }
  return new ZamBitmapMatrixItem(bitmap, transparent, palette);
}
