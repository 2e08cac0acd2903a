/*
 * Parses coefficient text held in memory and checks the month, the named arrays and, for malformed
 * input, the file, line and message carried by SourceError. Lookups with a wrong name or wrong
 * dimensions must fail the same way. The last tests go through the file system, where
 * readGeoJsonPolygons must refuse the same special files as CoefficientFile::read.
 */
#include "tools/CoefficientFile.h"

#include "tools/SourceError.h"
#include "tools/SurfaceMask.h"

#include "NonRegularFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace kerneldata {
namespace {

// The six values of xm run over two lines, so an array ends when its dimensions are filled, not at
// a line end. The closing 1A byte is the DOS end-of-file mark, which must not be taken for a
// value.
const char* const kGood =
    "month =  3 ITU Ionospheric coefficients\n"
    "iv(2)\n"
    "              11              35\n"
    "xm(2,3)\n"
    "  0.10000000E+01  0.20000000E+01  0.30000000E+01  0.40000000E+01  0.50000000E+01\n"
    " -0.60000000E-01\n"
    "\x1A";

TEST(CoefficientFileTest, ReadsNamedArraysInFortranOrder) {
  CoefficientFile file(SourceText("COEFF03W.txt", kGood));
  EXPECT_EQ(file.month(), 3);
  const CoefficientArray& map = file.array("xm", {2, 3});
  ASSERT_EQ(map.values.size(), 6u);
  // Indices start at 1: {2, 1} is offset (2-1) + (1-1)*2 = 1, the second value, and {2, 3} is
  // offset 1 + 2*2 = 5, the sixth.
  EXPECT_DOUBLE_EQ(map.at({2, 1}), 2.0);  // first index fastest
  EXPECT_DOUBLE_EQ(map.at({1, 2}), 3.0);
  EXPECT_DOUBLE_EQ(map.at({2, 3}), -0.06);
  EXPECT_DOUBLE_EQ(file.array("iv", {2}).at({2}), 35.0);
}

TEST(CoefficientFileTest, AcceptsCrLfLineEnds) {
  std::string text = kGood;
  // The insertion moves the newline to at + 1, so the search resumes at at + 2; one place earlier
  // it would find the same newline again and never end.
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) text.insert(at, "\r");
  CoefficientFile file(SourceText("COEFF03W.txt", text));
  EXPECT_DOUBLE_EQ(file.array("xm", {2, 3}).at({2, 3}), -0.06);
}

TEST(CoefficientFileTest, MalformedFilesNameTheLine) {
  struct Case {
    const char* name;
    std::string text;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"bad title", "monthly 3\niv(1)\n 1\n", 1, "title line"},
      {"not a number", "month = 3\niv(2)\n 11 3x5\n", 3, "not a number"},
      {"short array before the next", "month = 3\niv(2)\n 11\nxm(1)\n 2\n", 4, "ends after 1 values"},
      {"short last array", "month = 3\niv(2)\n 11 35\nxm(2,2)\n 1 2 3\n", 5, "file ends inside array xm(2,2)"},
      {"too many values", "month = 3\niv(2)\n 11 35 36\n", 3, "more values"},
      {"values first", "month = 3\n 1 2\n", 2, "before the first array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      CoefficientFile file(SourceText("COEFF03W.txt", c.text));
      // Without this, a constructor that accepted the text would skip the handler and the case
      // would pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const SourceError& error) {
      EXPECT_EQ(error.file(), "COEFF03W.txt");
      EXPECT_EQ(error.line(), c.line);
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(CoefficientFileTest, MissingOrResizedArrayIsAnError) {
  CoefficientFile file(SourceText("COEFF03W.txt", kGood));
  EXPECT_THROW(file.array("xf2", {13, 76, 2}), SourceError);
  try {
    file.array("xm", {3, 2});
    ADD_FAILURE() << "no error";
  } catch (const SourceError& error) {
    EXPECT_EQ(error.line(), 4);
  }
}

TEST(CoefficientFileTest, MissingFileIsNamed) {
  try {
    CoefficientFile::read("/nonexistent/COEFF01W.txt");
    ADD_FAILURE() << "no error";
  } catch (const SourceError& error) {
    EXPECT_EQ(error.file(), "/nonexistent/COEFF01W.txt");
  }
}

// A source whose place holds a named pipe, a socket, a device or a directory is a source
// that cannot be opened, named at once: the build never waits on a pipe nor reads a device
// without end.
TEST(CoefficientFileTest, WhatIsNoRegularFileIsASourceThatCannotBeOpened) {
  // mkdtemp overwrites the six X in place, hence a writable string and not a literal.
  std::string dir = ::testing::TempDir() + "sources-XXXXXX";
  ASSERT_NE(::mkdtemp(dir.data()), nullptr);
  for (const SpecialKindCase& kind : kSpecialKinds) {
    SCOPED_TRACE(kind.name);
    PlantedSpecialFile planted(kind.kind, dir + "/COEFF01W.json");
    ASSERT_TRUE(planted.made());
    // The unary plus turns each lambda into a plain function pointer; two lambdas have different
    // types and could not share one braced list.
    for (const auto& read : {+[](const std::string& path) { CoefficientFile::read(path); },
                             +[](const std::string& path) { readGeoJsonPolygons(path); }}) {
      try {
        read(planted.path());
        ADD_FAILURE() << "no error";
      } catch (const SourceError& error) {
        EXPECT_EQ(error.file(), planted.path());
        EXPECT_NE(std::string(error.what()).find("cannot be opened"), std::string::npos) << error.what();
      }
    }
    EXPECT_FALSE(planted.readerWaited());
  }
  ::rmdir(dir.c_str());
}

}  // namespace
}  // namespace kerneldata
