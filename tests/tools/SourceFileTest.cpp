/*
 * Checks that the readers of source files share one size limit and report it in the same words. A
 * file one byte over the limit is made in a fresh temporary directory and handed to six readers in
 * turn. Some throw a SourceError and others return false with a text, so each is wrapped in a
 * function from path to error text. At the end readSourceFile is called directly, to see that it
 * hands back no bytes.
 */
#include "tools/SourceFile.h"

#include "model/WholeFile.h"
#include "tools/CatalogueSource.h"
#include "tools/CoefficientFile.h"
#include "tools/DecileFactorTable.h"
#include "tools/IgrfModel.h"
#include "tools/SourceError.h"
#include "tools/SunspotSeries.h"
#include "tools/SurfaceMask.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

// What a reader of the build's sources says of the file at path: its error, naming the
// file where the reader's error does.
std::string kernelDataError(const std::function<void(const std::string&)>& read, const std::string& path) {
  try {
    // The result of the read is dropped; only a SourceError is turned into text, and any other
    // exception leaves this function and fails the test.
    read(path);
  } catch (const kerneldata::SourceError& error) {
    // An error about another file gives a text without the expected size message, so the caller's
    // one search checks the file name as well.
    return error.file() == path ? error.what() : "another file named: " + error.file();
  }
  return "no error";
}

// A source larger than any is refused by every reader of the build's sources, by the
// file's name: one byte more than the bound is never read into memory.
TEST(SourceFileTest, ASourceLargerThanAnyIsRefusedByName) {
  // mkdtemp replaces the six X's in place, so the string must be writable and holds the real name
  // afterwards.
  std::string dir = ::testing::TempDir() + "sources-XXXXXX";
  ASSERT_NE(::mkdtemp(dir.data()), nullptr);
  const std::string path = dir + "/source.txt";
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(file, 0);
  // Extending the file sets its size without writing the data, so the test need not produce that
  // many bytes.
  ASSERT_EQ(::ftruncate(file, static_cast<off_t>(kMaxWholeFileBytes) + 1), 0);
  ::close(file);

  // Shifting by 20 turns bytes into MiB, the unit used in the message.
  const std::string tooLarge = "more than " + std::to_string(kMaxWholeFileBytes >> 20) + " MiB";
  const struct {
    const char* reader;
    std::function<std::string(const std::string&)> error;
  } cases[] = {
      {"coefficient map",
       [](const std::string& p) {
         return kernelDataError([](const std::string& q) { kerneldata::CoefficientFile::read(q); }, p);
       }},
      {"decile factors",
       [](const std::string& p) {
         return kernelDataError([](const std::string& q) { kerneldata::DecileFactorTable::read(q); }, p);
       }},
      {"geomagnetic model",
       [](const std::string& p) {
         return kernelDataError([](const std::string& q) { kerneldata::IgrfModel::read(q, 2000.0); }, p);
       }},
      {"land polygons",
       [](const std::string& p) {
         return kernelDataError([](const std::string& q) { kerneldata::readGeoJsonPolygons(q); }, p);
       }},
      {"sunspot record",
       [](const std::string& p) {
         std::string error;
         // This reader returns false and fills a string instead of throwing; an unexpected success
         // becomes a text that fails the search below.
         return SunspotSeries().load(p, error) ? "no error" : error;
       }},
      {"catalogue source",
       [](const std::string& p) {
         std::string error;
         return CatalogueSource().load(p, 4, error) ? "no error" : error;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reader);
    const std::string error = c.error(path);
    EXPECT_NE(error.find(tooLarge), std::string::npos) << error;
  }
  std::string bytes, reason;
  EXPECT_FALSE(readSourceFile(path, bytes, reason));
  EXPECT_TRUE(bytes.empty());
  ::unlink(path.c_str());
  ::rmdir(dir.c_str());
}

}  // namespace
