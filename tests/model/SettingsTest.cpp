#include "model/Settings.h"

#include "model/TempDirFixture.h"
#include "model/ToolkitHooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

std::string lastPrinted;
int lastExitStatus = -1;

void keepLastPrinted(const char* message) { lastPrinted = message; }
void recordExit(int status) { lastExitStatus = status; }

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lastPrinted.clear();
    lastExitStatus = -1;
    setToolkitHooks(keepLastPrinted, recordExit);
    saved_ = theSettings();
  }
  void TearDown() override {
    setToolkitHooks(nullptr, nullptr);
    theSettings() = saved_;
  }
  std::string writeIni(const std::string& text) {
    const std::string path = dir_.file("brak.ini");
    TempDir::write(path, text);
    return path;
  }

  TempDir dir_;
  Settings saved_;
};

const char kFullFile[] =
    "[BRAK]\r\n"
    "unite=1\r\n"
    "data=/srv/brak/data\r\n"
    "help=/srv/brak/Help/\r\n"
    "browser=firefox\r\n"
    "[HLV]\r\n"
    "noyauPath=/wrong/kernel\r\n"
    "noyau=/opt/brak/bin/ombrel\r\n"
    "liaisons=/home/u/liaisons\r\n"
    "level=AjoutAnt\r\n"
    "couleurs=001002003000255255000167255152242000255255000255165000255000000195000101\r\n";

TEST_F(SettingsTest, ReadsEveryKeyWholeNotByPrefix) {
  ASSERT_TRUE(readSettings(writeIni(kFullFile).c_str()));
  EXPECT_EQ(coordinateUnit(), 1);
  EXPECT_STREQ(angleUnitText(), "deg, min");
  EXPECT_EQ(dataDirectory(), "/srv/brak/data");
  EXPECT_EQ(helpDirectory(), "/srv/brak/Help/");
  EXPECT_EQ(theSettings().browser, "firefox");
  EXPECT_EQ(kernelPath(), "/opt/brak/bin/ombrel");
  EXPECT_EQ(kernelDirectory(), "/opt/brak/bin");
  EXPECT_EQ(linkDirectory(), "/home/u/liaisons");
  EXPECT_EQ(expertLevel(), 1);
  EXPECT_EQ(paletteColour(0).red, 1);
  EXPECT_EQ(paletteColour(0).blue, 3);
  EXPECT_EQ(paletteColour(7).green, 0);
}

TEST_F(SettingsTest, MissingKeysTakeTheirDefaults) {
  const char* const files[] = {
      "",
      "[BRAK]\n",
      "[HLV]\nunite=1\n",                                          // a key of another section is not found
      "[BRAK]\nunite\ndata\n[HLV]\nnoyau\nnoyauPath=/x/ombrel\n",  // lines without "="
      "[BRAK]\nunite=1 \n",                                        // not exactly the key, by prefix
  };
  for (const char* text : files) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(readSettings(writeIni(text).c_str()));
    EXPECT_EQ(kernelPath(), "/brak/bin/ombrel");
    EXPECT_EQ(dataDirectory(), "/brak/data");
    EXPECT_EQ(helpDirectory(), "/brak/Help");
    EXPECT_EQ(linkDirectory(), "/brak/liaisons");
    EXPECT_EQ(theSettings().browser, "");
    EXPECT_EQ(expertLevel(), 0);
    EXPECT_EQ(paletteText(theSettings().colours),
              "255255255000255255000167255152242000255255000255165000255000000195000101");
  }
  EXPECT_EQ(coordinateUnit(), 1);  // "1 " still reads as the number 1
}

TEST_F(SettingsTest, OverlongLinesAndBadColoursAreIgnored) {
  const std::string text = "[BRAK]\ndata=" + std::string(5000, 'd') + "\n[HLV]\ncouleurs=12x255255\nlevel=Expert\n";
  ASSERT_TRUE(readSettings(writeIni(text).c_str()));
  EXPECT_EQ(dataDirectory(), "/brak/data");
  EXPECT_EQ(paletteColour(0).red, 255);  // the broken colour keeps its default
  EXPECT_EQ(paletteColour(2).green, 167);
  EXPECT_EQ(expertLevel(), 0);
}

// Both spellings of the expert level switch it on; nothing else does, another case
// included.
TEST_F(SettingsTest, EitherSpellingOfTheExpertLevelSwitchesItOn) {
  const struct {
    const char* value;
    int level;
  } cases[] = {{"AjoutAnt", 1}, {"DzxrrZou", 1}, {"ajoutant", 0}, {"Expert", 0}, {"", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    ASSERT_TRUE(readSettings(writeIni(std::string("[HLV]\nlevel=") + c.value + "\n").c_str()));
    EXPECT_EQ(expertLevel(), c.level);
  }
}

TEST_F(SettingsTest, MissingFileEndsTheProgramWithAMessage) {
  EXPECT_FALSE(readSettings(dir_.file("absent.ini").c_str()));
  EXPECT_EQ(lastPrinted, "Le fichier d'initialisation 'brak.ini' est introuvable");
  EXPECT_EQ(lastExitStatus, 1);
}

TEST_F(SettingsTest, ADirectoryInTheFilesPlaceIsAMissingFile) {
  // Opening a directory succeeds; only reading it fails, and that must not end the run.
  const std::string path = dir_.file("brak.ini");
  std::filesystem::create_directory(path);
  EXPECT_EQ(IniFile(path.c_str()).loaded(), 0);
  EXPECT_FALSE(readSettings(path.c_str()));
  EXPECT_EQ(lastPrinted, "Le fichier d'initialisation 'brak.ini' est introuvable");
}

TEST_F(SettingsTest, SavesThePaletteKeepingForeignLines) {
  const std::string path = writeIni(
      "; comment kept\r\n[BRAK]\r\nunite=0\r\nother=keep me\r\n[HLV]\r\nnoyauPath=/k\r\n"
      "noyau=/opt/ombrel\r\n\r\n[Z]\r\nz=1\r\n");
  ASSERT_TRUE(readSettings(path.c_str()));
  setPaletteColour(0, 1, 2, 3);
  setPaletteColour(8, 9, 9, 9);  // ignored
  savePalette();
  saveAngleUnit(1);
  EXPECT_EQ(TempDir::read(path),
            "; comment kept\r\n[BRAK]\r\nunite=1\r\nother=keep me\r\n[HLV]\r\nnoyauPath=/k\r\n"
            "noyau=/opt/ombrel\r\n"
            "couleurs=001002003000255255000167255152242000255255000255165000255000000195000101\r\n"
            "\r\n[Z]\r\nz=1\r\n");
  EXPECT_STREQ(angleUnitText(), "deg, min");
  resetPalette();
  EXPECT_EQ(paletteColour(0).green, 255);
}

TEST_F(SettingsTest, AppendsAMissingSectionAndHasNoSizeLimit) {
  const std::string big = "[X]\n" + std::string(20000, 'x') + "=1\n";
  const std::string path = writeIni(big);
  IniFile file(path.c_str());
  EXPECT_TRUE(file.setValue("1", "BRAK", "unite"));
  EXPECT_EQ(TempDir::read(path), big + "\n[BRAK]\nunite=1\n");
  EXPECT_EQ(file.getValue("BRAK", "unite").value_or("none"), "1");
  EXPECT_FALSE(file.setValue("a\nb", "BRAK", "unite"));  // a value cannot add lines
}

TEST_F(SettingsTest, SetValueDoesNothingWithoutAFile) {
  IniFile file(dir_.file("absent.ini").c_str());
  EXPECT_EQ(file.loaded(), 0);
  EXPECT_FALSE(file.setValue("1", "BRAK", "unite"));
  EXPECT_FALSE(FilePath(dir_.file("absent.ini").c_str()).exists());
}

}  // namespace
