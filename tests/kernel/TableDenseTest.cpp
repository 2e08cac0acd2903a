#include "kernel/TableDense.h"

#include <gtest/gtest.h>

namespace kernel {
namespace {

struct Entree {
  int cle;
  double valeur;
};

// A slot's first look-up makes its entry, value-initialized, at the end of the store; later
// look-ups find the same entry, where it stays while others are made, and only the slots used
// have entries.
TEST(TableDenseTest, MakesAnEntryPerSlotUsedAndKeepsItInPlace) {
  TableDense<Entree, 8> table;
  bool nouvelle = false;
  Entree& premiere = table.entree(5, nouvelle);
  EXPECT_TRUE(nouvelle);
  EXPECT_EQ(premiere.cle, 0);
  EXPECT_EQ(premiere.valeur, 0.0);
  premiere = {12, 1.5};
  for (std::size_t c : {0u, 7u, 3u}) table.entree(c, nouvelle).cle = static_cast<int>(c);
  EXPECT_EQ(table.taille(), 4u);
  Entree& encore = table.entree(5, nouvelle);
  EXPECT_FALSE(nouvelle);
  EXPECT_EQ(&encore, &premiere);
  EXPECT_EQ(encore.cle, 12);
  EXPECT_EQ(table.entree(7, nouvelle).cle, 7);
  EXPECT_EQ(table.taille(), 4u);
}

// Every slot used fills the store without moving an entry made first.
TEST(TableDenseTest, FullTableKeepsItsFirstEntryInPlace) {
  TableDense<Entree, 64> table;
  bool nouvelle = false;
  Entree* premiere = &table.entree(0, nouvelle);
  premiere->cle = 99;
  for (std::size_t c = 1; c < 64; ++c) table.entree(c, nouvelle).cle = static_cast<int>(c);
  EXPECT_EQ(table.taille(), 64u);
  EXPECT_EQ(&table.entree(0, nouvelle), premiere);
  EXPECT_EQ(premiere->cle, 99);
}

}  // namespace
}  // namespace kernel
