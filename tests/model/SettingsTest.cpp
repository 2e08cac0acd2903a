/*
 * Writes small ini files into a temporary directory, has readSettings fill the one global settings
 * object from them, and checks what the accessors then give. Because that object is shared, the
 * fixture copies it before a test and puts it back afterwards. The message and exit that a missing
 * file causes go to recording hooks, so the test process survives them. The write-back tests
 * change a setting, save it, and then compare the file's bytes or read the file again.
 */
#include "model/Settings.h"

#include "model/FilePath.h"
#include "model/TempDirFixture.h"
#include "model/ToolkitHooks.h"
#include "StoredFolderNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The hook functions get no context argument, so what they record has to live here. An exit status
// of -1 means that no exit was asked for.
std::string lastPrinted;
int lastExitStatus = -1;

void keepLastPrinted(const char* message) { lastPrinted = message; }
// Returns to its caller instead of ending the process, so readSettings goes on after the exit
// request and its false result can be checked.
void recordExit(int status) { lastExitStatus = status; }

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears what an earlier test recorded, so that an old message cannot satisfy this test.
    lastPrinted.clear();
    lastExitStatus = -1;
    setToolkitHooks(keepLastPrinted, recordExit);
    saved_ = theSettings();
  }
  void TearDown() override {
    setToolkitHooks(nullptr, nullptr);
    // Undoes every change a test made to the global object, palette and its modified flag
    // included, so that no test depends on the order they run in.
    theSettings() = saved_;
  }
  // Uses the same file name each time, so a second call within a test replaces the first file; the
  // tests that loop over cases rely on this. The text is written in binary, so the line ends reach
  // the reader exactly as spelled.
  std::string writeIni(const std::string& text) {
    const std::string path = dir_.file("brak.ini");
    TempDir::write(path, text);
    return path;
  }

  TempDir dir_;
  Settings saved_;
};

// noyauPath stands before noyau and holds a wrong path, so a search that compared only the start
// of a line would stop at it. The couleurs value has 72 digits: eight colours of nine digits each.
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
  ASSERT_TRUE(readSettings(plat::SystemPath::fromText(writeIni(kFullFile).c_str())));
  EXPECT_EQ(coordinateUnit(), 1);
  EXPECT_STREQ(angleUnitText(), "deg, min");
  EXPECT_EQ(dataDirectory(), plat::SystemPath::fromText("/srv/brak/data"));
  EXPECT_EQ(helpDirectory(), plat::SystemPath::fromText("/srv/brak/Help/"));
  EXPECT_EQ(theSettings().browser, plat::SystemPath::fromText("firefox"));
  EXPECT_EQ(kernelPath(), plat::SystemPath::fromText("/opt/brak/bin/ombrel"));
  // The kernel's folder is not a key of its own: it is the noyau path without its last component.
  EXPECT_EQ(kernelDirectory(), plat::SystemPath::fromText("/opt/brak/bin"));
  EXPECT_EQ(linkDirectory(), plat::SystemPath::fromText("/home/u/liaisons"));
  EXPECT_EQ(expertLevel(), 1);
  // Colour 0 is the first nine digits, 001 002 003, so red is 1 and blue is 3. Colour 7 is the
  // last nine, 195 000 101, so its green is 0.
  EXPECT_EQ(paletteColour(0).red, 1);
  EXPECT_EQ(paletteColour(0).blue, 3);
  EXPECT_EQ(paletteColour(7).green, 0);
}

TEST_F(SettingsTest, MissingKeysTakeTheirDefaults) {
  // Each text lacks a usable value for every setting checked in the loop: nothing at all, an empty
  // section, a key in the wrong section, or keys that have no value.
  const char* const files[] = {
      "",
      "[BRAK]\n",
      "[HLV]\nunite=1\n",                                          // a key of another section is not found
      "[BRAK]\nunite\ndata\n[HLV]\nnoyau\nnoyauPath=/x/ombrel\n",  // lines without "="
      "[BRAK]\nunite=1 \n",                                        // not exactly the key, by prefix
  };
  for (const char* text : files) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(readSettings(plat::SystemPath::fromText(writeIni(text).c_str())));
    EXPECT_EQ(kernelPath(), plat::SystemPath::fromText("/brak/bin/ombrel"));
    EXPECT_EQ(dataDirectory(), plat::SystemPath::fromText("/brak/data"));
    EXPECT_EQ(helpDirectory(), plat::SystemPath::fromText("/brak/Help"));
    EXPECT_EQ(linkDirectory(), plat::SystemPath::fromText("/brak/liaisons"));
    EXPECT_EQ(theSettings().browser, plat::SystemPath::fromText(""));
    EXPECT_EQ(expertLevel(), 0);
    EXPECT_EQ(paletteText(theSettings().colours),
              "255255255000255255000167255152242000255255000255165000255000000195000101");
  }
  // Runs after the loop, so it sees only the settings read from the last text.
  EXPECT_EQ(coordinateUnit(), 1);  // "1 " still reads as the number 1
}

TEST_F(SettingsTest, OverlongLinesAndBadColoursAreIgnored) {
  // The data line is over 5000 characters long and is dropped whole, not cut to a shorter path. In
  // the couleurs value "12x" is not three digits, so colour 0 falls back to its default; the text
  // ends after those nine characters, so the other colours take theirs too.
  const std::string text = "[BRAK]\ndata=" + std::string(5000, 'd') + "\n[HLV]\ncouleurs=12x255255\nlevel=Expert\n";
  ASSERT_TRUE(readSettings(plat::SystemPath::fromText(writeIni(text).c_str())));
  EXPECT_EQ(dataDirectory(), plat::SystemPath::fromText("/brak/data"));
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
    // The two cases that give 1 come first, so the later ones also show that a read sets the level
    // back to 0 instead of keeping the previous value.
    ASSERT_TRUE(
        readSettings(plat::SystemPath::fromText(writeIni(std::string("[HLV]\nlevel=") + c.value + "\n").c_str())));
    EXPECT_EQ(expertLevel(), c.level);
  }
}

TEST_F(SettingsTest, MissingFileEndsTheProgramWithAMessage) {
  EXPECT_FALSE(readSettings(plat::SystemPath::fromText(dir_.file("absent.ini").c_str())));
  // The message names brak.ini although the path asked for was absent.ini: its text does not
  // depend on the path.
  EXPECT_EQ(lastPrinted, "Le fichier d'initialisation 'brak.ini' est introuvable");
  EXPECT_EQ(lastExitStatus, 1);
}

TEST_F(SettingsTest, ADirectoryInTheFilesPlaceIsAMissingFile) {
  // Opening a directory succeeds; only reading it fails, and that must not end the run.
  const std::string path = dir_.file("brak.ini");
  std::filesystem::create_directory(path);
  // For a directory, loaded() gives 0 just as for an absent file, and readSettings then takes the
  // same path as in the test above.
  EXPECT_EQ(IniFile(plat::SystemPath::fromText(path.c_str())).loaded(), 0);
  EXPECT_FALSE(readSettings(plat::SystemPath::fromText(path.c_str())));
  EXPECT_EQ(lastPrinted, "Le fichier d'initialisation 'brak.ini' est introuvable");
}

TEST_F(SettingsTest, SavesThePaletteKeepingForeignLines) {
  const std::string path = writeIni(
      "; comment kept\r\n[BRAK]\r\nunite=0\r\nother=keep me\r\n[HLV]\r\nnoyauPath=/k\r\n"
      "noyau=/opt/ombrel\r\n\r\n[Z]\r\nz=1\r\n");
  ASSERT_TRUE(readSettings(plat::SystemPath::fromText(path.c_str())));
  setPaletteColour(0, 1, 2, 3);
  setPaletteColour(8, 9, 9, 9);  // ignored
  // The file has no couleurs line yet, so one is added at the end of [HLV], before the blank line
  // that parts it from [Z]. The unite line exists, so saveAngleUnit changes it where it stands.
  savePalette();
  saveAngleUnit(1);
  EXPECT_EQ(TempDir::read(path),
            "; comment kept\r\n[BRAK]\r\nunite=1\r\nother=keep me\r\n[HLV]\r\nnoyauPath=/k\r\n"
            "noyau=/opt/ombrel\r\n"
            "couleurs=001002003000255255000167255152242000255255000255165000255000000195000101\r\n"
            "\r\n[Z]\r\nz=1\r\n");
  EXPECT_STREQ(angleUnitText(), "deg, min");
  // Resetting acts on the colours in memory: green of colour 0 goes from 2 back to 255.
  resetPalette();
  EXPECT_EQ(paletteColour(0).green, 255);
}

// Each path key's value names the folder it spells, however it was written: UTF-8 (the
// build, a Linux editor), an older file's Windows-1252 text, characters beyond Windows-1252,
// ASCII. The write-backs of the unit and the palette keep every path line byte for byte,
// so the file read again leads to the same folders.
TEST_F(SettingsTest, EachPathValueNamesTheFolderItSpellsAndAWriteBackKeepsIt) {
  // The accessors are held as plain function pointers so that one loop can check every key. The
  // browser is read from the settings object through a lambda without captures, which converts to
  // the same pointer type.
  const struct {
    const char* section;
    const char* key;
    const plat::SystemPath& (*path)();  // the setting read
  } keys[] = {
      {"BRAK", "data", dataDirectory},
      {"BRAK", "help", helpDirectory},
      {"BRAK", "browser", []() -> const plat::SystemPath& { return theSettings().browser; }},
      {"HLV", "noyau", kernelPath},
      {"HLV", "liaisons", linkDirectory},
  };
  for (const StoredFolderName& value : storedFolderNames()) {
    for (const auto& key : keys) {
      SCOPED_TRACE(std::string(value.what) + ", " + key.key);
      const std::string line = std::string(key.key) + "=/home/u/" + value.stored + "/sub";
      // The line goes only into the section its key belongs to; the other section stays without
      // it, but its header is there for the write-backs.
      const bool brak = std::string(key.section) == "BRAK";
      const std::string text =
          "[BRAK]\r\nunite=0\r\n" + (brak ? line + "\r\n" : "") + "[HLV]\r\n" + (brak ? "" : line + "\r\n");
      const std::string path = writeIni(text);
      // The file holds the stored spelling, while the accessor must give the folder's own bytes,
      // so the two are taken from separate fields and compared as bytes.
      const plat::SystemPath expected = plat::SystemPath::fromBytes("/home/u/" + value.folder + "/sub");
      ASSERT_TRUE(readSettings(plat::SystemPath::fromText(path.c_str())));
      EXPECT_EQ(key.path().bytes(), expected.bytes());
      saveAngleUnit(1);
      setPaletteColour(0, 1, 2, 3);
      savePalette();
      // The line ends on both sides are part of the search, so the line must be found whole, with
      // nothing added before or after it.
      EXPECT_NE(TempDir::read(path).find("\r\n" + line + "\r\n"), std::string::npos) << TempDir::read(path);
      ASSERT_TRUE(readSettings(plat::SystemPath::fromText(path.c_str())));
      EXPECT_EQ(key.path().bytes(), expected.bytes());
      // The file began with unite=0, so a 1 here proves that the second read saw the written-back
      // file.
      EXPECT_EQ(coordinateUnit(), 1);
    }
  }
  // Taking the folder from the kernel path must also leave the bytes of accented letters as they
  // are.
  ASSERT_TRUE(
      readSettings(plat::SystemPath::fromText(writeIni("[HLV]\nnoyau=/home/u/T\xC3\xA9l\xC3\xA9/ombrel\n").c_str())));
  EXPECT_EQ(kernelDirectory().bytes(), "/home/u/T\xC3\xA9l\xC3\xA9");
}

TEST_F(SettingsTest, AppendsAMissingSectionAndHasNoSizeLimit) {
  const std::string big = "[X]\n" + std::string(20000, 'x') + "=1\n";
  const std::string path = writeIni(big);
  IniFile file(plat::SystemPath::fromText(path.c_str()));
  EXPECT_TRUE(file.setValue("1", "BRAK", "unite"));
  // The new section goes after the existing text, parted from it by a blank line, and the
  // 20000-character line before it is written back unchanged.
  EXPECT_EQ(TempDir::read(path), big + "\n[BRAK]\nunite=1\n");
  // The same object gives the new value without being loaded again.
  EXPECT_EQ(file.getValue("BRAK", "unite").value_or("none"), "1");
  EXPECT_FALSE(file.setValue("a\nb", "BRAK", "unite"));  // a value cannot add lines
}

TEST_F(SettingsTest, SetValueDoesNothingWithoutAFile) {
  IniFile file(plat::SystemPath::fromText(dir_.file("absent.ini").c_str()));
  EXPECT_EQ(file.loaded(), 0);
  EXPECT_FALSE(file.setValue("1", "BRAK", "unite"));
  // The refused write must not create the file either.
  EXPECT_FALSE(FilePath(dir_.file("absent.ini").c_str()).exists());
}

// The kernel's time limit: a whole positive number of seconds up to a week, each bound
// and one past it; anything else, or the key in another section, gives the hour.
TEST_F(SettingsTest, TheKernelTimeLimitIsAWholeNumberOfSecondsFromOneToAWeek) {
  // A week is 7 x 24 x 3600 = 604800 seconds, which is accepted, while 604801 gives 3600. The
  // 20-digit value is beyond 64 bits and must count as out of range, not wrap round to some
  // accepted number.
  const struct {
    const char* text;
    int seconds;
  } cases[] = {
      {"[HLV]\ndelaiNoyau=1\n", 1},           {"[HLV]\ndelaiNoyau=0\n", 3600},
      {"[HLV]\ndelaiNoyau=-1\n", 3600},       {"[HLV]\ndelaiNoyau=604800\n", 604800},
      {"[HLV]\ndelaiNoyau=604799\n", 604799}, {"[HLV]\ndelaiNoyau=604801\n", 3600},
      {"[HLV]\ndelaiNoyau=12x\n", 3600},      {"[HLV]\ndelaiNoyau=x12\n", 3600},
      {"[HLV]\ndelaiNoyau=\n", 3600},         {"[HLV]\ndelaiNoyau=99999999999999999999\n", 3600},
      {"[BRAK]\ndelaiNoyau=20\n", 3600},      {"[HLV]\ndelaiNoyau=20\n", 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(readSettings(plat::SystemPath::fromText(writeIni(c.text).c_str())));
    EXPECT_EQ(c.seconds, theSettings().kernelTimeLimit);
  }
}

// A colour is three components of three digits, each 0 to 255; one that is not keeps the
// whole colour's default (colour 0 white, colour 7 195 0 101), and so does a colour the text
// stops inside of.
TEST_F(SettingsTest, EachColourIsThreeComponentsOfThreeDigitsUpTo255) {
  // Colours 1 to 6, 54 digits. With nine digits before and nine after, a case's text has the full
  // 72.
  const std::string middle = "000255255000167255152242000255255000255165000255000000";
  // The characters "/" and ":" stand just before "0" and just after "9" in ASCII, so they test
  // both ends of the digit check. "00100200" is one digit short, and the "x" after a complete
  // colour 7 is ignored.
  const struct {
    const char* first;
    const char* last;
    RgbColour colour0, colour7;
  } cases[] = {
      {"000000000", "001002003", {0, 0, 0}, {1, 2, 3}},
      {"255255255", "255000254", {255, 255, 255}, {255, 0, 254}},
      {"256000000", "00100200", {255, 255, 255}, {195, 0, 101}},
      {"000256000", "001002003", {255, 255, 255}, {1, 2, 3}},
      {"000000256", "001002003", {255, 255, 255}, {1, 2, 3}},
      {"/00000000", "001002003", {255, 255, 255}, {1, 2, 3}},
      {"000:00000", "001002003", {255, 255, 255}, {1, 2, 3}},
      {"00000000:", "", {255, 255, 255}, {195, 0, 101}},
      {"009099199", "001002003x", {9, 99, 199}, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    const std::string text = std::string(c.first) + middle + c.last;
    SCOPED_TRACE(text);
    // A broken colour must get its default, not the value left by the case before: colour 7 goes
    // from 255 0 254 to 195 0 101 in the third case.
    ASSERT_TRUE(readSettings(plat::SystemPath::fromText(writeIni("[HLV]\ncouleurs=" + text + "\n").c_str())));
    for (const auto& [index, colour] : {std::pair{0, c.colour0}, std::pair{7, c.colour7}}) {
      SCOPED_TRACE(index);
      EXPECT_EQ(colour.red, paletteColour(index).red);
      EXPECT_EQ(colour.green, paletteColour(index).green);
      EXPECT_EQ(colour.blue, paletteColour(index).blue);
    }
    // A broken colour 0 still takes up its nine characters, so the colours after it do not shift.
    EXPECT_EQ(0, paletteColour(1).red);
    EXPECT_EQ(167, paletteColour(2).green);
  }
}

// Colours 0 to 7 are read and set; an index outside gives colour 0 and sets nothing; each
// component set is held within 0 to 255, as the saved text is.
TEST_F(SettingsTest, PaletteIndexesRunFromZeroToSevenAndComponentsAreHeldTo255) {
  ASSERT_TRUE(readSettings(plat::SystemPath::fromText(
      writeIni("[HLV]\ncouleurs=001001001000255255000167255152242000255255000255165000255000000007007007\n").c_str())));
  // Colour 0 is all 1 and colour 7 all 7, so index 8 giving 1 shows a fall back to colour 0 and
  // not to the nearest valid index.
  const struct {
    int index;
    int red;
  } reads[] = {{-1, 1}, {0, 1}, {1, 0}, {6, 255}, {7, 7}, {8, 1}};
  for (const auto& r : reads) {
    SCOPED_TRACE(r.index);
    EXPECT_EQ(r.red, paletteColour(r.index).red);
  }
  for (int index : {-1, 8}) {
    setPaletteColour(index, 50, 50, 50);
    EXPECT_FALSE(theSettings().paletteModified) << index;
  }
  EXPECT_EQ("001001001000255255000167255152242000255255000255165000255000000007007007",
            paletteText(theSettings().colours));
  // The component -1 is held to 0 and 256 to 255, so the saved text of colour 7 becomes 000255000.
  setPaletteColour(7, -1, 256, 0);
  EXPECT_TRUE(theSettings().paletteModified);
  setPaletteColour(0, 255, 1, 254);
  EXPECT_EQ("255001254000255255000167255152242000255255000255165000255000000000255000",
            paletteText(theSettings().colours));
  // These colours do not pass through setPaletteColour, so paletteText has to hold the range
  // itself. Without that, 1000 would take four digits and shift every colour after it.
  std::array<RgbColour, 8> outside{};
  outside[0] = RgbColour{-1, 256, 1000};
  outside[7] = RgbColour{0, 255, -1000};
  EXPECT_EQ("000255255000000000000000000000000000000000000000000000000000000000255000", paletteText(outside));
}

TEST_F(SettingsTest, OnlyUnitOneShowsDegreesAndMinutes) {
  // Units 2 and -1 are numbers but not known units, and they show the same text as 0.
  const struct {
    const char* unit;
    const char* text;
  } cases[] = {{"0", "deg, cent"}, {"1", "deg, min"}, {"2", "deg, cent"}, {"-1", "deg, cent"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    ASSERT_TRUE(
        readSettings(plat::SystemPath::fromText(writeIni(std::string("[BRAK]\nunite=") + c.unit + "\n").c_str())));
    EXPECT_STREQ(c.text, angleUnitText());
  }
}

}  // namespace
