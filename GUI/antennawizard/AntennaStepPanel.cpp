#include "GUI/antennawizard/AntennaStepPanel.h"

#include "zamvistra/display/views/ZamEvent.h"

AntennaStepPanel::AntennaStepPanel(ZamAbstractView* parent, const ZamRect& rect)
    : ZamGadgetContainer(parent, rect, true) {}

void AntennaStepPanel::addStepKey(ZamAcceleratorHandler handler, std::uint16_t key, void* argument) {
  for (ZamGadgetContainer* inner : inners_) inner->addAccelerator(handler, ZamKeyDown, key, 0, argument);
}
