// The system's colours and metrics that the toolkit's looks start from, by
// the index numbers the toolkit uses: a classic grey desktop scheme, since
// nothing on our desktops answers these questions.
#pragma once

#include "platform/DrawingTypes.h"

namespace plat {

enum SystemColorIndex : int {
  kColorScrollbar = 0,
  kColorMenu = 4,
  kColorWindow = 5,
  kColorWindowFrame = 6,
  kColorMenuText = 7,
  kColorWindowText = 8,
  kColorHighlight = 13,
  kColorHighlightText = 14,
  kColorBtnFace = 15,
  kColorBtnShadow = 16,
  kColorGrayText = 17,
  kColorBtnText = 18,
  kColorBtnHighlight = 20,
  kColor3DDarkShadow = 21,
  kColor3DLight = 22,
};

enum SystemMetricIndex : int {
  kMetricCxVScroll = 2,
  kMetricCyHScroll = 3,
  kMetricCyMenu = 15,
  kMetricCyVThumb = 9,
  kMetricCxHThumb = 10,
  kMetricCyVScroll = 20,
  kMetricCxHScroll = 21,
};

// The colour of a system colour index (black for an unknown index).
ColorRef systemColor(int index);
// A metric in pixels (0 for an unknown index).
int systemMetric(int index);

}  // namespace plat
