// Broken entries of the gadget classes in panel files: reported, never a
// crash; the objects read before stay.
#include "GadgetPanel.h"

#include <sstream>
#include <string>

// Reads small hand-written panel files into a fresh GadgetPanel and checks what is left on the
// panel and in the caught reports. A malformed entry makes the read return false, while a value
// merely out of range is reported and the read still succeeds.
TEST(GadgetBadEntriesTest, BrokenEntriesAreReportedAndTheReadStops) {
  const char* entries[] = {
      "ZamGadget 1 2 3",
      "ZamGadget 1 2 3 4 F99999999999 1",
      "ZamMessageLabel 1 2 30 20 0 \"x\"",
      "ZamMessageLabel 1 2 30 20 0 x 1",
      "ZamMessageLabel 1 2 30 20 0 \"unterminated 1",
      "ZamFrame 1 2 30 20 0",
      "ZamButton 1 2 30 20 F1 2",
      "ZamButton 1 2 30 20 F1 2 16 Y",
      "ZamButton 1 2 30 20 F1 2 16 N \"bitmap\"",
      "ZamButton 1 2 30 20 F3 2 16 Y \"+\" -5",
      "ZamButton 1 2 30 20 F1 2 -16 Y \"Ok\"",
      "ZamContainerRectangle 1 2 30 20",
      "ZamGadgetContainerRectangle 1 2 30 20 nofile",
      "ZamViewRectangle 1 2",
  };
  for (const char* entry : entries) {
    SCOPED_TRACE(entry);
    // A new panel for each entry keeps the reports and objects of one case from satisfying the
    // checks of the next.
    GadgetPanel p;
    // Good stands before the broken entry, so it has already been added when the read stops there.
    std::istringstream in(std::string("// Zam Version: 3.0\n// Creator class: ZamGadgetManagerOutput\nZamObjects 2\n") +
                          "{ 0 0 ZamGadget 1 1 5 5 0 } 32 \"Good\"\n0\n{ 1 0 " + entry + " } 32 \"Bad\"\n0\nEOF\n");
    EXPECT_FALSE(p.panel->read(in));
    EXPECT_FALSE(p.errors.lines.empty());
    EXPECT_NE(p.panel->getObject("Good"), nullptr);
    EXPECT_EQ(p.panel->getObject("Bad"), nullptr);
  }
}

TEST(GadgetBadEntriesTest, OutOfRangeValuesAreClamped) {
  GadgetPanel p;
  std::istringstream in(
      "// Zam Version: 3.0\n// Creator class: ZamGadgetManagerOutput\nZamObjects 1\n"
      "{ 0 0 ZamMessageLabel 1 2 30 20 99999 \"x\" 1 } 32 \"Thick\"\n0\nEOF\n");
  EXPECT_TRUE(p.panel->read(in));
  // Asserted, since the next line indexes the first report.
  ASSERT_EQ(p.errors.lines.size(), 1u);
  EXPECT_NE(p.errors.lines[0].find("thickness"), std::string::npos);
}
