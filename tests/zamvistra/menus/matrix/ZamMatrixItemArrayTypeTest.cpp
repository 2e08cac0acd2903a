/*
 * Checks that a value holding a matrix item array owns copies of the items, and that a value of
 * another type yields no grid.
 */
#include "zamvistra/menus/internal/ZamMatrixItemArrayType.h"

#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/menus/MatrixBoard.h"

#include <gtest/gtest.h>

TEST(ZamMatrixItemArrayTypeTest, ValuesCarryTheirOwnCopiesOfTheGrid) {
  MatrixBoard board;
  CountedItem::alive = 0;
  {
    CountedItem a("a"), d("d");
    ZamValue value("items");
    ZamMatrixItemArrayType::setItems(value, 2, 2, {&a, nullptr, nullptr, &d});
    // The two local items plus the two copies made for the value; null cells add none, so 2 + 2 =
    // 4.
    EXPECT_EQ(4, CountedItem::alive);
    const ZamMatrixItemArrayType::Grid* grid = ZamMatrixItemArrayType::grid(value);
    ASSERT_NE(nullptr, grid);
    EXPECT_EQ(2, grid->columns);
    EXPECT_EQ(2, grid->rows);
    EXPECT_STREQ("d", grid->items[3]->getLabel());
    EXPECT_EQ(nullptr, grid->items[1]);
    ZamValue copy(value);
    EXPECT_EQ(6, CountedItem::alive) << "a copied value copies the items again";
    EXPECT_NE(grid->items[0].get(), ZamMatrixItemArrayType::grid(copy)->items[0].get());
    EXPECT_STREQ("MatrixItemArray", value.getType()->getName());
  }
  EXPECT_EQ(0, CountedItem::alive) << "a cleared value deletes its items";
  ZamValue other("items");
  // Assigning an integer changes the held type, so grid() answers null below.
  other = 3;
  EXPECT_EQ(nullptr, ZamMatrixItemArrayType::grid(other));
}
