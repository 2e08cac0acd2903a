// One layer of a manager: its objects in a plain list until it holds its
// list limit of them, then in a quadtree (objects whose size does not
// follow the view's transformer stay in the list too, since their boxes
// must be measured in each view). It caches its bounding box and keeps
// the flags the manager reads.
#pragma once

#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/graphics/internal/Quadtree.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ZamAbstractPort;
class ZamGraphic;
class ZamManager;
class ZamRegion;
class ZamTransformer;

class ZamManagerLayer {
 public:
  ZamManagerLayer(ZamManager* manager, std::uint16_t listLimit, std::uint16_t nodeCapacity, std::uint16_t index);
  // Deletes the objects it still holds.
  ~ZamManagerLayer();
  ZamManagerLayer(const ZamManagerLayer&) = delete;
  ZamManagerLayer& operator=(const ZamManagerLayer&) = delete;

  void add(ZamGraphic* object);
  // False, with a warning, when the object is not here.
  bool remove(ZamGraphic* object);
  // Back to an empty list, deleting the objects when asked.
  void clear(bool destroy);
  // The object's box changed: it is placed again by its new box.
  void objectMoved(ZamGraphic* object);
  void apply(const std::function<void(ZamGraphic*)>& function) const;
  // The objects in list order (list mode) or node by node (quadtree mode).
  std::vector<ZamGraphic*> objects() const;
  bool holds(const ZamGraphic* object) const;

  // Draws the objects shown (record bit 0) that meet the region, or all
  // of them without one.
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* region,
            const ZamRegion* clip) const;
  // The union of the shown objects' boxes in a view; empty when none.
  void boundingBox(ZamRect& box, const ZamTransformer* transformer);
  // The objects whose shape holds the view point, in the order found.
  std::vector<ZamGraphic*> objectsAt(const ZamPoint& point, const ZamTransformer* transformer) const;
  // The objects whose view box meets the view rectangle.
  std::vector<ZamGraphic*> objectsIn(const ZamRect& rect, const ZamTransformer* transformer) const;

  // The raising and lowering of list layers: to the end or the head of the list.
  bool moveToEnd(ZamGraphic* object);
  bool moveToHead(ZamGraphic* object);

  bool usesQuadtree() const { return tree_ != nullptr; }
  const Quadtree* quadtree() const { return tree_.get(); }
  std::uint32_t count() const { return count_; }
  std::uint16_t listLimit() const { return listLimit_; }
  std::uint16_t nodeCapacity() const { return nodeCapacity_; }
  void markDirty() { dirty_ = true; }
  bool visible = true;
  bool selectable = true;
  std::uint16_t index;
  std::string name;

  // Shown: the holder record's bit 0 (an object without one is shown).
  static bool shown(const ZamGraphic* object);

 private:
  void switchToQuadtree();
  // Objects met by a manager-space rectangle, the list's and the tree's,
  // each once.
  void candidates(const ZamRect& area, bool zoomableOnly, std::vector<ZamGraphic*>& found) const;

  std::unique_ptr<Quadtree> tree_;
  std::vector<ZamGraphic*> list_;
  std::uint16_t listLimit_;
  std::uint16_t nodeCapacity_;
  std::uint32_t count_ = 0;
  ZamRect box_;
  bool dirty_ = true;
};
