#pragma once
// A place in a panel that holds the ranges of a measured antenna: its view is made as a
// ranges panel of the panel description's size.

#include "zamvistra/gadgets/ZamGadgetContainerRectangle.h"

#include <cstdint>

class ACParams;

class ACParamsArea : public ZamGadgetContainerRectangle {
 public:
  // The ranges panel's own size, as its panel file lays it out.
  static constexpr std::uint32_t kPanelWidth = 458, kPanelHeight = 119;

  using ZamGadgetContainerRectangle::ZamGadgetContainerRectangle;
  ACParamsArea(const ACParamsArea& other) = default;

  ZamGraphic* copy() const override { return new ACParamsArea(*this); }
  ZamView* createView(ZamAbstractView* parent, const ZamRect& rect) override;
  // The panel inside, made on first need.
  ACParams* panel();
};
