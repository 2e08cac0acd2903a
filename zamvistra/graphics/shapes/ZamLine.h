// A straight segment drawn with the graphic's palette.
#pragma once

#include "zamvistra/graphics/shapes/ZamSimpleGraphic.h"

template <class Object>
class ZamPropertyTable;

class ZamLine : public ZamSimpleGraphic {
 public:
  ZamLine(ZamDisplay* display, const ZamPoint& from, const ZamPoint& to, ZamPalette* palette = nullptr);
  ZamLine(const ZamLine& other) = default;
  // The fields "x1 y1 x2 y2" of a panel file.
  ZamLine(ZamInputFile& input, ZamPalette* palette);

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  bool contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) override;
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  void applyTransform(const ZamTransformer& transformer) override;
  void symmetry(int direction) override;
  ZamGraphic* copy() const override { return new ZamLine(*this); }
  void write(ZamOutputFile& output) const override;
  void print(std::ostream& out) override;

  const ZamPoint& from() const { return from_; }
  const ZamPoint& to() const { return to_; }
  static ZamClassInfo* classInfo();

 protected:
  // The two end points, through the transformer when one is given.
  void endPoints(const ZamTransformer* transformer, ZamPoint& from, ZamPoint& to) const;

  ZamPoint from_;
  ZamPoint to_;

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The end points, one row each.
  static const ZamPropertyTable<ZamLine>& propertyTable();
};
