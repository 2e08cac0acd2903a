// A chain gap, object, gap, ..., gap from a start guide to an end guide
// whose reference sizes add up to the span between them. The start guide
// owns it.
#pragma once

#include "zamvistra/graphics/internal/ZamElementChain.h"

class ZamGraphic;
class ZamGuide;
class ZamObjectElement;

class ZamGuideAttachment : public ZamElementChain {
 public:
  // One rigid gap over the span; registers with the start guide.
  ZamGuideAttachment(ZamGuide* startGuide, ZamGuide* endGuide, std::uint32_t direction);
  // Leaves the start guide's list.
  ~ZamGuideAttachment() override;

  std::int32_t getSize() const override;
  std::int32_t getCurrentSpan() const;
  // Shares the change of the span among the elements.
  void resize();

  ZamObjectElement* findObject(const ZamGraphic* object) const;
  // Inserts the object after the last gap, cutting that gap at the object.
  void insertObject(ZamObjectElement* element);
  // Takes the object and the gap after it out, giving their sizes to the gap
  // before; false when the object is not in the chain.
  bool removeObject(const ZamGraphic* object);
  // Reference sizes again from the objects' current boxes.
  void refresh();

  ZamGuide* startGuide;
  ZamGuide* endGuide;
};
