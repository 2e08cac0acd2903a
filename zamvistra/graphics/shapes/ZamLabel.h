// One line of text in the palette's font and colour. A label keeps its
// pixel size at every zoom: only its centre follows the transformer.
#pragma once

#include "zamvistra/graphics/shapes/ZamSimpleGraphic.h"

#include <cstddef>

template <class Object>
class ZamPropertyTable;

class ZamLabel : public ZamSimpleGraphic {
 public:
  ZamLabel(ZamDisplay* display, const ZamPoint& centre, const char* text, ZamPalette* palette = nullptr);
  ZamLabel(const ZamLabel& other);
  // The fields "left bottom text" of a panel file; a none palette means
  // the display's default palette. A text longer than kLongestLabel is
  // refused: a one-line caption never needs it, and drawing a huge one would
  // take memory in proportion.
  ZamLabel(ZamInputFile& input, ZamPalette* palette);
  static constexpr std::size_t kLongestLabel = 4096;
  ~ZamLabel() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  bool zoomable() const override { return false; }
  void setFont(ZamFont* font) override;
  void setPalette(ZamPalette* palette) override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  void applyTransform(const ZamTransformer& transformer) override;
  ZamGraphic* copy() const override { return new ZamLabel(*this); }
  void write(ZamOutputFile& output) const override;
  // None is taken as the empty text.
  virtual void setLabel(const char* text);

  const char* getLabel() const { return text_; }
  static ZamClassInfo* classInfo();

 protected:
  // The centre through the transformer.
  ZamPoint anchor(const ZamTransformer* transformer) const;
  // The baseline start of the text (box left, box bottom less the descent).
  ZamPoint baseline(const ZamTransformer* transformer) const;
  std::uint32_t textWidth() const { return width_; }
  std::uint32_t textHeight() const { return height_; }

 private:
  void computeSize();
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The text, one row.
  static const ZamPropertyTable<ZamLabel>& propertyTable();

  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
  std::uint32_t width_ = 0;
  std::uint32_t height_ = 0;
  char* text_ = nullptr;
};
