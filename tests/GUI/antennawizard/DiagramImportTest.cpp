/*
 * Runs the diagram import first as a function working on an antenna, then through the wizard that
 * shows the result. File names and message answers are queued before the import starts, because
 * its dialogs take them while it runs. The antenna starts at 2 to 6 MHz and a good file brings 8,
 * so the upper frequency tells whether the import took effect.
 */
#include "GUI/antennawizard/DiagramImport.h"

#include "GUI/AntennaCatalogueFixture.h"
#include "GUI/antennas/ACParams.h"
#include "GUI/GuiDisplay.h"
#include "GUI/antennawizard/NewAntennaWizard.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// 2 and 8 MHz, omnidirectional, elevations 0 and 10, and a gain that is no number on line 6.
const char kBadGain[] = "Fouet 8 m\n2.0 8.0 6.0\n0.0 0.0 0.0\n0.0 10.0 10.0\n  1.0  2.0\n  3.0 xx\n";

// The order of the members matters: the window is built on d's display, so d must come before it
// and is destroyed after it.
struct Import {
  Import() : window(d.display.get(), "host", "", ZamRect{0, 0, 500, 300}, 0, true, 0) {}
  GuiDisplay d;
  ScratchDirectory scratch;
  ZamGadgetContainer window;
};

}  // namespace

TEST(DiagramImportTest, AFileRefusedNamesItsLineAndLeavesTheAntennaAsItWas) {
  struct Case {
    const char* what;
    const char* text;
    bool chosen;
    const char* message;  // the file's path stands for %s
    // 8 when the file was taken in, 6 when the antenna kept its own range.
    float fMax;
  };
  const Case cases[] = {
      {"a good diagram", "Fouet 8 m\n2.0 8.0 6.0\n0.0 0.0 0.0\n0.0 10.0 10.0\n  1.0  2.0\n  3.0  4.0\n", true, nullptr,
       8.0f},
      {"a bad gain on line 6", kBadGain, true, "Format du fichier \"%s\" incorrect (ligne 6).\n    (code 4)", 6.0f},
      {"a minimum above its maximum on line 2", "x\n8.0 2.0 6.0\n0.0 0.0 0.0\n0.0 10.0 10.0\n", true,
       "Format du fichier \"%s\" incorrect (ligne 2).\n    (code 5)", 6.0f},
      {"an empty file", "", true, "Format du fichier \"%s\" incorrect (ligne 1).\n    (code 4)", 6.0f},
      {"the choice cancelled", kBadGain, false, nullptr, 6.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Import t;
    const std::string path = t.scratch.write("diagram.ant", c.text);
    MeasuredAntenna antenna = measuredAntenna("Maker", "m");  // 2 to 6 MHz
    if (c.chosen)
      ZamModalScript::pushFileName(path);
    else
      ZamModalScript::pushCancel();
    std::string message;
    // An answer is queued just for the rows that expect a message; the text shown is then caught
    // in message.
    if (c.message != nullptr) GuiDisplay::answerMessage(message);
    // The result says whether a file was chosen, not whether it was accepted: a refused file still
    // gives true, and a cancelled choice gives false.
    EXPECT_EQ(c.chosen, importDiagram(&t.window, antenna));
    EXPECT_EQ("Ouvrir un diagramme d'antennes", GuiDisplay::openedTitles().at(0));
    if (c.message != nullptr) {
      std::string expected = c.message;
      expected.replace(expected.find("%s"), 2, path);
      EXPECT_EQ(expected, message);
    }
    EXPECT_FLOAT_EQ(c.fMax, antenna.fMax());
    EXPECT_STREQ(c.fMax == 8.0f ? "Fouet 8 m" : "m", antenna.name().c_str());
  }
}

TEST(DiagramImportTest, TheWizardShowsTheRangesOfTheAntennaAfterEveryImportEvenAFailedOne) {
  Import t;
  AntennaCatalogue catalogue;
  NewAntennaWizard wizard(nullptr, catalogue.db.get(), std::make_unique<MeasuredAntenna>(measuredAntenna("M", "m")), 0,
                          t.d.display.get(), "EditAnt", "");
  ASSERT_NE(nullptr, wizard.stepPanel()->getObject("importer"));
  const struct {
    const char* text;
    double fMax;
  } imports[] = {{kBadGain, 6.0}, {"Fouet\n2.0 8.0 6.0\n0.0 0.0 0.0\n0.0 10.0 10.0\n  1.0  2.0\n  3.0  4.0\n", 8.0}};
  for (const auto& import : imports) {
    // 12.0 belongs to neither the antenna nor the files, so the field can pass only if the import
    // writes it again, with 6.0 after the refused file and 8.0 after the good one.
    wizard.ranges()->field("FMax")->setLabel("12.0");
    ZamModalScript::pushFileName(t.scratch.write("d.ant", import.text));
    std::string message;
    // Compares addresses, not text, which works because the table holds a pointer to kBadGain
    // itself.
    if (import.text == kBadGain) GuiDisplay::answerMessage(message);
    wizard.importDiagram();
    bool error = false;
    EXPECT_DOUBLE_EQ(import.fMax, wizard.ranges()->field("FMax")->getFloatValue(error));
  }
}
