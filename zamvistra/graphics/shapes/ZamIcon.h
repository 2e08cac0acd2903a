// A bitmap drawn at a position. Icons keep their pixel size at every zoom:
// only their position follows the transformer.
#pragma once

#include "zamvistra/graphics/shapes/ZamSimpleGraphic.h"

#include <string>

class ZamBitmap;
template <class Object>
class ZamPropertyTable;

class ZamIcon : public ZamSimpleGraphic {
 public:
  ZamIcon(ZamDisplay* display, const ZamPoint& position, ZamBitmap* bitmap, ZamPalette* palette = nullptr);
  ZamIcon(const ZamIcon& other);
  ZamIcon& operator=(const ZamIcon&) = delete;
  // The fields "x y name" of a panel file.
  ZamIcon(ZamInputFile& input, ZamPalette* palette);
  ~ZamIcon() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  bool zoomable() const override { return false; }
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  void applyTransform(const ZamTransformer& transformer) override;
  ZamGraphic* copy() const override { return new ZamIcon(*this); }
  void write(ZamOutputFile& output) const override;
  virtual void setBitmap(ZamBitmap* bitmap);

  ZamBitmap* getBitmap() const { return bitmap_; }
  const ZamPoint& position() const { return position_; }
  static ZamClassInfo* classInfo();
  // The display's bitmap of that name, else the file of that name; none
  // when neither exists. Every panel object that names a bitmap finds it so.
  static ZamBitmap* findBitmap(ZamDisplay* display, const std::string& name);

 protected:
  // The box's top-left corner and the bitmap's whole area.
  void placement(const ZamTransformer* transformer, ZamPoint& at, ZamRect& source) const;

  ZamPoint position_;
  ZamBitmap* bitmap_ = nullptr;

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The bitmap, one row.
  static const ZamPropertyTable<ZamIcon>& propertyTable();
};
