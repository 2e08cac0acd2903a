#pragma once
// A cell of the frequency table: a frequency in MHz shown "12.5 MHz", and nothing for 0,
// which marks a row without frequency.

#include "zamvistra/menus/matrix/ZamFloatMatrixItem.h"

class FrequencyItem : public ZamFloatMatrixItem {
 public:
  explicit FrequencyItem(float frequency_mhz) : ZamFloatMatrixItem(frequency_mhz) {}

  const char* getFormat() const override { return "%.1f MHz"; }
  const char* getLabel() const override;
  ZamAbstractMatrixItem* copy() const override { return new FrequencyItem(*this); }
};
