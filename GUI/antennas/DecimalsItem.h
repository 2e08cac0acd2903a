#pragma once
// A table cell holding a real number shown with a fixed number of decimals (6 when the
// count is negative), as the antenna tables show their values and bounds.

#include "zamvistra/menus/matrix/ZamFloatMatrixItem.h"

#include <string>

class DecimalsItem : public ZamFloatMatrixItem {
 public:
  DecimalsItem(float value, int decimals);

  const char* getFormat() const override { return format_.c_str(); }
  ZamAbstractMatrixItem* copy() const override { return new DecimalsItem(*this); }

  void setDecimals(int decimals);

 private:
  std::string format_;
};
