// A rectangle of a container that owns a child view over its area. The
// view is made when the rectangle is first drawn on a window (or added to
// a gadget container) and follows the rectangle; drawn into a bitmap the
// rectangle shows its contents there instead.
#pragma once

#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

class ZamAbstractView;
class ZamView;

class ZamViewRectangle : public ZamFilledRectangle {
 public:
  ZamViewRectangle(ZamDisplay* display, const ZamRect& rect, ZamPalette* palette = nullptr);
  ZamViewRectangle(ZamInputFile& input, ZamPalette* palette) : ZamFilledRectangle(input, palette) {}
  // The copy has no view yet.
  ZamViewRectangle(const ZamViewRectangle& other);
  // Deletes the view.
  ~ZamViewRectangle() override;

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void setBackground(ZamColor* color) override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  void applyTransform(const ZamTransformer& transformer) override;
  ZamGraphic* copy() const override { return new ZamViewRectangle(*this); }

  // Makes the view on a window port when the rectangle is shown.
  virtual void ensureView(ZamAbstractPort* port, const ZamTransformer* transformer);
  virtual ZamView* createView(ZamAbstractView* parent, const ZamRect& rect);
  // The outline and the class name centred.
  virtual void drawContents(ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip);
  // The view, made through the holder's container when missing.
  virtual ZamView* getView();
  virtual void forgetView() { view_ = nullptr; }

  void showView();
  void hideView();
  bool isShown() const { return shown_; }
  bool getAutoCreate() const { return autoCreate_; }
  void setAutoCreate(bool flag) { autoCreate_ = flag; }
  // The view as it is, none when not made.
  ZamView* viewIfMade() const { return view_; }

 protected:
  ZamRect mapped(const ZamTransformer* transformer) const;
  // For drawing what the view shows into another port: the rectangle filled
  // in a colour within the area, and the view's own transformer moved to
  // the rectangle's corner.
  void fillContents(ZamAbstractPort* port, ZamColor* background, const ZamRect& rect, const ZamRegion& area) const;
  static ZamTransformer placedAt(const ZamTransformer* own, const ZamRect& rect);

 private:
  static void viewDestroyed(ZamView* view, void* argument);

  ZamView* view_ = nullptr;
  bool shown_ = true;
  bool autoCreate_ = true;
};
