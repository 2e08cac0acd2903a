/*
 * Builds an embedded panel that has no callbacks, so construction only chooses its rectangle and
 * reads its panel file.
 */
#include "GUI/generated/GChooseModel.h"

#define HLV_PANEL_CLASS GChooseModel

GChooseModel::GChooseModel(ZamAbstractView* parent, const ZamRect* rect, bool visible, bool accelerators)
    : ZamGadgetContainer(parent, panelRectangle("GChooseModel", rect), visible, accelerators) {
  initialize();
}

void GChooseModel::initialize() { readPanelFile(this, "GChooseModel"); }
