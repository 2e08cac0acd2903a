#pragma once
// The month cell of the IR5 sheet: the French month name, with the month's number kept
// beside it.

#include "model/DateText.h"
#include "zamvistra/menus/matrix/ZamFilledLabelMatrixItem.h"

#include <cstdint>

class MonthItem : public ZamFilledLabelMatrixItem {
 public:
  MonthItem(ZamPalette* palette, std::uint8_t month)
      : ZamFilledLabelMatrixItem(palette, monthName(month)), month_(month) {}
  ~MonthItem() override = default;

  ZamAbstractMatrixItem* copy() const override { return new MonthItem(*this); }
  std::uint8_t month() const { return month_; }

 private:
  std::uint8_t month_;
};
