/*
 * Drives the ITU-R antenna panel over a small catalogue: a list of types, a list of the chosen
 * type's names, and a table of the antenna's parameters. A choice in either list, or an antenna
 * handed over, makes the panel read the antenna from the catalogue again, and the table follows
 * what was read. The catalogue has to be filled or spoiled before open(), because the panel reads
 * it as soon as it is made.
 */
#include "GUI/antennas/AntUITR.h"

#include "GUI/AntennaCatalogueFixture.h"
#include "GUI/common/ComboBox.h"
#include "GUI/GuiDisplay.h"
#include "GUI/antennas/ParamTable.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The ITU-R panel on a catalogue of its own: type "Monopole" with "m10" and "m20", type
// "Dipole" with "d5".
struct UitrPanel {
  // With filled false the catalogue starts empty, for tests that add their own antennas or want
  // none.
  explicit UitrPanel(bool filled = true) : catalogue("antUITR") {
    if (filled) {
      catalogue.add(uitrAntenna("Monopole", "m10", 10.0f));
      catalogue.add(uitrAntenna("Monopole", "m20", 20.0f));
      catalogue.add(uitrAntenna("Dipole", "d5", 5.0f));
    }
    window = std::make_unique<ZamGadgetContainer>(d.display.get(), "host", "", ZamRect{0, 0, 500, 400}, 0, true, 0);
  }
  // Kept apart from the constructor so that a test can change the catalogue before the panel first
  // reads it.
  AntUITR& open() {
    panel = new AntUITR(catalogue.db.get(), window.get());
    return *panel;
  }
  // Type and name joined by a slash, as in "Dipole/d5", or "(none)" when the panel has no current
  // antenna.
  std::string shown() const {
    Antenna* antenna = panel->currentAntenna();
    return antenna == nullptr ? "(none)" : std::string(antenna->type().c_str()) + "/" + antenna->name().c_str();
  }
  // The text of the value column in row 1, where the height stands; "(none)" when the cell or its
  // label is missing.
  std::string height() const {
    ZamAbstractMatrixItem* item = panel->table()->getItem(ParamTable::kValue, 1);
    return item != nullptr && item->getLabel() != nullptr ? item->getLabel() : "(none)";
  }
  // Copies the labels into strings, so that they are compared by content and not by pointer.
  std::vector<std::string> names() const {
    std::vector<std::string> labels;
    for (const char* label : panel->nameList()->getLabels()) labels.push_back(label);
    return labels;
  }
  // Display, catalogue, window: the panel uses all three, so they are made before it, and the
  // window goes first at the end.
  GuiDisplay d;
  AntennaCatalogue catalogue;
  std::unique_ptr<ZamGadgetContainer> window;
  AntUITR* panel = nullptr;
};

}  // namespace

TEST(AntUITRTest, ThePanelOpensOnTheFirstAntennaOfTheCatalogueWithItsLabelsAndParameters) {
  UitrPanel p;
  AntUITR& panel = p.open();
  EXPECT_STREQ(static_cast<ZamMessageLabel*>(panel.getObject("TypeLabel"))->getLabel(), "Type UIT-R:");
  EXPECT_STREQ(static_cast<ZamMessageLabel*>(panel.getObject("NameLabel"))->getLabel(), "Nom UIT-R:");
  EXPECT_EQ(panel.getObject("AntTypeRect"), nullptr);
  EXPECT_EQ(panel.getObject("AntType"), panel.typeList());
  EXPECT_EQ(panel.getObject("AntName"), panel.nameList());
  // Three antennas but two types: a type is listed once however many names it has.
  EXPECT_EQ(panel.typeList()->getCount(), 2);
  EXPECT_STREQ(panel.typeList()->getLabel(), "Dipole") << "the types come in the index's order";
  EXPECT_EQ(p.names(), (std::vector<std::string>{"d5"}));
  EXPECT_EQ(p.shown(), "Dipole/d5");
  // An antenna gives 3 rows; without one a single row is left.
  EXPECT_EQ(panel.table()->rowCount(), 3);
  EXPECT_EQ(p.height(), "5.0");
}

// The types and the names of a type are listed in the catalogue's own order, its bytes'
// (accented letters after the unaccented ones, capitals first), and the panel opens on the
// first of each.
TEST(AntUITRTest, TypesAndNamesAreListedInTheCataloguesOrder) {
  UitrPanel p(false);
  // Each type needs an antenna to be listed, so each gets one named "n"; that is why "n" turns up
  // among the Dipole names below.
  for (const char* type : {"Yagi", "\xC9ventail", "Dip\xF4le", "Dipole"}) p.catalogue.add(uitrAntenna(type, "n", 5.0f));
  for (const char* name : {"z1", "\xE9t\xE9", "Ete", "ete", "a2"}) p.catalogue.add(uitrAntenna("Dipole", name, 5.0f));
  AntUITR& panel = p.open();
  std::vector<std::string> types;
  for (const char* label : panel.typeList()->getLabels()) types.push_back(label);
  // The two dipoles part at their fourth letter, o (0x6F) against \xF4, and \xC9 comes after Y
  // (0x59). The bytes must be compared as unsigned: as signed chars the accented letters would be
  // negative and come first.
  EXPECT_EQ(types, (std::vector<std::string>{"Dipole", "Dip\xF4le", "Yagi", "\xC9ventail"}));
  // Capital E (0x45) comes before a (0x61), so "Ete" is ahead of "a2" and is the name the panel
  // opens on.
  EXPECT_EQ(p.names(), (std::vector<std::string>{"Ete", "a2", "ete", "n", "z1", "\xE9t\xE9"}));
  EXPECT_EQ(p.shown(), "Dipole/Ete");
}

TEST(AntUITRTest, ChoosingATypeOrANameShowsThatAntennaReadAfresh) {
  struct Case {
    const char* what;
    const char* type;
    const char* name;
    const char* shown;
    const char* height;
  };
  // The last case chooses the type already shown, which must leave its antenna in place.
  const Case cases[] = {
      {"another type: its first name", "Monopole", nullptr, "Monopole/m10", "10.0"},
      {"another name of that type", "Monopole", "m20", "Monopole/m20", "20.0"},
      {"the same type again", "Dipole", nullptr, "Dipole/d5", "5.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UitrPanel p;
    AntUITR& panel = p.open();
    // The type goes first because it decides which names the other list offers.
    if (c.type != nullptr) panel.typeList()->choose(c.type);
    if (c.name != nullptr) panel.nameList()->choose(c.name);
    EXPECT_EQ(p.shown(), c.shown);
    EXPECT_EQ(p.height(), c.height);
  }
}

TEST(AntUITRTest, AGivenAntennaIsShownAsTheCatalogueStoresItAndNoneGoesBackToTheFirst) {
  UitrPanel p;
  AntUITR& panel = p.open();
  // Handed over with a height of 25 where the catalogue has 20, so the table tells which of the
  // two the panel used.
  panel.setCurrentAntenna(std::make_unique<UitrAntenna>(uitrAntenna("Monopole", "m20", 25.0f)));
  EXPECT_EQ(p.shown(), "Monopole/m20");
  EXPECT_EQ(p.height(), "20.0") << "the stored value, not the one handed over";
  EXPECT_STREQ(panel.nameList()->getLabel(), "m20");
  // No antenna means a return to the opening state, Dipole/d5, not an empty panel.
  panel.setCurrentAntenna(nullptr);
  EXPECT_EQ(p.shown(), "Dipole/d5");
}

TEST(AntUITRTest, AnEmptyCatalogueShowsNothing) {
  UitrPanel p(false);
  AntUITR& panel = p.open();
  EXPECT_EQ(panel.typeList()->getCount(), 0);
  EXPECT_EQ(panel.nameList()->getCount(), 0);
  // With nothing to choose the lists read as an empty text, not as null.
  EXPECT_STREQ(panel.typeList()->getLabel(), "");
  EXPECT_STREQ(panel.nameList()->getLabel(), "");
  EXPECT_EQ(panel.currentAntenna(), nullptr);
  EXPECT_EQ(panel.table()->rowCount(), 1);
}

TEST(AntUITRTest, AnUnreadableDataFileGivesOneDialogPerAttemptAndNoAntenna) {
  UitrPanel p;
  // Spoiled after the antennas were added and before the panel opens, so the lists can still be
  // filled while reading an antenna fails.
  p.catalogue.spoilData();
  // One answer for each attempt to read: opening the panel, choosing a name, choosing a type. The
  // pending count goes 3, 2, 1, 0, so a second dialog for one attempt, or none at all, would show
  // at once.
  for (int i = 0; i < 3; ++i) ZamModalScript::pushApply();
  AntUITR& panel = p.open();
  EXPECT_EQ(ZamModalScript::pending(), 2u);
  EXPECT_EQ(panel.currentAntenna(), nullptr);
  EXPECT_EQ(panel.table()->rowCount(), 1);
  panel.nameList()->choose("m20");
  EXPECT_EQ(ZamModalScript::pending(), 1u);
  panel.typeList()->choose("Dipole");
  EXPECT_EQ(ZamModalScript::pending(), 0u);
  EXPECT_EQ(panel.currentAntenna(), nullptr);
  ASSERT_EQ(GuiDisplay::openedTitles().size(), 3u);
  EXPECT_EQ(GuiDisplay::openedTitles()[0], "Erreur");
}

TEST(AntUITRTest, AMeasuredAntennaIsRefusedWithATraceAndTheTableStays) {
  UitrPanel p;
  AntUITR& panel = p.open();
  MeasuredAntenna measured = measuredAntenna("Dipole", "x");
  // Given straight to showAntenna(), without a reading from the catalogue, so the panel's own
  // check of the kind is what refuses it.
  panel.showAntenna(&measured);
  ASSERT_FALSE(ZamModalScript::prints().empty());
  EXPECT_EQ(ZamModalScript::prints().back(), "AntUITR : mauvais type d'antenne pour affichage");
  EXPECT_EQ(panel.table()->rowCount(), 3);
  // Still the height of Dipole/d5, shown before the refusal.
  EXPECT_EQ(p.height(), "5.0");
}
