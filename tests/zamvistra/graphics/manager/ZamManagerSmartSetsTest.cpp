/*
 * Checks how a manager takes in, names, duplicates, reads and gives up smart sets. While a set is
 * managed, its named members are known as set name, '#', member name, and their own names are free
 * for others. Leaving the set gives a member its own name back if nobody has taken it. A set
 * without members does not stay in the manager.
 */
#include "zamvistra/graphics/ManagerBoard.h"
#include "zamvistra/graphics/internal/ZamSmartSet.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// A set "S" of boxes named as given ("" for none), none of them in the
// manager yet.
ZamSmartSet* setOf(ManagerBoard& board, const std::vector<const char*>& names) {
  // The caller owns the set until a manager accepts it. Boxes are 10 wide and start 20 apart, so
  // the third covers x 40 to 49.
  auto* set = new ZamSmartSet("S");
  std::int32_t x = 0;
  for (const char* name : names) {
    ZamFilledRectangle* box = board.box(ZamRect{x, 10, 10, 10});
    // An empty string leaves the box without any name, which is a different case from an empty
    // one.
    if (name[0] != '\0') box->setName(name);
    set->addObject(box);
    x += 20;
  }
  return set;
}

TEST(ZamManagerSmartSetsTest, AddedMembersJoinTheTopLayerUnderTheirSetNames) {
  ManagerBoard board;
  ZamManager& m = *board.manager;
  ZamFilledRectangle* here = board.box(ZamRect{60, 10, 10, 10});
  m.addObject("c", here, false, 0);
  ZamSmartSet* set = setOf(board, {"a", ""});
  set->addObject(here);  // already in the manager: known as "S#c" from now on
  ASSERT_TRUE(m.addSmartSet(set, true));
  EXPECT_EQ(m.getSmartSets(), std::vector<ZamSmartSet*>{set});
  std::vector<ZamGraphic*> members = set->getObjects();
  EXPECT_EQ(m.getObject("S#a"), members[0]);
  EXPECT_EQ(m.getObject("S#c"), here);
  EXPECT_EQ(m.getObject("c"), nullptr);
  // Members new to the manager go to the top user layer, while one already managed keeps its
  // layer, here 0.
  EXPECT_EQ(m.getLayer(members[0]), m.getNumLayers() - 1);
  EXPECT_EQ(m.getLayer(members[1]), m.getNumLayers() - 1);
  EXPECT_EQ(m.getLayer(here), 0);
  EXPECT_TRUE(board.inked(5, 15));  // drawn in one batch
  EXPECT_TRUE(board.inked(25, 15));
  EXPECT_TRUE(board.errors.lines.empty());
}

TEST(ZamManagerSmartSetsTest, SetsWithoutANameOrWithStrangersAreRefused) {
  ManagerBoard board;
  ZamManager& m = *board.manager;
  // A refused set stays with the caller, so its member is deleted by hand at the end.
  ZamSmartSet unnamed;
  unnamed.addObject(board.box(ZamRect{0, 0, 5, 5}));
  EXPECT_FALSE(m.addSmartSet(&unnamed, false));
  ZamManager other(board.display.get(), 3, false, 30, 30);
  ZamFilledRectangle* stranger = board.box(ZamRect{0, 0, 5, 5});
  other.addObject(stranger, false);
  ZamSmartSet* set = setOf(board, {"a"});
  // One foreign member is enough to refuse the whole set; "a" must not be left behind in the
  // manager.
  set->addObject(stranger);
  EXPECT_FALSE(m.addSmartSet(set, false));
  EXPECT_EQ(m.getCardinal(), 0u);  // nothing was added
  EXPECT_TRUE(m.getSmartSets().empty());
  EXPECT_EQ(board.errors.lines,
            (std::vector<std::string>{"E:ZamManager::addSmartSet: SmartSet must have a name",
                                      "E:ZamManager::addSmartSet: objects located in another manager"}));
  delete unnamed.getObjects().front();
  // The stranger is detached without being destroyed, since the other manager still holds it.
  set->removeObject(stranger, false);
  for (ZamGraphic* member : set->getObjects()) set->removeObject(member, true);
  delete set;
}

TEST(ZamManagerSmartSetsTest, RemovedSetsGiveTheNamesBackUnlessTaken) {
  ManagerBoard board;
  ZamManager& m = *board.manager;
  ZamSmartSet* set = setOf(board, {"a", "b"});
  ASSERT_TRUE(m.addSmartSet(set, false));
  // This works because the set's member is known as "S#b" at that moment, leaving "b" free.
  m.addObject("b", board.box(ZamRect{0, 40, 5, 5}), false);  // takes "b" meanwhile
  // The members are copied first because removing the set from the manager also empties it.
  std::vector<ZamGraphic*> members = set->getObjects();
  m.removeSmartSet(set);
  EXPECT_TRUE(m.getSmartSets().empty());
  EXPECT_EQ(m.getObject("S#a"), nullptr);
  EXPECT_EQ(m.getObject("a"), members[0]);
  EXPECT_EQ(members[0]->getName(), std::string("a"));
  EXPECT_EQ(members[1]->getName(), nullptr);  // its own name was another's
  EXPECT_NE(m.getObject("b"), members[1]);
  EXPECT_EQ(set->getCardinal(), 0u);
  delete set;  // the caller's again
}

TEST(ZamManagerSmartSetsTest, ASetGoesWithItsLastMember) {
  ManagerBoard board;
  ZamManager& m = *board.manager;
  ZamSmartSet* set = setOf(board, {"a", "b"});
  ASSERT_TRUE(m.addSmartSet(set, false));
  std::vector<ZamGraphic*> members = set->getObjects();
  // Destroying one member shrinks the set but keeps it, as another member remains.
  m.removeObject(members[0], false, true);
  ASSERT_EQ(m.getSmartSets().size(), 1u);
  EXPECT_EQ(set->getCardinal(), 1u);
  EXPECT_EQ(m.getObject("S#a"), nullptr);
  // Removing the last member takes the set out of the manager, so the set pointer is not used
  // after this.
  m.removeObject(members[1], false, false);  // kept by the caller
  EXPECT_TRUE(m.getSmartSets().empty());
  EXPECT_EQ(members[1]->getName(), std::string("b"));
  delete members[1];
}

TEST(ZamManagerSmartSetsTest, DuplicatingTwoMembersDuplicatesTheirSetOnce) {
  ManagerBoard board;
  ZamManager& m = *board.manager;
  // Recording has to be on before the duplication, or there would be nothing to undo below.
  m.setRecording(true);
  ZamSmartSet* set = setOf(board, {"a", "b", "c"});
  ASSERT_TRUE(m.addSmartSet(set, false));
  std::vector<ZamGraphic*> members = set->getObjects();
  // Only the first and third members are selected. The second must be copied too, and having two
  // selected members must not produce two copies of the set.
  m.select(members[0], false);
  m.select(members[2], false);
  m.duplicate(0, 30);
  ASSERT_EQ(m.getSmartSets().size(), 2u);
  ZamSmartSet* copy = m.getSmartSets()[1];
  ASSERT_EQ(copy->getCardinal(), 3u);
  EXPECT_EQ(m.getCardinal(), 6u);
  EXPECT_EQ(m.getSelectedObjects(), copy->getObjects());  // every copy selected, no source
  ZamRect box;
  copy->getObjects()[1]->boundingBox(box, nullptr);
  // The second box started at (20, 10) and the copies are shifted by (0, 30).
  EXPECT_EQ(box, (ZamRect{20, 40, 10, 10}));
  EXPECT_EQ(copy->getMemberName(copy->getObjects()[1]), std::string("b"));
  EXPECT_TRUE(board.inked(45, 45));
  // Undone one add at a time, the copies leave; the last takes the set along.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(m.unDo());
  EXPECT_EQ(m.getCardinal(), 3u);
  EXPECT_EQ(m.getSmartSets(), std::vector<ZamSmartSet*>{set});
}

TEST(ZamManagerSmartSetsTest, AnUnknownSetClassIsReportedAndTheNextSetStillRead) {
  ManagerBoard board;
  // The first set entry names an unknown class and would have taken object 0. The second has no
  // class name and lists object 1, so "b" becomes "y#b".
  std::istringstream in(
      "// Zam Version: 3.0\n// Creator class: ZamManagerOutput\nPalettes 1\n"
      "0 \"red\" \"red\" \"%fixed-12\" 0 solid solid 0 0 0\n"
      "ZamObjects 2\n0 { 0 0 ZamRectangle 1 1 2 2 } 32 \"a\"\n0 { 1 0 ZamRectangle 5 1 2 2 } 32 \"b\"\n"
      "SmartSets 2\nZamNoSet 1 \"x\" 0\n1 \"y\" 1\nEOF\n");
  EXPECT_TRUE(board.manager->read(in));
  EXPECT_EQ(board.errors.lines,
            std::vector<std::string>{"E:ZamManagerInputFile::read: SmartSet class 'ZamNoSet' not registered"});
  ASSERT_EQ(board.manager->getSmartSets().size(), 1u);
  EXPECT_EQ(board.manager->getObject("y#b"), board.manager->getSmartSets().front()->getObjects().front());
  // The set that could not be made must not have renamed its member.
  EXPECT_NE(board.manager->getObject("a"), nullptr);
}

}  // namespace
