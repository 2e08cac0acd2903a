// The panel writer of a gadget container: each object's container part is
// followed by its focus line.
#pragma once

#include "zamvistra/graphics/panelfiles/ZamContainerOutputFile.h"

class ZamGadgetContainer;

class ZamGadgetContainerOutputFile : public ZamContainerOutputFile {
 public:
  ZamGadgetContainerOutputFile(std::ostream& out, ZamGadgetContainer* container);

  const char* className() const override { return "ZamGadgetManagerOutput"; }
  void writeObject(ZamGraphic* object) override;

 private:
  void writeAttachments(const ZamGraphic* object);
};
