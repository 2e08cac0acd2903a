// The holder record a manager gives each object it holds: the flags of a
// holder record (bit 0 visible, bit 1 selectable, bits 2 and 3 kept for
// the files) and the object's layer.
#pragma once

#include "zamvistra/graphics/ZamHolderLink.h"

class ZamManagerObjectRecord : public ZamHolderLink {
 public:
  static constexpr std::uint32_t kSelectable = 2u;
  static constexpr std::uint32_t kBit2 = 4u;
  static constexpr std::uint32_t kBit3 = 8u;

  ZamManagerObjectRecord(ZamGraphicHolder* holder, int layer) : ZamHolderLink(kInitialFlags, holder), layer(layer) {}

  bool isSelectable() const { return (flags & kSelectable) != 0; }
  void setFlag(std::uint32_t bit, bool on) {
    if (on)
      flags |= bit;
    else
      flags &= ~bit;
  }

  int layer;
};
