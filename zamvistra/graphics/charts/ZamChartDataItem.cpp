/*
 * Ties a graphic to a point index and an offset, and owns that graphic: copying the item
 * duplicates it, deleting the item deletes it.
 */
#include "zamvistra/graphics/internal/ZamChartDataItem.h"

#include "zamvistra/graphics/ZamGraphic.h"

ZamChartDataItem::ZamChartDataItem(ZamGraphic* graphic, std::int32_t dx, std::int32_t dy, std::int32_t index)
    : graphic_(graphic), dx_(dx), dy_(dy), index_(index) {}

ZamChartDataItem::~ZamChartDataItem() { delete graphic_; }

ZamChartDataItem* ZamChartDataItem::copy() const {
  return new ZamChartDataItem(graphic_ ? graphic_->copy() : nullptr, dx_, dy_, index_);
}
