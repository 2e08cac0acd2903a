/*
 * Answers colour and metric questions from fixed values, with no state and no call to the desktop,
 * so an index gives the same answer each time.
 */
#include "platform/SystemLook.h"

namespace plat {

ColorRef systemColor(int index) {
  switch (index) {
    case kColorScrollbar:
      return rgb(192, 192, 192);
    case kColorMenu:
      return rgb(192, 192, 192);
    case kColorWindow:
      return rgb(255, 255, 255);
    case kColorWindowFrame:
      return rgb(0, 0, 0);
    case kColorMenuText:
      return rgb(0, 0, 0);
    case kColorWindowText:
      return rgb(0, 0, 0);
    case kColorHighlight:
      return rgb(0, 0, 128);
    case kColorHighlightText:
      return rgb(255, 255, 255);
    case kColorBtnFace:
      return rgb(192, 192, 192);
    case kColorBtnShadow:
      return rgb(128, 128, 128);
    case kColorGrayText:
      return rgb(128, 128, 128);
    case kColorBtnText:
      return rgb(0, 0, 0);
    case kColorBtnHighlight:
      return rgb(255, 255, 255);
    case kColor3DDarkShadow:
      return rgb(0, 0, 0);
    case kColor3DLight:
      return rgb(223, 223, 223);
    // An unknown index cannot be told from a colour that really is black, such as the window text.
    default:
      return rgb(0, 0, 0);
  }
}

int systemMetric(int index) {
  switch (index) {
    case kMetricCxVScroll:
    case kMetricCyHScroll:
    case kMetricCyVScroll:
    case kMetricCxHScroll:
    case kMetricCyVThumb:
    case kMetricCxHThumb:
      // The six scroll bar measures share one value, so arrows and thumbs come out square;
      // changing one alone would break that.
      return 16;
    case kMetricCyMenu:
      return 19;
    default:
      return 0;
  }
}

}  // namespace plat
