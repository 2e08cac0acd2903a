// The extent of a chart's data in data units.
#pragma once

struct ZamChartDataBox {
  float xMin = 0;
  float yMin = 0;
  float xMax = 0;
  float yMax = 0;
};
