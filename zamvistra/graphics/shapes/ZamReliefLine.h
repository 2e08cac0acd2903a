// An engraved separator: two bands along the segment, the lower (or left)
// one in a light shade of the background and the other in a dark one.
#pragma once

#include "zamvistra/graphics/shapes/ZamLine.h"

class ZamReliefLine : public ZamLine {
 public:
  ZamReliefLine(ZamDisplay* display, const ZamPoint& from, const ZamPoint& to, std::uint16_t thickness = 1,
                ZamPalette* palette = nullptr);
  ZamReliefLine(const ZamReliefLine& other);
  ZamReliefLine& operator=(const ZamReliefLine&) = delete;
  // The fields "x1 y1 x2 y2 thickness" of a panel file.
  ZamReliefLine(ZamInputFile& input, ZamPalette* palette);
  ~ZamReliefLine() override;

  ZamClassInfo* getClassInfo() override;
  void setBackground(ZamColor* color) override;
  void setForeground(ZamColor* color) override;
  void setMode(std::int32_t mode) override;
  void setLineWidth(std::uint16_t width) override;
  void setPalette(ZamPalette* palette) override;
  void setLineStyle(ZamLineStyle* style) override;
  // Exchanges the light and the dark bands.
  void invert(int flag) override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  bool contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) override;
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  ZamGraphic* copy() const override { return new ZamReliefLine(*this); }
  void write(ZamOutputFile& output) const override;

  std::uint16_t thickness() const { return thickness_; }
  ZamPalette* lightPalette() const { return light_; }
  ZamPalette* darkPalette() const { return dark_; }
  static ZamClassInfo* classInfo();

 private:
  // The outer corners P0, P1 (band A) and P4, P5 (band B).
  void corners(const ZamTransformer* transformer, ZamPoint outer[4], ZamPoint& from, ZamPoint& to) const;
  void makeReliefPalettes();

  std::uint16_t thickness_ = 1;
  ZamPalette* light_ = nullptr;
  ZamPalette* dark_ = nullptr;
};
