/*
 * Loads a small ground file into the shared ground type table, builds the choices from it, and
 * checks that labels and records line up index by index.
 */
#include "GUI/linkeditor/GroundChoices.h"

#include "GUI/BuildTree.h"
#include "model/Catalogues.h"
#include "model/GroundType.h"
#include "model/GroundTypeList.h"
#include "platform/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// "Autres" first, then the ground types in the list's own order, its bytes', each label
// naming its own record.
TEST(GroundChoicesTest, TheGroundTypesFollowAutresInTheListsOrder) {
  ScratchDirectory scratch;
  // The lines are deliberately out of name order, so keeping file order would fail the check
  // below.
  const std::string sol = scratch.write("sol",
                                        "0.00010  3 Sol tr\xE8s sec\r\n"
                                        "0.00300 80 \xC9tang\r\n"
                                        "0.00100 15 Sol sec\r\n"
                                        "5.00000 70 Eau de mer\r\n");
  ASSERT_EQ(groundTypeTable().load(plat::SystemPath::fromText(sol)), 0);
  const GroundChoices choices = GroundChoices::loaded();
  std::vector<std::string> labels(choices.labels.begin(), choices.labels.end());
  // \xC9 is above every ASCII letter as an unsigned byte (0xC9 against 0x53 for S), so that name
  // comes last; compared as signed chars it would come first.
  EXPECT_EQ(labels, (std::vector<std::string>{"Autres", "Eau de mer", "Sol sec", "Sol tr\xE8s sec", "\xC9tang"}));
  // Stops the test on a size mismatch, since the loop indexes records by label position.
  ASSERT_EQ(choices.records.size(), labels.size());
  // "Autres" stands for no ground type, so its record is null and the loop starts at 1.
  EXPECT_EQ(choices.records[0], nullptr);
  for (std::size_t i = 1; i < labels.size(); ++i) EXPECT_EQ(choices.records[i]->name().str(), labels[i]);
  // The table outlives this test, so the built data is loaded again for whatever runs next in the
  // process.
  groundTypeTable().load(builtFile("/data/sol"));
}
