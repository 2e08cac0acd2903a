// The main window's antenna command, end to end: a measured antenna made in the wizard
// of the catalogue editor, filed, read back from its files, and used by the real kernel.
#include "GUI/antennas/ACParams.h"
#include "GUI/antennas/AntenneEditor.h"
#include "GUI/common/ComboBox.h"
#include "GUI/antennawizard/EditName.h"
#include "GUI/antennas/GainMatrix.h"
#include "GUI/antennas/GainMatrixContainer.h"
#include "GUI/antennawizard/NewAntennaWizard.h"
#include "GUI/MainWindow.h"
#include "model/AntDB.h"
#include "model/Link.h"
#include "model/MeasuredAntenna.h"
#include "model/Settings.h"
#include "model/WholeFile.h"
#include "zamvistra/gadgets/ZamToggle.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/matrix/ZamFloatMatrixItem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const char kSnrLink[] = HLV_BUILD_DIR "/liaisons/exemple-signal-bruit.lsn";
constexpr float kGain = 7.5f;

void typeIn(ACParams& ranges, const char* name, const char* text) { ranges.field(name)->setLabel(text); }

// Every gain of every frequency typed in its tab.
void typeGains(GainMatrixContainer& tabs, float gain) {
  for (std::uint16_t page = 0; page < tabs.getPageCount(); ++page) {
    tabs.setSelected(page, false);
    GainMatrix* table = tabs.matrix();
    for (std::uint16_t c = 1; c < table->columnCount(); ++c)
      for (std::uint16_t r = 1; r < table->rowCount(); ++r)
        if (auto* cell = dynamic_cast<ZamFloatMatrixItem*>(table->getItem(c, r))) cell->setValue(gain);
  }
}

// The wizard as the user goes through it: 2 to 30 MHz by 4, omnidirectional, elevations
// 0 to 80 by 10, every gain kGain, filed as "Essai" / "fouet".
void makeAntenna(NewAntennaWizard& wizard) {
  ACParams* ranges = wizard.ranges();
  ASSERT_NE(nullptr, ranges);
  typeIn(*ranges, "FMin", "2.0");
  typeIn(*ranges, "FMax", "30.0");
  typeIn(*ranges, "FStep", "4.0");
  static_cast<ZamToggle*>(ranges->getObject("AntOmni"))->setState(true);
  ranges->onAntOmni(nullptr);
  typeIn(*ranges, "EMin", "0.00");
  typeIn(*ranges, "EMax", "80.00");
  typeIn(*ranges, "EStep", "10.00");
  wizard.onNext(nullptr);
  ASSERT_NE(nullptr, wizard.gains());
  ASSERT_EQ(8, wizard.gains()->getPageCount());
  typeGains(*wizard.gains(), kGain);
  wizard.onNext(nullptr);
  ASSERT_NE(nullptr, wizard.names());
  wizard.names()->typeBox()->setLabel("Essai");
  static_cast<ZamTextField*>(wizard.names()->getObject("AntName"))->setLabel("fouet");
  wizard.onTerminate(nullptr);
}

}  // namespace

TEST(MainPanelAntennasTest, AMeasuredAntennaMadeInTheWizardServesASignalToNoiseLinkComputedByTheKernel) {
  MainWindow w("0", "", "level=AjoutAnt\r\n", true);
  // The editor on its measured page opens the wizard; the editor is left by "Valider".
  ZamModalScript::pushCancel([](ZamView* view) {
    auto* editor = dynamic_cast<AntenneEditor*>(view);
    ASSERT_NE(nullptr, editor);
    editor->notebook()->setSelected(AntenneEditor::kMeasuredPage, false);
    editor->onSelAntClass(nullptr);
    ZamModalScript::pushCancel([](ZamView* wizard) {
      auto* antennaWizard = dynamic_cast<NewAntennaWizard*>(wizard);
      ASSERT_NE(nullptr, antennaWizard);
      makeAntenna(*antennaWizard);
    });
    editor->onAddAnt(nullptr);
    ASSERT_NE(nullptr, editor->selectedAntenna());
    EXPECT_STREQ("fouet", editor->selectedAntenna()->name().c_str());
    editor->onApply(nullptr);
  });
  w.panel->onEditAnt(nullptr);
  EXPECT_EQ(0u, ZamModalScript::pending());

  // Read back from the catalogue's own files.
  const std::string data = w.directory.scratch.file("data");
  AntDB reread(plat::SystemPath::fromText((data + "/antMesur.idx").c_str()),
               plat::SystemPath::fromText((data + "/antMesur.dat").c_str()));
  int code = -1;
  std::unique_ptr<Antenna> filed = reread.getAntenna("Essai", "fouet", code);
  ASSERT_EQ(0, code);
  auto* measured = dynamic_cast<MeasuredAntenna*>(filed.get());
  ASSERT_NE(nullptr, measured);
  EXPECT_EQ(8, measured->nFreq());
  EXPECT_EQ(1, measured->nAzim());
  EXPECT_EQ(9, measured->nElev());
  EXPECT_EQ(1, measured->omni());
  EXPECT_FLOAT_EQ(kGain, measured->gain(7, 0, 8));
  EXPECT_FLOAT_EQ(kGain, measured->gain(3, 0, 0));

  // The signal-to-noise example, its receiver given the new antenna, computed by the kernel;
  // at the expert level the kernel's input is kept beside the link.
  const std::string link = w.directory.scratch.file("liaison.lsn");
  std::filesystem::copy_file(kSnrLink, link);
  ASSERT_TRUE(w.panel->openLinkFile(link));
  ASSERT_TRUE(w.panel->getLink()->isSnrMethod());
  w.panel->getLink()->receiver().setAntenna(*measured);
  pushKernelRun(w.d);
  w.panel->onCalculate(nullptr);
  EXPECT_EQ(1, w.panel->getLink()->resultsValid());
  std::ifstream input(w.directory.scratch.file("liaison.txt"), std::ios::binary);
  std::ostringstream text;
  text << input.rdbuf();
  EXPECT_NE(std::string::npos, text.str().find("#31             Bornes\r\n 2.0 30.0  4.0"));
  EXPECT_NE(std::string::npos, text.str().find("#32             Gain\r\n 2.0    0.0   7.5   7.5 "));
  EXPECT_NE(std::string::npos, text.str().find("\r\n30.0    0.0   7.5 "));
  readSettings(plat::SystemPath::fromText(w.directory.scratch.write("normal.ini", "[HLV]\r\n").c_str()));
}
