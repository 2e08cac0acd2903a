#include "kernel/run/setup.h"

#include "kernel/data/KernelDataFixture.h"
#include "kernel/run/erreur.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kernel {
namespace {

// A settings file that never ends (a device in its place) is read up to the settings size
// limit and ends as a file without the key.
TEST(SetupTest, AnEndlessSettingsFileIsAReadFailure) {
  int code = 0;
  try {
    setup("/dev/zero", nullptr);
  } catch (const KernelError& e) {
    code = e.code();
  }
  EXPECT_EQ(code, 1301);
}

// The kernel's path is a system path as brak.ini holds one: UTF-8 bytes as they stand
// (the build, a Linux editor, any characters), else an older file's Windows-1252 text,
// which names its UTF-8 form; an environment variable's value is the system's own.
TEST(SetupTest, TheKernelsPathIsItsBytesWhenUtf8ElseAnOlderFilesWindows1252Text) {
  const std::string dir = testfiles::makeTemporaryDirectory();
  const struct {
    const char* what;
    const char* stored;
    const char* folder;
  } cases[] = {
      {"UTF-8", "/k/T\xC3\xA9l\xC3\xA9", "/k/T\xC3\xA9l\xC3\xA9"},
      {"Windows-1252", "/k/T\xE9l\xE9", "/k/T\xC3\xA9l\xC3\xA9"},
      {"beyond Windows-1252", "/k/\xE6\x9D\xB1\xE4\xBA\xAC", "/k/\xE6\x9D\xB1\xE4\xBA\xAC"},
      {"ASCII", "/k/Downloads", "/k/Downloads"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(setup(testfiles::writeSettings(dir, c.stored), nullptr), std::string(c.folder) + "/data");
  }
  const auto environment = [](const char*) -> const char* { return "/e/T\xE9l\xE9"; };
  EXPECT_EQ(setup(testfiles::writeSettings(dir, "$NOYAU"), environment), "/e/T\xE9l\xE9/data");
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
