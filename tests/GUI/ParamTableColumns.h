#pragma once
// Whether every column of an antenna parameter table shows whole: each is shown, and its
// right edge lies before the relief that runs along the vertical bar over the last pixels
// of the table's inner area.
#include "GUI/antennas/ParamTable.h"

#include <gtest/gtest.h>

#include <string>

inline int visibleRightOf(const ParamTable& table) {
  ZamRect inner;
  table.innerRect(inner, nullptr);
  return inner.right() - table.reliefThickness();
}

inline void expectEveryColumnShowsWhole(const ParamTable& table) {
  for (std::uint16_t column = 0; column < table.columnCount(); ++column) {
    SCOPED_TRACE("column " + std::to_string(column));
    ZamRect cell;
    ASSERT_TRUE(table.cellBBox(column, 0, cell, nullptr)) << "not shown";
    EXPECT_LE(cell.right(), visibleRightOf(table)) << "cut at the right";
  }
}
