// The guides that cut a holder's width or height into bands, in order of
// position, with the attachments that hang on them.
#pragma once

#include "zamvistra/graphics/internal/ZamElementChain.h"

#include <istream>
#include <string>

class ZamGuide;
class ZamGuideAttachment;

class ZamGuideHandler : public ZamElementChain {
 public:
  // One guide over the whole size, weight 100.
  ZamGuideHandler(std::int32_t size, std::uint32_t direction);
  // For the reader: no guide yet.
  explicit ZamGuideHandler(std::uint32_t direction) : ZamElementChain(direction) {}

  // The sum of the guides' reference sizes.
  std::int32_t getSize() const override;
  // Shares the new size among the guides, then every attachment's new span
  // among its elements.
  void resize(std::int32_t newSize);

  int getGuideCount() const { return int(elements.size()); }
  ZamGuide* getGuide(int index) const;
  int indexOf(const ZamGuide* guide) const;
  ZamGuideAttachment* findAttachment(const ZamGraphic* object) const;
  // Splits the guide holding the position; the new guide's index, or -1.
  int addGuide(std::int32_t position, std::int32_t weight, std::int32_t limit);
  // Merges the guide into the one before; false for 0 or out of range.
  bool removeGuide(int index);
  void removeObject(const ZamGraphic* object);
  // Mirrors the layout end for end: the guides in reverse order at mirrored
  // positions, every attachment running from its old end guide to its old
  // start guide with its gaps and objects in reverse order.
  void reverse();

  void write(std::ostream& out, const ZamObjectNumbering& numbering) const;
  // Reads a handler as write puts it; objects are found by their file
  // number. On a fault: none, with the fault's text.
  using ObjectLookup = std::function<ZamGraphic*(std::int32_t)>;
  static ZamGuideHandler* read(std::istream& in, std::uint32_t direction, const ObjectLookup& lookup,
                               std::string& fault);

 private:
  std::int32_t currentSizeOf(const ZamGeometryElement* element) const override;
  bool anyGuideCollapsed() const;
  bool readAttachment(std::istream& in, ZamGuide* start, const ObjectLookup& lookup, std::string& fault);
};
