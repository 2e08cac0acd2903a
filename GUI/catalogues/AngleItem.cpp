#include "GUI/catalogues/AngleItem.h"

#include "model/Geodesy.h"

#include <cmath>
#include <cstdio>

const char* AngleItem::getLabel() const {
  // One buffer for every angle cell, as the number cells do: the text is drawn at once.
  static char buffer[64];
  const double value = shownAngle(getValue(), unit_, 2);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::snprintf(buffer, sizeof buffer, value >= 0.0 ? positiveFormat_ : negativeFormat_, std::fabs(value));
#pragma GCC diagnostic pop
  return buffer;
}
