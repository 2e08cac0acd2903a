// The panel writer of a container: the container part follows each entry.
#pragma once

#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

class ZamContainer;

class ZamContainerOutputFile : public ZamOutputFile {
 public:
  ZamContainerOutputFile(std::ostream& out, ZamContainer* container);

  const char* className() const override { return "ZamContainerOutput"; }
  void writeObject(ZamGraphic* object) override;
  // The guides and attachments, when the holder has any layout.
  void writeOwnSections() override;

 private:
  ZamContainer* container_;
};
