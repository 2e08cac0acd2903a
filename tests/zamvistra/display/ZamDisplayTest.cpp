/*
 * Checks how a display finds its settings, its files and its streams. Settings are read from files
 * in the system settings directory when the display is made, so each test writes them and sets the
 * environment first. Files are searched for along the display's path and its system directories,
 * and streams come from built-in resource blocks or from those files. The environment and the
 * resource table outlive a single test, so whatever a test changes there it puts back.
 */
#include "zamvistra/display/ZamDisplay.h"

#include "ErrorRecorder.h"
#include "MessageBoxRecorder.h"
#include "NonRegularFiles.h"
#include "SystemDirectory.h"
#include "platform/LookAlikeNames.h"
#include "platform/Resources.h"
#include "zamvistra/display/resources/ZamPathName.h"
#include "zamvistra/display/values/ZamSymbol.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(ZamDisplayTest, SettingsComeFromTheFirstFileAndSectionHoldingThem) {
  // Must come before the display, which reads its settings from this directory as it opens.
  SystemDirectory system;
  system.dir.write("TestSettings.ini",
                   "[OrzoVistra]\nshared=general\nlook=motif\n[TestSettings]\nlook=win95\nempty=\n");
  system.dir.write("vistra.ini", "[OrzoVistra]\nempty=filled\nonlyHere=yes\nshared=late\n");
  ZamDisplay display("TestSettings");
  // Both sections of the display's own file are tried before vistra.ini: shared is missing from
  // TestSettings, so the OrzoVistra section of the same file answers general, and late is not
  // reached.
  struct Case {
    const char* key;
    const char* expected;
  } cases[] = {
      {"look", "win95"},      // the display's section wins within a file
      {"shared", "general"},  // the display's file wins over vistra.ini
      {"empty", "filled"},    // an empty value counts as absent
      {"onlyHere", "yes"},   {"missing", "dflt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_STREQ(display.getResource(c.key, "dflt"), c.expected);
  }
  // A section named by the caller is used instead of the display's own, so the win95 of
  // TestSettings does not hide motif.
  EXPECT_STREQ(display.getResource("look", "dflt", "OrzoVistra"), "motif");
  setenv("ZamTestLook", "windows", 1);
  // The environment variable goes first, then the resource, and the last argument is the default
  // when both are missing.
  EXPECT_STREQ(display.getEnvOrResource("ZamTestLook", "look", "x"), "windows");
  unsetenv("ZamTestLook");
  EXPECT_STREQ(display.getEnvOrResource("ZamTestLook", "look", "x"), "win95");
  // With no resource key given, the variable's name serves as the key too.
  EXPECT_STREQ(display.getEnvOrResource("onlyHere", nullptr, "x"), "yes");
  EXPECT_STREQ(ZamDisplay().getName(), "OrzoVistra");
}

// A home directory whose name the program's texts cannot spell still holds the toolkit's
// settings; the directory an inexact conversion would give holds other ones, never read.
TEST(ZamDisplayTest, SettingsAreFoundInAHomeWhoseNameTheProgramCannotSpell) {
  const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
  // The values are copied because the pointers getenv returns may not survive the setenv and
  // unsetenv calls below.
  const std::string savedConfig = oldConfig != nullptr ? oldConfig : "";
  const std::string savedHome = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  // While this variable is set it names the settings directory; without it the search goes to
  // .config under HOME, which is the case wanted here.
  unsetenv("XDG_CONFIG_HOME");
  for (const LookAlikeName& home : lookAlikeDirectories()) {
    SCOPED_TRACE(home.what);
    ScratchDirectory scratch;
    scratch.write(home.name + "/.config/TestHome.ini", "[TestHome]\nlook=win95\n");
    // The look-alike holds a different value, so a display that opened the wrong directory would
    // answer motif and not merely the default.
    scratch.write(home.lookAlike + "/.config/TestHome.ini", "[TestHome]\nlook=motif\n");
    setenv("HOME", scratch.file(home.name).c_str(), 1);
    ZamDisplay display("TestHome");
    EXPECT_STREQ(display.getResource("look", "dflt"), "win95");
  }
  setenv("HOME", savedHome.c_str(), 1);
  // When the variable was absent at the start nothing is needed, as it has already been unset
  // above.
  if (oldConfig != nullptr) setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
}

TEST(ZamDisplayTest, SettingsAreReadOnceWhenTheDisplayOpens) {
  SystemDirectory system;
  system.dir.write("TestOnce.ini", "[TestOnce]\nlook=win95\n[Colors]\nsea=0 0 65535\n");
  ZamDisplay display("TestOnce");
  EXPECT_STREQ(display.getResource("look", "dflt"), "win95");
  EXPECT_STREQ(display.getResource("sea", "dflt", "Colors"), "0 0 65535");
  // Files changed after the opening are not read again.
  system.dir.write("TestOnce.ini", "[TestOnce]\nlook=motif\nnew=1\n[Colors]\nsea=1 1 1\n");
  EXPECT_STREQ(display.getResource("look", "dflt"), "win95");
  EXPECT_STREQ(display.getResource("new", "dflt"), "dflt");
  EXPECT_STREQ(display.getResource("sea", "dflt", "Colors"), "0 0 65535");
  // Keys and sections compare without regard to case; a value is cut at 127 characters.
  EXPECT_STREQ(display.getResource("LOOK", "dflt", "testonce"), "win95");
  system.dir.write("TestLong.ini", "[TestLong]\nlong=" + std::string(300, 'x') + "\n");
  // A new display is needed because the first one would not see a file written after its opening.
  ZamDisplay longer("TestLong");
  EXPECT_EQ(std::string(longer.getResource("long", "")), std::string(127, 'x'));
}

TEST(ZamDisplayTest, PathsKeepTheirOrder) {
  ZamDisplay display("TestPath");
  EXPECT_EQ(display.getPath(), nullptr);
  display.setPath("/a;b/;");
  // Each directory gets a closing slash and empty entries are dropped, so the last semicolon
  // leaves nothing behind.
  EXPECT_STREQ(display.getPath(), "/a/;b/");
  display.setPath("/c");
  display.prependToPath("/a;/b");
  // Directories put in front keep their own order: /a comes before /b, and both before the /c
  // already there.
  EXPECT_STREQ(display.getPath(), "/a/;/b/;/c/");
  display.appendToPath(";/d;;");
  EXPECT_STREQ(display.getPath(), "/a/;/b/;/c/;/d/");
  display.setPath("");
  // An emptied path reads as null, just like one never set, and not as an empty string.
  EXPECT_EQ(display.getPath(), nullptr);
}

TEST(ZamDisplayTest, FindsFilesAlongThePathLocalisedFirst) {
  ScratchDirectory dir;
  std::string first = dir.path() + "/first";
  std::string second = dir.path() + "/second";
  dir.write("second/zamvistra/vistra.dbm", "plain");
  dir.write("second/zamvistra/locale/en_US.US-ASCII/vistra.dbm", "localised");
  dir.write("first/zamvistra/vistra.dbm", "first");
  ZamDisplay display("TestFind");
  display.setPath(first.c_str());
  // System directories are searched after the path, so with no language set the plain file in
  // first wins over the one in second.
  display.addSystemDirectory(second.c_str());
  MessageBoxRecorder recorder;  // verbose is off: nothing is printed
  const char* found = display.findInPathName("zamvistra/vistra.dbm");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(std::string(found), first + "/zamvistra/vistra.dbm");
  display.setCurrentLanguage(ZamGetSymbol("en_US.US-ASCII", 1));
  found = display.findInPathName("zamvistra/vistra.dbm");
  ASSERT_NE(found, nullptr);
  // The localised name is tried in all the directories before the plain name in any: first holds
  // only the plain file, so the localised one in second wins.
  EXPECT_EQ(std::string(found), second + "/zamvistra/locale/en_US.US-ASCII/vistra.dbm");
  EXPECT_EQ(display.findInPathName("zamvistra/none.dbm"), nullptr);
  EXPECT_EQ(display.findInPathName(""), nullptr);
  EXPECT_TRUE(recorder.boxes.empty());
  ZamPathName path("zamvistra/vistra.dbm");
  // Changes the path in place, putting locale and the language between the directory and the file
  // name; the file need not exist.
  display.localizePath(path);
  EXPECT_STREQ(path.getString(), "zamvistra/locale/en_US.US-ASCII/vistra.dbm");
}

TEST(ZamDisplayTest, StreamsComeFromBlocksBeforeFiles) {
  ScratchDirectory dir;
  dir.write("GEditName.zam", "from the file");
  dir.write("Other.zam", "other file");
  // The stream gives the text after the first four bytes, as the comparison with "from block"
  // below shows.
  static const unsigned char kBlock[] = {0, 0, 10, 0, 'f', 'r', 'o', 'm', ' ', 'b', 'l', 'o', 'c', 'k'};
  // GEditName.zam is looked up as GEditName_1_zam, and the block wins although a file of that name
  // lies on the path. Other.zam has no block and comes from its file.
  static const plat::ResourceEntry kEntries[] = {{"GEditName_1_zam", "ORZOVistraDataBlock", kBlock, sizeof kBlock}};
  plat::ResourceTable previous = plat::setResourceTable({kEntries, 1});
  ZamDisplay display("TestStream");
  display.setPath(dir.path().c_str());
  std::unique_ptr<std::istream> block(display.createStreamInPath("GEditName.zam"));
  std::unique_ptr<std::istream> file(display.createStreamInPath("Other.zam"));
  std::unique_ptr<std::istream> none(display.createStreamInPath("None.zam"));
  // Put back before the ASSERT, which would leave the test at once on failure and let the table
  // stay for later tests. The block's stream is read only after this, so it must not depend on the
  // table still being set.
  plat::setResourceTable(previous);
  ASSERT_TRUE(block && file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*block), {}), "from block");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*file), {}), "other file");
  EXPECT_EQ(none, nullptr);
}

// A panel file's place that holds a named pipe, a socket, a device or a folder gives no
// stream, at once, and the user is told the file cannot be opened.
TEST(ZamDisplayTest, WhatIsNoRegularFileGivesNoStream) {
  ScratchDirectory dir;
  ZamDisplay display("TestSpecialStream");
  display.setPath(dir.path().c_str());
  for (const SpecialKindCase& kind : kSpecialKinds) {
    SCOPED_TRACE(kind.name);
    PlantedSpecialFile planted(kind.kind, dir.file("GSpecial.zam"));
    ASSERT_TRUE(planted.made());
    // A new recorder for each kind, so that its lines hold this round's message alone.
    ErrorRecorder recorder;
    EXPECT_EQ(std::unique_ptr<std::istream>(display.createStreamInPath("GSpecial.zam")), nullptr);
    // Comparing the whole list demands exactly one error, naming the full path found and not just
    // the name asked for.
    EXPECT_EQ(recorder.lines, std::vector<std::string>{"E:Couldn't open file " + planted.path()});
    EXPECT_FALSE(planted.readerWaited());
  }
}

}  // namespace
