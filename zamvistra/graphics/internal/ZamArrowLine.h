// A segment with an arrow head standing at a fraction of its length.
#pragma once

#include "zamvistra/graphics/shapes/ZamLine.h"

template <class Object>
class ZamPropertyTable;

class ZamArrowLine : public ZamLine {
 public:
  ZamArrowLine(ZamDisplay* display, const ZamPoint& from, const ZamPoint& to, float arrowPosition = 1.0f,
               ZamPalette* palette = nullptr);
  ZamArrowLine(const ZamArrowLine& other) = default;
  // The fields "x1 y1 x2 y2 position" of a panel file.
  ZamArrowLine(ZamInputFile& input, ZamPalette* palette);

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  ZamGraphic* copy() const override { return new ZamArrowLine(*this); }
  void write(ZamOutputFile& output) const override;

  float arrowPosition() const { return arrowPosition_; }
  static ZamClassInfo* classInfo();

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The arrow's position, one row.
  static const ZamPropertyTable<ZamArrowLine>& propertyTable();

  float arrowPosition_;
};
