#pragma once
// The area of a wizard that shows one step: a container rectangle whose view is the
// step's panel, made when the toolkit asks the rectangle for its view.

#include "zamvistra/gadgets/ZamGadgetContainerRectangle.h"

#include <functional>

class ZamGadgetContainer;

class WizardPage : public ZamGadgetContainerRectangle {
 public:
  // Makes the step's panel on the view and rectangle given; the panel loads the model
  // it was given.
  using PanelMaker = std::function<ZamGadgetContainer*(ZamAbstractView* parent, const ZamRect& rect)>;

  WizardPage(ZamDisplay* display, const ZamRect& rect, PanelMaker maker);
  WizardPage(const WizardPage& other) = default;
  ~WizardPage() override;

  ZamGraphic* copy() const override { return new WizardPage(*this); }
  ZamView* createView(ZamAbstractView* parent, const ZamRect& rect) override;

  // The step's panel, made on first need.
  ZamGadgetContainer* panel();
  // The panel's check and write; a panel without checks accepts (0).
  using ZamGadgetContainerRectangle::apply;
  int apply();

 private:
  PanelMaker maker_;
};
