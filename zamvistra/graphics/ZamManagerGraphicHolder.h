// The holder of a manager: passes the graphics' requests to the manager
// and to one of its views (the chosen one, else the manager's first).
#pragma once

#include "zamvistra/graphics/ZamGraphicHolder.h"

class ZamAbstractView;
class ZamBitmap;
class ZamManager;
class ZamManagerView;
class ZamPalette;
class ZamRegion;
class ZamTransformer;
class ZamView;
struct ZamEvent;
struct ZamRect;

class ZamManagerGraphicHolder : public ZamGraphicHolder {
 public:
  explicit ZamManagerGraphicHolder(ZamManager* manager) : manager_(manager) {}

  ZamValueInterface* getContainer() override { return nullptr; }
  void setVisible(ZamGraphic* graphic, bool visible, bool redraw) override;
  void applyToObject(ZamGraphic* graphic, ZamObjectFunction function, void* argument, bool redraw) override;
  void initReDraws() override;
  void invalidate(ZamGraphic* graphic) override;
  void reDraw() override;
  ZamGraphic* getObject(const char* name) override;
  void setObjectName(ZamGraphic* graphic, const char* name) override;

  ZamManager* getManager() const { return manager_; }
  bool isContainerHolder() const { return false; }
  // The view spoken for: the chosen one, else the manager's first.
  ZamView* getView() const;
  void setChosenView(ZamView* view) { chosenView_ = view; }
  ZamPalette* getPalette() const;
  const ZamTransformer* getTransformer() const;
  ZamBitmap* getBitmap() const;
  void invalidateRegion(const ZamRect& rect);
  // A batch that invalidates each rectangle of the region in the view.
  void reDrawRegion(const ZamRegion& region);
  void reDrawAll();
  // Through a bitmap of each rectangle, at once.
  void reDrawRegionNow(const ZamRegion& region);
  void reDrawRect(const ZamRect& rect);
  void reDrawObject(ZamGraphic* graphic);
  void handleInput(ZamEvent& event);
  void grabPointer();
  void ungrabPointer();
  void raiseObject(ZamGraphic* graphic, bool redraw);
  void lowerObject(ZamGraphic* graphic, bool redraw);

 private:
  ZamManagerView* record() const;

  ZamManager* manager_;
  ZamView* chosenView_ = nullptr;
};
