/*
 * Checks that a path is cut into directory, base name and extension, and that the parts join back
 * into the same path. A table drives the splitting test, while the other two change the parts of a
 * path in place and look for files in a temporary directory.
 */
#include "model/FilePath.h"

#include "model/TempDirFixture.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
  const char* path;
  const char* directory;
  const char* baseName;
  const char* extension;
  const char* fullPath;
};

const SplitCase kSplitCases[] = {
    {"data/antUITR.idx", "data", "antUITR", ".idx", "data/antUITR.idx"},
    {"/brak/bin/ombrel", "/brak/bin", "ombrel", "", "/brak/bin/ombrel"},
    {"brak.ini", "", "brak", ".ini", "brak.ini"},
    {"dir.d/file", "dir.d", "file", "", "dir.d/file"},  // a point in the directory is not an extension
    {"/etc", "/", "etc", "", "/etc"},
    {"a/b.c.lsn", "a", "b.c", ".lsn", "a/b.c.lsn"},
    {"", "", "", "", ""},
};

TEST(FilePathTest, SplitsAndJoins) {
  for (const SplitCase& c : kSplitCases) {
    SCOPED_TRACE(c.path);
    FilePath path(c.path);
    EXPECT_STREQ(path.directory().c_str(), c.directory);
    EXPECT_STREQ(path.baseName().c_str(), c.baseName);
    EXPECT_STREQ(path.extension().c_str(), c.extension);
    EXPECT_STREQ(path.fullPath().c_str(), c.fullPath);
  }
}

TEST(FilePathTest, PointsAtEachCatalogueFileInTurn) {
  // The directory comes with its closing slash and the joined path still has just one.
  FilePath path("antUITR", ".idx", "data/");
  EXPECT_STREQ(path.fullPath().c_str(), "data/antUITR.idx");
  // The setters replace one part and keep the directory, so data/antUITR.idx becomes
  // data/antMesur.dat.
  path.setExtension(".dat");
  path.setBaseName("antMesur");
  EXPECT_STREQ(path.fullPath().c_str(), "data/antMesur.dat");
}

TEST(FilePathTest, TellsWhetherTheFileExists) {
  TempDir dir;
  TempDir::write(dir.file("here.txt"), "x");
  EXPECT_EQ(FilePath(dir.file("here.txt").c_str()).exists(), 1);
  EXPECT_EQ(FilePath(dir.file("absent.txt").c_str()).exists(), 0);
}

}  // namespace
