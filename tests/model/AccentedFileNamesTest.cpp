// Every file the program saves, under a name with accents as a French user gives it: the
// name on disk is the system's (UTF-8), the directory listing that the Open box shows gives
// it back, the file read again from that name is the same, and saved anew it holds the
// very same bytes.
#include "model/AntDB.h"
#include "model/AntennaFixture.h"
#include "model/BinaryIO.h"
#include "model/ByteForm.h"
#include "model/FrequencyPlan.h"
#include "model/IR5Table.h"
#include "model/LinkFixture.h"
#include "model/StationList.h"
#include "model/TempDirFixture.h"
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// "Nîmes-Hanoï" and "Hanoï-Nîmes" in Latin-1, as the program names them, and the bytes
// of the first as the system names it.
const char kFirst[] = "N\xEEmes-Hano\xEF";
const char kSecond[] = "Hano\xEF-N\xEEmes";
const char kFirstOnDisk[] = "N\xC3\xAEmes-Hano\xC3\xAF";

struct Saver {
  const char* what;
  // The extensions of the files one save writes ("" for a file without one).
  std::vector<std::string> extensions;
  // Saves a sample under the base path.
  std::function<bool(const std::string& base)> save;
  // Reads what is saved under the first base path and saves it under the second.
  std::function<bool(const std::string& from, const std::string& to)> copy;
};

bool saveEmptyCatalogue(const std::string& base) {
  std::ostringstream index;
  writeInt32(index, 0);
  writeInt32(index, 0);
  return saveByteFormFile(plat::SystemPath::fromText(base + ".idx"), index.str()) == plat::SaveResult::ok &&
         saveByteFormFile(plat::SystemPath::fromText(base + ".dat"), "") == plat::SaveResult::ok;
}

const Saver kSavers[] = {
    {"link",
     {".lsn"},
     [](const std::string& base) {
       return makeFilledLink().save(plat::SystemPath::fromText(base + ".lsn")) == kLinkOk;
     },
     [](const std::string& from, const std::string& to) {
       Link link;
       return link.load(plat::SystemPath::fromText(from + ".lsn")) == kLinkOk &&
              link.save(plat::SystemPath::fromText(to + ".lsn")) == kLinkOk;
     }},
    {"frequency plan",
     {".frq"},
     [](const std::string& base) {
       return FrequencyPlan({2.5f, 7.1f, 14.2f}).save(plat::SystemPath::fromText(base + ".frq")) == FrequencyPlan::kOk;
     },
     [](const std::string& from, const std::string& to) {
       FrequencyPlan plan;
       return plan.load(plat::SystemPath::fromText(from + ".frq")) == FrequencyPlan::kOk &&
              plan.save(plat::SystemPath::fromText(to + ".frq")) == FrequencyPlan::kOk;
     }},
    {"stations",
     {""},
     [](const std::string& base) {
       StationList stations;
       return stations.add(std::make_unique<StationListNode>(kFirst, "France", 43.84, 4.36, 0)) == 0 &&
              stations.save(plat::SystemPath::fromText(base)) == 0;
     },
     [](const std::string& from, const std::string& to) {
       StationList stations;
       int count = 0;
       return stations.load(plat::SystemPath::fromText(from), count) == 0 && count == 1 &&
              stations.save(plat::SystemPath::fromText(to)) == 0;
     }},
    {"IR5 values",
     {""},
     [](const std::string& base) {
       IR5Table table;
       return table.add(2024, 6, 120, 0) == 0 && table.add(2025, 1, 95, 1) == 0 &&
              table.save(plat::SystemPath::fromText(base)) == 0;
     },
     [](const std::string& from, const std::string& to) {
       IR5Table table;
       int count = 0;
       return table.load(plat::SystemPath::fromText(from), count) == 0 && count == 2 &&
              table.save(plat::SystemPath::fromText(to)) == 0;
     }},
    {"antennas",
     {".idx", ".dat"},
     [](const std::string& base) {
       if (!saveEmptyCatalogue(base)) return false;
       AntDB catalogue(plat::SystemPath::fromText((base + ".idx").c_str()),
                       plat::SystemPath::fromText((base + ".dat").c_str()));
       UitrAntenna antenna = makeMonopole(kFirst, 10.0f, 0.0f);
       return catalogue.loadCode() == 0 && catalogue.addAntenna(antenna) == 0;
     },
     [](const std::string& from, const std::string& to) {
       AntDB source(plat::SystemPath::fromText((from + ".idx").c_str()),
                    plat::SystemPath::fromText((from + ".dat").c_str()));
       const AntennaEntry* entry = source.loadCode() == 0 ? source.first() : nullptr;
       int code = 0;
       std::unique_ptr<Antenna> antenna = entry ? source.getAntenna(entry->type(), entry->name(), code) : nullptr;
       if (antenna == nullptr || !saveEmptyCatalogue(to)) return false;
       AntDB copy(plat::SystemPath::fromText((to + ".idx").c_str()), plat::SystemPath::fromText((to + ".dat").c_str()));
       return copy.loadCode() == 0 && copy.addAntenna(*antenna) == 0;
     }},
};

std::vector<std::string> listed(const std::string& directory) {
  std::vector<std::string> names;
  plat::DirectoryReader reader(plat::SystemPath::fromText(directory));
  while (std::optional<plat::SystemPath> name = reader.next()) names.push_back(name->text().value_or(""));
  return names;
}

TEST(AccentedFileNamesTest, EachSavedFileIsListedReadAgainAndSavedAgainByteForByte) {
  for (const Saver& saver : kSavers) {
    SCOPED_TRACE(saver.what);
    TempDir dir;
    ASSERT_TRUE(saver.save(dir.file(kFirst)));
    const std::vector<std::string> names = listed(dir.path());
    for (const std::string& extension : saver.extensions) {
      SCOPED_TRACE(extension);
      // The system's name, and only it: no temporary file is left beside it.
      EXPECT_FALSE(TempDir::read(dir.file(kFirstOnDisk + extension)).empty());
      EXPECT_EQ(std::count(names.begin(), names.end(), kFirst + extension), 1);
    }
    EXPECT_EQ(names.size(), saver.extensions.size() + 2) << "\".\", \"..\" and the saved files";

    ASSERT_TRUE(saver.copy(dir.file(kFirst), dir.file(kSecond)));
    for (const std::string& extension : saver.extensions) {
      SCOPED_TRACE(extension);
      const std::string first = TempDir::read(dir.file(plat::SystemPath::fromText(kFirst + extension).bytes()));
      EXPECT_EQ(TempDir::read(dir.file(plat::SystemPath::fromText(kSecond + extension).bytes())), first);
    }
  }
}

}  // namespace
