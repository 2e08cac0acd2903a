// The small record that ties a shown graphic to its holder.
#pragma once

#include <cstdint>

class ZamGraphicHolder;

class ZamHolderLink {
 public:
  static constexpr std::uint32_t kVisible = 1u;
  // Set: the record binds the object to no container, and the graphic that
  // carries it owns it.
  static constexpr std::uint32_t kFree = 1u << 31;
  static constexpr std::uint32_t kInitialFlags = 15u;

  ZamHolderLink(std::uint32_t flags, ZamGraphicHolder* holder) : flags(flags), holder(holder) {}
  virtual ~ZamHolderLink() = default;
  ZamHolderLink(const ZamHolderLink&) = delete;
  ZamHolderLink& operator=(const ZamHolderLink&) = delete;

  bool isFree() const { return (flags & kFree) != 0; }
  bool isVisible() const { return (flags & kVisible) != 0; }

  std::uint32_t flags;
  ZamGraphicHolder* holder;
};
