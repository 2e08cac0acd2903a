// The panel-file form of a tool tip: flags, the palette number and the
// label when the flags say so, then the two margins.
#include "zamvistra/gadgets/ZamToolTip.h"

#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <limits>
#include <ostream>
#include <string>

namespace {

// These are bits that add up: 3 means that a palette number and then a label follow the flags.
constexpr std::int32_t kHasPalette = 1;
constexpr std::int32_t kHasLabel = 2;

bool readMargin(ZamInputFile& input, std::uint16_t& margin) {
  std::int32_t value = 0;
  // Accepts 0 to 65535, the range of the stored margin. A larger or negative number fails the read
  // instead of being cut to 16 bits.
  if (!input.readInt(value) || value < 0 || value > std::numeric_limits<std::uint16_t>::max()) return false;
  margin = std::uint16_t(value);
  return true;
}

// Starts at the flags, with the name already handed in by the caller. The order of the reads has
// to match write. The tip is created only after the last read has succeeded, so the early returns
// have nothing to free.
ZamNamedProperty* readToolTip(ZamInputFile& input, ZamSymbol* name) {
  // Another name only draws a warning; the tip is still read and keeps that name.
  if (name != ZamGadgetSymbols::get().toolTip) ZamWarning("ZamToolTip::read: symbol is not ToolTip's default");
  std::int32_t flags = 0;
  if (!input.readInt(flags)) return nullptr;
  ZamPalette* palette = nullptr;
  if (flags & kHasPalette) {
    std::int32_t number = 0;
    if (!input.readInt(number)) return nullptr;
    palette = input.getPaletteByNumber(number);
  }
  std::string label;
  if ((flags & kHasLabel) && !input.readStringOrWord(label)) return nullptr;
  std::uint16_t horizontal = 0, vertical = 0;
  if (!readMargin(input, horizontal) || !readMargin(input, vertical)) return nullptr;
  auto* tip = new ZamToolTip(label.c_str(), horizontal, vertical, name);
  tip->setPalette(palette);
  return tip;
}

}  // namespace

ZamClassInfo* ZamToolTip::classInfo() {
  // The record is made once, on the first call, and stays for the life of the program. It ties the
  // class name to readToolTip.
  static ZamGraphicClassInfo* record = [] {
    auto* info = new ZamGraphicClassInfo("ZamToolTip", ZamNamedProperty::classInfo(), nullptr, nullptr);
    info->setNamedPropertyFactory(readToolTip);
    return info;
  }();
  return record;
}

ZamClassInfo* ZamToolTip::getClassInfo() const { return classInfo(); }

ZamNamedProperty* ZamToolTip::clone() const {
  auto* tip = new ZamToolTip(text_.c_str(), horizontalMargin_, verticalMargin_, getName());
  // Both tips share the palette, and setPalette gives the copy a lock of its own.
  tip->setPalette(palette_);
  return tip;
}

void ZamToolTip::write(ZamOutputFile& output) const {
  std::ostream& out = output.stream();
  out << "ZamToolTip ";
  output.writeQuoted(getName() ? getName()->getName() : "");
  // The flags are derived from what the tip has, and the same two tests decide below what is
  // written. A tip with the text Save, no palette and margins 4 and 2 writes flag 2, the quoted
  // label, then 4 and 2.
  out << ' ' << ((text_.empty() ? 0 : kHasLabel) | (palette_ ? kHasPalette : 0));
  if (palette_ != nullptr) out << ' ' << output.paletteNumber(palette_);
  if (!text_.empty()) {
    out << ' ';
    output.writeQuoted(text_.c_str());
  }
  out << ' ' << horizontalMargin_ << ' ' << verticalMargin_;
}
