/*
 * Builds the catalogues from copies of the two source files, one of them damaged by an appended
 * line, and checks the error text and that the output directory stays empty.
 */
#include "model/catalogues/AntennaCatalogues.h"

#include "model/TempDirFixture.h"
#include "model/TextLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kSources = HLV_TEST_DATA_DIR "/../../model/catalogues/";

// A damaged source is named with its line, and builds nothing: neither the catalogue of a
// source read before it nor one whose build had started is left.
TEST(AntennaCataloguesTest, ADamagedSourceIsNamedAndBuildsNothing) {
  const std::string tooLong = std::string(kMaxTextLineLength + 1, 'x') + "\n";
  struct Case {
    const char* name;
    const char* source;
    std::string appended;
    // The number is that of the appended line, one past the source's own last line, so it moves
    // whenever lines are added to that source.
    const char* message;
  } const cases[] = {
      {"a line too long in the first source", "antUITR.txt", tooLong, "antUITR.txt:11: longer than 65536 bytes"},
      {"a line too long in the second source", "antMesur.txt", tooLong, "antMesur.txt:13: longer than 65536 bytes"},
      {"an unknown formula", "antMesur.txt", "Fouet;Autre;spirale;2;26;4;0;0;0;0;80;10\n",
       "antMesur.txt:13: bad ranges or formula"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir sources;
    for (const char* name : {"antUITR.txt", "antMesur.txt"}) {
      const std::string text = TempDir::read(kSources + name);
      ASSERT_FALSE(text.empty());
      // Both sources are copied, but only the one the case names gets the extra line; comparing as
      // std::string compares the characters, not the pointers.
      TempDir::write(sources.file(name), text + (c.source == std::string(name) ? c.appended : ""));
    }
    TempDir out;
    std::string error;
    EXPECT_FALSE(buildAntennaCatalogues(plat::SystemPath::fromText(sources.path()),
                                        plat::SystemPath::fromText(out.path()), error));
    // file() puts the directory before the whole message, which gives the damaged source's path,
    // then line and reason.
    EXPECT_EQ(error, sources.file(c.message));
    EXPECT_EQ(out.entryCount(), 0u);
  }
}

}  // namespace
