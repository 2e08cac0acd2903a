/*
 * Writes what the gadget container's reader expects: after each numbered object a line of flags,
 * then the focus names and the attachments the flags announce. The flags are gathered completely
 * before anything is printed, because the reader decides from them what to read next.
 */
#include "zamvistra/gadgets/internal/ZamGadgetContainerOutputFile.h"

#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/internal/ZamGadgetContainerInputFile.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

#include <ostream>

namespace {

// Focus-line bit, attachment side, whether the side has a distance.
struct Side {
  std::uint32_t bit;
  int side;
  bool distance;
};
// The order of the rows is the order in which the attachments are written.
constexpr Side kSides[] = {{16, 1, true},  {32, 4, true},      {64, 2, true},
                           {128, 8, true}, {0x100, 32, false}, {0x200, 64, false}};

const char* focusName(const ZamGraphic* object, ZamSymbol* key) {
  auto* name = ZamFromWord<ZamSymbol>(object->getProperty(key));
  return name ? name->getName() : nullptr;
}

}  // namespace

ZamGadgetContainerOutputFile::ZamGadgetContainerOutputFile(std::ostream& out, ZamGadgetContainer* container)
    : ZamContainerOutputFile(out, container) {}

void ZamGadgetContainerOutputFile::writeObject(ZamGraphic* object) {
  ZamContainerOutputFile::writeObject(object);
  // An object without a number gets no focus line.
  if (numberOf(object) < 0) return;
  using In = ZamGadgetContainerInputFile;
  const ZamGraphicSymbols& s = ZamGraphicSymbols::get();
  std::uint32_t flags = 0;
  if (!object->isSensitive()) flags |= In::kInsensitive;
  const char* next = focusName(object, s.nextFocus);
  const char* previous = focusName(object, s.prevFocus);
  if (next) flags |= In::kNextFocus;
  if (previous) flags |= In::kPrevFocus;
  if (object->hasNoPrevFocus()) flags |= In::kFirstFocus;
  if (object->hasNoNextFocus()) flags |= In::kLastFocus;
  for (const Side& side : kSides)
    if (ZamGraphicHolder::getAttachmentType(object, side.side) != 0) flags |= side.bit;
  out_ << '\n' << flags;
  // Next goes before previous, as the reader takes them.
  if (next) {
    out_ << ' ';
    writeQuoted(next);
  }
  if (previous) {
    out_ << ' ';
    writeQuoted(previous);
  }
  writeAttachments(object);
}

void ZamGadgetContainerOutputFile::writeAttachments(const ZamGraphic* object) {
  for (const Side& side : kSides) {
    int type = ZamGraphicHolder::getAttachmentType(object, side.side);
    if (type == 0) continue;
    out_ << ' ' << type;
    // Only types 1 and 3 on a side with a distance carry one. Type 1 on sides 1 and 4 with
    // distances 5 and 7 sets bits 16 and 32 and writes " 1 5 1 7"; type 2 on side 1 writes just "
    // 2".
    if (side.distance && (type == 1 || type == 3))
      out_ << ' ' << ZamGraphicHolder::getAttachmentDelta(object, side.side);
  }
}
