/*
 * Writes managers to text and reads them back, covering whole files, damaged files and the text
 * used by cut and paste. The main test compares two saves: one before everything is deleted and
 * reset, one after reading the first, so whatever the format carries has to survive the trip.
 * Other tests feed hand-written bodies behind a common head and look at the error log and at how
 * many objects got in. Interactors are written by name, so they must be registered before a file
 * that mentions them is read.
 */
#include "zamvistra/graphics/ManagerBoard.h"
#include "zamvistra/graphics/ZamGraphicSet.h"
#include "zamvistra/graphics/internal/ZamManagerObjectInteractor.h"
#include "zamvistra/graphics/internal/ZamManagerObjectRecord.h"
#include "zamvistra/graphics/internal/ZamManagerOutput.h"
#include "zamvistra/graphics/internal/ZamSmartSet.h"
#include "zamvistra/graphics/manager/ZamManagerLayer.h"

#include <sstream>

namespace {

// The text of a save without its date line.
std::string saved(ZamManager& manager) {
  // The date line changes from one save to the next and would spoil a comparison of two texts. A
  // manager that writes nothing gives an empty string.
  std::ostringstream out;
  manager.save(out);
  std::istringstream in(out.str());
  std::string line, text;
  while (std::getline(in, line))
    if (line.rfind("// File generated", 0) != 0) text += line + "\n";
  return text;
}

struct Stamp : ZamManagerObjectInteractor {
  bool handleEvent(ZamManager*, ZamGraphic*, ZamEvent&, ZamView*, const ZamTransformer*) override { return false; }
  const char* getName() const override { return "Stamp"; }
};

// Hands out one static instance, so the interactor found after reading can be compared by address
// with the one that was set.
ZamManagerObjectInteractor* stamp() {
  static Stamp shared;
  return &shared;
}

const char* kManagerFileHead =
    "// Zam Version: 3.0\n// Creator class: ZamManagerOutput\nPalettes 1\n"
    "0 \"red\" \"red\" \"%fixed-12\" 0 solid solid 0 0 0\n";

}  // namespace

TEST(ZamManagerFilesTest, AManagerWrittenAndReadBackIsTheSameManager) {
  ZamRegisterManagerInteractor("Stamp", stamp);
  ManagerBoard board;
  ZamManager& m = *board.manager;
  ZamFilledRectangle* a = board.box(ZamRect{10, 10, 80, 40});
  ZamFilledRectangle* b = board.box(ZamRect{5, 6, 7, 8}, board.blue);
  ZamFilledRectangle* c = board.box(ZamRect{1, 2, 3, 4});
  m.addObject("box", a, false, 0);
  m.addObject(b, false, 1);
  m.addObject("hidden", c, false, 2);
  m.setVisible(c, false, false);
  // The settings of this box are not queried after the read; only the comparison of the two texts
  // covers them.
  m.setSelectable(b, false);
  m.setObjectInteractor(a, stamp());
  m.getObjectRecord(b)->setFlag(ZamManagerObjectRecord::kBit3, false);
  b->setFocusable(false);
  m.addObject(new ZamGraphicSet({board.box(ZamRect{0, 0, 2, 2}), board.box(ZamRect{4, 4, 2, 2})}), false, 0);
  auto* group = new ZamSmartSet("grp");
  ZamFilledRectangle* d = board.box(ZamRect{20, 20, 5, 5});
  d->setName("d");
  group->addObject(d);
  group->addObject(board.box(ZamRect{30, 20, 5, 5}));
  ASSERT_TRUE(m.addSmartSet(group, false));
  m.setLayerVisible(1, false);
  m.setLayerSelectable(2, false);
  ZamTransformer zoom(2, 0, 0, 0.5, 3.25, -7);
  m.setTransformer(board.view.get(), &zoom);
  std::string first = saved(m);
  EXPECT_NE(first.find("0 { 0 0 ZamFilledRectangle 10 10 80 40 } 96 \"box\" \"Stamp\"\n"), std::string::npos) << first;
  // The layer lines are sums: 1 for hidden and 2 for not selectable, so the layers read 0, 1 and 2
  // here. The view line holds its name and the six numbers of the transformer in the order they
  // were given.
  EXPECT_NE(first.find("\nLayers 3\n0\n1\n2\nViews 1\n\"board\" 2 0 0 0.5 3.25 -7\n"), std::string::npos) << first;
  // Members under their own names, the set naming them by number.
  EXPECT_NE(first.find("ZamFilledRectangle 20 20 5 5 } 32 \"d\"\n"), std::string::npos) << first;
  // The four objects added before take the numbers 0 to 3, so the members of the set are 4 and 5.
  // The boxes inside the ZamGraphicSet are not numbered.
  EXPECT_NE(first.find("\nSmartSets 1\n2 \"grp\" 4 5\n"), std::string::npos) << first;
  // Saving clears the modified mark that the changes above had set.
  EXPECT_FALSE(m.isModified());

  // The layers and the view are put back to their defaults as well, so that the second save can
  // only match if reading restored them.
  m.deleteAll(true, false);
  m.setLayerVisible(1, true);
  m.setLayerSelectable(2, true);
  m.setTransformer(board.view.get(), nullptr);
  std::istringstream in(first);
  EXPECT_TRUE(m.read(in));
  EXPECT_EQ(saved(m), first);
  ZamGraphic* box = m.getObject("box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(m.getObjectInteractor(box), stamp());
  EXPECT_FALSE(m.isVisible(m.getObject("hidden")));
  ASSERT_EQ(m.getSmartSets().size(), 1u);
  ZamSmartSet* again = m.getSmartSets().front();
  EXPECT_EQ(again->getName(), std::string("grp"));
  ASSERT_EQ(again->getCardinal(), 2u);
  // A member is found under the name of its set, a '#' and its own name; the bare name is unknown
  // to the manager.
  EXPECT_EQ(m.getObject("grp#d"), again->getObjects().front());
  EXPECT_EQ(m.getObject("d"), nullptr);
  EXPECT_EQ(m.getLayer(again->getObjects().back()), 2);
  // front() is evaluated only when the check fails, that is when the list has a line, so an empty
  // list does no harm.
  EXPECT_TRUE(board.errors.lines.empty()) << board.errors.lines.front();
}

TEST(ZamManagerFilesTest, AViewWithoutTransformerIsWrittenWithTheIdentity) {
  ManagerBoard board;
  board.manager->addObject(board.box(ZamRect{1, 1, 2, 2}), false);
  EXPECT_NE(saved(*board.manager).find("\nViews 1\n\"board\" 1 0 0 1 0 0\nEOF\n"), std::string::npos);
  // No object: nothing at all.
  board.manager->deleteAll(true, false);
  EXPECT_EQ(saved(*board.manager), "");
}

TEST(ZamManagerFilesTest, ReadingLayersGrowsTheManagerAndEntriesOfNoLayerStayOut) {
  ManagerBoard board;
  // The object for layer 4 comes before the line that announces five layers, in a manager that has
  // three. The entry with layer -1 is read but not added, which leaves one object. The final 3 is
  // 1 + 2: layer 4 is both hidden and not selectable.
  std::istringstream in(std::string(kManagerFileHead) +
                        "ZamObjects 2\n-1 { 0 0 ZamRectangle 1 1 2 2 }\n4 { 1 0 ZamRectangle 1 1 2 2 } 0\n"
                        "Layers 5\n0\n0\n0\n0\n3\nEOF\n");
  EXPECT_TRUE(board.manager->read(in));
  EXPECT_EQ(board.manager->getNumLayers(), 5);
  EXPECT_EQ(board.manager->getCardinal(), 1u);
  EXPECT_EQ(board.manager->getObjects(4).size(), 1u);
  EXPECT_FALSE(board.manager->isLayerVisible(4));
  EXPECT_FALSE(board.manager->isLayerSelectable(4));
}

TEST(ZamManagerFilesTest, BadFilesAreReportedAndNeverCrash) {
  struct Row {
    const char* name;
    std::string body;
    const char* report;
    std::size_t added;
  };
  // Objects read before the fault stay in the manager, so "unknown class" adds 1. A null report
  // means that the log is not checked, as for the count of 99999 with a single entry behind it. A
  // member of a set may not name a layer of its own; if one does, the whole set is dropped.
  const Row rows[] = {
      {"layer out of range", "ZamObjects 1\n2000000000 { 0 0 ZamRectangle 1 1 2 2 } 0\nEOF\n",
       "E:ZamManagerInput::readObject: Bad layer 2000000000", 0},
      {"unknown class", "ZamObjects 2\n0 { 0 0 ZamRectangle 1 1 2 2 } 0\n0 { 1 0 ZamNothing 1 } 0\nEOF\n",
       "E:ZamManagerInput::readNext: Unregistered class: ZamNothing", 1},
      {"count beyond the file", "ZamObjects 99999\n0 { 0 0 ZamRectangle 1 1 2 2 } 0\n", nullptr, 1},
      {"too many layers", "ZamObjects 0\nLayers 100000\n", "E:ZamManagerInput::parseBlock: Bad layer count", 0},
      {"layer lines missing", "ZamObjects 0\nLayers 3\n0\n", "E:ZamManagerInput::parseBlock: Bad layer line", 0},
      {"member with a layer", "ZamObjects 1\n0 { 0 0 ZamGraphicSet 1\n0 { -1 0 ZamRectangle 1 1 2 2 } } 0\nEOF\n",
       "E:ZamManagerInput::readObject: Bad layer 0", 0},
      {"view line cut", "ZamObjects 0\nViews 1\n\"board\" 1 0\n", "E:ZamManagerInput::parseBlock: Bad view line", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ManagerBoard board;
    std::istringstream in(std::string(kManagerFileHead) + row.body);
    board.manager->read(in);
    EXPECT_EQ(board.manager->getCardinal(), row.added);
    if (row.report != nullptr) {
      ASSERT_FALSE(board.errors.lines.empty());
      EXPECT_EQ(board.errors.lines.front(), row.report);
    }
    // A huge layer number or count must be refused before the manager grows to match it.
    EXPECT_LE(board.manager->getNumLayers(), 3);
  }
}

TEST(ZamManagerFilesTest, AFileNotFoundIsReported) {
  ManagerBoard board;
  EXPECT_FALSE(board.manager->readFile("no-such-manager.zam"));
  EXPECT_EQ(board.errors.lines, std::vector<std::string>{"E:ZamManager::read: Couldn't find no-such-manager.zam."});
}

TEST(ZamManagerFilesTest, CutAndPasteGoThroughText) {
  ManagerBoard board;
  ZamManager& m = *board.manager;
  ZamFilledRectangle* a = board.box(ZamRect{10, 10, 10, 10});
  m.addObject("a", a, true, 1);
  m.select(a, true);
  std::string text = m.cutToText();
  // Text for the clipboard carries the objects without the layer block, so pasting cannot change
  // the layers of the manager that receives it.
  EXPECT_EQ(text.find("Layers"), std::string::npos);
  EXPECT_NE(text.find("1 { 0 0 ZamFilledRectangle 10 10 10 10 } 32 \"a\""), std::string::npos) << text;
  EXPECT_EQ(m.getCardinal(), 0u);
  EXPECT_FALSE(board.inked(15, 15));
  // The box lands with its corner at the point, so it covers 50,30 to 60,40. The cut has freed the
  // name "a", and this first copy takes it again.
  m.pasteText(text, ZamPoint{50, 30}, board.view.get());
  m.pasteText(text, ZamPoint{80, 30}, board.view.get());
  ASSERT_EQ(m.getCardinal(), 2u);
  EXPECT_TRUE(board.inked(55, 35));
  EXPECT_TRUE(board.inked(85, 35));
  // The second paste is selected and, its name being taken, unnamed.
  ASSERT_EQ(m.getSelectedObjects().size(), 1u);
  ZamRect box;
  m.getSelectedObjects()[0]->boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{80, 30, 10, 10}));
  EXPECT_EQ(m.getSelectedObjects()[0]->getName(), nullptr);
  EXPECT_NE(m.getObject("a"), nullptr);
  // Empty text is ignored and adds nothing.
  m.pasteText("", ZamPoint{0, 0}, board.view.get());
  EXPECT_EQ(m.getCardinal(), 2u);
}
