#include "zamvistra/graphics/ZamGuide.h"

#include "zamvistra/graphics/ZamGuideAttachment.h"

#include <ostream>

ZamGuide::~ZamGuide() {
  // Each attachment takes itself off the list as it goes.
  while (!attachments.empty()) delete attachments.back();
}

void ZamGuide::write(std::ostream& out, const ZamObjectNumbering& numbering) const {
  ZamGeometryElement::write(out, numbering);
  out << ' ' << position << ' ' << currentSize << ' ' << currentPosition;
}
