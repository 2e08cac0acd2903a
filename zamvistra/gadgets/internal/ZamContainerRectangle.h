// A view rectangle whose view is a container that loads a panel file.
#pragma once

#include "zamvistra/gadgets/internal/ZamViewRectangle.h"

#include <string>

class ZamContainer;

class ZamContainerRectangle : public ZamViewRectangle {
 public:
  ZamContainerRectangle(ZamDisplay* display, const ZamRect& rect, ZamPalette* palette = nullptr)
      : ZamViewRectangle(display, rect, palette) {}
  // The rectangle, then the quoted file name ("" for none); not loaded yet.
  ZamContainerRectangle(ZamInputFile& input, ZamPalette* palette);
  ZamContainerRectangle(const ZamContainerRectangle& other) = default;

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override { return new ZamContainerRectangle(*this); }
  void write(ZamOutputFile& output) const override;
  // The view, then the panel file read into it.
  void ensureView(ZamAbstractPort* port, const ZamTransformer* transformer) override;
  ZamView* createView(ZamAbstractView* parent, const ZamRect& rect) override;
  // The container's objects drawn where the rectangle is.
  void drawContents(ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip) override;

  ZamContainer* getContainer();
  const std::string& getFileName() const { return fileName_; }
  // A different name replaces the panel shown by the one of the new file.
  void setFileName(const char* name, bool redraw);

 private:
  ZamContainer* containerIfMade() const;

  std::string fileName_;
};
