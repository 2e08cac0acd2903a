/*
 * Builds the step that edits an antenna's type and name over a scratch catalogue, and checks what
 * its boxes show, whether they accept typing and where they lie. The type box draws on the
 * catalogue, the antenna and the user level read from the settings. Calling apply() writes both
 * boxes back to the antenna.
 */
#include "GUI/antennawizard/EditName.h"

#include "GUI/AntennaCatalogueFixture.h"
#include "GUI/common/ComboBox.h"
#include "GUI/GuiDisplay.h"
#include "model/Settings.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

TEST(EditNameTest, TheTypeBoxIsTypedInForMeasuredAntennasAndAtTheExpertLevel) {
  struct Case {
    const char* what;
    bool uitr, custom, expert, filled;
    const char* type;
    bool editable, sensitive;
    const char *shownType, *shownName;
  };
  // The measured row starts with an empty type and shows "Dipole", the catalogue's first. With no
  // catalogue entries the antenna's own "Maker" is shown, and the ITU-R rows keep "Monopole"
  // although the catalogue lacks it.
  const Case cases[] = {
      {"measured", false, false, false, true, "", true, true, "Dipole", "m"},
      {"ITU-R", true, false, false, true, "Monopole", false, true, "Monopole", "m"},
      {"ITU-R at the expert level", true, false, true, true, "Monopole", true, true, "Monopole", "m"},
      {"ITU-R made by the user", true, true, false, true, "Monopole", false, false, "Monopole", "m"},
      {"an empty catalogue: the antenna's own type", false, false, false, false, "Maker", true, true, "Maker", "m"},
      {"an ITU-R antenna without name: its description", true, false, false, true, "Monopole", false, true, "Monopole",
       "Monopole de 10.0 m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GuiDisplay d;
    AntennaCatalogue catalogue;
    if (c.filled) {
      catalogue.add(measuredAntenna("Dipole", "d1"));
      catalogue.add(measuredAntenna("Yagi", "y1"));
    }
    // The level must be read before the step is built, since the step takes no settings argument
    // and finds the level by itself.
    readSettings(plat::SystemPath::fromText(
        catalogue.scratch.write("brak.ini", c.expert ? "[HLV]\r\nlevel=AjoutAnt\r\n" : "[HLV]\r\n").c_str()));
    // Only the last row expects a name other than "m"; its antenna gets an empty name, so the box
    // has to fall back on the description, with the 10 m height in it.
    const char* name = std::string(c.shownName) == "m" ? "m" : "";
    std::unique_ptr<Antenna> antenna;
    if (c.uitr)
      antenna = std::make_unique<UitrAntenna>(uitrAntenna(c.type, name, 10.0f));
    else
      antenna = std::make_unique<MeasuredAntenna>(measuredAntenna(c.type, name));
    // Adds the flag to the category the antenna already has, so its other bits stay.
    if (c.custom) antenna->setCategory(antenna->category() | kAntennaCustom);
    ZamGadgetContainer window(d.display.get(), "host", "", ZamRect{0, 0, 500, 100}, 0, true, 0);
    auto* step = new EditName(catalogue.db.get(), antenna.get(), &window);
    EXPECT_EQ(c.editable, step->typeBox()->isEditable());
    EXPECT_EQ(c.sensitive, step->typeBox()->isSensitive());
    EXPECT_STREQ(c.shownType, step->typeBox()->getLabel());
    EXPECT_STREQ(c.shownName, static_cast<ZamTextField*>(step->getObject("AntName"))->getLabel());
    EXPECT_EQ(step->typeBox(), step->getObject("AntType"));
    static_cast<ZamTextField*>(step->getObject("AntName"))->setLabel("");
    EXPECT_EQ(0, step->apply());
    // The type goes back as shown, so the measured antenna that began without one now holds
    // "Dipole".
    EXPECT_STREQ(c.shownType, antenna->type().c_str());
    EXPECT_STREQ("", antenna->name().c_str()) << "an empty name is left to the wizard";
    // Settings outlive the loop's objects, so the expert level is cleared here before another row
    // or test runs.
    readSettings(plat::SystemPath::fromText(catalogue.scratch.write("brak.ini", "[HLV]\r\n").c_str()));
  }
}

// The types offered come in the catalogue's own order, its bytes', and a new antenna takes
// the first of them.
TEST(EditNameTest, TheTypesAreOfferedInTheCataloguesOrder) {
  GuiDisplay d;
  AntennaCatalogue catalogue;
  for (const char* type : {"Yagi", "\xC9ventail", "dipole", "Dip\xF4le"}) catalogue.add(measuredAntenna(type, "m"));
  MeasuredAntenna antenna = measuredAntenna("", "");
  ZamGadgetContainer window(d.display.get(), "host", "", ZamRect{0, 0, 500, 100}, 0, true, 0);
  auto* step = new EditName(catalogue.db.get(), &antenna, &window);
  std::vector<std::string> types;
  for (const char* label : step->typeBox()->getLabels()) types.push_back(label);
  // By first byte: D is 0x44, Y 0x59, d 0x64 and \xC9 0xC9, so lower case follows all capitals and
  // the accented letter comes last.
  EXPECT_EQ(types, (std::vector<std::string>{"Dip\xF4le", "Yagi", "dipole", "\xC9ventail"}));
  EXPECT_STREQ("Dip\xF4le", step->typeBox()->getLabel());
}

TEST(EditNameTest, BuiltOnAWiderPageTheTypeBoxAndTheNameReachAcrossIt) {
  // The panel is laid out 481 wide, its two boxes ending 8 from its right edge.
  for (std::uint32_t width : {481u, 700u}) {
    SCOPED_TRACE(width);
    GuiDisplay d;
    AntennaCatalogue catalogue;
    catalogue.add(measuredAntenna("Dipole", "d1"));
    MeasuredAntenna antenna = measuredAntenna("Dipole", "d1");
    ZamGadgetContainer window(d.display.get(), "host", "", ZamRect{0, 0, 800, 200}, 0, true, 0);
    const ZamRect page{0, 0, width, 120};
    // The optional page rectangle sets the width the step is laid out to; the host is 800 wide, so
    // neither width is cut by it.
    auto* step = new EditName(catalogue.db.get(), &antenna, &window, &page);
    for (const char* name : {"AntType", "AntName"}) {
      SCOPED_TRACE(name);
      ZamRect box;
      ASSERT_NE(step->getObject(name), nullptr);
      step->getObject(name)->boundingBox(box, nullptr);
      EXPECT_EQ(box.x, 125);
      // The left edge stays at 125 and the right one moves: 473 on the 481 page and 692 on the 700
      // page, so the boxes grow from 348 to 567.
      EXPECT_EQ(box.right(), std::int32_t(width) - 8);
    }
  }
}
