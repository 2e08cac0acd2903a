// ZamInputFile: the "SmartSets" section, as container and manager readers
// read it; each reader gives the sets to its owner.
#include "zamvistra/display/messages/ZamMessageReport.h"
#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/internal/ZamSmartSet.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"

#include <cctype>
#include <string>

namespace {

// More sets than objects a panel may hold means a broken file.
constexpr std::uint32_t kMostSmartSets = 100000;
// Class names are short words.
constexpr std::size_t kLongestClassName = 127;

}  // namespace

bool ZamInputFile::readSmartSets() {
  std::uint32_t count = 0;
  if (!readUInt(count) || count > kMostSmartSets) {
    fail("%s::parseBlock: Bad %s", "SmartSets");
    return false;
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    ZamSkipSpaces(stream());
    ZamSmartSet* set = nullptr;
    if (std::isdigit(stream().peek())) {
      set = new ZamSmartSet(*this);
    } else {
      std::string setClass;
      if (!readStringOrWord(setClass, kLongestClassName)) break;
      ZamGraphicClassInfo* record = ZamGraphicClassInfo::find(setClass.c_str());
      if (record == nullptr || record->getSmartSetFactory() == nullptr) {
        smartSetClassUnknown(setClass);
        std::string skipped;
        std::getline(stream(), skipped);
        continue;
      }
      set = record->getSmartSetFactory()(*this);
    }
    if (set == nullptr || !stream()) {
      delete set;
      fail("%s::parseBlock: Bad %s", "SmartSets");
      return false;
    }
    if (!takeSmartSet(set)) delete set;
  }
  return bool(stream());
}

void ZamInputFile::smartSetClassUnknown(const std::string& setClass) {
  ZamReportError(getDisplay(), "&ZamMsg021001", "%s::parseBlock: Unregistered smart set class: %s", className(),
                 setClass.c_str());
}
