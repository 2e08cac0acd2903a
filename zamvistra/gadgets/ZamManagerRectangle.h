// A view rectangle whose view shows a manager: how a panel puts a manager
// on screen (the curve area of a window) or draws one into a printer page.
#pragma once

#include "zamvistra/gadgets/internal/ZamViewRectangle.h"

#include <string>

class ZamManager;

class ZamManagerRectangle : public ZamViewRectangle {
 public:
  // Makes a manager of its own (three layers, accelerators on).
  ZamManagerRectangle(ZamDisplay* display, const ZamRect& rect, ZamPalette* palette = nullptr);
  ZamManagerRectangle(ZamInputFile& input, ZamPalette* palette);
  // A copy of an owning rectangle owns a new manager, loaded from the same
  // file; a copy of a borrowing one borrows the same manager.
  ZamManagerRectangle(const ZamManagerRectangle& other);
  ZamManagerRectangle& operator=(const ZamManagerRectangle&) = delete;
  ~ZamManagerRectangle() override;

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override { return new ZamManagerRectangle(*this); }

  ZamManager* getManager() const { return manager_; }
  bool ownsManager() const { return owned_; }
  // The old manager is deleted when owned, else only loses the view.
  virtual void setManager(ZamManager* manager, bool owned);
  const char* getFileName() const { return fileName_.empty() ? nullptr : fileName_.c_str(); }
  // Empties the manager, then loads the named file into it.
  void readFile(const char* name, bool redraw);

  void setBackground(ZamColor* color) override;
  void setPalette(ZamPalette* palette) override;
  // The view, entered in the manager once made.
  void ensureView(ZamAbstractPort* port, const ZamTransformer* transformer) override;
  // Out of a window (printing), the manager's layers where the rectangle is.
  void drawContents(ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip) override;

 private:
  static ZamManager* makeManager(ZamDisplay* display);
  void releaseManager();
  // The view's background follows the rectangle's; every view redrawn.
  void followBackground();

  ZamManager* manager_ = nullptr;
  bool owned_ = true;
  std::string fileName_;
};
