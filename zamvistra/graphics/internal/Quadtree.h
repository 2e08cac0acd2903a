// The area index of a manager layer: every object sits at the deepest node
// whose area holds its box, so that the objects meeting a rectangle or a
// point are found by walking only the nodes that meet it. Nodes split when
// they have been given their capacity of objects, never below 6 units on a
// side; the root grows by doubling towards objects that lie outside it.
#pragma once

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/display/drawing/ZamRect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class ZamGraphic;

class Quadtree {
 public:
  // An area in manager units, wide enough for a root that has doubled.
  struct Area {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
  };
  // Quadrant codes (sums of 1 right, 2 left, 4 top, 8 bottom); 65535: here.
  static constexpr int kHere = 65535;
  static constexpr std::int64_t kSmallestSide = 6;
  static constexpr std::int32_t kRootOrigin = -100000;
  static constexpr std::int64_t kRootSide = 200000;

  explicit Quadtree(std::uint16_t capacity);
  ~Quadtree();
  Quadtree(const Quadtree&) = delete;
  Quadtree& operator=(const Quadtree&) = delete;

  // The box is the object's own (no transformer) when none is given. An
  // object already here is reported and left where it is.
  bool add(ZamGraphic* object, const ZamRect* box = nullptr);
  // False, with a warning, when the object is not here.
  bool remove(ZamGraphic* object);
  bool holds(const ZamGraphic* object) const { return where_.count(const_cast<ZamGraphic*>(object)) != 0; }
  std::size_t size() const { return where_.size(); }
  // Drops every node, deleting the objects when asked.
  void clear(bool destroy);

  // The objects whose box, as it was when they were added, meets the
  // rectangle (edges included), or holds the point.
  void objectsIn(const ZamRect& rect, std::vector<ZamGraphic*>& found) const;
  void objectsAt(const ZamPoint& point, std::vector<ZamGraphic*>& found) const;
  // Every object, node by node from the root.
  void forEach(const std::function<void(ZamGraphic*)>& function) const;

  const Area& rootArea() const;
  bool rootSplit() const;
  // The quadrant code of a box within an area.
  static int quadrant(const Area& area, const ZamRect& box);

 private:
  struct Node;
  struct Entry {
    Node* node;
    ZamRect box;
  };
  void insertAt(Node* node, ZamGraphic* object, const ZamRect& box);
  void place(Node* node, ZamGraphic* object, const ZamRect& box);
  void keep(Node* node, ZamGraphic* object, const ZamRect& box);
  Node* child(Node* node, int code);
  void growTowards(const ZamRect& box);

  std::unique_ptr<Node> root_;
  std::uint16_t capacity_;
  std::unordered_map<ZamGraphic*, Entry> where_;
};
