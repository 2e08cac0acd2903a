// The panel reader of a container: each object entry is followed by its
// container part (flags, name, interactor, drawing mode, callbacks) and the
// object is added to the container.
#pragma once

#include "zamvistra/graphics/panelfiles/ZamInputFile.h"

class ZamContainer;
class ZamSymbol;

class ZamContainerInputFile : public ZamInputFile {
 public:
  ZamContainerInputFile(ZamContainer* container, std::istream& in);

  ZamGraphic* readObject() override;
  // "SmartSets" here; the other sections as the base reads them.
  bool parseBlock(const std::string& keyword) override;
  // True when the file declared at least one object and nothing failed.
  bool read();
  // Adds the set to the container.
  bool takeSmartSet(ZamSmartSet* set) override;

  static constexpr std::int32_t kHidden = 2;
  static constexpr std::int32_t kNamed = 32;
  static constexpr std::int32_t kInteractor = 64;
  static constexpr std::int32_t kModeStored = 128;
  static constexpr std::int32_t kModeCopy = 256;
  static constexpr std::int32_t kCallbacks = 512;
  // The property that keeps the drawing mode an entry stored (the mode plus
  // one), so that it is written back.
  static ZamSymbol* storedModeKey();

 private:
  ZamContainer* container_;
};
