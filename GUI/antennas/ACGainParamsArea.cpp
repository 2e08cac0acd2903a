/*
 * Makes the gain panel over the whole place it is given, with no size of its own.
 */
#include "GUI/antennas/ACGainParamsArea.h"

#include "GUI/antennas/ACGainParams.h"

ZamView* ACGainParamsArea::createView(ZamAbstractView* parent, const ZamRect& rect) {
  const ZamRect box = rect;
  return new ACGainParams(parent, &box);
}

ACGainParams* ACGainParamsArea::gainPanel() { return dynamic_cast<ACGainParams*>(panel()); }
