/*
 * Hands the parent and rectangle to the gadget container, adding no state.
 */
#include "GUI/antennawizard/AntennaStepPanel.h"

AntennaStepPanel::AntennaStepPanel(ZamAbstractView* parent, const ZamRect& rect)
    : ZamGadgetContainer(parent, rect, true) {}
