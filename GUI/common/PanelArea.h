#pragma once
// A place in a panel that shows a panel of its own, made by a function when the toolkit asks
// the place for its view. The panel inside stands where the place stands in the Tab order of
// the panel around it.

#include "zamvistra/gadgets/ZamGadgetContainerRectangle.h"

#include <functional>

class ZamGadgetContainer;

class PanelArea : public ZamGadgetContainerRectangle {
 public:
  // Makes the panel on the view and rectangle given.
  using PanelMaker = std::function<ZamGadgetContainer*(ZamAbstractView* parent, const ZamRect& rect)>;

  PanelArea(ZamDisplay* display, const ZamRect& rect, PanelMaker maker);
  PanelArea(const PanelArea& other) = default;

  ZamGraphic* copy() const override { return new PanelArea(*this); }
  ZamView* createView(ZamAbstractView* parent, const ZamRect& rect) override;

  // The panel, made on first need.
  ZamGadgetContainer* panel();

 private:
  PanelMaker maker_;
};
