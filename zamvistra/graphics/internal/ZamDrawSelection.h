// The outline that marks a selected object: eight filled handle squares on
// the corners and the middles of the sides of the object's box.
#pragma once

#include "zamvistra/graphics/shapes/ZamSimpleGraphic.h"

class ZamRegion;

class ZamDrawSelection : public ZamSimpleGraphic {
 public:
  // size: half the side of a handle square.
  ZamDrawSelection(ZamDisplay* display, ZamGraphic* object, std::uint32_t size, ZamPalette* palette = nullptr);
  ZamDrawSelection(const ZamDrawSelection& other) = default;
  // The size, then the outlined object by its number in the file.
  ZamDrawSelection(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  // On a handle.
  bool contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) override;
  // The object's box grown by the size on every side.
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  // The outline follows its object: nothing of its own moves.
  void applyTransform(const ZamTransformer&) override {}
  ZamGraphic* copy() const override { return new ZamDrawSelection(*this); }
  void write(ZamOutputFile& output) const override;

  // The handle under the point (5 top-left, 6 top-right, 10 bottom-right,
  // 9 bottom-left, 1 left, 2 right, 4 top, 8 bottom), or 0.
  virtual int whichHandle(const ZamPoint& point, const ZamTransformer* transformer) const;
  // Adds the eight handle squares.
  virtual void computeHandlesRegion(ZamRegion& region, const ZamTransformer* transformer) const;

  ZamGraphic* getObject() const { return object_; }
  void setObject(ZamGraphic* object) { object_ = object; }
  std::uint32_t getSize() const { return size_; }

 private:
  // The eight squares in drawing order.
  void handles(ZamRect squares[8], const ZamTransformer* transformer) const;

  std::uint32_t size_;
  ZamGraphic* object_;
};
