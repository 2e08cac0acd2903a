// Every reader of the program's files, given in a file's place something that is no regular
// file: a named pipe, a socket, a directory, a device. Each refuses it at once as a file
// that cannot be opened, with the reason the system gives for it where the reader keeps
// one; none waits on the pipe for a writer, none reads a device without end.
#include "model/AntDB.h"
#include "model/BinaryIO.h"
#include "model/ByteForm.h"
#include "model/FilePath.h"
#include "model/FrequencyPlan.h"
#include "model/GroundTypeList.h"
#include "model/IR5Table.h"
#include "model/IniFile.h"
#include "model/Link.h"
#include "model/MeasuredAntenna.h"
#include "model/Settings.h"
#include "model/StationList.h"
#include "model/TempDirFixture.h"
#include "model/ToolkitHooks.h"

#include "NonRegularFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sstream>
#include <string>

namespace {

constexpr int kNoReason = -1;  // the reader keeps no reason of its own

struct Reader {
  const char* what;
  const char* fileName;  // the name the reader's file has in its directory
  // Reads the file at path: true when it was refused as a file that cannot be opened, the
  // reason then set when the reader keeps one.
  std::function<bool(const TempDir& dir, const std::string& path, int& reason)> refuses;
};

std::string printedNotice;
void keepNotice(const char* message) { printedNotice = message; }
void ignoreExit(int) {}

bool emptyAntennaIndex(const std::string& path) {
  std::ostringstream index;
  writeInt32(index, 0);
  writeInt32(index, 0);
  return saveByteFormFile(plat::SystemPath::fromText(path), index.str()) == plat::SaveResult::ok;
}

const Reader kReaders[] = {
    {"link", "Paris-Dakar.lsn",
     [](const TempDir&, const std::string& path, int& reason) {
       Link link;
       const bool refused = link.load(plat::SystemPath::fromText(path)) == kLinkCannotOpen;
       reason = errno;
       return refused;
     }},
    {"station catalogue", "station",
     [](const TempDir&, const std::string& path, int& reason) {
       StationList stations;
       int count = 0;
       const bool refused = stations.load(plat::SystemPath::fromText(path), count) == StationList::kCannotOpen;
       reason = stations.errorNumber();
       return refused;
     }},
    {"IR5 catalogue", "ir5",
     [](const TempDir&, const std::string& path, int& reason) {
       IR5Table table;
       int count = 0;
       const bool refused = table.load(plat::SystemPath::fromText(path), count) == IR5Table::kCannotOpen;
       reason = table.errorNumber();
       return refused;
     }},
    {"ground types", "sol",
     [](const TempDir&, const std::string& path, int& reason) {
       GroundTypeList types;
       const bool refused = types.load(plat::SystemPath::fromText(path)) == -1;
       reason = errno;
       return refused;
     }},
    {"antenna catalogue index", "antUITR.idx",
     [](const TempDir& dir, const std::string& path, int& reason) {
       reason = kNoReason;
       return AntDB(plat::SystemPath::fromText(path), plat::SystemPath::fromText(dir.file("antUITR.dat"))).loadCode() ==
              kAntDBCannotOpenIndex;
     }},
    {"antenna catalogue data", "antUITR.dat",
     [](const TempDir& dir, const std::string& path, int& reason) {
       reason = kNoReason;
       if (!emptyAntennaIndex(dir.file("antUITR.idx"))) return false;
       AntDB catalogue(plat::SystemPath::fromText(dir.file("antUITR.idx")), plat::SystemPath::fromText(path));
       int code = 0;
       return catalogue.loadCode() == 0 && catalogue.getAntenna("U", "a", code) == nullptr &&
              code == kAntDBCannotOpenData;
     }},
    {"settings", "brak.ini",
     [](const TempDir&, const std::string& path, int& reason) {
       reason = kNoReason;
       printedNotice.clear();
       return IniFile(plat::SystemPath::fromText(path)).loaded() == 0 &&
              !readSettings(plat::SystemPath::fromText(path)) &&
              printedNotice == "Le fichier d'initialisation 'brak.ini' est introuvable";
     }},
    {"frequency plan", "bandes.frq",
     [](const TempDir&, const std::string& path, int& reason) {
       FrequencyPlan plan;
       const bool refused = plan.load(plat::SystemPath::fromText(path)) == FrequencyPlan::kCannotOpen;
       reason = errno;
       return refused;
     }},
    {"diagram import", "diagramme.txt",
     [](const TempDir&, const std::string& path, int& reason) {
       reason = kNoReason;
       return MeasuredAntenna().importText(path.c_str()) == kAntennaCannotOpen;
     }},
    {"start-up file test", "antMesur.idx",
     [](const TempDir&, const std::string& path, int& reason) {
       reason = kNoReason;
       return FilePath(path.c_str()).exists() == 0;
     }},
};

class NonRegularFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setToolkitHooks(keepNotice, ignoreExit);
    saved_ = theSettings();
  }
  void TearDown() override {
    setToolkitHooks(nullptr, nullptr);
    theSettings() = saved_;
  }

  Settings saved_;
};

TEST_F(NonRegularFilesTest, EveryReaderRefusesAtOnceWhatIsNoRegularFile) {
  for (const Reader& reader : kReaders) {
    for (const SpecialKindCase& kind : kSpecialKinds) {
      SCOPED_TRACE(std::string(reader.what) + ", " + kind.name);
      TempDir dir;
      PlantedSpecialFile planted(kind.kind, dir.file(reader.fileName));
      ASSERT_TRUE(planted.made());
      errno = 0;
      int reason = kNoReason;
      EXPECT_TRUE(reader.refuses(dir, planted.path(), reason));
      if (reason != kNoReason) {
        EXPECT_EQ(reason, kind.error);
      }
      EXPECT_FALSE(planted.readerWaited()) << "the reader waited on the pipe until it was let go";
    }
  }
}

}  // namespace
