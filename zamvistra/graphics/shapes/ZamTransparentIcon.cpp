/*
 * Shows a bitmap through its mask, so that the masked-out parts leave the background visible.
 * Whenever a bitmap is set, maskStep() sees to it that it has a mask, if need be one computed from
 * its transparent pixel. In a panel file the mask's name follows the icon's own data, and
 * readMask() either finds the named mask or falls back on maskStep(). The mask belongs to the
 * bitmap, not to the icon.
 */
#include "zamvistra/graphics/internal/ZamTransparentIcon.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/messages/ZamMessageReport.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <cctype>
#include <istream>
#include <ostream>

namespace {

ZamGraphic* readTransparentIcon(ZamInputFile& input, ZamPalette* palette) {
  return new ZamTransparentIcon(input, palette);
}

// One word of at most 127 characters.
std::string readOldName(std::istream& in) {
  // The word also ends before a closing brace, which stays unread because it ends the entry.
  std::string name;
  while (name.size() < 127 && in.peek() != EOF && !std::isspace(in.peek()) && in.peek() != '}') name += char(in.get());
  return name;
}

}  // namespace

ZamTransparentIcon::ZamTransparentIcon(ZamDisplay* display, const ZamPoint& position, ZamBitmap* bitmap,
                                       ZamPalette* palette)
    : ZamIcon(display, position, nullptr, palette) {
  // The base is given no bitmap, so that the real one passes through this class's setBitmap() and
  // gets its mask. The qualified name fixes which version runs during construction.
  ZamTransparentIcon::setBitmap(bitmap);
}

ZamTransparentIcon::ZamTransparentIcon(ZamInputFile& input, ZamPalette* palette) : ZamIcon(input, palette) {
  if (input.stream()) readMask(input);
}

ZamClassInfo* ZamTransparentIcon::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamTransparentIcon", ZamIcon::classInfo(), nullptr, readTransparentIcon);
  return record;
}

ZamClassInfo* ZamTransparentIcon::getClassInfo() { return classInfo(); }

void ZamTransparentIcon::readMask(ZamInputFile& input) {
  std::istream& in = input.stream();
  std::string name;
  in >> std::ws;
  int next = in.peek();
  // Later files quote the mask name, while older ones hold a bare word that starts with a dot or a
  // letter. If neither form is found, nothing is consumed and the name stays empty.
  if (input.getVersion() > 2.4) {
    if (next == '"' && !input.readQuoted(name)) return;
  } else if (next == '.' || (next != EOF && std::isalpha(next))) {
    name = readOldName(in);
  }
  // Without a name the mask comes from the bitmap itself.
  if (name.empty()) {
    if (bitmap_ && !maskStep())
      ZamReportError(getDisplay(), "&ZamMsg031000", "ZamTransparentIcon: The bitmap has no mask");
    return;
  }
  ZamBitmap* mask = findBitmap(getDisplay(), name);
  if (mask == nullptr) {
    ZamReportWarning(getDisplay(), "&ZamMsg031001", "ZamTransparentIcon: Mask %s not found", name.c_str());
    return;
  }
  if (bitmap_ == nullptr) {
    mask->lock();  // a mask read for no bitmap is let go at once
    mask->unLock();
    return;
  }
  bitmap_->setMask(mask);
}

// Makes the bitmap ready for transparent drawing. No bitmap, or one of depth 1, needs no mask and
// counts as success. A mask already present is set again and the outcome returned, so false means
// that the bitmap refused it.
bool ZamTransparentIcon::maskStep() {
  if (bitmap_ == nullptr || bitmap_->depth() == 1) return true;
  if (bitmap_->getMask() != nullptr) return bitmap_->setMask(bitmap_->getMask()) != 0;
  bitmap_->setTransparency();
  return true;
}

void ZamTransparentIcon::setBitmap(ZamBitmap* bitmap) {
  // The base goes first because maskStep() works on bitmap_.
  ZamIcon::setBitmap(bitmap);
  if (!maskStep()) ZamReportError(getDisplay(), "&ZamMsg031003", "ZamTransparentIcon: The bitmap has no mask");
}

void ZamTransparentIcon::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  if (bitmap_ == nullptr) return;
  ZamDisplay* display = getDisplay();
  // While the display is dumping, the output goes to the dump port in place of the caller's port.
  if (display->isDumping() && display->getDumpPort() != nullptr) port = display->getDumpPort();
  ZamPalette* palette = getPalette();
  ZamPoint at;
  ZamRect source;
  placement(transformer, at, source);
  ZamClipGuard clipGuard(palette, clip);
  port->drawTransparentBitmap(palette, bitmap_, source, at);
}

// The order has to match the reading constructor: the icon's data, then the mask name. The name is
// written quoted, the form readMask() expects from later files.
void ZamTransparentIcon::write(ZamOutputFile& output) const {
  ZamIcon::write(output);
  output.stream() << ' ';
  ZamBitmap* mask = bitmap_ ? bitmap_->getMask() : nullptr;
  // A null name and a name of length zero both count as unnamed.
  bool unnamed = mask != nullptr && (mask->getName() == nullptr || *mask->getName() == '\0');
  // A mask computed from the transparent pixel is made again on reading.
  if (mask == nullptr || (unnamed && bitmap_->getTransparentPixel() != ZamBitmap::kNoTransparency)) {
    output.writeQuoted("");
  } else if (unnamed) {
    ZamReportWarning(getDisplay(), "&ZamMsg031004",
                     "ZamTransparentIcon::write: The mask has no name, it is written as noname");
    output.writeQuoted("noname");
  } else {
    output.writeQuoted(mask->getName());
  }
}
