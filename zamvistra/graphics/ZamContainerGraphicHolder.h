// The holder of a container: passes the graphics' requests to it.
#pragma once

#include "zamvistra/graphics/ZamGraphicHolder.h"

class ZamContainer;

class ZamContainerGraphicHolder : public ZamGraphicHolder {
 public:
  explicit ZamContainerGraphicHolder(ZamContainer* container) : container_(container) {}

  ZamValueInterface* getContainer() override;
  void setVisible(ZamGraphic* graphic, bool visible, bool redraw) override;
  void applyToObject(ZamGraphic* graphic, ZamObjectFunction function, void* argument, bool redraw) override;
  void initReDraws() override;
  void invalidate(ZamGraphic* graphic) override;
  void reDraw() override;
  ZamGraphic* getObject(const char* name) override;

 private:
  ZamContainer* container_;
};
