#include "GUI/ApplicationData.h"

#include "GuiDisplay.h"
#include "model/AntennaCatalogues.h"
#include "platform/ScratchDirectory.h"
#include "platform/WindowSystem.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/graphics/ZamContainer.h"

#include <string>
#include <vector>

namespace {

// A settings file and a data directory holding the catalogue files, all but the ones
// left out. The loaders' own checks are not under test here: the files only exist.
struct DataDirectory {
  explicit DataDirectory(std::vector<std::string> leftOut = {}) {
    for (const char* name : {"antUITR.idx", "antUITR.dat", "antMesur.idx", "antMesur.dat", "antPERSO.idx",
                             "antPERSO.dat", "station", "ir5", "sol"}) {
      bool kept = true;
      for (const std::string& out : leftOut) kept = kept && out != name;
      if (kept) scratch.write(std::string("data/") + name, "");
    }
    settings = scratch.write("brak.ini", "[BRAK]\r\ndata=" + scratch.file("data") + "\r\n");
  }
  ~DataDirectory() { closeAntennaCatalogues(); }
  ScratchDirectory scratch;
  std::string settings;
};

// Follows the splash texts for the length of a test.
struct SplashTexts {
  SplashTexts() {
    setSplashListener([this](const std::string& text) { texts.push_back(text); });
  }
  ~SplashTexts() { setSplashListener(nullptr); }
  std::vector<std::string> texts;
};

// Answers one missing-file dialog and keeps its message.
void answerMissingFile(std::vector<std::string>& messages) {
  ZamModalScript::pushApply([&messages](ZamView* view) {
    auto* dialog = dynamic_cast<ZamContainer*>(view);
    ASSERT_NE(dialog, nullptr);
    messages.push_back(static_cast<ZamMessageLabel*>(dialog->getObject("title"))->getLabel());
  });
}

}  // namespace

TEST(ApplicationDataTest, TheSplashTellsEachStepAndStaysUpThreeSeconds) {
  GuiDisplay d;
  DataDirectory data;
  SplashTexts splash;
  plat::headlessBackend()->setWaitHandler([&d](plat::WindowSystem&) {
    d.clock.advance(100);
    return true;
  });
  EXPECT_TRUE(loadApplicationData(d.display.get(), data.settings));
  plat::headlessBackend()->setWaitHandler(nullptr);
  const std::vector<std::string> expected = {"initialisation...", "Chargement des antennes...",
                                             "Chargement des stations...", "Chargement des IR5...", ""};
  EXPECT_EQ(splash.texts, expected);
  EXPECT_GE(d.clock.nowMs(), 3000u);
  EXPECT_TRUE(GuiDisplay::hooks().exits.empty());
  EXPECT_TRUE(ZamModalScript::opened().empty());
}

// The splash is a window without a title, not one named after its panel.
TEST(ApplicationDataTest, TheSplashHasNoTitle) {
  GuiDisplay d;
  DataDirectory data;
  std::vector<std::string> titles;
  setSplashListener([&titles](const std::string&) {
    for (plat::WindowHandle window : plat::windowSystem().topLevelWindows())
      if (plat::windowSystem().isVisible(window)) titles.push_back(plat::windowSystem().title(window));
  });
  plat::headlessBackend()->setWaitHandler([&d](plat::WindowSystem&) {
    d.clock.advance(100);
    return true;
  });
  EXPECT_TRUE(loadApplicationData(d.display.get(), data.settings));
  plat::headlessBackend()->setWaitHandler(nullptr);
  setSplashListener(nullptr);
  ASSERT_FALSE(titles.empty());
  EXPECT_EQ(titles, std::vector<std::string>(titles.size(), ""));
}

TEST(ApplicationDataTest, MissingStationsAndGroundTypesGiveTwoDialogsInThatOrderThenTheEnd) {
  GuiDisplay d;
  DataDirectory data({"station", "sol"});
  std::vector<std::string> messages;
  answerMissingFile(messages);
  answerMissingFile(messages);
  EXPECT_FALSE(loadApplicationData(d.display.get(), data.settings));
  const std::vector<std::string> expected = {
      "Le fichier suivant est introuvable : " + data.scratch.file("data/station"),
      "Le fichier suivant est introuvable : " + data.scratch.file("data/sol")};
  EXPECT_EQ(messages, expected);
  EXPECT_EQ(GuiDisplay::openedTitles(), std::vector<std::string>({"Erreur de lecture", "Erreur de lecture"}));
  ASSERT_EQ(GuiDisplay::hooks().exits.size(), 1u);
  EXPECT_NE(GuiDisplay::hooks().exits[0], 0);
}

TEST(ApplicationDataTest, EachMissingAntennaFileIsNamedButTheUsersOwnCatalogueIsNotTested) {
  {
    GuiDisplay d;
    DataDirectory data({"antPERSO.idx", "antPERSO.dat"});
    EXPECT_TRUE(loadApplicationData(d.display.get(), data.settings));
    EXPECT_TRUE(ZamModalScript::opened().empty());
  }
  GuiDisplay d;
  DataDirectory data({"antMesur.dat", "antUITR.idx"});
  std::vector<std::string> messages;
  answerMissingFile(messages);
  answerMissingFile(messages);
  EXPECT_FALSE(loadApplicationData(d.display.get(), data.settings));
  const std::vector<std::string> expected = {
      "Le fichier suivant est introuvable : " + data.scratch.file("data/antUITR.idx"),
      "Le fichier suivant est introuvable : " + data.scratch.file("data/antMesur.dat")};
  EXPECT_EQ(messages, expected);
}

TEST(ApplicationDataTest, AMissingSettingsFileEndsTheProgramBeforeAnySplash) {
  GuiDisplay d;
  ScratchDirectory scratch;
  SplashTexts splash;
  EXPECT_FALSE(loadApplicationData(d.display.get(), scratch.file("brak.ini")));
  EXPECT_TRUE(splash.texts.empty());
  ASSERT_EQ(GuiDisplay::hooks().exits.size(), 1u);
  EXPECT_NE(GuiDisplay::hooks().exits[0], 0);
}

TEST(ApplicationDataTest, AClockThatNeverMovesDoesNotHoldTheSplashForever) {
  GuiDisplay d;
  DataDirectory data;
  EXPECT_TRUE(loadApplicationData(d.display.get(), data.settings));
  EXPECT_EQ(d.clock.nowMs(), 0u);
}
