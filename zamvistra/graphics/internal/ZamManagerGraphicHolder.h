// The holder of a manager: passes the graphics' requests to the manager
// and to one of its views (the chosen one, else the manager's first).
#pragma once

#include "zamvistra/graphics/ZamGraphicHolder.h"

class ZamManager;
class ZamManagerView;

class ZamManagerGraphicHolder : public ZamGraphicHolder {
 public:
  explicit ZamManagerGraphicHolder(ZamManager* manager) : manager_(manager) {}

  ZamValueInterface* getContainer() override { return nullptr; }
  ZamManager* getManager() const override { return manager_; }
  bool isContainerHolder() const override { return false; }
  ZamDisplay* getDisplay() const override;
  // The palette of the view's record (none when the view is not managed).
  ZamPalette* getPalette() const override;
  // The view spoken for: the chosen one, else the manager's first.
  ZamView* getView() const override;
  void setChosenView(ZamView* view) { chosenView_ = view; }
  const ZamTransformer* getTransformer() const override;
  ZamBitmap* getBitmap() const override;
  void getGlobalBBox(ZamRect& rect) const override;

  void grabPointer(ZamCursor* cursor = nullptr) override;
  void ungrabPointer() override;
  void handleInput(ZamEvent& event) override;

  // A batch that invalidates each rectangle of the region in the view.
  void reDrawRegion(const ZamRegion& region) override;
  void reDrawAll() override;
  // Through a bitmap of each rectangle, at once.
  void reDrawRegionNow(const ZamRegion& region) override;
  void reDrawRect(const ZamRect& rect) override;
  void reDrawObject(ZamGraphic* graphic) override;
  void initReDraws() override;
  void invalidate(ZamGraphic* graphic) override;
  void invalidateRegion(const ZamRect& rect) override;
  void reDraw() override;

  // The manager gives its objects their records when it takes them.
  void attachObject(ZamGraphic*) override {}
  // Managers keep interactors of their own for their objects (the
  // manager's getObjectInteractor); these answer the view interactor an
  // object names, as in a container.
  ZamViewInteractor* getHGadgetInteractor(ZamGraphic* graphic) override;
  ZamViewInteractor* getObjectInteractor(ZamGraphic* graphic) override;
  void setVisible(ZamGraphic* graphic, bool visible, bool redraw) override;
  void applyToObject(ZamGraphic* graphic, ZamObjectFunction function, void* argument, bool redraw) override;
  ZamGraphic* getObject(const char* name) override;
  void setObjectName(ZamGraphic* graphic, const char* name) override;
  std::vector<ZamGraphic*> getObjects() const override;
  void addObject(const char* name, ZamGraphic* graphic, bool redraw) override;
  void addObject(ZamGraphic* graphic, bool redraw) override;
  void removeObject(ZamGraphic* graphic, bool redraw) override;
  // By the difference between the point and the box's corner.
  void moveObject(ZamGraphic* graphic, const ZamPoint& point, bool redraw) override;
  void translateObject(ZamGraphic* graphic, std::int32_t dx, std::int32_t dy, bool redraw) override;
  void reshapeObject(ZamGraphic* graphic, const ZamRect& rect, bool redraw) override;
  void raiseObject(ZamGraphic* graphic, bool redraw) override;
  void lowerObject(ZamGraphic* graphic, bool redraw) override;

 private:
  ZamManagerView* record() const;

  ZamManager* manager_;
  ZamView* chosenView_ = nullptr;
};
