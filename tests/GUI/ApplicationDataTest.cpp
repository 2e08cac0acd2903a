/*
 * Runs loadApplicationData against throwaway settings and catalogue files and checks what the user
 * would meet: splash texts, missing-file dialogs, printed messages and the exit status. Most tests
 * build a GuiDisplay, then a DataDirectory with chosen files left out, queue the dialog answers,
 * run the load and compare what was recorded. Answers and listeners have to be in place before the
 * load, because the dialogs and splash come and go inside that one call. One test leaves the load
 * aside and checks how settingsFileName and readSettings find the settings beside the program.
 */
#include "GUI/ApplicationData.h"

#include "GuiDisplay.h"
#include "model/AntennaCatalogues.h"
#include "model/Settings.h"
#include "platform/FileSystem.h"
#include "platform/LookAlikeNames.h"
#include "platform/ScratchDirectory.h"
#include "platform/WindowSystem.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/graphics/ZamContainer.h"

#include "NonRegularFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A settings file and a data directory holding the catalogue files, all but the ones
// left out. The loaders' own checks are not under test here: the files only exist.
struct DataDirectory {
  // Names are matched exactly against the fixed list, so one outside it leaves nothing out:
  // {"brak.ini"} still gives the nine data files and the settings.
  explicit DataDirectory(std::vector<std::string> leftOut = {}) {
    for (const char* name : {"antUITR.idx", "antUITR.dat", "antMesur.idx", "antMesur.dat", "antPERSO.idx",
                             "antPERSO.dat", "station", "ir5", "sol"}) {
      bool kept = true;
      for (const std::string& out : leftOut) kept = kept && out != name;
      if (kept) scratch.write(std::string("data/") + name, "");
    }
    // The data key carries the scratch folder's own path, so the load looks for the catalogues
    // there and not in an installed data directory.
    settings = scratch.write("brak.ini", "[BRAK]\r\ndata=" + scratch.file("data") + "\r\n");
  }
  // The destructor's body runs before the members are destroyed, so the catalogues are closed
  // while the scratch directory still exists.
  ~DataDirectory() { closeAntennaCatalogues(); }
  ScratchDirectory scratch;
  std::string settings;
};

// Follows the splash texts for the length of a test.
struct SplashTexts {
  SplashTexts() {
    // The listener holds this object's address, so the object must stay where it was built until
    // the destructor takes the listener away.
    setSplashListener([this](const std::string& text) { texts.push_back(text); });
  }
  ~SplashTexts() { setSplashListener(nullptr); }
  std::vector<std::string> texts;
};

// Answers one missing-file dialog and keeps its message.
void answerMissingFile(std::vector<std::string>& messages) {
  // Each call queues one answer, so a test calls this once per dialog it expects. The vector is
  // held by reference and must outlive the load.
  ZamModalScript::pushApply([&messages](ZamView* view) {
    auto* dialog = dynamic_cast<ZamContainer*>(view);
    ASSERT_NE(dialog, nullptr);
    // The object named "title" carries the message body; the window's own title is checked apart,
    // through openedTitles.
    messages.push_back(static_cast<ZamMessageLabel*>(dialog->getObject("title"))->getLabel());
  });
}

}  // namespace

TEST(ApplicationDataTest, TheSplashTellsEachStepAndStaysUpThreeSeconds) {
  GuiDisplay d;
  DataDirectory data;
  SplashTexts splash;
  // Time passes only when the program waits: each wait adds 100 ms to the test clock, so 30 waits
  // bring it from 0 to the 3000 ms checked below.
  plat::headlessBackend()->setWaitHandler([&d](plat::WindowSystem&) {
    d.clock.advance(100);
    return true;
  });
  EXPECT_TRUE(loadApplicationData(d.display.get(), plat::SystemPath::fromText(data.settings)));
  // The handler refers to the local display, so it is removed before the display goes out of
  // scope.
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
  // Titles are sampled at every splash text, while the load is still running; after it returns
  // there may be no splash left to look at.
  setSplashListener([&titles](const std::string&) {
    for (plat::WindowHandle window : plat::windowSystem().topLevelWindows())
      if (plat::windowSystem().isVisible(window)) titles.push_back(plat::windowSystem().title(window));
  });
  plat::headlessBackend()->setWaitHandler([&d](plat::WindowSystem&) {
    d.clock.advance(100);
    return true;
  });
  EXPECT_TRUE(loadApplicationData(d.display.get(), plat::SystemPath::fromText(data.settings)));
  plat::headlessBackend()->setWaitHandler(nullptr);
  setSplashListener(nullptr);
  // The expected list below takes its length from titles itself, so without this check a run that
  // saw no window would pass.
  ASSERT_FALSE(titles.empty());
  EXPECT_EQ(titles, std::vector<std::string>(titles.size(), ""));
}

TEST(ApplicationDataTest, MissingStationsAndGroundTypesGiveTwoDialogsInThatOrderThenTheEnd) {
  GuiDisplay d;
  DataDirectory data({"station", "sol"});
  std::vector<std::string> messages;
  answerMissingFile(messages);
  answerMissingFile(messages);
  EXPECT_FALSE(loadApplicationData(d.display.get(), plat::SystemPath::fromText(data.settings)));
  const std::vector<std::string> expected = {
      "Le fichier suivant est introuvable : " + data.scratch.file("data/station"),
      "Le fichier suivant est introuvable : " + data.scratch.file("data/sol")};
  EXPECT_EQ(messages, expected);
  EXPECT_EQ(GuiDisplay::openedTitles(), std::vector<std::string>({"Erreur de lecture", "Erreur de lecture"}));
  // Two missing files still end the program once. The assertion also guards the index on the next
  // line.
  ASSERT_EQ(GuiDisplay::hooks().exits.size(), 1u);
  EXPECT_NE(GuiDisplay::hooks().exits[0], 0);
}

TEST(ApplicationDataTest, EachMissingAntennaFileIsNamedButTheUsersOwnCatalogueIsNotTested) {
  {
    // The block destroys the first display and directory before the second pair is built.
    GuiDisplay d;
    DataDirectory data({"antPERSO.idx", "antPERSO.dat"});
    EXPECT_TRUE(loadApplicationData(d.display.get(), plat::SystemPath::fromText(data.settings)));
    EXPECT_TRUE(ZamModalScript::opened().empty());
  }
  GuiDisplay d;
  // The files are left out in the opposite order to the messages expected below, which shows that
  // the order of the dialogs comes from the load and not from this list.
  DataDirectory data({"antMesur.dat", "antUITR.idx"});
  std::vector<std::string> messages;
  answerMissingFile(messages);
  answerMissingFile(messages);
  EXPECT_FALSE(loadApplicationData(d.display.get(), plat::SystemPath::fromText(data.settings)));
  const std::vector<std::string> expected = {
      "Le fichier suivant est introuvable : " + data.scratch.file("data/antUITR.idx"),
      "Le fichier suivant est introuvable : " + data.scratch.file("data/antMesur.dat")};
  EXPECT_EQ(messages, expected);
}

// A program installed in a folder whose name the program's texts cannot spell reads the
// settings beside it, never those of the folder an inexact conversion would give.
TEST(ApplicationDataTest, TheSettingsBesideTheProgramAreFoundWhateverItsFoldersName) {
  ScratchDirectory scratch;
  const plat::SystemPath here = plat::currentDirectory();
  ASSERT_TRUE(plat::changeDirectory(plat::SystemPath::fromText(scratch.path())));  // no "brak.ini" there
  for (const LookAlikeName& folder : lookAlikeDirectories()) {
    SCOPED_TRACE(folder.what);
    // Both folders get a readable settings file with a different kernel path, so picking the wrong
    // folder shows up as a wrong value and not merely as a failed read.
    scratch.write(folder.name + "/brak.ini", "[HLV]\r\nnoyau=/right/ombrel\r\n");
    scratch.write(folder.lookAlike + "/brak.ini", "[HLV]\r\nnoyau=/wrong/ombrel\r\n");
    // The path goes in as bytes because a text could not spell this folder exactly. No "hlv" file
    // is written: only the folder part of the name matters here.
    const plat::SystemPath found = settingsFileName(plat::SystemPath::fromBytes(scratch.file(folder.name + "/hlv")));
    EXPECT_EQ(found.bytes(), scratch.file(folder.name + "/brak.ini"));
    ASSERT_TRUE(readSettings(found));
    EXPECT_EQ(kernelPath(), plat::SystemPath::fromText("/right/ombrel"));
  }
  // The working directory belongs to the whole process, so it is put back for the tests that
  // follow.
  ASSERT_TRUE(plat::changeDirectory(here));
}

TEST(ApplicationDataTest, AMissingSettingsFileEndsTheProgramBeforeAnySplash) {
  GuiDisplay d;
  ScratchDirectory scratch;
  SplashTexts splash;
  EXPECT_FALSE(loadApplicationData(d.display.get(), plat::SystemPath::fromText(scratch.file("brak.ini"))));
  EXPECT_TRUE(splash.texts.empty());
  ASSERT_EQ(GuiDisplay::hooks().exits.size(), 1u);
  EXPECT_NE(GuiDisplay::hooks().exits[0], 0);
}

// What stands in the place of the settings or of a catalogue file and is no regular file
// (a named pipe, a socket, a directory, a device) is a file that cannot be found, told at
// once: the program never waits for a writer of the pipe nor reads a device without end.
TEST(ApplicationDataTest, WhatIsNoRegularFileInAFilesPlaceIsToldAsMissingAtOnce) {
  for (const char* name : {"brak.ini", "station", "ir5", "sol", "antUITR.idx", "antMesur.dat"}) {
    for (const SpecialKindCase& kind : kSpecialKinds) {
      SCOPED_TRACE(std::string(name) + ", " + kind.name);
      GuiDisplay d;
      const bool settings = std::string(name) == "brak.ini";
      DataDirectory data({name});
      const std::string path = settings ? data.settings : data.scratch.file(std::string("data/") + name);
      // For "brak.ini" this removes the file DataDirectory has just written; for the others
      // nothing is there, and remove then simply returns false.
      std::filesystem::remove(path);
      PlantedSpecialFile planted(kind.kind, path);
      ASSERT_TRUE(planted.made());
      std::vector<std::string> messages;
      // Missing settings are reported by a printed line and not by a dialog, so an answer is
      // queued only for the data files.
      if (!settings) answerMissingFile(messages);
      EXPECT_FALSE(loadApplicationData(d.display.get(), plat::SystemPath::fromText(data.settings)));
      if (settings) {
        EXPECT_EQ(GuiDisplay::hooks().prints,
                  std::vector<std::string>{"Le fichier d'initialisation 'brak.ini' est introuvable"});
      } else {
        EXPECT_EQ(messages, std::vector<std::string>{"Le fichier suivant est introuvable : " + path});
      }
      EXPECT_EQ(GuiDisplay::hooks().exits.size(), 1u);
      EXPECT_FALSE(planted.readerWaited());
    }
  }
}

TEST(ApplicationDataTest, AClockThatNeverMovesDoesNotHoldTheSplashForever) {
  GuiDisplay d;
  DataDirectory data;
  // No wait handler is installed, so nothing moves the clock from 0. The test passes only if the
  // load returns without the three seconds having gone by.
  EXPECT_TRUE(loadApplicationData(d.display.get(), plat::SystemPath::fromText(data.settings)));
  EXPECT_EQ(d.clock.nowMs(), 0u);
}
