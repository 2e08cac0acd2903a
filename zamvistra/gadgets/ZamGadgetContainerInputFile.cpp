/*
 * Reads the gadget container's additions to the plain container's file: a focus line after each
 * object, and the "Size" and "Background" blocks. The flags that open a focus line tell which
 * fields follow, so these must be read in the order they were written. A bad field is reported
 * through fail and ends the read with null or false.
 */
#include "zamvistra/gadgets/internal/ZamGadgetContainerInputFile.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamHolderLink.h"

ZamGadgetContainerInputFile::ZamGadgetContainerInputFile(ZamGadgetContainer* container, std::istream& in)
    : ZamContainerInputFile(container, in), container_(container) {}

ZamGraphic* ZamGadgetContainerInputFile::readObject() {
  ZamGraphic* object = ZamContainerInputFile::readObject();
  // Set members and files of plain containers carry no focus line.
  if (object == nullptr || getCreatorClass().find("Gadget") == std::string::npos) return object;
  const ZamHolderLink* link = object->getHolderLink();
  // Only objects held directly by this container's holder have the line; reading one for any other
  // would swallow the next item.
  if (link == nullptr || link->holder != container_->getHolder()) return object;
  if (!readFocusLine(object)) {
    fail("%s::readObject: Bad focus line%s");
    return nullptr;
  }
  return object;
}

// After the flags come the callback names, the next and previous names and the attachments, each
// present only if its bit is set.
bool ZamGadgetContainerInputFile::readFocusLine(ZamGraphic* object) {
  std::uint32_t flags = 0;
  if (!readUInt(flags)) return false;
  const ZamGraphicSymbols& s = ZamGraphicSymbols::get();
  if (flags & kInsensitive) object->setSensitive(false);
  std::string name;
  if (flags & kCallback) {
    if (!readStringOrWord(name)) return false;
    object->addCallback(s.genericCallback, ZamGetSymbol(name.c_str(), 1), nullptr);
  }
  if (flags & kSecondaryCallback) {
    if (!readStringOrWord(name)) return false;
    object->addCallback(s.secondaryCallback, ZamGetSymbol(name.c_str(), 1), nullptr);
  }
  for (std::uint32_t bit : {kNextFocus, kPrevFocus}) {
    if ((flags & bit) == 0) continue;
    if (!readStringOrWord(name)) return false;
    ZamSymbol* key = bit == kNextFocus ? s.nextFocus : s.prevFocus;
    // An empty name takes the link away instead of naming an object.
    if (name.empty())
      object->removeProperty(key);
    else
      object->setProperty(key, ZamToWord(ZamGetSymbol(name.c_str(), 1)));
  }
  // The first object of the chain is marked by a null previous focus, the last by a null next one.
  if (flags & kFirstFocus) object->setPrevFocus(nullptr);
  if (flags & kLastFocus) object->setNextFocus(nullptr);
  return (flags & kAttachments) == 0 || ZamGraphicHolder::readAttachments(object, flags, stream());
}

bool ZamGadgetContainerInputFile::parseBlock(const std::string& keyword) {
  if (keyword == "Size") return readSize();
  if (keyword == "Background") return readBackground();
  return ZamContainerInputFile::parseBlock(keyword);
}

bool ZamGadgetContainerInputFile::readSize() {
  std::uint32_t width = 0, height = 0;
  // Each side must fit in 16 bits: 65535 is taken, 65536 is refused.
  if (!readUInt(width) || !readUInt(height) || width > 0xFFFF || height > 0xFFFF) {
    fail("%s::parseBlock: Bad %s", "Size");
    return false;
  }
  // A zero size, or a container that does not resize itself, leaves the size as it is; the block
  // still counts as read.
  if (container_->getAutoResize() && width > 0 && height > 0) container_->resize(width, height);
  return true;
}

bool ZamGadgetContainerInputFile::readBackground() {
  ZamColor* color = readColor(false);
  if (color == nullptr) {
    fail("%s::parseBlock: Bad %s", "Background");
    return false;
  }
  if (color != container_->getBackground()) container_->setBackground(color);
  return true;
}
