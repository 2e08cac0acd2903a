#include "GUI/antennas/DecimalsItem.h"

DecimalsItem::DecimalsItem(float value, int decimals) : ZamFloatMatrixItem(value) { setDecimals(decimals); }

void DecimalsItem::setDecimals(int decimals) {
  constexpr int kUnsetDecimals = 6;
  // More than a float holds would only print noise.
  constexpr int kMostDecimals = 9;
  if (decimals < 0) decimals = kUnsetDecimals;
  if (decimals > kMostDecimals) decimals = kMostDecimals;
  format_ = "%." + std::to_string(decimals) + "f";
}
