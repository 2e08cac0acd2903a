#include "kernel/run/setup.h"

#include "kernel/data/KernelDataFixture.h"
#include "kernel/run/erreur.h"
#include "kernel/text/InputText.h"

#include "NonRegularFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace kernel {
namespace {

int setupCode(const std::string& settingsFile) {
  try {
    setup(settingsFile, nullptr);
  } catch (const KernelError& e) {
    return e.code();
  }
  return 0;
}

// A settings file that never ends (a runaway file) is read up to the settings size limit and
// ends as a file without the key.
TEST(SetupTest, AnEndlessSettingsFileIsAReadFailure) {
  std::string dir = ::testing::TempDir() + "setup-XXXXXX";
  ASSERT_NE(::mkdtemp(dir.data()), nullptr);
  const std::string path = dir + "/brak.ini";
  std::ofstream(path, std::ios::binary) << std::string(kMaxSettingsBytes + 1, '\0');
  EXPECT_EQ(setupCode(path), 1301);
  std::filesystem::remove_all(dir);
}

// A device or a pipe in the settings file's place is the settings file that cannot be read:
// refused at once, never read without end nor waited on.
TEST(SetupTest, OnlyARegularSettingsFileIsRead) {
  std::string dir = ::testing::TempDir() + "setup-XXXXXX";
  ASSERT_NE(::mkdtemp(dir.data()), nullptr);
  for (const SpecialKindCase& c : kSpecialKinds) {
    SCOPED_TRACE(c.name);
    PlantedSpecialFile planted(c.kind, dir + "/brak.ini");
    ASSERT_TRUE(planted.made());
    EXPECT_EQ(setupCode(planted.path()), 1300);
    EXPECT_FALSE(planted.readerWaited());
  }
  std::filesystem::remove_all(dir);
}

// The kernel's path is a system path as brak.ini holds one: UTF-8 bytes as they stand
// (the build, a Linux editor, any characters), else an older file's Windows-1252 text,
// which names its UTF-8 form; an environment variable's value is the system's own. A file
// saved as UTF-8 with a byte-order mark has its first line after the mark.
TEST(SetupTest, TheKernelsPathIsItsBytesWhenUtf8ElseAnOlderFilesWindows1252Text) {
  const std::string dir = testfiles::makeTemporaryDirectory();
  const struct {
    const char* what;
    const char* stored;
    const char* folder;
    const char* before = "";  // what the file holds before the line
  } cases[] = {
      {"UTF-8", "/k/T\xC3\xA9l\xC3\xA9", "/k/T\xC3\xA9l\xC3\xA9"},
      {"UTF-8 after a byte-order mark", "/k/T\xC3\xA9l\xC3\xA9", "/k/T\xC3\xA9l\xC3\xA9", "\xEF\xBB\xBF"},
      {"a mark that is not at the file's start", "/k/m", "/k/m", "\xEF\xBB\xBF\r\n\xEF\xBB\xBFnoyauPath=/k/not\r\n"},
      {"Windows-1252", "/k/T\xE9l\xE9", "/k/T\xC3\xA9l\xC3\xA9"},
      {"beyond Windows-1252", "/k/\xE6\x9D\xB1\xE4\xBA\xAC", "/k/\xE6\x9D\xB1\xE4\xBA\xAC"},
      {"ASCII", "/k/Downloads", "/k/Downloads"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(dir + "/brak.ini", std::ios::binary) << c.before << "noyauPath=" << c.stored << "\r\n";
    EXPECT_EQ(setup(dir + "/brak.ini", nullptr), std::string(c.folder) + "/data");
  }
  const auto environment = [](const char*) -> const char* { return "/e/T\xE9l\xE9"; };
  EXPECT_EQ(setup(testfiles::writeSettings(dir, "$NOYAU"), environment), "/e/T\xE9l\xE9/data");
  std::filesystem::remove_all(dir);
}

// The kernel's path is read whole from its line, whose field holds 265 characters: a value
// the field cannot hold is the settings file's read failure, never cut (a cut inside a
// character would name a look-alike folder); blanks after the value are no part of it.
TEST(SetupTest, AKernelPathLongerThanItsFieldIsRefusedNeverCut) {
  const std::string dir = testfiles::makeTemporaryDirectory();
  const std::string longest = "/k/" + std::string(250, 'x');  // 253 of the 255 bytes after the key
  const struct {
    const char* what;
    std::string stored;
    int code;
    std::string folder;
  } cases[] = {
      {"filling the field, UTF-8", longest + "\xC3\xA9", 0, longest + "\xC3\xA9"},
      {"filling the field, Windows-1252", longest + "\xE9\xE9", 0, longest + "\xC3\xA9\xC3\xA9"},
      {"blanks beyond the field", longest + "\xC3\xA9" + std::string(300, ' '), 0, longest + "\xC3\xA9"},
      {"a character across the field's end", longest + "x\xC3\xA9", 1301, ""},
      {"one byte beyond the field", longest + "xyz", 1301, ""},
      {"far beyond the field", longest + std::string(70000, 'x'), 1301, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string settings = testfiles::writeSettings(dir, c.stored);
    EXPECT_EQ(setupCode(settings), c.code);
    if (c.code == 0) {
      EXPECT_EQ(setup(settings, nullptr), c.folder + "/data");
    }
  }
  std::filesystem::remove_all(dir);
}

// A settings file that cannot be read is named in the message by the characters of its
// path, not by its UTF-8 bytes taken one by one.
TEST(SetupTest, AnUnreadableSettingsFileIsNamedByItsCharacters) {
  std::string message;
  try {
    setup("/nonexistent/T\xC3\xA9l\xC3\xA9/brak.ini", nullptr);
  } catch (const KernelError& e) {
    message = e.message();
  }
  EXPECT_EQ(message, "erreur de lecture de /nonexistent/T\xE9l\xE9/brak.ini");
}

}  // namespace
}  // namespace kernel
