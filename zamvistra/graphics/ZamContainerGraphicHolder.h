// The holder of a container: passes the graphics' requests to it.
#pragma once

#include "zamvistra/graphics/ZamGraphicHolder.h"

class ZamContainer;

// Carries no state but the container pointer, so each answer reflects the container at the moment
// of the call. Changing the container's behaviour needs no change here unless a signature changes.
class ZamContainerGraphicHolder : public ZamGraphicHolder {
 public:
  // The body only stores the pointer and calls nothing on the container.
  explicit ZamContainerGraphicHolder(ZamContainer* container) : container_(container) {}

  ZamValueInterface* getContainer() override;
  // Lets code that has only a ZamGraphicHolder tell this kind of holder apart without a cast.
  bool isContainerHolder() const override { return true; }
  ZamDisplay* getDisplay() const override;
  // The container's background palette.
  ZamPalette* getPalette() const override;
  ZamView* getView() const override;
  const ZamTransformer* getTransformer() const override;
  ZamBitmap* getBitmap() const override;
  void getGlobalBBox(ZamRect& rect) const override;

  void focusNext(bool redraw) override;
  void focusPrevious(bool redraw) override;
  void focusFirst() override;
  void focusLast() override;
  void allowFocus(bool flag) override;
  bool isFocusAllowed() const override;
  ZamGraphic* getFocus() const override;
  void setFocus(ZamGraphic* graphic, bool redraw) override;
  void setGrab(ZamGraphic* graphic) override;
  void removeGrab() override;
  void setCurrentGadget(ZamGraphic* graphic) override;
  void gadgetDeleted(ZamGraphic* graphic) override;
  void grabPointer(ZamCursor* cursor) override;
  void ungrabPointer() override;
  void handleInput(ZamEvent& event) override;

  // reDrawRegion and reDrawAll leave the work to the container's reDraw. The Now, Rect and Object
  // forms invalidate first and end in reDrawView, each built on the one before: object to
  // rectangle to region.
  void reDrawRegion(const ZamRegion& region) override;
  void reDrawAll() override;
  void reDrawRegionNow(const ZamRegion& region) override;
  void reDrawRect(const ZamRect& rect) override;
  void reDrawObject(ZamGraphic* graphic) override;
  void initReDraws() override;
  void invalidate(ZamGraphic* graphic) override;
  void invalidateRegion(const ZamRect& rect) override;
  void reDraw() override;

  // Repeating the call for a graphic already linked here changes nothing.
  void attachObject(ZamGraphic* graphic) override;
  ZamViewInteractor* getHGadgetInteractor(ZamGraphic* graphic) override;
  ZamViewInteractor* getObjectInteractor(ZamGraphic* graphic) override;
  void setVisible(ZamGraphic* graphic, bool visible, bool redraw) override;
  void applyToObject(ZamGraphic* graphic, ZamObjectFunction function, void* argument, bool redraw) override;
  ZamGraphic* getObject(const char* name) override;
  std::vector<ZamGraphic*> getObjects() const override;
  void addObject(const char* name, ZamGraphic* graphic, bool redraw) override;
  void addObject(ZamGraphic* graphic, bool redraw) override;
  void removeObject(ZamGraphic* graphic, bool redraw) override;
  void raiseObject(ZamGraphic* graphic, bool redraw) override;
  void lowerObject(ZamGraphic* graphic, bool redraw) override;

 private:
  // Not owned: nothing in this class deletes it. It must not be null, as the methods follow it
  // untested.
  ZamContainer* container_;
};
