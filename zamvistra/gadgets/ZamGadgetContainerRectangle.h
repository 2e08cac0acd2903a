// A container rectangle whose view is a gadget container: a panel inside a
// panel, with its own focus.
#pragma once

#include "zamvistra/gadgets/internal/ZamContainerRectangle.h"

class ZamGadgetContainer;

class ZamGadgetContainerRectangle : public ZamContainerRectangle {
 public:
  using ZamContainerRectangle::ZamContainerRectangle;
  ZamGadgetContainerRectangle(const ZamGadgetContainerRectangle& other) = default;

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override { return new ZamGadgetContainerRectangle(*this); }
  ZamView* createView(ZamAbstractView* parent, const ZamRect& rect) override;
  ZamGadgetContainer* getGadgetContainer();
};
