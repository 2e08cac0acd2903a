// A group of graphics shown as one: it draws, moves, transforms, hit-tests
// and styles its members together, and owns them.
#pragma once

#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/internal/ZamStyleForwardingGraphic.h"

#include <cstdint>
#include <vector>

class ZamColorPattern;
class ZamLineStyle;
class ZamPattern;

class ZamGraphicSet : public ZamStyleForwardingGraphic<ZamGraphicSet> {
 public:
  ZamGraphicSet() = default;
  // Appends the given graphics in order.
  explicit ZamGraphicSet(const std::vector<ZamGraphic*>& members);
  // Each member is copied with its own copy.
  ZamGraphicSet(const ZamGraphicSet& other);
  // The member count, then that many object entries.
  explicit ZamGraphicSet(ZamInputFile& input);
  // Deletes every member.
  ~ZamGraphicSet() override;

  ZamClassInfo* getClassInfo() override;
  bool zoomable() const override;
  void drawPalette(ZamPalette* palette, ZamAbstractPort* port, const ZamTransformer* transformer,
                   const ZamRegion* clip) override;
  void applyReferences(ZamObjectFunction function, void* argument) override;

  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  bool contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) override;
  bool intersects(const ZamRegion& region, const ZamTransformer* transformer) override;
  bool inside(const ZamRegion& region, const ZamTransformer* transformer) override;
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  void applyTransform(const ZamTransformer& transformer) override;
  void symmetry(int direction) override;
  ZamGraphic* copy() const override { return new ZamGraphicSet(*this); }
  void write(ZamOutputFile& output) const override;
  void print(std::ostream& out) override;
  // With the recursion flag, each member's print follows the set's line.
  void print(std::ostream& out, bool recursive);

  // Calls the function for each member in list order.
  void apply(ZamObjectFunction function, void* argument) override;
  // Unlinks the graphic without deleting it.
  virtual void removeObject(ZamGraphic* graphic);
  // Puts the graphic first in the list.
  virtual void insertObject(ZamGraphic* graphic);
  // Appends the graphic.
  virtual void addObject(ZamGraphic* graphic);
  // Empties the list and leaves the members alive.
  void removeAll() { members_.clear(); }
  const std::vector<ZamGraphic*>& getObjects() const { return members_; }
  std::size_t getCardinal() const { return members_.size(); }
  int getIndex(const ZamGraphic* graphic) const;
  ZamGraphic* firstContains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer);
  ZamGraphic* firstIntersects(const ZamRegion& region, const ZamTransformer* transformer);

  void align(int direction);
  void setWidths(std::uint32_t width);
  void setHeights(std::uint32_t height);
  void distributeHorizontally(std::int16_t spacing);
  void distributeVertically(std::int16_t spacing);

  static ZamClassInfo* classInfo();

 private:
  friend class ZamStyleForwardingGraphic<ZamGraphicSet>;
  template <typename Action>
  void forEachHeld(Action action) {
    for (ZamGraphic* member : members_) action(member);
  }

  // The members' union box (identity transformer); false when empty.
  bool membersBox(ZamRect& box) const;

  std::vector<ZamGraphic*> members_;
};
